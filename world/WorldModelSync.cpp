// The hand-over from the message thread and the command sender to the main
// thread.
#include "world/WorldModel.h"

#include "base/Logger.h"

#include <cstdio>
#include <cstring>

namespace {

// The inbox's texts are terminated within their buffers, which are as large
// as the model's: copying the text alone spares most of a 3 KB buffer on
// every update.
template <std::size_t N>
void copyMessage(char (&strDst)[N], const char* strSrc) {
  const std::size_t n = strnlen(strSrc, N - 1);
  std::memcpy(strDst, strSrc, n);
  strDst[n] = '\0';
}

// The calls after which the referee holds the ball for a few steps, the
// clock stopped, before he gives the restart they lead to.
bool isRefereeCall(RefereeMessageT rm) {
  switch (rm) {
  case REFC_FOUL_LEFT:
  case REFC_FOUL_RIGHT:
  case REFC_OFFSIDE_LEFT:
  case REFC_OFFSIDE_RIGHT:
  case REFC_FREE_KICK_FAULT_LEFT:
  case REFC_FREE_KICK_FAULT_RIGHT:
  case REFC_BACK_PASS_LEFT:
  case REFC_BACK_PASS_RIGHT:
    return true;
  default:
    return false;
  }
}

} // namespace

// Moves what the message thread and the command sender left in the inbox into the model that the
// main thread works on. The main thread waits for news, then applySensoryInput copies state,
// parameters and commands and replays the queued events through applyEvent, which hands each one
// to the method that changes the model. In the other direction, publishForMessageThread gives the
// inbox the ball distance and the send fractions. Inbox data is reached through an Access object,
// and the order of the steps matters because later ones use what earlier ones stored.
bool WorldModel::waitForNewInformation() {
  return m_inbox.waitForNewInformation(m_playerSettings->getServerTimeOut());
}

bool WorldModel::applySensoryInput() {
  SenseInbox::Access in = m_inbox.access();
  const bool bNewSense = in->getTimeLastSenseMessage() != m_timeLastSenseMessage;

  // Step 1: identity and times, as the messages set them.
  m_iPlayerNumber = in->getPlayerNumber();
  m_playModeState.setSide(in->getSide());
  m_agent.setType(in->getAgentObjectType());
  std::snprintf(m_strOpponentTeamName, sizeof(m_strOpponentTeamName), "%s", in->getOppTeamName());
  m_timeLastSenseMessage = in->getTimeLastSenseMessage();
  m_timeLastSeeMessage = in->getTimeLastSeeMessage();
  m_timeLastRefereeMessage = in->getTimeLastRefereeMessage();
  m_sidePenalty = in->getSidePenalty();
  m_cycle.m_bVisualExpected = in->isVisualExpected();
  m_statistics.m_iNrLateHoles = in->getNrLateHoles();
  m_talk.m_timeCheckBall = in->getTimeCheckBall();
  m_talk.m_bsCheckBall = in->getCheckBallStatus();

  // Step 2: parameters and player types come before anything that uses them.
  for (int i = 0; i < in->getNrPendingParams(); ++i) {
    const PendingParam& param = in->getPendingParam(i);
    m_serverSettings->setValue(param.strName, param.strValue);
  }
  for (int i = 0; i < MAX_HETERO_TYPES; ++i)
    if (in->isHeteroPlayerPending(i)) m_playerTypes.store(i, in->getHeteroPlayer(i));

  // Step 3: the body sense and the command bookkeeping.
  if (bNewSense) applyAgentSense(in->getAgentSense());
  m_commands = in->getCommands();

  // Step 4: the events, in the order the messages announced them.
  if (in->getNrDroppedEvents() > 0)
    Log.log(1, "(WorldModel::applySensoryInput) %d events lost", in->getNrDroppedEvents());
  for (int i = 0; i < in->getNrEvents(); ++i)
    applyEvent(in->getEvent(i));

  // Step 5: the raw texts and the team-talk message.
  if (in->getSeeMessageCount() != m_perception.m_iSeeMessageCount) {
    copyMessage(m_perception.m_strLastSeeMessage, in->getLastSeeMessage());
    m_perception.m_iSeeMessageCount = in->getSeeMessageCount();
  }
  copyMessage(m_perception.m_strLastSenseMessage, in->getLastSenseMessage());
  copyMessage(m_perception.m_strLastHearMessage, in->getLastHearMessage());
  if (in->getPlayerMessageCount() != m_talk.m_iPlayerMsgCount) {
    m_talk.m_iPlayerMsgCount = in->getPlayerMessageCount();
    copyMessage(m_talk.m_strPlayerMsg, in->getPlayerMessage());
    m_talk.m_iCycleMsg = in->getPlayerMessageCycle();
    m_talk.m_timePlayerMsg = in->getTimePlayerMessage();
    m_talk.m_iMessageSender = in->getPlayerMessageSender();
  }
  m_teamGraphic.takeOver(*in);

  in->clearApplied();
  return bNewSense;
}

void WorldModel::publishForMessageThread() {
  // Read before the access is taken, so the inbox is held only for the setters.
  const double dBallDist = getRelativeDistance(OBJECT_BALL);
  SenseInbox::Access in = m_inbox.access();
  in->setBallRelativeDistance(dBallDist);
  in->setSendFractions(m_playerSettings->getFractionWaitNoSee(),
                       m_playerSettings->getFractionWaitSeeBegin(),
                       m_playerSettings->getFractionWaitSeeEnd());
}

void WorldModel::applyAgentSense(const AgentSense& sense) {
  // Changed as a copy and written back, so the other values in Stamina survive.
  Stamina stamina = m_agent.getStamina();
  stamina.setStamina(sense.dStamina);
  stamina.setEffort(sense.dEffort);
  m_agent.setStamina(stamina);
  m_agent.setViewQuality(sense.viewQuality);
  m_agent.setViewAngle(sense.viewAngle);
  m_agent.setSpeedRelToNeck(VecPosition(sense.dSpeed, sense.dSpeedDir, POLAR));
  m_agent.setBodyAngleRelToNeck(sense.dHeadAngle);
}

void WorldModel::applyEvent(const SenseEvent& ev) {
  switch (ev.kind) {
  case SenseEvent::PLAY_MODE:
    setPlayMode(ev.playMode);
    m_iCallCycle = isRefereeCall(ev.refereeMessage) ? ev.time.getTime() : -1;
    break;
  case SenseEvent::GOAL_DIFF:
    if (ev.iValue > 0)
      addOneToGoalDiff();
    else
      subtractOneFromGoalDiff();
    break;
  case SenseEvent::SEE_GLOBAL:
    VisualPerception::processSeeGlobalInfo(*this, ev.object, ev.time, ev.pos, ev.vel, ev.dBody,
                                           ev.dNeck);
    break;
  case SenseEvent::CATCH:
    processCatchedBall(ev.refereeMessage, ev.time);
    break;
  case SenseEvent::NEXT_PENALTY_PLAYER:
    setNextPlayerForPenalty();
    break;
  case SenseEvent::CHANGE_PLAYER_TYPE:
    updateSSToHeteroPlayerType(ev.iValue);
    break;
  case SenseEvent::TEAMMATE_TYPE:
    m_playerTypes.setTypeOf(SoccerTypes::getIndex(ev.object) + 1, ev.iValue);
    break;
  }
}

bool WorldModel::processCatchedBall(RefereeMessageT rm, Time time) {
  if ((rm == REFC_GOALIE_CATCH_BALL_LEFT && getSide() == SIDE_LEFT) ||
      (rm == REFC_GOALIE_CATCH_BALL_RIGHT && getSide() == SIDE_RIGHT))
    m_timeLastCatch = time;
  m_ball.setGlobalVelocity(VecPosition(0.0, 0.0), getCurrentTime());
  return true;
}
