/*
 * Keeps a world model in a made-up state and asks the player's skills which kick they would make
 * there. The constructor fills in physics and an agent in play, setKicker then places agent and
 * ball, and the const queries answer for the ball as the model holds it at that moment.
 * followUpKicks moves that ball, so a query after it refers to the new place until setKicker is
 * called again.
 */
#include "tools/train/TrainingScene.h"

#include "decision/RatingFeatures.h"
#include "pitch/PitchConstants.h"
#include "pitch/PlayerType.h"
#include "soccer/SoccerTypes.h"
#include "world/AgentObject.h"

#include <algorithm>
#include <cmath>

#ifndef TRAIN_FORMATIONS_FILE
#define TRAIN_FORMATIONS_FILE "formations.conf"
#endif

namespace {

// Counted from 1; the formation and object lookups take an index from 0, hence the AGENT_NUMBER -
// 1 in the constructor.
constexpr int AGENT_NUMBER = 5;
constexpr int CYCLE = 100;
// A kick sends the ball on its way when it gives this share of the speed
// needed, within this many degrees of the line.
constexpr double SENT_SHARE = 0.7;
constexpr double SENT_ANGLE = 10.0;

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
    // The braces end this access before applySensoryInput is called.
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
  // Must precede setGlobalNeckAngle, which derives the body direction from this relative angle;
  // with 0 the body faces angBody too.
  agent->setBodyAngleRelToNeck(0.0);
  agent->setGlobalNeckAngle(angBody);
  agent->setTimeLastSeen(now);
  setBall(posBall, VecPosition(0, 0));
}

void TrainingScene::setBall(VecPosition posBall, VecPosition velBall) {
  m_wm.getInbox().access()->processSeeGlobalInfo(OBJECT_BALL, m_wm.getCurrentTime(), posBall,
                                                 velBall, 0.0, 0.0);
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

bool TrainingScene::sendsBall(VecPosition posBall, VecPosition posNext, VecPosition posTarget,
                              double dEndSpeed) const {
  const VecPosition move = posNext - posBall;
  const VecPosition way = posTarget - posBall;
  const double dNeeded =
      std::min(m_wm.getKickModel().getKickSpeedToTravel(way.getMagnitude(), dEndSpeed),
               m_ss.getBallSpeedMax());
  // Normalising handles the wrap at 180 degrees: directions 175 and -178 differ by 353, which
  // becomes 7.
  const double dOff = std::fabs(VecPosition::normalizeAngle(move.getDirection() - way.getDirection()));
  return move.getMagnitude() >= SENT_SHARE * dNeeded && dOff <= SENT_ANGLE;
}

bool TrainingScene::sendsBallTo(const SoccerCommand& kick, VecPosition posTarget,
                                double dEndSpeed) const {
  return sendsBall(m_wm.getBallPos(), m_wm.predictBallPosAfterCommand(kick), posTarget, dEndSpeed);
}

// `later` needs room for iMax commands. The first kick is not written to it, and with iMax 0 the
// ball stays untouched.
int TrainingScene::followUpKicks(SoccerCommand kick, VecPosition posTarget, double dEndSpeed,
                                 int iMax, SoccerCommand* later) {
  int iNr = 0;
  while (iNr < iMax) {
    const VecPosition posBall = m_wm.getBallPos();
    const VecPosition posNext = m_wm.predictBallPosAfterCommand(kick);
    if (sendsBall(posBall, posNext, posTarget, dEndSpeed)) break;
    // The move is the speed during the cycle, so decay gives the speed for the next: 0.5 with a
    // decay of 0.9 leaves 0.45.
    setBall(posNext, (posNext - posBall) * m_ss.getBallDecay());
    kick = kickTo(posTarget, dEndSpeed);
    // Any other command ends the sequence unwritten, though the ball has already moved on.
    if (kick.m_commandType != CMD_KICK) break;
    later[iNr++] = kick;
  }
  return iNr;
}
