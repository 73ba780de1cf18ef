// Kicking the ball to a point with a chosen speed on arrival, and turning
// the body while keeping the ball.
#include "skills/BasicPlayer.h"

#include "base/Logger.h"
#include "config/PlayerSettings.h"
#include "config/ServerSettings.h"
#include "geometry/Angles.h"
#include "world/WorldModel.h"

#include <cmath>

namespace {

constexpr int LOG_KICK = 101;

// A kick that needs up to this much more than the maximal power still counts
// as reaching the point: the small shortfall is not worth another kick.
constexpr double POWER_SLACK = 1.05;

// turnWithBallTo: an opponent nearer than this may take the ball during the
// turn.
constexpr double OPPONENT_DANGER_DIST = 2.5;
// Shares of the kickable distance within which the ball counts as safely
// kickable after the turn (the second for a ball that hardly moves), and
// within which a rolling ball is near enough to be stopped.
constexpr double TURN_KICKABLE_SHARE = 0.8;
constexpr double TURN_KICKABLE_SHARE_SLOW_BALL = 0.9;
constexpr double SLOW_BALL_SPEED = 0.1;

} // namespace

SoccerCommand BasicPlayer::kickTo(VecPosition posTarget, double dEndSpeed) const {
  const VecPosition posBall = WM->getBallPos();
  const VecPosition posAgent = WM->getAgentGlobalPosition();

  // Step 1 and 2: the velocity the ball needs now to arrive with dEndSpeed.
  const VecPosition velBall = WM->getBallVelocity();
  const VecPosition posTraj = posTarget - posBall;
  const VecPosition velDes(
      WM->getKickModel().getKickSpeedToTravel(posTraj.getMagnitude(), dEndSpeed),
      posTraj.getDirection(), POLAR);

  // Step 3: what the decision rests on.
  Log.log(LOG_KICK, "ball (%f,%f), agent (%f,%f), to (%f,%f) ang %f %f", posBall.getX(),
          posBall.getY(), posAgent.getX(), posAgent.getY(), posTarget.getX(), posTarget.getY(),
          WM->getAgentGlobalBodyAngle(), WM->getAgentGlobalNeckAngle());
  Log.log(LOG_KICK, "rel pos body (%f,%f), velocity ball: (%f,%f) kick_dist: %f  (%f,%f,%f)",
          WM->getRelativeDistance(OBJECT_BALL), WM->getRelativeAngle(OBJECT_BALL, true),
          velBall.getX(), velBall.getY(), SS->getMaximalKickDist(), SS->getPlayerSize(),
          SS->getBallSize(), SS->getKickableMargin());

  // Step 4: a set piece of the own team must be taken with one kick: once
  // the ball moves play is on, and the taker who runs after a first kick may
  // not play the ball again before another player has (a free kick fault).
  // Only the goal kick starts play when the ball leaves the penalty area.
  if (WM->getPlayModeState().isDeadBallUs(WM->getPlayMode()) &&
      !WM->getPlayModeState().isGoalKickUs(WM->getPlayMode())) {
    Log.log(LOG_KICK, "kick in or free kick, accelerate ball");
    return accelerateBallToVelocity(velDes);
  }

  // Step 5: faster than the ball may go: see how much of it one kick gives
  // along the wanted line, and prepare the ball when that is too little.
  if (velDes.getMagnitude() > SS->getBallSpeedMax()) {
    const double dKickRate = WM->getActualKickPowerRate();
    const double dMaxAccel = SS->getMaxPower() * dKickRate;
    const double dAcross = VecPosition(velBall).rotate(-velDes.getDirection()).getY();
    const double angKick = velDes.getDirection() - asinDeg(dAcross / dMaxAccel);
    const double dSpeed = (velBall + VecPosition(dMaxAccel, angKick, POLAR)).getMagnitude();
    if (dSpeed > SS->getBallAccelMax() * PS->getPlayerWhenToKick()) {
      Log.log(LOG_KICK, "point (%f,%f) too far, but can acccelerate ball good to %f k=%f,%f",
              velDes.getX(), velDes.getY(), dSpeed, dMaxAccel, dAcross);
      return accelerateBallToVelocity(velDes);
    }
    if (dKickRate > SS->getKickPowerRate() * PS->getPlayerWhenToKick()) {
      Log.log(LOG_KICK, "point too far, freeze ball");
      return freezeBall();
    }
    Log.log(LOG_KICK, "point too far, reposition ball (k_r = %f)",
            dKickRate / SS->getKickPowerRate());
    return kickBallCloseToBody(0.0);
  }

  // Step 6: the speed can be had; in one kick only if the power suffices.
  const double dPower = WM->getKickPowerForSpeed((velDes - velBall).getMagnitude());
  if (dPower <= POWER_SLACK * SS->getMaxPower()) {
    Log.log(LOG_KICK, "point good and can reach point");
    return accelerateBallToVelocity(velDes);
  }
  Log.log(LOG_KICK, "point good, but reposition ball since need %f", dPower);
  return kickBallCloseToBody(0.0);
}

SoccerCommand BasicPlayer::turnWithBallTo(double angDesired) const {
  const VecPosition posAgent = WM->getAgentGlobalPosition();
  const VecPosition posBall = WM->getBallPos();
  const double angBody = WM->getAgentGlobalBodyAngle();
  const double dKickable = SS->getMaximalKickDist();

  // Step 1: the nearest opponent known well enough (the default threshold).
  double dDistOpp = 0.0;
  const ObjectT objOpp =
      WM->getClosestInSetTo(OBJECT_SET_OPPONENTS, WM->getAgentObjectType(), &dDistOpp, -1.0);

  // Step 2: the turn itself.
  const SoccerCommand socTurn = turnBodyToPoint(posAgent + VecPosition(1.0, angDesired, POLAR), 1);

  // Step 3: a close opponent on the ball's side gets the ball kicked away
  // from it, to the agent's other side.
  if (objOpp != OBJECT_ILLEGAL && dDistOpp < OPPONENT_DANGER_DIST) {
    const double angOpp = (WM->getGlobalPosition(objOpp) - posAgent).getDirection();
    if (std::fabs(VecPosition::normalizeAngle((posBall - posAgent).getDirection() - angOpp)) <
        90.0) {
      const double angAway = angOpp + 180.0;
      Log.log(LOG_KICK, "turnWithBall: kick ball away from opp at ang %f", angOpp);
      return kickBallCloseToBody(VecPosition::normalizeAngle(angAway - angBody));
    }
  }

  // Step 4: turn when the ball stays within reach after the turn.
  const VecPosition posAgentNext = WM->predictAgentPosAfterCommand(socTurn);
  const VecPosition posBallNext = WM->predictPosAfterNrCycles(OBJECT_BALL, 1, 100);
  const double dDistNext = posAgentNext.getDistanceTo(posBallNext);
  if (dDistNext < TURN_KICKABLE_SHARE * dKickable ||
      (dDistNext < TURN_KICKABLE_SHARE_SLOW_BALL * dKickable &&
       WM->getBallSpeed() < SLOW_BALL_SPEED)) {
    Log.log(LOG_KICK, "turnWithBall: turn since ball will be kickable in t+1");
    return socTurn;
  }

  // Step 5: a rolling ball still close is stopped first.
  const VecPosition posAgentStill = WM->predictAgentPos(1, 0);
  if (posAgentStill.getDistanceTo(posBall) < TURN_KICKABLE_SHARE * dKickable &&
      WM->getBallSpeed() > SLOW_BALL_SPEED) {
    Log.log(LOG_KICK, "turnWithBall: freeze ball");
    return freezeBall();
  }

  // Step 6: otherwise the ball goes beside the body on the side to face.
  Log.log(LOG_KICK, "turnWithBall: kick ball close to desired turn angle");
  return kickBallCloseToBody(VecPosition::normalizeAngle(angDesired - angBody));
}
