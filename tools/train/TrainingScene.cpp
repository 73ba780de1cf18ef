#include "tools/train/TrainingScene.h"

#include "decision/RatingFeatures.h"
#include "pitch/PitchConstants.h"
#include "pitch/PlayerType.h"
#include "soccer/SoccerTypes.h"
#include "world/AgentObject.h"

#ifndef TRAIN_FORMATIONS_FILE
#define TRAIN_FORMATIONS_FILE "formations.conf"
#endif

namespace {

constexpr int AGENT_NUMBER = 5;
constexpr int CYCLE = 100;

} // namespace

TrainingScene::TrainingScene()
    : m_formations(TRAIN_FORMATIONS_FILE, FT_PLAY, AGENT_NUMBER - 1),
      m_wm(&m_ss, &m_ps, &m_formations), m_skills(nullptr, &m_wm, &m_ss, &m_ps) {
  // Step 1: the physics the labels are simulated with; the server tells a
  // player these values at the start of a match.
  using C = pitch::PitchConstants;
  const pitch::PlayerType type;
  m_ss.setBallSpeedMax(C::kBallSpeedMax);
  m_ss.setBallAccelMax(C::kBallAccelMax);
  m_ss.setBallDecay(C::kBallDecay);
  m_ss.setBallSize(C::kBallSize);
  m_ss.setGoalWidth(2.0 * C::kGoalHalfWidth);
  m_ss.setKickPowerRate(type.kickPowerRate);
  m_ss.setKickableMargin(type.kickableMargin);
  m_ss.setPlayerSize(type.playerSize);
  m_ss.setPlayerDecay(type.playerDecay);
  m_ss.setPlayerSpeedMax(type.playerSpeedMax);

  // Step 2: a registered agent in play.
  m_wm.setOurTeamName("Trainer");
  {
    SenseInbox::Access in = m_wm.getInbox().access();
    in->setSide(SIDE_LEFT);
    in->setPlayerNumber(AGENT_NUMBER);
    in->setAgentObjectType(SoccerTypes::getTeammateObjectFromIndex(AGENT_NUMBER - 1));
    in->setTimeLastSenseMessage(Time(CYCLE, 0));
    in->setPlayMode(PM_PLAY_ON);
  }
  m_wm.applySensoryInput();
}

void TrainingScene::setKicker(VecPosition posAgent, double angBody, VecPosition posBall) {
  const Time now = m_wm.getCurrentTime();
  AgentObject* agent =
      static_cast<AgentObject*>(m_wm.getObjectPtrFromType(m_wm.getAgentObjectType()));
  agent->setGlobalPosition(posAgent, now);
  agent->setGlobalVelocity(VecPosition(0, 0), now);
  agent->setBodyAngleRelToNeck(0.0);
  agent->setGlobalNeckAngle(angBody);
  agent->setTimeLastSeen(now);
  m_wm.getInbox().access()->processSeeGlobalInfo(OBJECT_BALL, now, posBall, VecPosition(0, 0),
                                                 0.0, 0.0);
  m_wm.applySensoryInput();
  m_wm.updateObjectRelativeFromGlobal(OBJECT_BALL);
}

SoccerCommand TrainingScene::kickTo(VecPosition posTarget, double dEndSpeed) const {
  return m_skills.kickTo(posTarget, dEndSpeed);
}

double TrainingScene::getBallMoveAfterKick(const SoccerCommand& kick) const {
  return RatingFeatures::getBallMoveAfterKick(m_wm, kick);
}

VecPosition TrainingScene::predictBallPosAfterKick(const SoccerCommand& kick) const {
  return m_wm.predictBallPosAfterCommand(kick);
}
