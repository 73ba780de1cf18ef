// Clearing the ball: through the widest gap between the opponents to a
// segment of the field chosen by the kind of clearance.
#include "skills/BasicPlayer.h"

#include "base/Logger.h"
#include "config/PlayerSettings.h"
#include "config/ServerSettings.h"
#include "world/WorldModel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int LOG_CLEAR = 560;

// The segments' fixed places: the line in front of their penalty area, the
// wings' outer bound and the side restriction of the wing clearance, the
// goal clearance's far end and how far before the ball it starts.
constexpr double OFFENSIVE_X = 36.0;
constexpr double HALF_WIDTH = 34.0;
constexpr double SIDE_Y = 26.0;
constexpr double SIDE_HALF_Y = 15.0;
constexpr double GOAL_FAR_X = 47.5;
constexpr double GOAL_NEAR_X = 34.0;
constexpr double GOAL_BEFORE_BALL = 10.0;

// End speeds of the kicks; the wing clearance slows down near their goal.
constexpr double OFFENSIVE_END_SPEED = 0.25;
constexpr double DEFENSIVE_END_SPEED = 0.5;
constexpr double SIDE_NEAR_END_SPEED = 1.2;
constexpr double SIDE_FAR_END_SPEED = 2.7;
constexpr double SIDE_NEAR_BALL_X = 20.0;

// Where the ray from `posOrg` in direction `ang` meets the line through a
// and b; false when it runs along the line or meets it only behind `posOrg`.
bool rayMeetsLine(VecPosition posOrg, double ang, VecPosition a, VecPosition b,
                  VecPosition* posCross) {
  const VecPosition dir(1.0, ang, POLAR);
  const VecPosition seg = b - a;
  const double dDenom = dir.getX() * seg.getY() - dir.getY() * seg.getX();
  if (std::fabs(dDenom) <= 1e-9 * seg.getMagnitude()) return false;
  const VecPosition rel = a - posOrg;
  const double t = (rel.getX() * seg.getY() - rel.getY() * seg.getX()) / dDenom;
  if (t <= 0.0) return false;
  *posCross = posOrg + dir * t;
  return true;
}

} // namespace

SoccerCommand BasicPlayer::clearBall(ClearBallT type, SideT side, double* angGap) const {
  const VecPosition posBall = WM->getBallPos();
  const double c = PS->getClearBallDist();

  // Step 1: the segment and the end speed.
  VecPosition posA;
  VecPosition posB;
  double dEndSpeed = 0.0;
  switch (type) {
  case CLEAR_BALL_OFFENSIVE:
    posA = VecPosition(OFFENSIVE_X - c, c - HALF_WIDTH);
    posB = VecPosition(OFFENSIVE_X - c, HALF_WIDTH - c);
    dEndSpeed = OFFENSIVE_END_SPEED;
    break;
  case CLEAR_BALL_DEFENSIVE:
    posA = VecPosition(0.0, c - HALF_WIDTH);
    posB = VecPosition(0.0, HALF_WIDTH - c);
    dEndSpeed = DEFENSIVE_END_SPEED;
    break;
  case CLEAR_BALL_OFFENSIVE_SIDE:
    posA = VecPosition(OFFENSIVE_X - c, -SIDE_Y);
    posB = VecPosition(OFFENSIVE_X - c, SIDE_Y);
    dEndSpeed = posBall.getX() > SIDE_NEAR_BALL_X ? SIDE_NEAR_END_SPEED : SIDE_FAR_END_SPEED;
    break;
  case CLEAR_BALL_GOAL: {
    const VecPosition posNear(std::max(GOAL_NEAR_X, posBall.getX() - GOAL_BEFORE_BALL), 0.0);
    const VecPosition posFar(GOAL_FAR_X, 0.0);
    if (posBall.getY() > 0.0) {
      posA = posNear;
      posB = posFar;
    } else if (posBall.getY() < 0.0) {
      posA = posFar;
      posB = posNear;
    } else {
      return SoccerCommand(CMD_ILLEGAL);
    }
    dEndSpeed = SS->getBallSpeedMax();
    break;
  }
  default:
    return SoccerCommand(CMD_ILLEGAL);
  }

  // Step 2: only one half of the segment.
  if (type != CLEAR_BALL_GOAL) {
    const double dInner = type == CLEAR_BALL_OFFENSIVE_SIDE ? SIDE_HALF_Y : 0.0;
    if (side == SIDE_RIGHT)
      posA.setY(dInner);
    else if (side == SIDE_LEFT)
      posB.setY(-dInner);
  }

  // Step 3: the directions of the ends, taken the short way round (the
  // segment never fills half the circle), and how far away opponents count.
  const double angA = (posA - posBall).getDirection();
  const double angB = (posB - posBall).getDirection();
  const double dSpan = VecPosition::normalizeAngle(angB - angA);
  const double angMin = dSpan >= 0.0 ? angA : angB;
  const double dDist = type == CLEAR_BALL_GOAL
                           ? std::max(posBall.getDistanceTo(posA), posBall.getDistanceTo(posB))
                           : PS->getClearBallOppMaxDist();

  // Step 4 and 5: the widest gap and where it meets the segment's line. A
  // ball on that line itself meets it nowhere ahead; it is then kicked along
  // the gap's direction as far as the segment's far end.
  const double ang =
      WM->getDirectionOfWidestAngle(posBall, angMin, angMin + std::fabs(dSpan), angGap, dDist);
  VecPosition posShoot;
  if (!rayMeetsLine(posBall, ang, posA, posB, &posShoot))
    posShoot =
        posBall +
        VecPosition(std::max(posBall.getDistanceTo(posA), posBall.getDistanceTo(posB)), ang, POLAR);

  // Step 6 and 7.
  Log.log(LOG_CLEAR, "angLeft %f, right %f, best %f point (%f,%f)", angA, angB, ang,
          posShoot.getX(), posShoot.getY());
  return kickTo(posShoot, dEndSpeed);
}
