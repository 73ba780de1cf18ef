// Estimation of the ball and the other players: their global positions and
// velocities from visual messages, and carried forward between them.
#include "base/Logger.h"
#include "geometry/Angles.h"
#include "world/WorldModel.h"

#include <cmath>

// Works only once updateAgentObjectAfterSee has stored the agent's new position and neck angle,
// because the global values below are built on them. A false return leaves the record's global
// state as it was.
bool WorldModel::updateDynamicObjectAfterSee(ObjectT o) {
  const Time timeSee = m_timeLastSeeMessage;
  VecPosition pos;
  VecPosition vel;
  if (o == OBJECT_BALL) {
    calculateStateBall(&pos, &vel);
    m_ballEstimation.refineBallWithFilter(*this, m_localization.getPosVariance(), &pos, &vel);
    m_ball.setGlobalVelocity(vel, timeSee);
    m_ball.setGlobalPosition(pos, timeSee);
    // Kept apart from the global position, which the predictions between sightings overwrite;
    // calculateStateBall measures the ball's movement from this one.
    m_ball.setGlobalPositionLastSee(pos, timeSee);
    return true;
  }
  if (!SoccerTypes::isKnownPlayer(o)) return false;
  PlayerObject* player = static_cast<PlayerObject*>(getObjectPtrFromType(o));
  if (player == nullptr || !calculateStatePlayer(o, &pos, &vel)) return false;
  player->setGlobalVelocity(vel, timeSee);
  player->setGlobalPosition(pos, timeSee);
  player->setGlobalPositionLastSee(pos, timeSee);
  // Body and neck were seen with it: turn them into global directions.
  if (player->getTimeRelativeAngles() == timeSee &&
      player->getRelativeBodyAngle() != UnknownAngleValue) {
    const double dNeck = getAgentGlobalNeckAngle();
    // Seen angles are relative to the agent's neck, so its global angle is added: 170 with a neck
    // at 30 gives 200, normalised to -160.
    player->setGlobalBodyAngle(VecPosition::normalizeAngle(player->getRelativeBodyAngle() + dNeck),
                               timeSee);
    // The body can be known without the neck; the earlier global neck angle then stays.
    if (player->getRelativeNeckAngle() != UnknownAngleValue)
      player->setGlobalNeckAngle(
          VecPosition::normalizeAngle(player->getRelativeNeckAngle() + dNeck), timeSee);
  }
  return true;
}

// Adds the sighting as a polar offset to the agent's position: distance 10 at relative angle 60
// with the neck at 30 lies at direction 90, so at (0, 10) from the agent.
bool WorldModel::calculateStatePlayer(ObjectT o, VecPosition* posPlayer,
                                      VecPosition* velPlayer) const {
  const DynamicObject* obj = static_cast<const DynamicObject*>(getObjectPtrFromType(o));
  if (obj == nullptr) return false;
  *posPlayer = getAgentGlobalPosition() +
               VecPosition(obj->getRelativeDistance(),
                           getAgentGlobalNeckAngle() + obj->getRelativeAngle(), POLAR);
  *velPlayer = VecPosition(0, 0);
  // Change information from an earlier sighting does not count; the velocity is then zero, not the
  // old estimate.
  if (obj->getTimeChangeInformation() == obj->getTimeLastSeen())
    *velPlayer =
        obj->getGlobalVelocityFromChange(getAgentGlobalVelocity(), getAgentGlobalNeckAngle());
  const double dMax = m_serverSettings->getPlayerSpeedMax();
  // Noise may lift a real speed a little above the maximum, so that much is accepted. With a
  // maximum of 1.0 and a rand of 0.1, 1.05 stays and 1.2 is cut to 1.0.
  if (velPlayer->getMagnitude() >= dMax * (1.0 + m_serverSettings->getPlayerRand()))
    velPlayer->setMagnitude(dMax);
  return true;
}

// Takes the best velocity source at hand: change information, then two positions, else the old
// velocity. In step 8 the opponents come first when both teams could kick; with neither, the last
// kicker stays.
bool WorldModel::calculateStateBall(VecPosition* posBall, VecPosition* velBall) {
  const ServerSettings& ss = *m_serverSettings;
  const double dDist = m_ball.getRelativeDistance();

  // Step 1: where it was seen.
  *posBall = getAgentGlobalPosition() +
             VecPosition(dDist, getAgentGlobalNeckAngle() + m_ball.getRelativeAngle(), POLAR);
  if (m_playModeState.isBeforeKickOff()) *posBall = VecPosition(0, 0);
  const VecPosition velOld = m_ball.getGlobalVelocity();
  *velBall = velOld;

  if (m_ball.getTimeChangeInformation() == m_ball.getTimeLastSeen()) {
    // Step 2: from the change information, smoothed within the noise.
    *velBall =
        m_ball.getGlobalVelocityFromChange(getAgentGlobalVelocity(), getAgentGlobalNeckAngle());
    Log.log(458, "vel based on change info: (%f,%f)", velBall->getX(), velBall->getY());
    // Per axis: with a rand of 0.05 and an old speed of 2 the limit is 0.2, so old (2, 0) and new
    // (1.9, 0) average to (1.95, 0). A larger gap on either axis suggests a touch, and the new
    // value stands alone.
    const double dNoise = 2.0 * ss.getBallRand() * velOld.getMagnitude();
    if (std::fabs(velBall->getX() - velOld.getX()) <= dNoise &&
        std::fabs(velBall->getY() - velOld.getY()) <= dNoise) {
      *velBall = (*velBall + velOld) / 2.0;
      Log.log(458, "average ball vel to (%f,%f)", velBall->getX(), velBall->getY());
    }
  } else if (dDist < ss.getVisibleDistance() &&
             getCurrentTime() - m_ball.getTimeGlobalPosDerivedFromSee() <= 2) {
    // Step 3: felt, not seen: from two positions, without the agent's own
    // localisation jump.
    const VecPosition posPrev = m_ball.getGlobalPositionLastSee();
    // The correction of the agent's position by this sighting is also in posBall, though the ball
    // did not move by it. With a correction of (0.3, 0), a ball going from (10, 0) to (11.3, 0)
    // really rolled (1, 0).
    const VecPosition diff = m_agent.getPositionDifference();
    const VecPosition delta = *posBall - posPrev - diff;
    Log.log(101, "2 pos: ball(%f,%f), ball_prev(%f,%f), agentdiff(%f,%f)", posBall->getX(),
            posBall->getY(), posPrev.getX(), posPrev.getY(), diff.getX(), diff.getY());
    // Only a gap of one cycle gives a speed per cycle; at two cycles, or after a collision, the
    // old velocity stays. The decay turns the distance covered into the speed for the next cycle.
    if (getCurrentTime() - m_ball.getTimeGlobalPosDerivedFromSee() == 1 &&
        !m_cycle.m_bWasCollision) {
      *velBall = delta * ss.getBallDecay();
      Log.log(458, "vel based on 2 pos: (%f,%f)", velBall->getX(), velBall->getY());
      Log.log(101, "vel based on 2 pos: (%f,%f)", velBall->getX(), velBall->getY());
    }
  } else
    Log.log(458, "vel ball not updated"); // Step 4

  // Steps 5 and 6: what the ball can be doing, where the rules put it.
  BallEstimation::constrainBallState(*this, posBall, velBall);

  // Step 7: logging.
  Log.log(458, "final ball vel: (%f,%f)", velBall->getX(), velBall->getY());
  // The record still holds the position from before this sighting, as the caller stores the new
  // one after the return.
  if (dDist < ss.getVisibleDistance())
    Log.log(101, "direction old: %f, new: %f",
            (m_ball.getGlobalPosition() - getAgentGlobalPosition()).getDirection(),
            (*posBall - getAgentGlobalPosition()).getDirection());

  // Step 8: who touched it last.
  if (isBallKickableByOpponents())
    m_ball.setLastKicked(getSide() == SIDE_LEFT ? SIDE_RIGHT : SIDE_LEFT);
  else if (isBallKickableByTeammates())
    m_ball.setLastKicked(getSide());
  return true;
}

// The caller skips its own ball step after a kick command, so both paths here must carry the ball
// and the filter on by exactly one cycle.
bool WorldModel::updateBallAfterKick(double dPower, double dAngle) {
  const double dDist = getRelativeDistance(OBJECT_BALL);
  if (dDist >= m_serverSettings->getMaximalKickDist()) {
    updateDynamicObjectForNextCycle(OBJECT_BALL, 1);
    m_ballEstimation.predictBallFilter(*this, VecPosition(0, 0), 0.0);
    Log.log(21, "(WorldModel::%s) KICK command, but ball not kickable (%f)", "updateBallAfterKick",
            dDist);
    return true;
  }
  const VecPosition accel(getActualKickPowerRate() * dPower,
                          VecPosition::normalizeAngle(getAgentGlobalBodyAngle() + dAngle), POLAR);
  m_ballEstimation.predictBallFilter(*this, accel, dPower);
  VecPosition vel = m_ball.getGlobalVelocity() + accel;
  // The limit applies to old velocity and kick together, before the ball moves. The move uses the
  // full speed and the decay comes after: at speed 2 and decay 0.94 the ball moves 2 and keeps
  // 1.88.
  if (vel.getMagnitude() > m_serverSettings->getBallSpeedMax())
    vel.setMagnitude(m_serverSettings->getBallSpeedMax());
  const Time now = getCurrentTime();
  m_ball.setGlobalPosition(m_ball.getGlobalPosition() + vel, now);
  m_ball.setGlobalVelocity(vel * m_serverSettings->getBallDecay(), now);
  return true;
}

// Moves first, then decays, in each cycle: speed 1 with decay 0.4 over 3 cycles covers 1 + 0.4 +
// 0.16 = 1.56 and leaves 0.064. With zero cycles the state stays the same.
bool WorldModel::updateDynamicObjectForNextCycle(ObjectT o, int iCycles) {
  double dDecay = 0.0;
  if (o == OBJECT_BALL)
    dDecay = m_serverSettings->getBallDecay();
  else if (SoccerTypes::isKnownPlayer(o))
    dDecay = m_serverSettings->getPlayerDecay();
  else
    return false;
  DynamicObject* obj = static_cast<DynamicObject*>(getObjectPtrFromType(o));
  if (obj == nullptr) return false;
  VecPosition pos = obj->getGlobalPosition();
  VecPosition vel = obj->getGlobalVelocity();
  for (int i = 0; i < iCycles; ++i) {
    pos += vel;
    vel *= dDecay;
  }
  // Stamping the result with the current time lets the next body sense count its cycles from here,
  // so none is applied twice.
  const Time now = getCurrentTime();
  obj->setGlobalVelocity(vel, now);
  obj->setGlobalPosition(pos, now);
  return true;
}
