/*
 * Fills a command's argument fields from the values a caller passes, and prints a command to a
 * stream. The constructors hand over to the makeCommand overloads, which set the kind first and
 * then the fields that kind uses, so one field such as m_dPower means different things for
 * different kinds. Numbers are stored here without a range check, which waits until the protocol
 * text is built. The show method reads the same fields back by kind, so moving an argument to
 * another field means changing both.
 */
#include "soccer/SoccerCommand.h"

#include "soccer/CommandNumbers.h"

#include <cstdio>
#include <cstring>
#include <ostream>

namespace {

// A view given to the numeric constructor arrives as a double and is turned back here. The cut
// goes towards zero, so 2.9 gives 2, VA_WIDE, while 4.0, NaN or an infinity gives VA_ILLEGAL.
ViewAngleT viewAngleFromNumber(double d) {
  int i = 0;
  if (!cutToInt(d, &i) || i < VA_NARROW || i > VA_ILLEGAL) return VA_ILLEGAL;
  return static_cast<ViewAngleT>(i);
}

ViewQualityT viewQualityFromNumber(double d) {
  int i = 0;
  if (!cutToInt(d, &i) || i < VQ_HIGH || i > VQ_ILLEGAL) return VQ_ILLEGAL;
  return static_cast<ViewQualityT>(i);
}

} // namespace

SoccerCommand::SoccerCommand(CommandT com, double d1, double d2, double d3) {
  m_commandType = com;
  // The numeric makeCommand has no case for a view and would leave both view fields as they were,
  // so the numbers are converted first. A say command built from numbers gets only its kind, and
  // its message stays empty.
  if (com == CMD_CHANGEVIEW)
    makeCommand(com, viewAngleFromNumber(d1), viewQualityFromNumber(d2));
  else if (com != CMD_SAY)
    makeCommand(com, d1, d2, d3);
}

SoccerCommand::SoccerCommand(CommandT com, const char* strMsg) {
  makeCommand(com, strMsg);
}

bool SoccerCommand::makeCommand(CommandT com, double d1, double d2, double d3) {
  m_commandType = com;
  switch (com) {
  case CMD_DASH:
    m_dPower = d1;
    m_dAngle = d2;
    break;
  case CMD_TACKLE:
  case CMD_COMPRESSION:
    m_dPower = d1;
    break;
  case CMD_TURN:
  case CMD_TURNNECK:
  case CMD_CATCH:
    m_dAngle = d1;
    break;
  case CMD_KICK:
    m_dPower = d1;
    m_dAngle = d2;
    break;
  case CMD_MOVE:
    m_dX = d1;
    m_dY = d2;
    m_dAngle = d3 == UnknownDoubleValue ? 0.0 : d3;
    break;
  case CMD_CHANGEPLAYER:
  case CMD_ATTENTIONTO:
    m_dX = d1;
    m_dY = d2;
    break;
  // The distance travels in m_dPower, which is where makePointToCommand looks for it.
  case CMD_POINTTO:
    m_dPower = d1;
    m_dAngle = d2;
    break;
  default:
    break;
  }
  return true;
}

bool SoccerCommand::makeCommand(CommandT com, ViewAngleT va, ViewQualityT vq) {
  m_commandType = com;
  if (com == CMD_CHANGEVIEW) {
    m_viewAngle = va;
    m_viewQuality = vq;
  }
  return true;
}

bool SoccerCommand::makeCommand(CommandT com, const char* strMsg) {
  m_commandType = com;
  if (com != CMD_SAY) return true;
  // Emptied before the checks, so that a null or refused message leaves no older text behind.
  m_strSayMessage[0] = '\0';
  if (strMsg == nullptr) return true;
  const std::size_t iLen = std::strlen(strMsg);
  // The terminator needs a place too: with MAX_SAY_MSG at 12, 11 characters fit and 12 are
  // refused.
  if (iLen >= MAX_SAY_MSG) {
    std::fprintf(stderr, "(SoccerCommand::makeSayCommand) message of %zu characters is too long\n",
                 iLen);
    m_commandType = CMD_ILLEGAL;
    return false;
  }
  std::memcpy(m_strSayMessage, strMsg, iLen + 1);
  return true;
}

bool SoccerCommand::makeCommand(CommandT com, PlayModeT pm) {
  m_commandType = com;
  if (com == CMD_CHANGEMODE) m_playMode = pm;
  return true;
}

void SoccerCommand::show(std::ostream& os) const {
  os << "time: " << m_time << " ";
  switch (m_commandType) {
  case CMD_ILLEGAL:
    os << "illegal";
    break;
  case CMD_DASH:
    os << "dash " << m_dPower;
    if (m_dAngle != UnknownDoubleValue) os << " " << m_dAngle;
    os << " times: " << m_iTimes;
    break;
  case CMD_TURN:
    os << "turn " << m_dAngle;
    break;
  case CMD_TURNNECK:
    os << "turn_neck " << m_dAngle;
    break;
  case CMD_CHANGEVIEW:
    os << "change_view " << SoccerTypes::printable(SoccerTypes::getViewAngleStr(m_viewAngle)) << " "
       << SoccerTypes::printable(SoccerTypes::getViewQualityStr(m_viewQuality));
    break;
  case CMD_CATCH:
    os << "catch " << m_dAngle;
    break;
  case CMD_KICK:
    os << "kick " << m_dPower << " " << m_dAngle;
    break;
  case CMD_MOVE:
    os << "move " << m_dX << " " << m_dY << " " << m_dAngle;
    break;
  case CMD_SENSEBODY:
    os << "sense_body";
    break;
  case CMD_SAY:
    os << "say " << m_strSayMessage;
    break;
  case CMD_CHANGEPLAYER:
    // IntText shows the number as it is cut for sending, 7.9 as 7.
    os << "change_player " << IntText(m_dX).str << " " << IntText(m_dY).str;
    break;
  case CMD_CHANGEMODE:
    os << "change_mode " << SoccerTypes::printable(SoccerTypes::getPlayModeStr(m_playMode));
    break;
  case CMD_ATTENTIONTO:
    os << "attentionto " << IntText(m_dX).str << " " << IntText(m_dY).str;
    break;
  case CMD_POINTTO:
    os << "pointto " << IntText(m_dPower).str << " " << IntText(m_dAngle).str;
    break;
  case CMD_TACKLE:
    os << "tackle " << IntText(m_dPower).str;
    break;
  case CMD_COMPRESSION:
    os << "compression " << IntText(m_dPower).str;
    break;
  default:
    os << "unknown";
    break;
  }
  os << "\n";
}

std::ostream& operator<<(std::ostream& os, const SoccerCommand& com) {
  com.show(os);
  return os;
}
