#include "runtime/ActHandler.h"

#include "base/Invariant.h"
#include "base/Logger.h"
#include "config/ServerSettings.h"
#include "runtime/Connection.h"
#include "runtime/SendMoment.h"
#include "world/WorldModel.h"

#include <chrono>
#include <cstring>
#include <iostream>
#include <thread>

ActHandler* ACT = nullptr;

ActHandler::ActHandler(Connection* connection, WorldModel* worldModel,
                       ServerSettings* serverSettings)
    : m_connection(connection), m_serverSettings(serverSettings), m_worldModel(worldModel) {
  ACT = this;
}

bool ActHandler::putCommandInQueue(SoccerCommand command) {
  if (command.m_commandType == CMD_ILLEGAL) return false;
  std::lock_guard<std::mutex> lock(m_mutex);
  if (SoccerTypes::isPrimaryCommand(command.m_commandType)) {
    m_cmdPrimary = command;
    return true;
  }
  for (int i = 0; i < m_iNrOthers; ++i)
    if (m_cmdOthers[i].m_commandType == command.m_commandType) {
      m_cmdOthers[i] = command;
      return true;
    }
  if (m_iNrOthers >= MAX_OTHERS) {
    std::cerr << "(ActHandler::putCommandInQueue) too many commands\n";
    return false;
  }
  m_cmdOthers[m_iNrOthers++] = command;
  PLAYER_INVARIANT(m_iNrOthers <= MAX_OTHERS);
  return true;
}

bool ActHandler::sendCommands() {
  return sendCommandsBy(false);
}

bool ActHandler::sendCommandsAtSendMoment() {
  return sendCommandsBy(true);
}

bool ActHandler::sendCommandsBy(bool bByTimer) {
  std::lock_guard<std::mutex> lock(m_mutex);
  SenseInbox::Access in = m_worldModel->getInbox().access();
  const Time now = in->getCurrentTime();
  noteAttemptLocked(now);

  // Step 1: one datagram per cycle.
  if (m_timeLastSent == now) {
    Log.logWithTime(2, " already sent message; don't send");
    return false;
  }
  // Step 2: hold back while the server has not performed what came before.
  const bool bPerformed = in->isQueuedActionPerformed();
  const Time timeJudged = in->getCommands().getTimeJudged(now);
  if (!bPerformed && m_timeLastSent == timeJudged) noteHoleLocked(now, *in);
  // With a hold-back fraction, only commands that left late in their cycle
  // can still be on their way; earlier ones the server refused (a kick out
  // of reach, a player frozen after a tackle), and holding back would only
  // lose this cycle too.
  const bool bMayBeLate = m_dHoldBackAfter <= 0.0 || m_timeLastSent != timeJudged ||
                          m_dLastDelayPercent >= 100.0 * m_dHoldBackAfter;
  if (!bPerformed && m_cmdPrimary.m_commandType != CMD_CATCH && bMayBeLate) {
    Log.logWithTime(2, " previous message not processed yet; don't send");
    noteOutcomeLocked(Outcome::HELD_BACK);
    return false;
  }

  // Steps 3 and 4: the primary command first, then the others.
  char strDatagram[MAX_DATAGRAM] = "";
  char strCommand[SoccerCommand::MAX_COMMAND_TEXT];
  std::size_t iLen = 0;
  auto append = [&](const char* str) {
    const std::size_t n = std::strlen(str);
    if (iLen + n < sizeof(strDatagram)) {
      std::memcpy(strDatagram + iLen, str, n + 1);
      iLen += n;
    }
  };
  append(m_cmdPrimary.getCommandString(strCommand, sizeof(strCommand), m_serverSettings));
  const bool bPrimary = iLen > 0;
  if (!bPrimary) Log.logWithTime(2, " no primary action in queue");
  for (int i = 0; i < m_iNrOthers; ++i)
    append(m_cmdOthers[i].getCommandString(strCommand, sizeof(strCommand), m_serverSettings));

  // Step 5: nothing to send.
  if (iLen == 0) {
    Log.logWithTime(2, " no action in queue??");
    noteOutcomeLocked(Outcome::NOTHING_QUEUED);
    return false;
  }

  // Step 6: send; a failed send is not a send.
  if (!m_connection->sendMessage(strDatagram)) {
    Log.logWithTime(1, " sending to the server failed: %s", strDatagram);
    noteOutcomeLocked(Outcome::FAILED);
    return false;
  }
  m_timeLastSent = now;
  noteOutcomeLocked(Outcome::SENT);
  {
    const int iRead = in->getSenseReadDelay();
    const double dDelay = std::chrono::duration<double, std::micro>(
                              std::chrono::steady_clock::now() - in->getSenseArrival())
                              .count() +
                          iRead;
    const int iLateness = bByTimer && m_timer != nullptr ? m_timer->getLastLateness() : 0;
    const int iStep = in->getStep();
    m_bLastByTimer = bByTimer;
    m_bLastLateRead = iRead >= SendStatistics::LATE_US;
    m_bLastLateWakeUp = iLateness >= SendStatistics::LATE_US;
    m_bLastAfterMoment = !bByTimer && dDelay - iRead > in->getSendDelay();
    m_dLastDelayPercent = iStep > 0 ? 100.0 * dDelay / iStep : 0.0;
    m_iLastReadDelay = iRead;
    ++(bByTimer ? m_stats.iByTimer : m_stats.iAfterVisual);
    m_stats.dSendDelayPercent += m_dLastDelayPercent;
    m_stats.dReadDelay += iRead;
    if (m_bLastLateRead) ++m_stats.iLateReads;
    if (m_bLastLateWakeUp) ++m_stats.iLateWakeUps;
  }
  // Under the inbox's lock: the next body sense, which arms the timer for
  // its own cycle, comes either before this (and `now` is its cycle) or after.
  if (m_timer != nullptr) m_timer->disarm();
  Log.logWithTime(2, " send queued action to server: %s", strDatagram);

  // Steps 7 and 8: record what went out.
  if (bPrimary) m_cmdOthers[m_iNrOthers++] = m_cmdPrimary;
  in->processQueuedCommands(m_cmdOthers, m_iNrOthers);

  // Step 9: the others are done.
  for (int i = 0; i < m_iNrOthers; ++i)
    m_cmdOthers[i] = SoccerCommand();
  m_iNrOthers = 0;

  // Step 10: a primary command may be repeated in the next sends.
  if (bPrimary && --m_cmdPrimary.m_iTimes <= 0) m_cmdPrimary = SoccerCommand();
  return true;
}

void ActHandler::emptyQueueLocked() {
  m_cmdPrimary = SoccerCommand();
  for (SoccerCommand& com : m_cmdOthers)
    com = SoccerCommand();
  m_iNrOthers = 0;
}

void ActHandler::emptyQueue() {
  std::lock_guard<std::mutex> lock(m_mutex);
  emptyQueueLocked();
}

bool ActHandler::isQueueEmpty() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_cmdPrimary.m_commandType == CMD_ILLEGAL && m_iNrOthers == 0;
}

bool ActHandler::sendCommand(SoccerCommand command) {
  char strCommand[SoccerCommand::MAX_COMMAND_TEXT];
  return sendMessage(command.getCommandString(strCommand, sizeof(strCommand), m_serverSettings));
}

bool ActHandler::sendMessage(const char* strMsg) {
  emptyQueue();
  const auto step = std::chrono::milliseconds(m_serverSettings->getSimulatorStep());
  std::this_thread::sleep_for(step);
  const bool bSent = m_connection->sendMessage(strMsg);
  Log.logWithTime(2, " send message to server and wait: %s", strMsg);
  std::this_thread::sleep_for(step);
  return bSent;
}

bool ActHandler::sendCommandDirect(SoccerCommand command) {
  if (command.m_commandType == CMD_ILLEGAL) return false;
  char strCommand[SoccerCommand::MAX_COMMAND_TEXT];
  return sendMessageDirect(
      command.getCommandString(strCommand, sizeof(strCommand), m_serverSettings));
}

bool ActHandler::sendMessageDirect(const char* strMsg) {
  const bool bSent = m_connection->sendMessage(strMsg);
  Log.logWithTime(2, " send message to server directly: %s", strMsg);
  return bSent;
}

void ActHandler::noteAttemptLocked(Time now) {
  if (now == m_timeAttempt) return;
  // The cycle of the last attempt is over: a cycle without a send counts by
  // the last reason.
  switch (m_outcome) {
  case Outcome::HELD_BACK:
    ++m_stats.iSilentHeldBack;
    break;
  case Outcome::NOTHING_QUEUED:
    ++m_stats.iSilentNothingQueued;
    break;
  case Outcome::FAILED:
    ++m_stats.iSilentSendFailed;
    break;
  case Outcome::NONE:
  case Outcome::SENT:
    break;
  }
  m_timeAttempt = now;
  m_outcome = Outcome::NONE;
}

void ActHandler::noteOutcomeLocked(Outcome outcome) {
  if (m_outcome != Outcome::SENT) m_outcome = outcome;
}

void ActHandler::noteHoleLocked(Time now, SenseData& in) {
  if (m_timeHoleNoted == now) return;
  m_timeHoleNoted = now;
  const CommandRecord& commands = in.getCommands();
  for (int c = 1; c < SendStatistics::NR_COUNTED; ++c) {
    const CommandT cmd = static_cast<CommandT>(c);
    if (commands.isRefused(cmd, now)) ++m_stats.iHolesByCommand[c];
  }
  // Step 1: frozen after the own tackle: no cause of the runtime's, and no
  // lateness for the send moment to react to.
  const SoccerCommand& tackle = commands.getQueuedCommand(CMD_TACKLE);
  if (tackle.m_commandType == CMD_TACKLE && tackle.m_time.getTime() >= 0 &&
      m_timeLastSent - tackle.m_time > 0 &&
      m_timeLastSent - tackle.m_time < m_serverSettings->getTackleCycles()) {
    ++m_stats.iHolesFrozen;
    return;
  }
  // Step 2: the cause, from how the send of the cycle before went.
  if (m_bLastLateRead || (m_bLastByTimer && m_bLastLateWakeUp) ||
      (!m_bLastByTimer && m_bLastAfterMoment) || m_dLastDelayPercent >= LATE_SEND_PERCENT)
    in.addLateHole();
  if (now.getTimeStopped() > 0 || m_timeLastSent.getTimeStopped() > 0) ++m_stats.iHolesClockStopped;
  if (m_bLastLateRead)
    ++m_stats.iHolesLateRead;
  else if (m_bLastByTimer && m_bLastLateWakeUp)
    ++m_stats.iHolesLateWakeUp;
  else if (!m_bLastByTimer && m_bLastAfterMoment)
    ++m_stats.iHolesLateDecision;
  else
    ++m_stats.iHolesInTime;
  m_stats.dHoleDelayPercent += m_dLastDelayPercent;
  m_stats.dHoleReadDelay += m_iLastReadDelay;
}

SendStatistics ActHandler::getStatistics() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_stats;
}

Time ActHandler::getTimeLastSent() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_timeLastSent;
}
