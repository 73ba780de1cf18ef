// The goalkeeper's guard positions: on the border of a rectangle in front of
// the goal, or on a line parallel to the goal line, and keeping to that line.
#include "skills/BasicPlayer.h"

#include "base/Logger.h"
#include "config/PlayerSettings.h"
#include "config/ServerSettings.h"
#include "geometry/Angles.h"
#include "geometry/Line.h"
#include "world/FieldConstants.h"
#include "world/WorldModel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int LOG_GUARD = 553;

// defendGoalRect: the rectangle's front, its sides, its back and the
// distance at which the agent counts as there.
constexpr double RECT_FRONT_X = -40.95;
constexpr double RECT_SIDE_Y = 10.08;
constexpr double RECT_BACK_X = -49.0;
constexpr double RECT_SIDE_FROM_X = -50.0;
constexpr double RECT_THERE = 0.5;

// defendGoalLine: how far from the guard line the agent may stand (more
// with the ball in the penalty area), and how it keeps to the line.
constexpr double LINE_TOL_IN_AREA = 1.5;
constexpr double LINE_TOL_OUTSIDE = 0.5;
constexpr double LINE_TURN_ANGLE = 30.0;
constexpr double LINE_BACK_DIST = -1.0;
constexpr double LINE_BALL_Y_DIFF = 0.5;
constexpr double ALONG_DIST_IN_AREA = 3.0;
constexpr double ALONG_ANGLE_IN_AREA = 7.0;
constexpr double ALONG_DIST_OUTSIDE = 0.5;
constexpr double ALONG_ANGLE_OUTSIDE = 2.0;
constexpr double ALONG_CORRECTION = 12.0;

// moveToPosAlongLine: the ball's x beyond which the agent may stand further
// from its point.
constexpr double ALONG_BALL_FAR_X = -26.25;
constexpr double ALONG_TOL_BALL_FAR = 0.6;
constexpr double ALONG_TOL_BALL_NEAR = 0.3;

// A ball nearer than this (in x) to a guard line counts as level with it: the
// lines from it to the posts would no longer cross that line.
constexpr double LEVEL_EPSILON = 1e-6;

} // namespace

SoccerCommand BasicPlayer::defendGoalRect() const {
  // The rectangle's front and sides, built once.
  static const VecPosition posLeftTop(RECT_FRONT_X, -RECT_SIDE_Y);
  static const VecPosition posRightTop(RECT_FRONT_X, RECT_SIDE_Y);
  static const Line lineFront = Line::makeLineFromTwoPoints(posLeftTop, posRightTop);
  static const Line lineLeft =
      Line::makeLineFromTwoPoints(VecPosition(RECT_SIDE_FROM_X, -RECT_SIDE_Y), posLeftTop);
  static const Line lineRight =
      Line::makeLineFromTwoPoints(VecPosition(RECT_SIDE_FROM_X, RECT_SIDE_Y), posRightTop);

  // Step 1 and 2: where the line from the goal's centre to the ball leaves
  // the rectangle. A ball level with or behind the goal line gives no such
  // line into the field (the lines would be parallel, and their crossing the
  // origin); the agent then stands at the ball's y on the rectangle's back.
  const VecPosition posGoal = WM->getPosOwnGoal();
  const VecPosition posBall = WM->getBallPos();
  VecPosition pos;
  if (posBall.getX() - posGoal.getX() > LEVEL_EPSILON) {
    const Line lineBall = Line::makeLineFromTwoPoints(posBall, posGoal);
    pos = lineFront.getIntersection(lineBall);
    if (pos.isRightOf(posRightTop))
      pos = lineRight.getIntersection(lineBall);
    else if (pos.isLeftOf(posLeftTop))
      pos = lineLeft.getIntersection(lineBall);
  } else {
    pos = VecPosition(RECT_BACK_X, std::clamp(posBall.getY(), -RECT_SIDE_Y, RECT_SIDE_Y));
  }

  // Step 3: never further back than the rectangle.
  if (pos.getX() < RECT_BACK_X) pos.setX(RECT_BACK_X);

  // Step 4.
  if (pos.getDistanceTo(WM->getAgentGlobalPosition()) > RECT_THERE)
    return moveToPos(pos, PS->getPlayerWhenToTurnAngle(), 0.0, false);
  return turnBodyToObject(OBJECT_BALL);
}

VecPosition BasicPlayer::getGoalGuardPoint(double dDist, double dWidth) const {
  const VecPosition posAgent = WM->getAgentGlobalPosition();
  const VecPosition posBall = WM->getBallPos();
  const double dGoalLineX = -FieldConstants::HALF_LENGTH;
  const double dHalfGoal = SS->getGoalWidth() / 2.0;

  // Step 1 and 2: a ball nearer to the goal line than the agent pulls the
  // guard line back to it.
  if (posAgent.getX() - posBall.getX() > 0.0)
    dDist = FieldConstants::HALF_LENGTH - std::fabs(posBall.getX());
  Log.log(LOG_GUARD, "guard line %f from the goal line", dDist);

  // Step 3 to 5: the point of the guard line (never behind the goal line)
  // on the bisector of the angle under which the ball sees the goal. A ball
  // level with or behind the guard line sees no such angle across it (the
  // crossings coincide or vanish, and the share of the way between them is
  // 0/0); it is guarded at its own y, within the goal.
  const double dGuardX = std::max(dGoalLineX, dDist + dGoalLineX);
  VecPosition posGuard;
  if (posBall.getX() - dGuardX > LEVEL_EPSILON) {
    const double dShare = (dGuardX - posBall.getX()) / (dGoalLineX - posBall.getX());
    const VecPosition posL = posBall + (VecPosition(dGoalLineX, -dHalfGoal) - posBall) * dShare;
    const VecPosition posR = posBall + (VecPosition(dGoalLineX, dHalfGoal) - posBall) * dShare;
    const double dL = posL.getDistanceTo(posBall);
    const double dR = posR.getDistanceTo(posBall);
    posGuard = posL + VecPosition(0.0, dL / (dL + dR) * posL.getDistanceTo(posR));
  } else {
    posGuard = VecPosition(dGuardX, std::clamp(posBall.getY(), -dHalfGoal, dHalfGoal));
  }

  // Step 6: within the width asked for.
  if (std::fabs(posGuard.getY()) > dWidth / 2.0)
    posGuard.setY(sign(posGuard.getY()) * dWidth / 2.0);
  return posGuard;
}

SoccerCommand BasicPlayer::defendGoalLine(double dDist, double dWidth) const {
  const VecPosition posAgent = WM->getAgentGlobalPosition();
  const VecPosition posBall = WM->getBallPos();
  const VecPosition posGuard = getGoalGuardPoint(dDist, dWidth);

  // Step 7: how close to the line is close enough.
  const bool bInPenaltyArea = WM->isInOwnPenaltyArea(posBall);
  const double dTol = bInPenaltyArea ? LINE_TOL_IN_AREA : LINE_TOL_OUTSIDE;

  // Step 8 and 9: back to the line, or forward to it.
  if (posAgent.getX() > posGuard.getX() + dTol) {
    Log.log(LOG_GUARD, "move backwards to guard point");
    return moveToPos(posGuard, LINE_TURN_ANGLE, LINE_BACK_DIST, true);
  }
  if (posAgent.getX() < posGuard.getX() - dTol) {
    Log.log(LOG_GUARD, "move forward to guard point");
    return moveToPos(posGuard, LINE_TURN_ANGLE, LINE_BACK_DIST, false);
  }

  // Step 10: on the line; along it, facing the ball's side.
  const double dBallDiff = posBall.getY() - posGuard.getY();
  const double angLine = std::fabs(dBallDiff) > LINE_BALL_Y_DIFF
                             ? 90.0 * sign(dBallDiff)
                             : 90.0 * sign(WM->getAgentGlobalBodyAngle());
  const int iSign = sign(WM->getBallVelocity().getY());
  if (bInPenaltyArea) {
    Log.log(LOG_GUARD, "move along line, with ball in penalty area");
    return moveToPosAlongLine(posGuard, angLine, ALONG_DIST_IN_AREA, iSign, ALONG_ANGLE_IN_AREA,
                              ALONG_CORRECTION);
  }
  Log.log(LOG_GUARD, "move along line, with ball outside penalty area (%f,%f) (%f,%f) %f",
          posAgent.getX(), posAgent.getY(), posBall.getX(), posBall.getY(),
          WM->getConfidence(OBJECT_BALL));
  Log.log(LOG_GUARD, "%s", WM->getLastSeeMessage());
  return moveToPosAlongLine(posGuard, angLine, ALONG_DIST_OUTSIDE, iSign, ALONG_ANGLE_OUTSIDE,
                            ALONG_CORRECTION);
}

SoccerCommand BasicPlayer::moveToPosAlongLine(VecPosition pos, double ang, double dDistThr,
                                              int iSign, double angThr, double angCorr) const {
  const VecPosition posAgent = WM->getAgentGlobalPosition();
  const double angBody = WM->getAgentGlobalBodyAngle();

  // Step 1: how far off the line, and how far along it from the point.
  const Line line = Line::makeLineFromPositionAndAngle(pos, ang);
  const VecPosition posProj = line.getPointOnLineClosestTo(posAgent);
  const double dDistLine = posAgent.getDistanceTo(posProj);
  const double dDiff = pos.getDistanceTo(posProj);

  // Step 2: drifted off the line: the body is tilted back towards it. Which
  // way depends on whether the line lies beyond the agent as seen from the
  // field's centre; when the line through the centre and the agent never
  // meets it, there is nothing to tell and the body stays along the line.
  if (dDistLine > dDistThr) {
    const VecPosition dir = posAgent;
    const VecPosition lineDir(1.0, ang, POLAR);
    const double dDenom = dir.getX() * lineDir.getY() - dir.getY() * lineDir.getX();
    if (std::fabs(dDenom) > LEVEL_EPSILON) {
      const Line lineCentre = Line::makeLineFromTwoPoints(VecPosition(0.0, 0.0), posAgent);
      const VecPosition posCross = lineCentre.getIntersection(line);
      const int iSide = posCross.getMagnitude() > posAgent.getMagnitude() ? 1 : -1;
      ang += iSign * iSide * angCorr;
    }
  }

  // Step 3 and 4: the body along the (tilted) line first.
  Log.log(LOG_GUARD, "y difference to defend point %f", dDiff);
  if (std::fabs(VecPosition::normalizeAngle(ang - angBody)) > angThr) {
    Log.log(LOG_GUARD, "angle differs too much body = %f, des = %f", angBody, ang);
    return turnBodyToPoint(WM->predictAgentPos(1, 0) + VecPosition(1.0, ang, POLAR), 1);
  }

  // Step 5 and 6: dash back to the point when too far along the line from
  // it; the tolerance is tighter with the ball near the goal.
  const double dBallX = WM->getBallPos().getX();
  if ((dBallX > ALONG_BALL_FAR_X && dDiff > ALONG_TOL_BALL_FAR) ||
      (dBallX < ALONG_BALL_FAR_X && dDiff > ALONG_TOL_BALL_NEAR))
    return dashToPoint(pos);
  return SoccerCommand(CMD_ILLEGAL);
}
