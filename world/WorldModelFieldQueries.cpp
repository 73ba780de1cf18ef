// Where things stand on the field: penalty areas, the offside line and
// opponents in a direction.
#include "world/WorldModel.h"

#include "world/FieldConstants.h"

#include <algorithm>
#include <cmath>

namespace {

// A player this close to the offside line counts as offside already.
constexpr double ONSIDE_MARGIN = 0.5;
// Opponents within this angle of a direction count up to the full distance,
// those within the wider one up to half of it.
constexpr double OPPONENT_NARROW_ANGLE = 60.0;
constexpr double OPPONENT_WIDE_ANGLE = 120.0;

} // namespace

bool WorldModel::isInOwnPenaltyArea(VecPosition pos) const {
  return pos.getX() < -FieldConstants::PENALTY_X &&
         std::fabs(pos.getY()) < FieldConstants::PENALTY_HALF_WIDTH;
}

bool WorldModel::isInTheirPenaltyArea(VecPosition pos) const {
  return pos.getX() > FieldConstants::PENALTY_X &&
         std::fabs(pos.getY()) < FieldConstants::PENALTY_HALF_WIDTH;
}

// The second-last opponent decides the line; while the opponents' goalkeeper
// is not known and nobody stands in their penalty area, the deepest opponent
// seen is taken for the second-last one.
double WorldModel::getOffsideX() const {
  double dFirst = 0.0;
  double dSecond = 0.0;
  for (int i = 0; i < MAX_OPPONENTS; ++i) {
    const ObjectT o = SoccerTypes::getOpponentObjectFromIndex(i);
    if (!isConfidenceVeryGood(o)) continue;
    const double x = getGlobalPosition(o).getX();
    if (x > dFirst) {
      dSecond = dFirst;
      dFirst = x;
    } else if (x > dSecond) {
      dSecond = x;
    }
  }
  if (dFirst < FieldConstants::PENALTY_X && getOppGoalieType() == OBJECT_ILLEGAL) dSecond = dFirst;
  return std::max(getBallPos().getX(), dSecond);
}

bool WorldModel::isOnside(ObjectT o) const {
  return getGlobalPosition(o).getX() < getOffsideX() - ONSIDE_MARGIN;
}

// Directions are compared the short way round: an opponent at -170 is 20
// degrees from 170, not 340.
bool WorldModel::isOpponentAtAngle(double ang, double dDist) const {
  const VecPosition posAgent = getAgentGlobalPosition();
  bool bFound = false;
  int iIndex = -1;
  for (ObjectT o = iterateObjectStart(iIndex, OBJECT_SET_OPPONENTS); o != OBJECT_ILLEGAL && !bFound;
       o = iterateObjectNext(iIndex, OBJECT_SET_OPPONENTS)) {
    const VecPosition posRel = getGlobalPosition(o) - posAgent;
    const double dAngDiff = std::fabs(VecPosition::normalizeAngle(posRel.getDirection() - ang));
    const double d = posRel.getMagnitude();
    bFound = (dAngDiff < OPPONENT_NARROW_ANGLE && d < dDist) ||
             (dAngDiff < OPPONENT_WIDE_ANGLE && d < dDist / 2.0);
  }
  iterateObjectDone(iIndex);
  return bFound;
}
