// The console of the console modes: a thread reads lines from standard input
// and hands them over; the main thread carries them out between two updates,
// so the world model and the skills are only ever read by the thread that
// writes them.
#include "decision/Player.h"

#include "base/Logger.h"
#include "base/Parse.h"
#include "config/PlayerSettings.h"
#include "config/ServerSettings.h"
#include "world/WorldModel.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <poll.h>
#include <unistd.h>

namespace {

// How often the reading thread looks whether the player still runs while
// no input arrives.
constexpr int POLL_MS = 100;
// The most sends one console dash may be repeated in.
constexpr int MAX_TIMES = 100;

bool startsNumber(const char* str) {
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (digit(str[0])) return true;
  if (str[0] == '.') return digit(str[1]);
  if (str[0] == '-' || str[0] == '+') return digit(str[1]) || (str[1] == '.' && digit(str[2]));
  return false;
}

// The next finite number after the cursor, whatever separates it; false when
// the line has none left.
bool readNumber(const char** strCursor, double* dOut) {
  const char* str = *strCursor;
  while (*str != '\0' && !startsNumber(str))
    ++str;
  if (*str == '\0') return false;
  char* strEnd = nullptr;
  const double d = std::strtod(str, &strEnd);
  if (strEnd == str || !std::isfinite(d)) return false;
  *strCursor = strEnd;
  *dOut = d;
  return true;
}

bool readNumbers(const char* strArgs, double* d, int iCount) {
  for (int i = 0; i < iCount; ++i)
    if (!readNumber(&strArgs, &d[i])) return false;
  return true;
}

bool isWhole(double d) {
  return d == std::floor(d);
}

// The text after the first blank and any further white space, up to the end
// of the line.
const char* afterFirstWord(const char* str) {
  while (*str != '\0' && *str != ' ' && *str != '\t')
    ++str;
  while (*str == ' ' || *str == '\t')
    ++str;
  return str;
}

void refuse(const char* strLine, const char* strWhy) {
  std::cerr << "(Player::executeStringCommand) " << strWhy << ": " << strLine << std::endl;
}

} // namespace

void* stdin_callback(void* player) {
  Log.log(1, "Starting to listen for user input");
  static_cast<Player*>(player)->handleStdin();
  return nullptr;
}

void Player::handleStdin() {
  handleConsoleInput(STDIN_FILENO);
}

void Player::handleConsoleInput(int fd) {
  char strLine[ConsoleInbox::MAX_LINE];
  std::size_t iLen = 0;
  bool bEnd = false;
  while (m_bRunning && !bEnd) {
    // Step 1: wait for input, but never so long that a player that stopped
    // is not noticed.
    pollfd pfd{fd, POLLIN, 0};
    const int iReady = ::poll(&pfd, 1, POLL_MS);
    if (iReady < 0 && errno != EINTR) break;
    if (iReady <= 0) continue;

    // Step 2: read what is there; the end of the input ends the loop after
    // its last, unterminated line.
    const ssize_t iRead = ::read(fd, strLine + iLen, sizeof(strLine) - 1 - iLen);
    if (iRead < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      break;
    }
    if (iRead == 0) bEnd = true;
    iLen += static_cast<std::size_t>(iRead);

    // Step 3: hand over every whole line; a line longer than the buffer is
    // taken in pieces, as a line reader with a fixed buffer would.
    std::size_t iStart = 0;
    for (std::size_t i = 0; i < iLen; ++i) {
      if (strLine[i] != '\n') continue;
      strLine[i] = '\0';
      takeConsoleLine(strLine + iStart);
      iStart = i + 1;
    }
    std::memmove(strLine, strLine + iStart, iLen - iStart);
    iLen -= iStart;
    if (iLen == sizeof(strLine) - 1 || (bEnd && iLen > 0)) {
      strLine[iLen] = '\0';
      takeConsoleLine(strLine);
      iLen = 0;
    }
  }
  m_console.close();
}

void Player::takeConsoleLine(char* strLine) {
  std::size_t iLen = std::strlen(strLine);
  if (iLen > 0 && strLine[iLen - 1] == '\r') strLine[--iLen] = '\0';
  std::printf("after fgets: %s\n", strLine);
  std::fflush(stdout);
  // Quitting needs nothing of the world model: it takes effect at once, also
  // while the main loop waits for the server.
  if (strLine[0] == 'q') {
    m_bRunning = false;
    return;
  }
  m_console.post(strLine);
}

int Player::runConsoleLines() {
  char strLine[ConsoleInbox::MAX_LINE];
  int iNr = 0;
  while (m_console.take(strLine)) {
    executeStringCommand(strLine);
    ++iNr;
  }
  return iNr;
}

bool Player::executeStringCommand(char* strLine) {
  std::ostream& os = *m_osConsole;
  const char* strArgs = strLine + (strLine[0] != '\0' ? 1 : 0);
  double d[3] = {0.0, 0.0, 0.0};
  SoccerCommand com;
  char strBuf[32];

  switch (strLine[0]) {
  case 'a':
    WM->showQueuedCommands(os);
    break;
  case 'c':
    if (strLine[1] == 's') {
      PS->show(os, ":");
      break;
    }
    if (!readNumber(&strArgs, &d[0]) || !isWhole(d[0]) || std::fabs(d[0]) > 180.0) {
      refuse(strLine, "a catch needs a whole direction from -180 to 180");
      break;
    }
    com = SoccerCommand(CMD_CATCH, d[0]);
    break;
  case 'd':
    // "de" has no handling of its own: it goes to the server as it stands.
    if (strLine[1] == 'e') {
      ACT->sendMessage(strLine);
      break;
    }
    if (!readNumber(&strArgs, &d[0])) {
      refuse(strLine, "a dash needs a power");
      break;
    }
    if (readNumber(&strArgs, &d[1]) && (!isWhole(d[1]) || d[1] < 0.0 || d[1] > MAX_TIMES)) {
      refuse(strLine, "the repetitions of a dash are a whole number from 0 to 100");
      break;
    }
    com = SoccerCommand(CMD_DASH, d[0]);
    com.m_iTimes = d[1] >= 1.0 ? static_cast<int>(d[1]) : 1;
    break;
  case 'h':
    showStringCommands(os);
    break;
  case 'k':
    if (strLine[1] == 'a') {
      if (!readNumbers(strArgs + 1, d, 3) || d[2] < 0.0) {
        refuse(strLine, "ka needs a point and an end speed of at least 0");
        break;
      }
      com = kickTo(VecPosition(d[0], d[1]), d[2]);
      break;
    }
    if (!readNumbers(strArgs, d, 2)) {
      refuse(strLine, "a kick needs a power and an angle");
      break;
    }
    com = SoccerCommand(CMD_KICK, d[0], d[1]);
    break;
  case 'm':
    if (!readNumbers(strArgs, d, 2)) {
      refuse(strLine, "a move needs a point");
      break;
    }
    readNumber(&strArgs, &d[2]);
    com = SoccerCommand(CMD_MOVE, d[0], d[1], d[2]);
    break;
  case 'n':
    if (!readNumber(&strArgs, &d[0])) {
      refuse(strLine, "a neck turn needs an angle");
      break;
    }
    com = SoccerCommand(CMD_TURNNECK, d[0]);
    break;
  case 'o': {
    if (!readNumbers(strArgs, d, 2) || d[0] <= 0.0 || d[1] <= 0.0) {
      refuse(strLine, "o needs a width and a distance above 0");
      break;
    }
    const VecPosition posAgent = WM->getAgentGlobalPosition();
    const VecPosition posEnd =
        posAgent + VecPosition::getVecPositionFromPolar(d[1], WM->getAgentGlobalNeckAngle());
    std::snprintf(strBuf, sizeof(strBuf), "%d opponents\n",
                  WM->getNrInSetInCone(OBJECT_SET_OPPONENTS, d[0], posAgent, posEnd));
    os << strBuf;
    break;
  }
  case 'p':
    if (!readNumbers(strArgs, d, 2)) {
      refuse(strLine, "p needs a point");
      break;
    }
    std::snprintf(strBuf, sizeof(strBuf), "%d cycles\n",
                  WM->predictNrCyclesToPoint(WM->getAgentObjectType(), VecPosition(d[0], d[1]),
                                             PS->getPlayerWhenToTurnAngle()));
    os << strBuf;
    break;
  case 'q':
    m_bRunning = false;
    break;
  case 's': {
    if (strLine[1] == 's') {
      SS->show(os, ":");
      break;
    }
    const char* strMsg = afterFirstWord(strLine);
    if (*strMsg == '\0' || std::strlen(strMsg) >= SoccerCommand::MAX_SAY_MSG) {
      refuse(strLine, "a say needs a message of 1 to 11 characters");
      break;
    }
    com = SoccerCommand(CMD_SAY, strMsg);
    break;
  }
  case 't':
    if (!readNumber(&strArgs, &d[0])) {
      refuse(strLine, "a turn needs an angle");
      break;
    }
    com = SoccerCommand(CMD_TURN, d[0]);
    break;
  case 'v': {
    char strWidth[16];
    char strQuality[16];
    const char* str = afterFirstWord(strLine);
    Parse::parseFirstNonSpaceString(&str, strWidth, sizeof(strWidth));
    str = afterFirstWord(str);
    Parse::parseFirstNonSpaceString(&str, strQuality, sizeof(strQuality));
    const ViewAngleT va = SoccerTypes::getViewAngleFromStr(strWidth);
    const ViewQualityT vq = SoccerTypes::getViewQualityFromStr(strQuality);
    if (va == VA_ILLEGAL || vq == VQ_ILLEGAL) {
      refuse(strLine, "v needs narrow, normal or wide and then low or high");
      break;
    }
    com = SoccerCommand(CMD_CHANGEVIEW, va, vq);
    break;
  }
  case 'w':
    WM->show(os);
    break;
  default:
    if (strLine[0] != '\0') ACT->sendMessage(strLine);
    break;
  }

  // Step 2: a command goes into the queue only with arguments the server
  // accepts; the check reports what it refuses.
  if (!com.isIllegal()) {
    SoccerCommand check = com;
    char strText[SoccerCommand::MAX_COMMAND_TEXT];
    if (check.getCommandString(strText, sizeof(strText), SS)[0] == '\0')
      refuse(strLine, "the server would not accept this command");
    else
      ACT->putCommandInQueue(com);
  }
  return true;
}

void Player::showStringCommands(std::ostream& os) {
  static const char* const strHelp[] = {"Basic commands:",
                                        " a(ctions)",
                                        " c(atch) direction",
                                        " cs(lientsettings",
                                        " d(ash) power [ times ]",
                                        " de(bug) nr_cycles",
                                        " g(oto) x y",
                                        " h(elp)",
                                        " i(ntercept) x y",
                                        " k(ick) power angle",
                                        " ka x y endspeed ",
                                        " m(ove) x y",
                                        " n(eck) angle",
                                        " o(pponents in cone) width dist",
                                        " p(redict cycles to) x y",
                                        " q(uit)",
                                        " s(ay) message",
                                        " ss(erversettings)",
                                        " t(urn) angle",
                                        " v(iewmode) narrow | normal | wide low | high",
                                        " w(orldmodel)"};
  for (const char* str : strHelp)
    os << str << "\n";
  os.flush();
}
