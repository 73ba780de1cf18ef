// Questions about the ball: who can feel, kick, tackle, catch or control it,
// and whether it rolls into the own goal.
#include "world/WorldModel.h"

#include "world/FieldConstants.h"

#include <algorithm>
#include <cmath>

namespace {

// Some record of the team (eleven, by uniform number) seen very well and
// within kicking distance of the ball.
bool isKickableByOneOf(const WorldModel& wm, ObjectT (*objectFromIndex)(int), int iNr) {
  const VecPosition posBall = wm.getBallPos();
  const double dKickDist = wm.getServerSettings()->getMaximalKickDist();
  for (int i = 0; i < iNr; ++i) {
    const ObjectT o = objectFromIndex(i);
    if (wm.isConfidenceVeryGood(o) && wm.getGlobalPosition(o).getDistanceTo(posBall) < dKickDist)
      return true;
  }
  return false;
}

// The nearest member of one set is strictly nearer to the ball than the
// nearest of the other, and strictly inside the circle around the ball.
bool isControlledBy(const WorldModel& wm, ObjectSetT setOwn, ObjectSetT setOther, double dRadius) {
  double dOwn = 0.0;
  double dOther = 0.0;
  const ObjectT objOwn = wm.getClosestInSetTo(setOwn, OBJECT_BALL, &dOwn);
  wm.getClosestInSetTo(setOther, OBJECT_BALL, &dOther);
  return objOwn != OBJECT_ILLEGAL && dOwn < dOther &&
         Circle(wm.getBallPos(), dRadius).isInside(wm.getGlobalPosition(objOwn));
}

// A ball seen this far out in the own half may be on its way into the goal.
constexpr double HEADING_TO_GOAL_MIN_X = -31.0;
// The crossing with the goal line may miss the goal by this much.
constexpr double HEADING_TO_GOAL_SLACK = 3.0;
// The predictions looked at: the ball now and 1 to 18 cycles ahead.
constexpr int HEADING_TO_GOAL_HORIZON = 18;

} // namespace

bool WorldModel::isBallFeelable() const {
  return getRelativeDistance(OBJECT_BALL) < m_serverSettings->getMaximalFeelDist();
}

bool WorldModel::isBallKickable() const {
  return getRelativeDistance(OBJECT_BALL) < m_serverSettings->getMaximalKickDist();
}

bool WorldModel::isBallKickableByTeammates() const {
  return isKickableByOneOf(*this, SoccerTypes::getTeammateObjectFromIndex, MAX_TEAMMATES);
}

bool WorldModel::isBallKickableByOpponents() const {
  return isKickableByOneOf(*this, SoccerTypes::getOpponentObjectFromIndex, MAX_OPPONENTS);
}

bool WorldModel::isBallControlledByTeammates(double dRadius) const {
  return isControlledBy(*this, OBJECT_SET_TEAMMATES, OBJECT_SET_OPPONENTS, dRadius);
}

bool WorldModel::isBallControlledByOpponents(double dRadius) const {
  return isControlledBy(*this, OBJECT_SET_OPPONENTS, OBJECT_SET_TEAMMATES, dRadius);
}

// The server's tackle area is a rectangle fixed to the body: from the back
// distance behind the agent to the tackle distance in front of it, half the
// width to either side, each grown by the ball's size. The ball is measured
// in that frame, so the area turns with the body.
bool WorldModel::isBallTackable() const {
  const ServerSettings& ss = *m_serverSettings;
  if (getTimeSinceLastTackle() <= ss.getTackleCycles()) return false;
  const double dFront = ss.getTackleDist() + ss.getBallSize();
  const double dBack = ss.getTackleBackDist() + ss.getBallSize();
  const double dHalfWidth = ss.getTackleWidth() / 2.0 + ss.getBallSize();
  VecPosition posBall = getBallPos();
  posBall.globalToRelative(getAgentGlobalPosition(), getAgentGlobalBodyAngle());
  return posBall.getX() > -dBack && posBall.getX() < dFront &&
         std::fabs(posBall.getY()) < dHalfWidth;
}

double WorldModel::getTackleSuccessProbability() const {
  const ServerSettings& ss = *m_serverSettings;
  if (getTimeSinceLastTackle() <= ss.getTackleCycles()) return 0.0;
  // The server's chance of failing: (x / reach)^e + (y / width)^e with the
  // ball in the body's frame, the reach ahead or behind the body.
  VecPosition posBall = getBallPos();
  posBall.globalToRelative(getAgentGlobalPosition(), getAgentGlobalBodyAngle());
  const double dReach = posBall.getX() > 0.0 ? ss.getTackleDist() : ss.getTackleBackDist();
  if (dReach <= 0.0 || ss.getTackleWidth() <= 0.0) return 0.0;
  const double dExp = ss.getTackleExponent();
  const double dFail = std::pow(std::fabs(posBall.getX()) / dReach, dExp) +
                       std::pow(std::fabs(posBall.getY()) / ss.getTackleWidth(), dExp);
  return std::max(0.0, 1.0 - dFail);
}

bool WorldModel::isBallCatchable() const {
  return getTimeSinceLastCatch() > m_serverSettings->getCatchBanCycle() &&
         getRelativeDistance(OBJECT_BALL) < m_serverSettings->getCatchableAreaL() &&
         isBallInOwnPenaltyArea();
}

bool WorldModel::isBallInOurPossesion() const {
  const ObjectT o = getFastestInSetTo(OBJECT_SET_PLAYERS, OBJECT_BALL);
  return o != OBJECT_ILLEGAL && SoccerTypes::isTeammate(o);
}

bool WorldModel::isBallInOwnPenaltyArea() const {
  return isInOwnPenaltyArea(getBallPos());
}

bool WorldModel::isBallHeadingToGoal() const {
  const VecPosition posBall = getBallPos();
  if (!isConfidenceGood(OBJECT_BALL) || posBall.getX() > HEADING_TO_GOAL_MIN_X) return false;

  // The line the ball rolls on must cross the goal line near the goal.
  const VecPosition posGoal = getPosOwnGoal();
  const Line lineBall = Line::makeLineFromPositionAndAngle(posBall, getBallDirection());
  const Line lineGoal = Line::makeLineFromTwoPoints(posGoal, posGoal + VecPosition(0, 10));
  const VecPosition posCross = lineBall.getIntersection(lineGoal);
  if (std::fabs(posCross.getY()) > m_serverSettings->getGoalWidth() / 2.0 + HEADING_TO_GOAL_SLACK)
    return false;

  // And it must get there soon, before it has rolled out its speed.
  for (int i = 0; i <= HEADING_TO_GOAL_HORIZON; ++i) {
    const VecPosition pos = i == 0 ? posBall : predictPosAfterNrCycles(OBJECT_BALL, i, 100);
    if (pos.getX() <= -FieldConstants::HALF_LENGTH) return true;
  }
  return false;
}
