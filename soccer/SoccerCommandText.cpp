/*
 * Turns a filled command into the text for the soccer server and checks its arguments on the way.
 * getCommandString stores the settings, returns early where no text can be made, and lets makeText
 * pick the function for the kind, which writes into a local buffer and answers whether its checks
 * passed. Only a complete text is copied out, so the caller's buffer ends up with a whole command
 * or an empty string. The functions for the single kinds use m_serverSettings without a null test
 * and rely on needsServerSettings having been asked before.
 */
#include "config/ServerSettings.h"
#include "soccer/CommandNumbers.h"
#include "soccer/SoccerCommand.h"
#include "geometry/VecPosition.h"

#include <cmath>
#include <cstdio>
#include <cstring>

// The protocol texts of the commands and the checks before them. A number is
// sent only when it lies within its bounds and has an integer to send
// (comparisons with NaN fail, so NaN never passes a bounds check).

namespace {

// The functions below get a plain char pointer, whose sizeof is that of a pointer, so they pass
// this bound to snprintf instead.
constexpr std::size_t TEXT = SoccerCommand::MAX_COMMAND_TEXT;

// Both ends count as inside. Callers pass the uncut number: against a maximum of 100, 100.0 passes
// and 100.4 fails, although it would cut to 100.
bool isWithin(double d, double dMin, double dMax) {
  return d >= dMin && d <= dMax;
}

} // namespace

// Lists the kinds whose text function reads m_serverSettings. A kind that starts to use the
// settings must be added here, or a null pointer would be dereferenced. The others, such as move,
// do without them.
bool SoccerCommand::needsServerSettings() const {
  switch (m_commandType) {
  case CMD_DASH:
  case CMD_TURN:
  case CMD_TURNNECK:
  case CMD_CATCH:
  case CMD_KICK:
  case CMD_TACKLE:
    return true;
  default:
    return false;
  }
}

char* SoccerCommand::getCommandString(char* strBuf, std::size_t iBufSize,
                                      const ServerSettings* ss) {
  // Kept in a member because makeText and the functions behind it take no settings argument. The
  // pointer stays set after the call.
  m_serverSettings = ss;
  if (strBuf == nullptr || iBufSize == 0) {
    std::fprintf(stderr, "(SoccerCommand::getCommandString) no buffer to write into\n");
    return strBuf;
  }
  // Ends the string first, so that every later return before the final copy hands back an empty
  // text.
  strBuf[0] = '\0';
  if (m_commandType == CMD_ILLEGAL) return strBuf;
  if (ss == nullptr && needsServerSettings()) {
    std::fprintf(stderr, "(SoccerCommand::getCommandString) no server parameters to check %s\n",
                 SoccerTypes::printable(SoccerTypes::getCommandStr(m_commandType)));
    m_commandType = CMD_ILLEGAL;
    return strBuf;
  }

  char strText[TEXT] = "";
  if (!makeText(strText)) {
    // A failed check drops the command; a kind without a text stays as it is.
    if (SoccerTypes::getCommandStr(m_commandType) != nullptr) m_commandType = CMD_ILLEGAL;
    return strBuf;
  }
  const std::size_t iLen = std::strlen(strText);
  // Equal length is already too much because of the terminator: "(turn 45)" has 9 characters and
  // needs 10 bytes. The command keeps its kind here, so another call with a larger buffer can
  // still succeed.
  if (iLen >= iBufSize) {
    std::fprintf(stderr,
                 "(SoccerCommand::getCommandString) %zu bytes cannot hold the %zu of \"%s\"\n",
                 iBufSize, iLen + 1, strText);
    return strBuf;
  }
  std::memcpy(strBuf, strText, iLen + 1);
  return strBuf;
}

bool SoccerCommand::makeText(char* strText) {
  switch (m_commandType) {
  case CMD_DASH:
    return makeDashCommand(strText);
  case CMD_TURN:
    return makeTurnCommand(strText);
  case CMD_TURNNECK:
    return makeTurnNeckCommand(strText);
  case CMD_CHANGEVIEW:
    return makeChangeViewCommand(strText);
  case CMD_CATCH:
    return makeCatchCommand(strText);
  case CMD_KICK:
    return makeKickCommand(strText);
  case CMD_MOVE:
    return makeMoveCommand(strText);
  case CMD_SENSEBODY:
    std::snprintf(strText, TEXT, "(sense_body)");
    return true;
  case CMD_SAY:
    return makeSayCommand(strText);
  case CMD_CHANGEPLAYER:
    return makeChangePlayerCommand(strText);
  case CMD_CHANGEMODE:
    return makeChangeModeCommand(strText);
  case CMD_ATTENTIONTO:
    return makeAttentionToCommand(strText);
  case CMD_POINTTO:
    return makePointToCommand(strText);
  case CMD_TACKLE:
    return makeTackleCommand(strText);
  case CMD_COMPRESSION:
    // The server takes the level; this player always asks for none.
    std::snprintf(strText, TEXT, "(compression %d)", -1);
    return true;
  default:
    std::fprintf(stderr, "(ActHandler::makeCommandString) Unkown command!\n");
    return false;
  }
}

bool SoccerCommand::makeDashCommand(char* strText) {
  const int iMin = m_serverSettings->getMinPower();
  const int iMax = m_serverSettings->getMaxPower();
  int iPower = 0;
  // With bounds of -100 and 100, a power of -60.7 is cut to -60. It goes out as (dash 60 180) when
  // the server dashes by direction, otherwise as (dash -60).
  if (isWithin(m_dPower, iMin, iMax) && cutToInt(m_dPower, &iPower)) {
    // A server that takes no negative power runs the player backwards with
    // the dash's direction, and sideways with any other; an older one only
    // along the body.
    const bool bByDirection = m_serverSettings->isBackDashByDirection();
    int iDir = 0;
    // The direction is rounded to the nearest degree, unlike the power, which is cut. One that
    // rounds to 0 is left out of the text.
    if (bByDirection && m_dAngle != UnknownDoubleValue)
      iDir = static_cast<int>(std::lround(VecPosition::normalizeAngle(m_dAngle)));
    // Negative power takes precedence over a given direction: the text says 180 and iDir is not
    // used.
    if (iPower < 0 && bByDirection)
      std::snprintf(strText, TEXT, "(dash %d 180)", -iPower);
    else if (iDir != 0)
      std::snprintf(strText, TEXT, "(dash %d %d)", iPower, iDir);
    else
      std::snprintf(strText, TEXT, "(dash %d)", iPower);
    return true;
  }
  std::fprintf(stderr, "(SoccerCommand::makeDashCommand) power %s out of bounds (%d,%d)\n",
               IntText(m_dPower).str, iMin, iMax);
  // This zero is not sent in place of the refused power, since returning false makes
  // getCommandString drop the command.
  m_dPower = 0.0;
  return false;
}

bool SoccerCommand::makeTurnCommand(char* strText) {
  const int iMin = m_serverSettings->getMinMoment();
  const int iMax = m_serverSettings->getMaxMoment();
  int iAngle = 0;
  // The bounds apply before the cut, so with a maximum of 180 an angle of 180.5 is refused. An
  // accepted angle loses its fraction: 45.9 is sent as 45 and -45.9 as -45.
  if (isWithin(m_dAngle, iMin, iMax) && cutToInt(m_dAngle, &iAngle)) {
    std::snprintf(strText, TEXT, "(turn %d)", iAngle);
    return true;
  }
  std::fprintf(stderr, "(SoccerCommand::makeTurnCommand) argument %s incorrect (%d, %d)\n",
               IntText(m_dAngle).str, iMin, iMax);
  m_dAngle = 0.0;
  return false;
}

bool SoccerCommand::makeTurnNeckCommand(char* strText) {
  // The neck moment is checked after the cut, so -180.9 passes as -180.
  int iAngle = 0;
  // cutToInt has to come first: when it fails, iAngle is still 0, which could pass the bounds as
  // if it were a real angle.
  if (cutToInt(m_dAngle, &iAngle) && iAngle >= m_serverSettings->getMinNeckMoment() &&
      iAngle <= m_serverSettings->getMaxNeckMoment()) {
    std::snprintf(strText, TEXT, "(turn_neck %d)", iAngle);
    return true;
  }
  std::fprintf(stderr, "(SoccerCommand::makeTurnNeckCommand) argument %s is wrong\n",
               IntText(m_dAngle).str);
  m_dAngle = 0.0;
  return false;
}

bool SoccerCommand::makeChangeViewCommand(char* strText) const {
  const char* strAngle = SoccerTypes::getViewAngleStr(m_viewAngle);
  const char* strQuality = SoccerTypes::getViewQualityStr(m_viewQuality);
  // Both texts must exist before they reach snprintf, because a null pointer for %s is undefined.
  if (strAngle != nullptr && strQuality != nullptr) {
    std::snprintf(strText, TEXT, "(change_view %s %s)", strAngle, strQuality);
    return true;
  }
  std::fprintf(stderr, "(SoccerCommand::makeChangeViewCommand) wrong arguments %s %s\n",
               SoccerTypes::printable(strAngle), SoccerTypes::printable(strQuality));
  return false;
}

// The angle is held to the same moment bounds as a turn. The method is const, so a refused angle
// stays in its field.
bool SoccerCommand::makeCatchCommand(char* strText) const {
  int iAngle = 0;
  if (isWithin(m_dAngle, m_serverSettings->getMinMoment(), m_serverSettings->getMaxMoment()) &&
      cutToInt(m_dAngle, &iAngle)) {
    std::snprintf(strText, TEXT, "(catch %d)", iAngle);
    return true;
  }
  std::fprintf(stderr, "(SoccerCommand::makeCatchCommand) angle %f out of bounds\n", m_dAngle);
  return false;
}

bool SoccerCommand::makeKickCommand(char* strText) const {
  int iPower = 0;
  int iAngle = 0;
  // All the conditions must hold before either number is printed. If the bounds allow them, power
  // 80.9 and angle -30.5 give (kick 80 -30).
  if (isWithin(m_dPower, m_serverSettings->getMinPower(), m_serverSettings->getMaxPower()) &&
      isWithin(m_dAngle, m_serverSettings->getMinMoment(), m_serverSettings->getMaxMoment()) &&
      cutToInt(m_dPower, &iPower) && cutToInt(m_dAngle, &iAngle)) {
    std::snprintf(strText, TEXT, "(kick %d %d)", iPower, iAngle);
    return true;
  }
  std::fprintf(stderr, "(SoccerCommand::makeKickCommand) one argument %s or %s is wrong\n",
               IntText(m_dPower).str, IntText(m_dAngle).str);
  return false;
}

bool SoccerCommand::makeMoveCommand(char* strText) const {
  // The bounds are those of the field with its surroundings, not parameters.
  int iX = 0;
  int iY = 0;
  // The limits are tested before the cut: x = 57.5 is sent as 57, while 57.6 is refused. The body
  // angle in m_dAngle is not part of the text.
  if (isWithin(m_dX, -57.5, 57.5) && isWithin(m_dY, -39.0, 39.0) && cutToInt(m_dX, &iX) &&
      cutToInt(m_dY, &iY)) {
    std::snprintf(strText, TEXT, "(move %d %d)", iX, iY);
    return true;
  }
  std::fprintf(stderr, "(SoccerCommand::makeMoveCommand) one argument %s or %s is wrong\n",
               IntText(m_dX).str, IntText(m_dY).str);
  return false;
}

bool SoccerCommand::makeSayCommand(char* strText) const {
  // An empty message fails here, whether it came from a null pointer or from a say command built
  // with numbers.
  if (m_strSayMessage[0] != '\0') {
    std::snprintf(strText, TEXT, "(say %s)", m_strSayMessage);
    return true;
  }
  std::fprintf(stderr, "(SoccerCommand::makeSayCommand) no string filled in\n");
  return false;
}

bool SoccerCommand::makeChangePlayerCommand(char* strText) const {
  int iNr = 0;
  int iType = 0;
  // These ranges are tested after the cut, so type 6.9 counts as 6, while player 0.9 becomes 0 and
  // is refused.
  if (cutToInt(m_dX, &iNr) && cutToInt(m_dY, &iType) && iNr >= 1 && iNr <= 11 && iType >= 0 &&
      iType <= 6) {
    std::snprintf(strText, TEXT, "(change_player_type %d %d)", iNr, iType);
    return true;
  }
  std::fprintf(stderr, "(SoccerCommand::makeChangePlayerCommand) argument %s or %s is wrong\n",
               IntText(m_dX).str, IntText(m_dY).str);
  return false;
}

bool SoccerCommand::makeChangeModeCommand(char* strText) const {
  std::snprintf(strText, TEXT, "(change_mode %s)",
                SoccerTypes::printable(SoccerTypes::getPlayModeStr(m_playMode)));
  return true;
}

bool SoccerCommand::makeAttentionToCommand(char* strText) const {
  // A negative player number asks for "off", whatever the team. Otherwise the sign of m_dX picks
  // the team: -1 with number 7 gives (attentionto opp 7). Number 0 is refused.
  if (m_dY < 0) {
    std::snprintf(strText, TEXT, "(attentionto off)");
    return true;
  }
  const char* strTeam = m_dX < 0 ? "opp" : "our";
  int iNr = 0;
  if (cutToInt(m_dY, &iNr) && iNr >= 1 && iNr <= 11) {
    std::snprintf(strText, TEXT, "(attentionto %s %d)", strTeam, iNr);
    return true;
  }
  std::fprintf(stderr, "(SoccerCommand::makeAttentionToCommand) argument %s or %s is wrong\n",
               strTeam, IntText(m_dY).str);
  return false;
}

bool SoccerCommand::makePointToCommand(char* strText) const {
  // A negative distance means "off", and the direction is then not read. Otherwise both numbers
  // only need an integer to send, without further bounds: 12.7 and -30.2 give (pointto 12 -30).
  if (m_dPower < 0) {
    std::snprintf(strText, TEXT, "(pointto off)");
    return true;
  }
  int iDist = 0;
  int iDir = 0;
  if (cutToInt(m_dPower, &iDist) && cutToInt(m_dAngle, &iDir)) {
    std::snprintf(strText, TEXT, "(pointto %d %d)", iDist, iDir);
    return true;
  }
  std::fprintf(stderr, "(SoccerCommand::makePointToCommand) argument %s or %s is wrong\n",
               IntText(m_dPower).str, IntText(m_dAngle).str);
  return false;
}

bool SoccerCommand::makeTackleCommand(char* strText) {
  const int iMin = m_serverSettings->getMinPower();
  const int iMax = m_serverSettings->getMaxPower();
  int iPower = 0;
  // The power bounds are those of a dash, but a negative power keeps its sign in the text: -50.5
  // becomes (tackle -50) when the minimum allows it.
  if (isWithin(m_dPower, iMin, iMax) && cutToInt(m_dPower, &iPower)) {
    std::snprintf(strText, TEXT, "(tackle %d)", iPower);
    return true;
  }
  std::fprintf(stderr, "(SoccerCommand::makeTackleCommand) power %s out of bounds (%d,%d)\n",
               IntText(m_dPower).str, iMin, iMax);
  m_dPower = 0.0;
  return false;
}
