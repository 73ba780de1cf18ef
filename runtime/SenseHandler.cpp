// The receive loop, the dispatch, the send timer and the body and visual
// messages.
#include "runtime/SenseHandler.h"

#include "base/Logger.h"
#include "base/Parse.h"
#include "config/PlayerSettings.h"
#include "config/ServerSettings.h"
#include "runtime/Connection.h"
#include "runtime/SendMoment.h"
#include "world/WorldModel.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <iostream>

SenseHandler::SenseHandler(Connection* connection, WorldModel* worldModel,
                           ServerSettings* serverSettings, PlayerSettings* playerSettings,
                           SendMoment* timer)
    : m_connection(connection), m_worldModel(worldModel), m_serverSettings(serverSettings),
      m_playerSettings(playerSettings), m_timer(timer), m_osErrorEcho(&std::cout) {
  m_iSimStep = m_serverSettings->getSimulatorStep() * 1000;
  m_bFromReceipt = m_playerSettings->getSendFromReceipt() != 0;
  m_iTimeSignal = static_cast<int>(m_iSimStep * 0.85);
}

void sense_callback(SenseHandler* handler) {
  Log.log(1, "Starting to listen for server messages");
  handler->handleMessagesFromServer();
}

void SenseHandler::handleMessagesFromServer() {
  char strBuf[BUFFER_SIZE];
  // A short wait keeps the loop responsive to stop() at shutdown; as the
  // socket's receive time-out it costs no system call of its own.
  const bool bTimedReceive = m_connection->setReceiveTimeout(100);
  while (!m_bStop) {
    if (!m_connection->isConnected()) return; // nothing can ever arrive
    if (!bTimedReceive && !m_connection->waitForMessage(100)) continue;
    strBuf[0] = '\0';
    if (m_connection->receiveMessage(strBuf, MAX_MSG) < 0) return;
    if (strBuf[0] != '\0') analyzeMessage(strBuf);
  }
}

bool SenseHandler::analyzeMessage(const char* strMsg) {
  SenseInbox::Access access = m_worldModel->getInbox().access();
  SenseData& in = *access;
  const std::size_t iLen = std::strlen(strMsg);
  auto at = [&](std::size_t i) { return i < iLen ? strMsg[i] : '\0'; };

  switch (at(1)) {
  case 'c':
    return analyzeChangePlayerTypeMessage(in, strMsg);
  case 'e':
    *m_osErrorEcho << strMsg;
    reportIgnored(in, strMsg);
    return false;
  case 'h':
    return analyzeHearMessage(in, strMsg);
  case 'i':
    return analyzeInitMessage(in, strMsg);
  case 'o':
    if (iLen > 14 && at(4) == 'c' && at(10) == 'b') return analyzeCheckBall(in, strMsg);
    if (iLen > 15 && at(4) == 't' && at(9) == 'n') return analyzeTeamNamesMessage(in, strMsg);
    if (iLen > 17 && at(4) == 't' && at(9) == 'g') return analyzeTeamGraphicMessage(in, strMsg);
    return true;
  case 'p':
    return at(8) == 't' ? analyzePlayerTypeMessage(in, strMsg)
                        : analyzePlayerParamMessage(in, strMsg);
  case 's':
    if (at(3) == 'e')
      return at(5) == 'g' ? analyzeSeeGlobalMessage(in, strMsg) : analyzeSeeMessage(in, strMsg);
    if (at(3) == 'n') return analyzeSenseMessage(in, strMsg);
    if (at(3) == 'r') return analyzeServerParamMessage(in, strMsg);
    break;
  default:
    break;
  }
  reportIgnored(in, strMsg);
  return false;
}

void SenseHandler::reportIgnored(const SenseData& in, const char* strMsg) const {
  std::cerr << "(" << in.getCurrentTime() << ", " << in.getPlayerNumber()
            << ") (SenseHandler::analyzeMessage) ignored message: " << strMsg << "\n";
}

void SenseHandler::setTimeSignal(SenseData& in) {
  const double dFreq = in.getAgentViewFrequency();
  double dFraction = in.getFractionWaitSeeEnd();
  if (dFreq == 1.0) {
    switch (m_iTriCounter % 3) {
    case 0:
      dFraction = in.getFractionWaitSeeBegin();
      m_iTriCounter = 0;
      break;
    case 1:
      dFraction = in.getFractionWaitSeeEnd();
      break;
    default:
      dFraction = in.getFractionWaitNoSee();
      break;
    }
  } else if (dFreq == 2.0) {
    if (m_iTriCounter % 3 == 0) {
      dFraction = in.getFractionWaitSeeEnd();
      m_iTriCounter = 0;
    } else
      dFraction = in.getFractionWaitNoSee();
  }
  ++m_iTriCounter;
  in.setVisualExpected(dFraction != in.getFractionWaitNoSee() || (dFreq != 1.0 && dFreq != 2.0));
  m_iTimeSignal = static_cast<int>(m_iSimStep * dFraction);
  // The delay may count from the kernel's receipt of the body sense rather
  // than from its reading: a message that waited in the socket leaves less.
  int iDelay = m_iTimeSignal;
  if (m_bFromReceipt && m_connection != nullptr)
    iDelay = std::max(0, iDelay - m_connection->getLastReadDelay());
  if (m_timer != nullptr) m_timer->arm(iDelay);
}

bool SenseHandler::analyzeSenseMessage(SenseData& in, const char* strMsg) {
  // Step 1: the timer first, so the delay counts from the arrival.
  const auto arrival = std::chrono::steady_clock::now();
  setTimeSignal(in);
  in.setSenseArrival(arrival, m_connection != nullptr ? m_connection->getLastReadDelay() : 0,
                     m_iTimeSignal, m_iSimStep);

  // Step 2: the raw text.
  in.storeSenseMessage(strMsg);
  if (in.getBallRelativeDistance() < m_serverSettings->getVisibleDistance())
    Log.logWithTime(560, "%s", strMsg);

  // Step 3: the time; the same cycle again means the clock stands still.
  const char* p = strMsg;
  const int iTime = Parse::parseFirstInt(&p);
  Time time = in.getCurrentTime();
  const Time timeOld = time;
  time.updateTime(iTime);
  if (time - timeOld > 1) Log.log(1, "Missed a sense!!");
  Log.log(2, "\n\nSENSE (%d, %d)", time.getTime(), time.getTimeStopped());
  Log.restartTimer();
  Log.log(2, " alarm after %d", m_iTimeSignal);

  // Step 4: view quality and width.
  Parse::skipCharacters(1, &p);
  Parse::gotoFirstOccurenceOf(' ', &p);
  Parse::skipCharacters(1, &p);
  const ViewQualityT vq = SoccerTypes::getViewQualityFromStr(p);
  Parse::gotoFirstOccurenceOf(' ', &p);
  Parse::skipCharacters(1, &p);
  const ViewAngleT va = SoccerTypes::getViewAngleFromStr(p);

  // Step 5: stamina, effort, speed and the head angle, which the model
  // keeps as the body's direction relative to the neck.
  const double dStamina = Parse::parseFirstDouble(&p);
  const double dEffort = Parse::parseFirstDouble(&p);
  const double dSpeed = Parse::parseFirstDouble(&p);
  const double dSpeedDir = Parse::parseFirstDouble(&p);
  // Negated as a double: an absurd reading saturates at the most negative
  // int, which has no positive int counterpart.
  const int iHeadAngle = Parse::parseFirstInt(&p);
  in.processNewAgentInfo(vq, va, dStamina, dEffort, dSpeed, dSpeedDir,
                         -static_cast<double>(iHeadAngle));

  // Step 6: the server's counts of performed commands.
  static const CommandT counted[] = {CMD_KICK,     CMD_DASH,  CMD_TURN, CMD_SAY,
                                     CMD_TURNNECK, CMD_CATCH, CMD_MOVE, CMD_CHANGEVIEW};
  for (CommandT c : counted)
    in.getCommands().setNrOfCommands(c, Parse::parseFirstInt(&p));
  in.getCommands().setSenseTime(time);

  // Step 7: wake the main thread.
  in.setTimeLastSenseMessage(time);
  Log.log(2, " end analyzing sense");
  return true;
}

bool SenseHandler::analyzeSeeMessage(SenseData& in, const char* strMsg) {
  // Step 1: a visual message of another cycle than the body sense is not used
  // and does not replace the one stored.
  const char* p = strMsg;
  const int iTime = Parse::parseFirstInt(&p);
  const Time timeSense = in.getTimeLastSenseMessage();
  if (iTime != timeSense.getTime()) {
    std::cerr << "(SenseHandler:analyzeSeeMessage) see with different time as sense:"
              << timeSense.getTime() << " vs. " << iTime << "\n";
    return false;
  }
  in.storeSeeMessage(strMsg);
  Log.logWithTime(2, " incoming see message");
  Log.logWithTime(2, " %s", strMsg);
  if (in.getBallRelativeDistance() < m_serverSettings->getVisibleDistance())
    Log.logWithTime(560, "%s", strMsg);

  // Step 2: only the first visual message of a cycle is stamped.
  m_iSeeCount = (in.getTimeLastSeeMessage() == timeSense) ? m_iSeeCount + 1 : 1;
  if (m_iSeeCount > 1) {
    Log.logWithTime(4, "second see message in cycle; do nothing ");
    return true;
  }

  // Step 3: a visual message two (normal view) or three (wide view) cycles
  // after the last one starts the three-cycle pattern again.
  const double dFreq = in.getAgentViewFrequency();
  const int iSteps = timeSense - in.getTimeLastSeeMessage();
  if ((dFreq == 1.0 && iSteps == 2) || (dFreq == 2.0 && iSteps == 3)) m_iTriCounter = 1;

  // Step 4: wake the main thread.
  in.setTimeLastSeeMessage(timeSense);
  return true;
}

bool SenseHandler::analyzeSeeGlobalMessage(SenseData& in, const char* strMsg) {
  Log.log(2, " incoming see global message");
  in.storeSeeMessage(strMsg);
  const char* p = strMsg;
  Time time = in.getCurrentTime();
  time.updateTime(Parse::parseFirstInt(&p));

  // Each object: ((NAME) X Y [VX VY [BODY NECK]])
  while (Parse::gotoFirstOccurenceOf('(', &p) >= 0) {
    ++p; // the entry's bracket; the name's follows
    if (*p != '(') break;
    bool bGoalie = false;
    const ObjectT o = SoccerTypes::getObjectFromStr(&p, &bGoalie, in.getOurTeamName());
    if (*p == '\0') break;
    if (o == OBJECT_ILLEGAL) {
      Log.log(4, "Illegal object");
      Log.log(4, "total messages: %s", strMsg);
      Log.log(4, "rest of message: %s", p);
    }
    ++p; // the name's closing bracket
    VecPosition vel(UnknownDoubleValue, UnknownDoubleValue);
    double dBody = UnknownDoubleValue;
    double dNeck = UnknownDoubleValue;
    const double dX = Parse::parseFirstDouble(&p);
    const double dY = Parse::parseFirstDouble(&p);
    if (Parse::gotoFirstNonSpace(&p) != ')') {
      const double dVx = Parse::parseFirstDouble(&p);
      const double dVy = Parse::parseFirstDouble(&p);
      vel = VecPosition(dVx, dVy);
      if (Parse::gotoFirstNonSpace(&p) != ')') {
        dBody = Parse::parseFirstDouble(&p);
        dNeck = Parse::parseFirstDouble(&p);
      }
    }
    Parse::gotoFirstOccurenceOf(')', &p);
    Parse::skipCharacters(1, &p);
    in.processSeeGlobalInfo(o, time, VecPosition(dX, dY), vel, dBody, dNeck);
  }
  in.setTimeLastSeeMessage(time);
  return true;
}
