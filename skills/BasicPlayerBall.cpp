// Stopping, placing and accelerating the ball, keeping it from a close
// opponent, catching and tackling.
#include "skills/BasicPlayer.h"

#include "base/Logger.h"
#include "config/ServerSettings.h"
#include "geometry/Angles.h"
#include "world/WorldModel.h"

#include <cmath>
#include <iostream>

namespace {

// Below this speed the ball counts as lying still: there is nothing to stop.
constexpr double BALL_MOVING_SPEED = 0.1;
// A body radius this much beyond the kick range still counts as reaching
// the ball, for an opponent's next step.
constexpr double OPPONENT_REACH_SLACK = 0.1;
// Divides the kickable margin for the distance to keep the ball from the
// body's edge when it is put close to the body.
constexpr double CLOSE_TO_BODY_MARGIN_DIVISOR = 6.0;

constexpr int LOG_DRIBBLE = 552;
constexpr int LOG_KICK = 101;
constexpr int LOG_INTERCEPT = 500;

} // namespace

SoccerCommand BasicPlayer::freezeBall() const {
  double dPower = WM->getKickPowerForSpeed(WM->getBallSpeed());
  if (dPower > SS->getMaxPower()) {
    Log.log(LOG_DRIBBLE, "%d: freeze ball has to much power", WM->getCurrentCycle());
    dPower = SS->getMaxPower();
  }
  const double ang =
      VecPosition::normalizeAngle(WM->getBallDirection() + 180.0 - WM->getAgentGlobalBodyAngle());
  return SoccerCommand(CMD_KICK, dPower, ang);
}

SoccerCommand BasicPlayer::kickBallCloseToBody(double ang) const {
  return kickBallToBodyDistance(ang, SS->getPlayerSize() + SS->getBallSize() +
                                         SS->getKickableMargin() / CLOSE_TO_BODY_MARGIN_DIVISOR);
}

SoccerCommand BasicPlayer::kickBallToKickableArea(double ang) const {
  return kickBallToBodyDistance(ang, SS->getKickableMargin());
}

SoccerCommand BasicPlayer::kickBallToBodyDistance(double ang, double dDist) const {
  // Step 1: the target next to where the body will be next cycle.
  const double angBody = WM->getAgentGlobalBodyAngle();
  const VecPosition posTarget =
      WM->predictAgentPos(1, 0) +
      VecPosition(dDist, VecPosition::normalizeAngle(angBody + ang), POLAR);

  // Step 2: the ball arrives there after one cycle of its own motion.
  const VecPosition velWanted = (posTarget - WM->getBallPos()) - WM->getBallVelocity();

  // Step 3: the kick for that acceleration.
  const double dPower = WM->getKickPowerForSpeed(velWanted.getMagnitude());
  const double angKick = VecPosition::normalizeAngle(velWanted.getDirection() - angBody);

  // Steps 4 to 6: a fast ball that cannot be turned is stopped; a slow one
  // too far off gets the strongest kick the server takes.
  if (dPower > SS->getMaxPower() && WM->getBallSpeed() > BALL_MOVING_SPEED) {
    Log.log(LOG_INTERCEPT, "kickBallCloseToBody: cannot compensate for ball speed, freeze");
    Log.log(LOG_KICK, "kickBallCloseToBody: cannot compensate for ball speed, freeze");
    return freezeBall();
  }
  if (dPower > SS->getMaxPower()) {
    Log.log(LOG_KICK, "kickBallCloseToBody: ball has no speed, but far away");
    return SoccerCommand(CMD_KICK, SS->getMaxPower(), angKick);
  }
  Log.log(LOG_KICK, "(kick %f %f), vecDesired (%f,%f)", dPower, angKick, posTarget.getX(),
          posTarget.getY());
  return SoccerCommand(CMD_KICK, dPower, angKick);
}

SoccerCommand BasicPlayer::accelerateBallToVelocity(VecPosition vel) const {
  const double angBody = WM->getAgentGlobalBodyAngle();
  const VecPosition velBall = WM->getBallVelocity();

  // Step 1: the acceleration needed.
  const VecPosition accel = vel - velBall;

  // Step 2: within reach of one kick.
  if (accel.getMagnitude() < SS->getBallAccelMax()) {
    const double dPower = WM->getKickPowerForSpeed(accel.getMagnitude());
    const double angKick = VecPosition::normalizeAngle(accel.getDirection() - angBody);
    if (dPower <= SS->getMaxPower()) return SoccerCommand(CMD_KICK, dPower, angKick);
  }

  // Step 3: full power, aimed so that the ball ends on the wanted line: the
  // kick cancels the ball's motion across it.
  const double dMaxAccel = SS->getMaxPower() * WM->getActualKickPowerRate();
  const double angWanted = vel.getDirection();
  const double dAcross = VecPosition(velBall).rotate(-angWanted).getY();
  const double angKick =
      VecPosition::normalizeAngle(angWanted - asinDeg(dAcross / dMaxAccel) - angBody);
  return SoccerCommand(CMD_KICK, SS->getMaxPower(), angKick);
}

SoccerCommand BasicPlayer::kickBallFromCloseOpponent(ObjectT objOpponent) const {
  // Only an opponent known well that will reach the ball next cycle counts.
  if (!WM->isConfidenceVeryGood(objOpponent) ||
      !WM->predictIsFeelableAfterCommand(SoccerCommand(CMD_ILLEGAL), objOpponent))
    return SoccerCommand(CMD_ILLEGAL);
  const VecPosition posBall = WM->predictPosAfterNrCycles(OBJECT_BALL, 1, 100);
  const VecPosition posAgent = WM->predictAgentPos(1, 0);
  const VecPosition posOpponent =
      WM->getGlobalPosition(objOpponent) +
      VecPosition(SS->getPlayerSpeedMax(), WM->getGlobalBodyAngle(objOpponent), POLAR);
  if (posOpponent.getDistanceTo(posBall) >= SS->getMaximalKickDist() + OPPONENT_REACH_SLACK)
    return SoccerCommand(CMD_ILLEGAL);
  const double ang = VecPosition::normalizeAngle((posOpponent - posAgent).getDirection() -
                                                 WM->getAgentGlobalBodyAngle());
  std::cout << WM->getCurrentCycle() << "  angTo: " << ang << "\n";
  return kickBallToKickableArea(VecPosition::normalizeAngle(ang + 180.0));
}

SoccerCommand BasicPlayer::outplayCloseOpponent(ObjectT objOpponent) const {
  // Step 1: away from an opponent that will reach the ball next cycle.
  const SoccerCommand away = kickBallFromCloseOpponent(objOpponent);
  if (!away.isIllegal()) return away;

  // Step 2: otherwise only a moving ball needs anything.
  if (WM->getBallSpeed() > BALL_MOVING_SPEED) return freezeBall();
  return SoccerCommand(CMD_ILLEGAL);
}

SoccerCommand BasicPlayer::catchBall() const {
  return SoccerCommand(CMD_CATCH, WM->getRelativeAngle(OBJECT_BALL, true));
}

SoccerCommand BasicPlayer::tackle(TackleT kind) const {
  // The halves are integer divisions, as the server's powers are whole.
  int iPower = 0;
  switch (kind) {
  case TACKLE_FORWARD_FULL:
    iPower = SS->getMaxPower();
    break;
  case TACKLE_FORWARD_HALF:
    iPower = SS->getMaxPower() / 2;
    break;
  case TACKLE_BACKWARD_FULL:
    iPower = SS->getMinPower();
    break;
  case TACKLE_BACKWARD_HALF:
    iPower = SS->getMinPower() / 2;
    break;
  default:
    break;
  }
  return SoccerCommand(CMD_TACKLE, iPower);
}
