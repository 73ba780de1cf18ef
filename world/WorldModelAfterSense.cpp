// The body sense's half of the update cycle: the agent and the ball carried
// one cycle on with the commands the server confirmed, checked against the
// velocity the server measured.
#include "base/Logger.h"
#include "geometry/Angles.h"
#include "world/WorldModel.h"

bool WorldModel::updateAfterSenseMessage() {
  updateAgentAndBallAfterSense();
  const Time now = getCurrentTime();
  int iIndex = -1;
  for (ObjectT o = iterateObjectStart(iIndex, OBJECT_SET_PLAYERS); o != OBJECT_ILLEGAL;
       o = iterateObjectNext(iIndex, OBJECT_SET_PLAYERS)) {
    const Time timePos = getTimeGlobalPosition(o);
    if (o != getAgentObjectType() && timePos.getTime() > 0)
      updateDynamicObjectForNextCycle(o, now - timePos);
  }
  iterateObjectDone(iIndex);
  return true;
}

bool WorldModel::updateAgentAndBallAfterSense() {
  const ServerSettings& ss = *m_serverSettings;
  VecPosition pos = m_agent.getGlobalPosition();
  VecPosition vel = m_agent.getGlobalVelocity();
  double dBody = m_agent.getGlobalBodyAngle();
  double dNeck = m_agent.getGlobalNeckAngle();
  Stamina sta = m_agent.getStamina();
  // The neck direction follows from the body's: the body sense measured the
  // head angle, and the server stops the neck at its limits, which a
  // predicted turn_neck would not know.
  const double dHeadAngle = -m_agent.getBodyAngleRelToNeck();

  // Step 1: the confirmed commands of the cycle before.
  bool bKicked = false;
  bool bMoved = false;
  VecPosition posMove;
  for (int c = CMD_ILLEGAL; c <= CMD_SAY; ++c) {
    const CommandT type = static_cast<CommandT>(c);
    if (!m_cycle.isCommandConfirmed(m_commands, type, getCurrentTime())) continue;
    const SoccerCommand& com = m_commands.getQueuedCommand(type);
    switch (type) {
    case CMD_KICK:
      updateBallAfterKick(com.m_dPower, com.m_dAngle);
      bKicked = true;
      m_cycle.consumeCommand(m_commands, type);
      break;
    case CMD_DASH:
    case CMD_TURN:
    case CMD_TURNNECK:
      predictStateAfterCommand(com, &pos, &vel, &dBody, &dNeck, &sta);
      break;
    case CMD_MOVE:
      posMove = VecPosition(com.m_dX, com.m_dY);
      pos = posMove;
      bMoved = true;
      m_localization.initParticlesAgent(posMove);
      break;
    default:
      break;
    }
  }
  if (dBody != UnknownAngleValue) dNeck = VecPosition::normalizeAngle(dBody + dHeadAngle);

  // Step 2: the ball rolls on unless the agent kicked it.
  m_cycle.m_bPerformedKick = bKicked;
  if (!bKicked) {
    updateDynamicObjectForNextCycle(OBJECT_BALL, 1);
    m_ballEstimation.predictBallFilter(*this, VecPosition(0, 0), 0.0);
  }

  // Step 3: the measured velocity in the global frame.
  VecPosition velMeasured = m_agent.getSpeedRelToNeck();
  velMeasured.rotate(dNeck);
  const double dBallDist = pos.getDistanceTo(m_ball.getGlobalPosition());

  // Step 4: a colliding player's velocity is reversed and shrunk.
  const double dMeasured = velMeasured.getMagnitude();
  const bool bTouchingBall =
      dBallDist < ss.getPlayerSize() + ss.getBallSize() && dMeasured < 0.0001;
  const bool bReversed = dBallDist < ss.getMaximalKickDist() + 0.5 && dMeasured > 0.0001 &&
                         sign(velMeasured.getX()) != sign(vel.getX()) &&
                         sign(velMeasured.getY()) != sign(vel.getY()) &&
                         dMeasured < 0.15 * vel.getMagnitude();

  if (bTouchingBall || bReversed) {
    // Step 5: a collision: the prediction keeps the position.
    m_cycle.m_bWasCollision = true;
    double dClosest = 1000.0;
    getClosestInSetTo(OBJECT_SET_PLAYERS, getAgentObjectType(), &dClosest);
    if (dBallDist < dClosest) {
      m_ballEstimation.updateBallForCollision(*this, pos);
      Log.log(101, "COLLISION WITH BALL %f, vel(%f,%f) velNeck(%f,%f)", dBallDist, vel.getX(),
              vel.getY(), velMeasured.getX(), velMeasured.getY());
    } else
      Log.log(101, "COLLISION WITH PLAYER vel(%f,%f) velNeck(%f,%f)", vel.getX(), vel.getY(),
              velMeasured.getX(), velMeasured.getY());
    vel = velMeasured;
  } else {
    // Step 6: no collision: the measurement decides. Only the turns survive
    // the prediction; the position moves by what was really covered.
    if (dBallDist < ss.getVisibleDistance())
      Log.log(101, "No collision: dist: %f, velNeck (%f,%f), vel (%f,%f)", dBallDist,
              velMeasured.getX(), velMeasured.getY(), vel.getX(), vel.getY());
    m_cycle.m_bWasCollision = false;
    pos = m_agent.getGlobalPosition();
    dBody = m_agent.getGlobalBodyAngle();
    dNeck = m_agent.getGlobalNeckAngle();
    sta = m_agent.getStamina();
    vel = m_agent.getSpeedRelToNeck() / ss.getPlayerDecay();
    for (int c = CMD_ILLEGAL; c <= CMD_SAY; ++c) {
      const CommandT type = static_cast<CommandT>(c);
      if (!m_cycle.isCommandConfirmed(m_commands, type, getCurrentTime())) continue;
      if (type == CMD_TURN || type == CMD_TURNNECK)
        predictStateAfterCommand(m_commands.getQueuedCommand(type), &pos, &vel, &dBody, &dNeck,
                                 &sta);
      m_cycle.consumeCommand(m_commands, type);
    }
    if (dBody != UnknownAngleValue) dNeck = VecPosition::normalizeAngle(dBody + dHeadAngle);

    pos = bMoved ? posMove : m_agent.getGlobalPosition();
    vel = m_agent.getSpeedRelToNeck() / ss.getPlayerDecay();
    vel.rotate(dNeck);
    // A move places the agent at rest; otherwise it covers what the server
    // measured.
    if (bMoved)
      vel = VecPosition(0, 0);
    else
      m_motionModel.predictStateAfterDash(0.0, &pos, &vel, nullptr, 0.0);
  }

  // Step 7: the particles follow, the agent's state is stored.
  m_localization.updateParticlesAgent(vel, true);
  const Time now = getCurrentTime();
  m_agent.setGlobalPosition(pos, now);
  m_agent.setGlobalVelocity(vel, now);
  if (dNeck != UnknownAngleValue) m_agent.setGlobalNeckAngle(dNeck);
  return true;
}
