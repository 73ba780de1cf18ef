// Marking: the point beside an opponent (or the ball) between it and the own
// goal or the ball, and the way there that respects the offside line.
#include "skills/BasicPlayer.h"

#include "base/Logger.h"
#include "config/PlayerSettings.h"
#include "geometry/Angles.h"
#include "geometry/Line.h"
#include "world/WorldModel.h"

#include <cmath>

namespace {

constexpr int LOG_MARK = 455;

// The marked object is taken this much closer to the own goal, and the
// ball this many cycles ahead.
constexpr double MARK_GOALWARDS = 1.0;
constexpr int MARK_BALL_CYCLES = 3;
// Marking the ball: within this of the point the agent faces the ball.
constexpr double BALL_THERE = 1.5;
constexpr double TURN_ANGLE_BALL = 30.0;
constexpr double BACK_DIST = 3.0;
// Upfield of the agent beyond this x the point is kept level with the
// agent; nearer than this, in x and in distance, the agent waits.
constexpr double UPFIELD_FROM_X = -36.0;
constexpr double UPFIELD_WAIT = 4.0;
// Cutting the line between ball and opponent: where the body's line meets
// it near the point, and not where the agent already is.
constexpr double CUT_NEAR_POINT = 4.0;
constexpr double CUT_NOT_HERE = 0.5;
constexpr double CUT_TURN_ANGLE = 90.0;
// Behind the offside line by this much, behind the ball in their offside.
constexpr double OFFSIDE_MARGIN = 2.0;
constexpr double OFFSIDE_BALL_MARGIN = 1.0;
// Within this of the point the agent faces its own goal.
constexpr double THERE_DIST = 2.0;
constexpr double FACE_GOAL_DIST = 10.0;
// Directions this close count as parallel lines.
constexpr double PARALLEL_EPSILON = 1e-9;

// Where the line through p1 in direction `ang` crosses the line through p2
// and p3; false when they are parallel or p2 and p3 make no line.
bool crossing(VecPosition p1, double ang, VecPosition p2, VecPosition p3, VecPosition* posCross) {
  const VecPosition d1(1.0, ang, POLAR);
  const VecPosition d2 = p3 - p2;
  const double dDenom = d1.getX() * d2.getY() - d1.getY() * d2.getX();
  if (std::fabs(dDenom) <= PARALLEL_EPSILON * d2.getMagnitude() || d2.getMagnitude() == 0.0)
    return false;
  const VecPosition rel = p2 - p1;
  const double t = (rel.getX() * d2.getY() - rel.getY() * d2.getX()) / dDenom;
  *posCross = p1 + d1 * t;
  return true;
}

} // namespace

VecPosition BasicPlayer::getMarkingPosition(ObjectT o, double dDist, MarkT mark) const {
  // Step 1: the object a metre goalwards, the ball a little ahead, the goal.
  const VecPosition posObject = WM->getGlobalPosition(o);
  if (!isKnownPoint(posObject)) return VecPosition(UnknownDoubleValue, UnknownDoubleValue);
  const VecPosition posMark = posObject - VecPosition(MARK_GOALWARDS, 0.0);
  const VecPosition posBall3 = WM->predictPosAfterNrCycles(OBJECT_BALL, MARK_BALL_CYCLES, 100);
  const VecPosition posGoal = WM->getPosOwnGoal();

  // Step 2 and 3: the side to take. An unknown kind marks nowhere rather
  // than at the centre spot.
  double ang = 0.0;
  switch (mark) {
  case MARK_GOAL:
    ang = (posGoal - posMark).getDirection();
    break;
  case MARK_BALL:
    ang = (posBall3 - posMark).getDirection();
    break;
  case MARK_BISECTOR:
    ang = getBisectorTwoAngles((posBall3 - posMark).getDirection(),
                               (posGoal - posMark).getDirection());
    break;
  default:
    return VecPosition(UnknownDoubleValue, UnknownDoubleValue);
  }
  return posMark + VecPosition(dDist, ang, POLAR);
}

SoccerCommand BasicPlayer::mark(ObjectT o, double dDist, MarkT mark) const {
  // Step 1.
  VecPosition posMark = getMarkingPosition(o, dDist, mark);
  if (!isKnownPoint(posMark)) return SoccerCommand(CMD_ILLEGAL);
  VecPosition posAgent = WM->getAgentGlobalPosition();
  const VecPosition posBall = WM->getBallPos();

  // Step 2: the ball.
  if (o == OBJECT_BALL) {
    if (posMark.getDistanceTo(posAgent) < BALL_THERE) return turnBodyToObject(OBJECT_BALL);
    return moveToPos(posMark, TURN_ANGLE_BALL, BACK_DIST, false);
  }

  if (posMark.getX() > UPFIELD_FROM_X && posMark.getX() > posAgent.getX()) {
    // Step 3: a point upfield of the agent: wait when it is near, else keep
    // level with the agent.
    if (posMark.getX() - posAgent.getX() < UPFIELD_WAIT &&
        posMark.getDistanceTo(posAgent) < UPFIELD_WAIT) {
      Log.log(LOG_MARK, "do not move upwards on field to opponent, but wait");
      return turnBodyToPoint(posAgent - VecPosition(FACE_GOAL_DIST, 0.0), 1);
    }
    Log.log(LOG_MARK, "opponent upwards on field, so change x");
    posMark.setX(posAgent.getX());
  } else {
    // Step 4: cut the line between the ball and the opponent where the
    // body already points, when that is near the point.
    const VecPosition posAgentNext = WM->predictAgentPos(1, 0);
    VecPosition posCross;
    if (crossing(posAgentNext, WM->getAgentGlobalBodyAngle(), posBall,
                 WM->getGlobalPosition(o) - VecPosition(MARK_GOALWARDS, 0.0), &posCross) &&
        posCross.getDistanceTo(posMark) < CUT_NEAR_POINT &&
        posCross.getDistanceTo(posAgentNext) > CUT_NOT_HERE) {
      Log.log(LOG_MARK, "move forward to approximated good marking point");
      return moveToPos(posCross, CUT_TURN_ANGLE, BACK_DIST, false);
    }
    posAgent = posAgentNext;
  }

  // Step 5: never upfield of the offside line (with room to spare), nor of
  // the ball when their free kick for our offside is coming.
  const double dOffsideX = WM->getOffsideX() - OFFSIDE_MARGIN;
  if (posMark.getX() > dOffsideX) posMark.setX(dOffsideX);
  if (WM->getPlayModeState().isOffsideUs() && posMark.getX() > posBall.getX())
    posMark.setX(posBall.getX() - OFFSIDE_BALL_MARGIN);

  // Step 6.
  if (posMark.getDistanceTo(posAgent) < THERE_DIST) {
    Log.log(LOG_MARK, "turn body to -180");
    return turnBodyToPoint(posAgent - VecPosition(FACE_GOAL_DIST, 0.0), 1);
  }
  Log.log(LOG_MARK, "move to mark position (%f %f)", posMark.getX(), posMark.getY());
  return moveToPos(posMark, PS->getPlayerWhenToTurnAngle(), BACK_DIST, false);
}
