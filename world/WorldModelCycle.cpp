// The update cycle: once per wake-up of the main thread the whole model is
// brought up to the newest information.
#include "base/Logger.h"
#include "world/TeamTalkHearing.h"
#include "world/WorldModel.h"

#include <sstream>

bool WorldModel::updateAll() {
  // Step 0: take over what the other threads recorded since the last update.
  applySensoryInput();
  const Time now = getCurrentTime();

  // Step 1: a body sense must have carried the agent to the last cycle.
  if (m_agent.getTimeGlobalPosition() < now - 1)
    Log.log(3, "(WorldModel::updateAfterSenseMessage) missed a sense??");

  // Step 2: cycles whose commands the server did not perform.
  m_cycle.countHole(now, m_commands.isQueuedActionPerformed(m_timeLastSenseMessage), m_statistics);

  // Steps 3 and 4: the new messages, in the order the server made them. A
  // visual message of a newer cycle than the body sense (its body sense is
  // still on its way) is applied after that body sense, not dropped.
  const bool bSeeDue = m_timeLastSeeMessage > m_cycle.m_timeLastSeeUpdate;
  const bool bSenseDue = m_timeLastSenseMessage > m_cycle.m_timeLastSenseUpdate;
  if (bSeeDue && bSenseDue) {
    Log.logWithTime(3, "!!! Two updates !!! ");
    Log.logWithTime(3, "see: %d sense: %d", m_timeLastSeeMessage.getTime(),
                    m_timeLastSenseMessage.getTime());
    if (m_timeLastSeeMessage < m_timeLastSenseMessage) {
      updateAfterSeeMessage();
      updateAfterSenseMessage();
      updateRelativeFromGlobal();
    } else {
      updateAfterSenseMessage();
      updateAfterSeeMessage();
    }
  } else if (bSeeDue)
    updateAfterSeeMessage();
  else if (bSenseDue) {
    updateAfterSenseMessage();
    updateRelativeFromGlobal();
  }
  if (bSeeDue) m_cycle.m_timeLastSeeUpdate = m_timeLastSeeMessage;
  if (bSenseDue) m_cycle.m_timeLastSenseUpdate = m_timeLastSenseMessage;

  // Step 5: team talk, each message once.
  if (m_talk.m_iPlayerMsgCount != m_talk.m_iPlayerMsgCountDecoded) {
    m_talk.m_iPlayerMsgCountDecoded = m_talk.m_iPlayerMsgCount;
    TeamTalkHearing::processPlayerMessage(*this, m_talk, &m_posPointedSite);
  }

  // Steps 6 to 8.
  m_cycle.adaptSendTime(getCurrentTime(), isLastMessageSee(), m_statistics, *m_playerSettings,
                        m_iPlayerNumber);
  countSeenPlayers(bSenseDue);
  logUpdate(bSeeDue, bSenseDue);

  // The message thread reads a few values of the model.
  publishForMessageThread();
  return bSeeDue || bSenseDue;
}

void WorldModel::countSeenPlayers(bool bSenseUpdate) {
  const Time now = getCurrentTime();
  if (!bSenseUpdate || now.isStopped() || now == m_statistics.m_timePlayersCounted) return;
  m_statistics.m_iNrTeammatesSeen += getNrInSetInRectangle(OBJECT_SET_TEAMMATES);
  m_statistics.m_iNrOpponentsSeen += getNrInSetInRectangle(OBJECT_SET_OPPONENTS);
  m_statistics.m_timePlayersCounted = now;
}

void WorldModel::logUpdate(bool bSeeUpdate, bool bSenseUpdate) const {
  if (Log.isInLogLevel(456)) logObjectInformation(456, getAgentObjectType());
  if (bSeeUpdate) Log.logWithTime(3, "  finished update_all see; start determining action");
  if (bSenseUpdate) Log.logWithTime(3, "  finished update_all sense; start determining action");
  if (Log.isInLogLevel(459)) {
    Log.log(459, "%s%s", m_perception.m_strLastSeeMessage, m_perception.m_strLastSenseMessage);
    std::ostringstream os;
    show(OBJECT_BALL, os);
    show(OBJECT_SET_PLAYERS, os);
    Log.log(459, os.str());
  }
  if (Log.isInLogLevel(101) && getRelativeDistance(OBJECT_BALL) < 2.0) {
    std::ostringstream os;
    show(OBJECT_BALL, os);
    Log.log(101, os.str());
  }
  if (Log.isInLogLevel(556)) {
    Log.log(556, "%s", m_perception.m_strLastSeeMessage);
    std::ostringstream os;
    show(OBJECT_BALL, os);
    Log.log(556, os.str());
  }
}

bool WorldModel::updateAfterSeeMessage() {
  // Steps 1 and 2: the message into the records, then where the agent is.
  processLastSeeMessage();
  if (getCurrentCycle() != -1) updateAgentObjectAfterSee();

  // Steps 3 and 4: the players and the ball, seen or carried along.
  const Time timeSee = m_timeLastSeeMessage;
  int iIndex = -1;
  for (ObjectT o = iterateObjectStart(iIndex, OBJECT_SET_PLAYERS); o != OBJECT_ILLEGAL;
       o = iterateObjectNext(iIndex, OBJECT_SET_PLAYERS)) {
    if (o == getAgentObjectType()) continue;
    if (getTimeLastSeen(o) == timeSee)
      updateDynamicObjectAfterSee(o);
    else
      updateObjectRelativeFromGlobal(o);
  }
  iterateObjectDone(iIndex);
  if (m_ball.getTimeLastSeen() == timeSee)
    updateDynamicObjectAfterSee(OBJECT_BALL);
  else
    updateObjectRelativeFromGlobal(OBJECT_BALL);

  // Step 5: forget what should have been seen.
  VisualPerception::removeGhosts(*this);
  return true;
}

bool WorldModel::processLastSeeMessage() {
  const char* strMsg = m_perception.m_strLastSeeMessage;
  const Time time = VisualPerception::getTimeOfSeeMessage(*this, strMsg);
  if (time.getTime() < 0) {
    Log.log(4, "(WorldModel::processLastSeeMessage) no visual message stored");
    return false;
  }
  m_visualPerception.processSeeEntries(*this, m_strTeamName, m_localization.getBearings(), strMsg,
                                       time);
  m_visualPerception.mapUnknownPlayers(*this, time);
  return true;
}

bool WorldModel::updateAgentObjectAfterSee() {
  VecPosition pos;
  VecPosition vel;
  double dNeck = 0.0;
  calculateStateAgent(&pos, &vel, &dNeck);
  const Time timeSee = m_timeLastSeeMessage;
  m_agent.setTimeLastSeen(timeSee);
  m_agent.setPositionDifference(pos - m_agent.getGlobalPosition());
  m_agent.setGlobalPosition(pos, timeSee);
  m_agent.setGlobalPositionLastSee(pos, timeSee);
  m_agent.setGlobalNeckAngle(dNeck);
  m_agent.setGlobalVelocity(vel, timeSee);
  return true;
}

bool WorldModel::updateRelativeFromGlobal() {
  int iIndex = -1;
  for (ObjectT o = iterateObjectStart(iIndex, OBJECT_SET_PLAYERS); o != OBJECT_ILLEGAL;
       o = iterateObjectNext(iIndex, OBJECT_SET_PLAYERS))
    if (o != getAgentObjectType()) updateObjectRelativeFromGlobal(o);
  iterateObjectDone(iIndex);
  if (isConfidenceGood(OBJECT_BALL)) updateObjectRelativeFromGlobal(OBJECT_BALL);
  return true;
}
