// Running with the ball, and playing it past an opponent into space.
#include "skills/BasicPlayer.h"

#include "base/Logger.h"
#include "config/PlayerSettings.h"
#include "geometry/Angles.h"
#include "geometry/Line.h"
#include "soccer/SoccerTypes.h"
#include "world/WorldModel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int LOG_OUTPLAY = 552;
constexpr int LOG_DRIBBLE = 560;

// How far ahead of the body each kind of dribble plays the ball.
constexpr double DRIBBLE_WITHBALL_DIST = 4.0;
constexpr double DRIBBLE_SLOW_DIST = 5.0;
constexpr double DRIBBLE_FAST_DIST = 10.0;
// The ball is played no nearer to the side and end lines than this.
constexpr double DRIBBLE_MAX_Y = 31.0;
constexpr double DRIBBLE_MAX_X = 49.5;
// The speed a dribbled ball has where the agent takes it again.
constexpr double DRIBBLE_END_SPEED = 0.5;
// A kick weaker than this is not worth a cycle: running on gains more.
constexpr double DRIBBLE_MIN_KICK_POWER = 7.0;

// outplayOpponent: with nobody in the way the ball may go this far; beyond
// this point of equal distance the ball is played this much short of it;
// an opponent this much further from the line than the agent from the
// crossing still loses the race; a nearer point is no gain.
constexpr double OUTPLAY_FREE_DIST = 20.0;
constexpr double OUTPLAY_MAX_KICK = 20.0;
constexpr double OUTPLAY_SAFE_CALC = 7.0;
constexpr double OUTPLAY_SHORT_OF = 2.5;
constexpr double OUTPLAY_OPPONENT_SLACK = 0.3;
constexpr double OUTPLAY_MIN_DIST = 2.5;
constexpr double OUTPLAY_END_SPEED = 0.5;

double dribbleDistance(DribbleT d) {
  switch (d) {
  case DRIBBLE_WITHBALL:
    return DRIBBLE_WITHBALL_DIST;
  case DRIBBLE_SLOW:
    return DRIBBLE_SLOW_DIST;
  case DRIBBLE_FAST:
    return DRIBBLE_FAST_DIST;
  default:
    return 0.0;
  }
}

} // namespace

SoccerCommand BasicPlayer::dribble(double angDir, DribbleT d) const {
  const double angBody = WM->getAgentGlobalBodyAngle();

  // Step 1: face the direction first, with the ball.
  if (std::fabs(VecPosition::normalizeAngle(angDir - angBody)) > PS->getDribbleAngThr())
    return turnWithBallTo(angDir);

  // Step 2: the ball goes straight ahead of the body, which lies close
  // enough to the wanted direction.
  VecPosition posDribble =
      WM->getAgentGlobalPosition() + VecPosition(dribbleDistance(d), angBody, POLAR);

  // Step 3: within the field, the side lines first.
  if (std::fabs(posDribble.getY()) > DRIBBLE_MAX_Y)
    posDribble.setY(sign(posDribble.getY()) * DRIBBLE_MAX_Y);
  if (std::fabs(posDribble.getX()) > DRIBBLE_MAX_X)
    posDribble.setX(sign(posDribble.getX()) * DRIBBLE_MAX_X);

  // Step 4 and 5: kick, unless the kick is tiny and running after the ball
  // does not run into it.
  const SoccerCommand socKick = kickTo(posDribble, DRIBBLE_END_SPEED);
  const SoccerCommand socIntercept = intercept(false);
  if (socKick.m_dPower < DRIBBLE_MIN_KICK_POWER && !WM->isCollisionAfterDash(socIntercept)) {
    Log.log(LOG_DRIBBLE, "wanted to dribble, but only small kick %f", socKick.m_dPower);
    return socIntercept;
  }
  return socKick;
}

SoccerCommand BasicPlayer::outplayOpponent(ObjectT objOpponent, VecPosition posTo,
                                           VecPosition* posShoot) const {
  const VecPosition posAgent = WM->getAgentGlobalPosition();

  // Step 1: face the way first, with the ball.
  const double angTo = (posTo - posAgent).getDirection();
  if (std::fabs(VecPosition::normalizeAngle(angTo - WM->getAgentGlobalBodyAngle())) >
      PS->getDribbleAngThr())
    return turnWithBallTo(angTo);

  // Step 2 and 3: along the way, the point as far from the agent as from the
  // opponent; the ball must stay short of it.
  const VecPosition posOpp = WM->getGlobalPosition(objOpponent);
  const Line line = Line::makeLineFromPositionAndAngle(posAgent, angTo);
  const VecPosition posProj = line.getPointOnLineClosestTo(posOpp);
  const double dOpp = posProj.getDistanceTo(posOpp);
  const double dAgent = posProj.getDistanceTo(posAgent);
  const double dCalc = objOpponent == OBJECT_ILLEGAL
                           ? OUTPLAY_FREE_DIST
                           : (dOpp * dOpp - dAgent * dAgent) / (2.0 * dAgent) + dAgent;

  // Step 4.
  const int iOpp = SoccerTypes::getIndex(objOpponent) + 1;
  Log.log(LOG_OUTPLAY, "outplay opponent %d, calc: %f, opp: %f, agent:  %f", iOpp, dCalc, dOpp,
          dAgent);
  Log.log(LOG_DRIBBLE, "outplay opponent %d, calc: %f, opp: %f, agent:  %f", iOpp, dCalc, dOpp,
          dAgent);

  // Step 5: how far to play the ball.
  const double dDistTo = posAgent.getDistanceTo(posTo);
  double dKick = 0.0;
  if (dCalc > OUTPLAY_SAFE_CALC)
    dKick = std::min(OUTPLAY_MAX_KICK, std::min(dDistTo, dCalc - OUTPLAY_SHORT_OF));
  else if (dOpp - OUTPLAY_OPPONENT_SLACK > dAgent)
    dKick = std::min(OUTPLAY_MAX_KICK, dDistTo);
  else
    return SoccerCommand(CMD_ILLEGAL);

  // Step 6 to 8: not too near, and no opponent in the way.
  const VecPosition posKick = posAgent + VecPosition(dKick, angTo, POLAR);
  if (posKick.getDistanceTo(posAgent) < OUTPLAY_MIN_DIST) {
    Log.log(LOG_OUTPLAY, "calculated point too close");
    Log.log(LOG_DRIBBLE, "calculated point too close (%f,%f)", posKick.getX(), posKick.getY());
    return SoccerCommand(CMD_ILLEGAL);
  }
  if (WM->getNrInSetInCone(OBJECT_SET_OPPONENTS, PS->getConeWidth(), posAgent, posKick) != 0) {
    Log.log(LOG_OUTPLAY, "outplay: is opponent in cone");
    Log.log(LOG_DRIBBLE, "outplay: is opponent in cone (%f,%f)", posKick.getX(), posKick.getY());
    return SoccerCommand(CMD_ILLEGAL);
  }

  // Step 9.
  if (posShoot != nullptr) *posShoot = posKick;
  return kickTo(posKick, OUTPLAY_END_SPEED);
}
