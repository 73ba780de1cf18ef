// Prediction of states after commands: the server's motion and stamina
// model without noise (MotionModel), always with the default player type's
// values. The skills simulate a command before they choose it, and the
// update carries the agent forward with the commands the server confirmed.
#include "world/WorldModel.h"

#include "geometry/Geometry.h"

#include <cmath>
#include <cstdlib>
#include <iostream>

namespace {

// A cycle without a command still lets the body drift; the tiny power keeps
// the dash model's bookkeeping in one place.
constexpr double NO_COMMAND_POWER = 0.01;
// What a fresh stamina record of another player holds.
constexpr double OTHER_PLAYER_STAMINA = 4000.0;

} // namespace

// --- one command --------------------------------------------------------------------

bool WorldModel::predictStateAfterCommand(SoccerCommand com, VecPosition* pos, VecPosition* vel,
                                          double* angBody, double* angNeck, Stamina* sta) const {
  if (pos == nullptr || vel == nullptr || angBody == nullptr || angNeck == nullptr) return false;
  switch (com.m_commandType) {
  case CMD_ILLEGAL:
    m_motionModel.predictStateAfterDash(NO_COMMAND_POWER, pos, vel, sta, *angBody);
    break;
  case CMD_DASH:
    // Before the kick-off the server lets nobody run.
    if (getPlayMode() != PM_BEFORE_KICK_OFF)
      m_motionModel.predictStateAfterDash(com.m_dPower, pos, vel, sta, *angBody,
                                          com.m_dAngle == UnknownDoubleValue ? 0.0 : com.m_dAngle);
    break;
  case CMD_TURN:
    m_motionModel.predictStateAfterTurn(com.m_dAngle, pos, vel, angBody, angNeck, sta);
    break;
  case CMD_TURNNECK:
    *angNeck = VecPosition::normalizeAngle(*angNeck + com.m_dAngle);
    break;
  case CMD_KICK:
  case CMD_CATCH:
    m_motionModel.predictStateAfterDash(0.0, pos, vel, sta, *angBody);
    break;
  case CMD_MOVE:
    pos->setVecPosition(com.m_dX, com.m_dY);
    vel->setMagnitude(0.0);
    break;
  default:
    break;
  }
  return false;
}

bool WorldModel::predictAgentStateAfterCommand(SoccerCommand com, VecPosition* pos,
                                               VecPosition* vel, double* angBody, double* angNeck,
                                               Stamina* sta) const {
  if (pos == nullptr || vel == nullptr || angBody == nullptr || angNeck == nullptr ||
      sta == nullptr)
    return false;
  *pos = getAgentGlobalPosition();
  *vel = getAgentGlobalVelocity();
  *angBody = getAgentGlobalBodyAngle();
  *angNeck = getAgentGlobalNeckAngle();
  *sta = getAgentStamina();
  predictStateAfterCommand(com, pos, vel, angBody, angNeck, sta);
  return true;
}

VecPosition WorldModel::predictAgentPosAfterCommand(SoccerCommand com) const {
  VecPosition pos;
  VecPosition vel;
  double angBody = 0.0;
  double angNeck = 0.0;
  Stamina sta;
  predictAgentStateAfterCommand(com, &pos, &vel, &angBody, &angNeck, &sta);
  return pos;
}

// --- the agent's kick ----------------------------------------------------------------

double WorldModel::getActualKickPowerRate() const {
  return m_kickModel.getActualKickPowerRate(getRelativeAngle(OBJECT_BALL, true),
                                            getRelativeDistance(OBJECT_BALL));
}

double WorldModel::getKickPowerForSpeed(double dDesiredSpeed) const {
  return dDesiredSpeed / getActualKickPowerRate();
}

// --- several cycles -------------------------------------------------------------------

VecPosition WorldModel::predictPosAfterNrCycles(ObjectT o, int iCycles, int iDashPower,
                                                VecPosition* vel) const {
  VecPosition pos = getGlobalPosition(o);
  VecPosition velPredicted = getGlobalVelocity(o);
  if (o == OBJECT_BALL) {
    // The ball only rolls and slows down: a geometric series, whatever n.
    const double dDist = Geometry::getSumGeomSeries(velPredicted.getMagnitude(),
                                                    m_serverSettings->getBallDecay(), iCycles);
    pos += VecPosition(dDist, velPredicted.getDirection(), POLAR);
  } else if (o != OBJECT_ILLEGAL && (o == getAgentObjectType() || isKnownPlayer(o))) {
    // Players dash every cycle in one direction: the agent along its body,
    // another player along its body only while that is still fresh.
    double dDir = 0.0;
    Stamina sta(OTHER_PLAYER_STAMINA, 1.0, 1.0);
    if (o == getAgentObjectType()) {
      dDir = getAgentGlobalBodyAngle();
      sta = getAgentStamina();
    } else if (getTimeGlobalAngles(o) > getCurrentTime() - 2) {
      dDir = getGlobalBodyAngle(o);
    }
    for (int i = 0; i < iCycles; ++i)
      m_motionModel.predictStateAfterDash(iDashPower, &pos, &velPredicted, &sta, dDir);
  }
  if (vel != nullptr) *vel = velPredicted;
  return pos;
}

VecPosition WorldModel::predictAgentPos(int iCycles, int iDashPower) const {
  return predictPosAfterNrCycles(getAgentObjectType(), iCycles, iDashPower, nullptr);
}

int WorldModel::predictNrCyclesToPoint(ObjectT o, VecPosition posTo, double angTurnSetting) const {
  const VecPosition posFrom = getGlobalPosition(o);
  double angBody = 180.0;
  if (o == getAgentObjectType())
    angBody = getAgentGlobalBodyAngle();
  else if (std::abs(getCurrentTime() - getTimeGlobalAngles(o)) < 2)
    angBody = getGlobalBodyAngle(o);

  // Normalised, so a body at -170 facing a target at 170 is 20 degrees off,
  // not 340.
  const double dAngDiff =
      std::fabs(VecPosition::normalizeAngle((posTo - posFrom).getDirection() - angBody));
  int iTurns = 0;
  if (angTurnSetting <= 90.0) {
    if (dAngDiff >= 100.0)
      iTurns = 2;
    else if (dAngDiff > 20.0)
      iTurns = 1;
  }

  const double dDist = posFrom.getDistanceTo(posTo);
  if (dDist < m_serverSettings->getMaximalKickDist()) return 0;
  return static_cast<int>(dDist / std::fmin(1.0, m_serverSettings->getPlayerSpeedMax())) + iTurns;
}

int WorldModel::predictNrCyclesToObject(ObjectT objFrom, ObjectT objTo) const {
  if (objFrom == OBJECT_ILLEGAL || objTo == OBJECT_ILLEGAL ||
      getGlobalPosition(objFrom).getDistanceTo(getGlobalPosition(objTo)) > 40.0)
    return 101;

  // Follow the moving object until the player would be there first, or the
  // object stops.
  const int iMaxCycles = m_playerSettings->getPlayerWhenToIntercept();
  const double angTurn = m_playerSettings->getPlayerWhenToTurnAngle();
  VecPosition posPrev(UnknownDoubleValue, UnknownDoubleValue);
  VecPosition posNow(0.0, 0.0);
  int i = 0;
  int iCycles = 100;
  while (i <= iCycles && i < iMaxCycles && posNow.getDistanceTo(posPrev) > 0.0001) {
    ++i;
    posPrev = posNow;
    posNow = predictPosAfterNrCycles(objTo, i, 100);
    iCycles = predictNrCyclesToPoint(objFrom, posNow, angTurn);
  }
  if (i >= iMaxCycles) std::cout << "(WorldModel::predictNrCyclesToObject) Too much cycles??\n";
  return iCycles;
}

// --- contact with the ball and others -----------------------------------------------

bool WorldModel::isCollisionAfterDash(SoccerCommand com) const {
  if (com.m_commandType != CMD_DASH) return false;
  const VecPosition posAgent = predictAgentPosAfterCommand(com);
  const VecPosition posBall = predictPosAfterNrCycles(OBJECT_BALL, 1, 100);
  return posAgent.getDistanceTo(posBall) <
         m_serverSettings->getPlayerSize() + m_serverSettings->getBallSize();
}

VecPosition WorldModel::predictBallPosAfterCommand(SoccerCommand com) const {
  if (com.m_commandType != CMD_KICK) return predictPosAfterNrCycles(OBJECT_BALL, 1, 100);
  const double dDir = VecPosition::normalizeAngle(getAgentGlobalBodyAngle() + com.m_dAngle);
  VecPosition vel =
      getBallVelocity() + VecPosition(getActualKickPowerRate() * com.m_dPower, dDir, POLAR);
  const double dSpeedMax = m_serverSettings->getBallSpeedMax();
  if (vel.getMagnitude() > dSpeedMax) vel.setMagnitude(dSpeedMax);
  return getBallPos() + vel;
}

bool WorldModel::predictIsFeelableAfterCommand(SoccerCommand com, ObjectT o) const {
  const VecPosition posObject = predictPosAfterNrCycles(o, 1, 100);
  return predictAgentPosAfterCommand(com).getDistanceTo(posObject) <
         m_serverSettings->getMaximalFeelDist();
}
