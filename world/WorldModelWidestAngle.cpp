// The widest free direction between the opponents, for shooting and
// clearing the ball.
#include "world/WorldModel.h"

#include "base/Logger.h"
#include "world/FieldConstants.h"

#include <algorithm>
#include <cmath>

namespace {

// The angle kept clear of the opponents' goalkeeper when shooting near it.
constexpr double GOALIE_CLEAR_ANGLE = 33.0;
// The bounds of the interval and one direction per opponent.
constexpr int MAX_DIRECTIONS = WorldModel::MAX_OPPONENTS + 2;

// The angular distance, the short way round.
double angleBetween(double ang1, double ang2) {
  return std::fabs(VecPosition::normalizeAngle(ang1 - ang2));
}

// The direction expressed in the interval's own numbering, so that an
// interval written across 180 (say 170 .. 200) still holds -170.
double inIntervalNumbering(double ang, double angMin) {
  double dOffset = std::fmod(ang - angMin, 360.0);
  if (dOffset < 0.0) dOffset += 360.0;
  return angMin + dOffset;
}

} // namespace

// The bounds of the interval act as obstacles too, mirrored: each is moved
// outwards by the distance from it to the nearest opponent direction, so a
// gap beside a bound is valued as if it continued beyond it and its centre
// falls on the bound. The gaps are then measured along the interval itself,
// never round the circle, so the answer cannot leave the interval whatever
// the opponents' directions.
double WorldModel::getDirectionOfWidestAngle(VecPosition posOrg, double angMin, double angMax,
                                             double* angLargest, double dDist) const {
  if (angMin > angMax) std::swap(angMin, angMax);

  // Step 1: the directions of the opponents near the agent.
  double angOpp[MAX_OPPONENTS];
  int iNrOpp = 0;
  int iIndex = -1;
  for (ObjectT o = iterateObjectStart(iIndex, OBJECT_SET_OPPONENTS);
       o != OBJECT_ILLEGAL && iNrOpp < MAX_OPPONENTS;
       o = iterateObjectNext(iIndex, OBJECT_SET_OPPONENTS))
    if (getRelativeDistance(o) < dDist)
      angOpp[iNrOpp++] = (getGlobalPosition(o) - posOrg).getDirection();
  iterateObjectDone(iIndex);

  // Step 2: near their goal, keep clear of the goalkeeper on the far side.
  const ObjectT objGoalie = getOppGoalieType();
  if (objGoalie != OBJECT_ILLEGAL && posOrg.getX() > FieldConstants::QUARTER_LENGTH &&
      getGlobalPosition(objGoalie).getDistanceTo(posOrg) < dDist) {
    double angGoalie = (getGlobalPosition(objGoalie) - posOrg).getDirection();
    Log.log(560, "direction_widest_angle: min %f max %f angGoalie %f", angMin, angMax, angGoalie);
    if (posOrg.getY() > 0) {
      angGoalie = VecPosition::normalizeAngle(angGoalie - GOALIE_CLEAR_ANGLE);
      angMax = std::max(angMin, std::min(angGoalie, angMax));
    } else {
      angGoalie = VecPosition::normalizeAngle(angGoalie + GOALIE_CLEAR_ANGLE);
      angMin = std::min(angMax, std::max(angMin, angGoalie));
    }
    Log.log(560, "direction_widest_angle after: %f %f", angMin, angMax);
  }

  // Step 3: the mirrored bounds.
  double dLow = 1000.0;
  double dHigh = 1000.0;
  for (int i = 0; i < iNrOpp; ++i) {
    dLow = std::min(dLow, angleBetween(angOpp[i], angMin));
    dHigh = std::min(dHigh, angleBetween(angOpp[i], angMax));
  }
  if (iNrOpp == 0) dLow = dHigh = 0.0;

  // Step 4: the obstacles along the interval, in order (kept sorted while
  // they come in; there are at most eleven).
  double angObstacle[MAX_DIRECTIONS];
  int iNr = 0;
  angObstacle[iNr++] = angMin - dLow;
  for (int i = 0; i < iNrOpp; ++i) {
    const double ang = inIntervalNumbering(angOpp[i], angMin);
    if (ang <= angMin || ang >= angMax) continue;
    int j = iNr++;
    for (; angObstacle[j - 1] > ang; --j)
      angObstacle[j] = angObstacle[j - 1];
    angObstacle[j] = ang;
  }
  angObstacle[iNr++] = angMax + dHigh;

  // Step 5: the widest gap; the first of equal ones wins.
  double dHalfBest = -1.0;
  double angBest = (angMin + angMax) / 2.0;
  for (int i = 0; i + 1 < iNr; ++i) {
    const double dHalf = (angObstacle[i + 1] - angObstacle[i]) / 2.0;
    if (dHalf > dHalfBest) {
      dHalfBest = dHalf;
      angBest = angObstacle[i] + dHalf;
    }
  }
  if (angLargest != nullptr) *angLargest = dHalfBest;
  return VecPosition::normalizeAngle(std::min(angMax, std::max(angMin, angBest)));
}
