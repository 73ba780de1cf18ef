// The goalkeeper's way into the path of a shot: along its own line to where
// the ball will cross it, or after the ball when that line is no help.
#include "skills/BasicPlayer.h"

#include "base/Logger.h"
#include "config/ServerSettings.h"
#include "geometry/Angles.h"
#include "world/FieldConstants.h"
#include "world/WorldModel.h"

#include <cmath>

namespace {

constexpr int LOG_SAVE = 553;

// Beyond the post's side by this much the ball counts as passing the goal.
constexpr double POST_MARGIN = 0.5;
// Further than this from the goal line the agent simply intercepts.
constexpr double FAR_FROM_GOAL_LINE = 8.0;
// A ball behind the agent within this much outside the posts is gone after.
constexpr double BEHIND_POST_MARGIN = 2.0;
// Within this distance of its point the agent turns to the ball.
constexpr double THERE_DIST = 0.5;
constexpr double TURN_ANGLE = 20.0;
// Directions this close to each other count as parallel lines.
constexpr double PARALLEL_EPSILON = 1e-9;

// Where the ball's way (from `posBall` in direction `angBall`) crosses the
// line through `pos` in direction `ang`; false when the two run parallel.
bool crossing(VecPosition posBall, double angBall, VecPosition pos, double ang,
              VecPosition* posCross) {
  const VecPosition d1(1.0, angBall, POLAR);
  const VecPosition d2(1.0, ang, POLAR);
  const double dDenom = d1.getX() * d2.getY() - d1.getY() * d2.getX();
  if (std::fabs(dDenom) <= PARALLEL_EPSILON) return false;
  const VecPosition rel = pos - posBall;
  const double t = (rel.getX() * d2.getY() - rel.getY() * d2.getX()) / dDenom;
  *posCross = posBall + d1 * t;
  return true;
}

} // namespace

SoccerCommand BasicPlayer::interceptScoringAttempt() const {
  const VecPosition posAgent = WM->getAgentGlobalPosition();
  const VecPosition posBall = WM->getBallPos();
  const double angBall = WM->getBallDirection();
  const double dHalfGoal = SS->getGoalWidth() / 2.0;

  // Step 1: where the ball's way crosses the agent's own line (parallel to
  // the goal line). A ball running along that line never crosses it; it is
  // treated as one that passes the goal.
  VecPosition posCross;
  const bool bCrosses = crossing(posBall, angBall, posAgent, 90.0, &posCross);
  bool bForward = false;

  // Step 2: a ball passing the goal: to the post's side, where the ball
  // crosses the line beside that post, when that lies between the goal line
  // and the agent; else level with the agent on that side. A ball running
  // parallel to the goal line has no such crossing either.
  if (!bCrosses || std::fabs(posCross.getY()) > dHalfGoal) {
    const VecPosition posPost(-FieldConstants::HALF_LENGTH,
                              sign(posBall.getY()) * (dHalfGoal + POST_MARGIN));
    if (!crossing(posBall, angBall, posPost, 0.0, &posCross) || posPost.getX() > posCross.getX() ||
        posCross.getX() > posAgent.getX())
      posCross = VecPosition(posAgent.getX(), posPost.getY());
    else
      bForward = true;
  }

  // Step 3: the ball within catching reach in a cycle or two.
  const SoccerCommand socClose = interceptCloseGoalie();
  if (socClose.m_commandType != CMD_ILLEGAL) {
    Log.log(LOG_SAVE, "close intercept");
    return socClose;
  }

  // Step 4 and 5: away from the goal line, or the ball already behind the
  // agent near the goal: after the ball.
  if (std::fabs(-FieldConstants::HALF_LENGTH - posAgent.getX()) > FAR_FROM_GOAL_LINE) {
    Log.log(LOG_SAVE, "I am far away from keeper line");
    return intercept(true);
  }
  if (posAgent.getX() > posBall.getX() &&
      std::fabs(posBall.getY()) < dHalfGoal + BEHIND_POST_MARGIN) {
    Log.log(LOG_SAVE, "ball heading and ball behind me");
    return intercept(true);
  }

  // Step 6 and 7: along the line to the crossing, facing the ball there.
  if (posCross.getDistanceTo(posAgent) < THERE_DIST) {
    Log.log(LOG_SAVE, "close to intersection point keeperline");
    return turnBodyToObject(OBJECT_BALL);
  }
  if (sign((posCross - posAgent).getDirection()) == sign(WM->getAgentGlobalBodyAngle()) ||
      bForward) {
    Log.log(LOG_SAVE, "move forward to intersection point keeperline");
    return moveToPos(posCross, TURN_ANGLE, SS->getGoalWidth(), false);
  }
  Log.log(LOG_SAVE, "move backward to intersection point keeperline");
  return moveToPos(posCross, TURN_ANGLE, SS->getGoalWidth(), true);
}
