// The field player's choice of what to do with the ball: shoot, pass, play
// past an opponent or dribble.
#include "decision/Player.h"

#include "config/PlayerSettings.h"
#include "config/ServerSettings.h"
#include "frame/Logger.h"
#include "world/WorldModel.h"

#include <cmath>

namespace {

constexpr double GOAL_LINE_X = 52.5;
// Shot points and dribble targets as shares of the goal width off the centre.
constexpr double SHOT_POINT_SHARE = 0.4;
constexpr double DRIBBLE_POINT_SHARE = 1.0;
// A shot is tried from nearer than this to the shot point, with a rating above
// the threshold.
constexpr double SHOT_MAX_DIST = 40.0;
constexpr double SHOT_MIN_RATING = 0.8;
// Near the goal the leading pass may go backwards too.
constexpr double PASS_ANY_DIRECTION_DIST = 30.0;
// An opponent this close is played past. The slow dribble (the ball 5 m
// ahead rather than the close dribble's 4 m) is safe only with no opponent
// this near, unless the agent is past him, and on a way that turns less
// than this from straight up the field.
constexpr double OUTPLAY_DIST = 2.0;
constexpr double SLOW_DRIBBLE_OPP_DIST = 5.0;
constexpr double SLOW_DRIBBLE_MAX_ANGLE = 30.0;

} // namespace

SoccerCommand Player::determinePlayerActionWithBall() {
  // Step 1: the shot and dribble points, and the ratings of both shots.
  if (!m_bGoalPointsSet) {
    const double dWidth = SS->getGoalWidth();
    m_posGoalL = VecPosition(GOAL_LINE_X, -SHOT_POINT_SHARE * dWidth);
    m_posGoalR = VecPosition(GOAL_LINE_X, SHOT_POINT_SHARE * dWidth);
    m_posDribbleL = VecPosition(GOAL_LINE_X, -DRIBBLE_POINT_SHARE * dWidth);
    m_posDribbleR = VecPosition(GOAL_LINE_X, DRIBBLE_POINT_SHARE * dWidth);
    m_bGoalPointsSet = true;
  }
  const VecPosition posAgent = WM->getAgentGlobalPosition();
  const TiredNessT tired = WM->getAgentTiredNess();
  double dProbL = 0.0;
  double dProbR = 0.0;
  isShotOk(m_posGoalL, &dProbL);
  isShotOk(m_posGoalR, &dProbR);

  // Step 2: the own set piece: face the goal, then pass or kick at it.
  if (WM->isDeadBallUs()) {
    const SoccerCommand c =
        turnBodyToObject(WM->getSide() == SIDE_RIGHT ? OBJECT_GOAL_L : OBJECT_GOAL_R);
    if (tired != TIREDNESS_GOOD) return c;
    const SoccerCommand pass = makeLeadingPassIfNecessary(false);
    if (!pass.isIllegal()) return pass;
    return kickTo(m_posGoalL, SS->getBallSpeedMax());
  }

  // Step 3: the shot, at the better corner.
  if (m_posGoalL.getDistanceTo(posAgent) < SHOT_MAX_DIST &&
      WM->isConfidenceGood(OBJECT_OPPONENT_GOALIE) &&
      (dProbL > SHOT_MIN_RATING || dProbR > SHOT_MIN_RATING)) {
    const VecPosition posShot = dProbL > dProbR ? m_posGoalL : m_posGoalR;
    Log.log(100, "kick ball");
    return kickTo(posShot, SS->getBallSpeedMax());
  }

  // Step 4: the leading pass, forward only when far from the goal and fresh.
  const bool bCloseOrTired =
      VecPosition(GOAL_LINE_X, 0).getDistanceTo(posAgent) < PASS_ANY_DIRECTION_DIST ||
      tired > TIREDNESS_AVERAGE;
  const SoccerCommand pass = makeLeadingPassIfNecessary(!bCloseOrTired);
  if (!pass.isIllegal()) return pass;

  // Step 5: the nearer dribble point, and the nearest opponent known well.
  const VecPosition posDribble =
      m_posDribbleR.getDistanceTo(posAgent) < m_posDribbleL.getDistanceTo(posAgent) ? m_posDribbleR
                                                                                    : m_posDribbleL;
  double dDistOpp = 0.0;
  const ObjectT objOpp =
      WM->getClosestInSetTo(OBJECT_SET_OPPONENTS, posAgent, &dDistOpp, PS->getPlayerHighConfThr());

  // Step 6: an opponent close by is played past. When there is no way past
  // it the rules below still move the ball: waiting would wait for as long as
  // the opponent stands there.
  if (objOpp != OBJECT_ILLEGAL && dDistOpp < OUTPLAY_DIST) {
    const SoccerCommand c = outplayOpponent(objOpp, posDribble, nullptr);
    if (!c.isIllegal()) {
      Log.log(100, "make outplay");
      return c;
    }
  }

  // Step 7: too tired to dribble: a fast pass to the middle, level with the agent.
  if (tired > TIREDNESS_AVERAGE) {
    const SoccerCommand c = directPass(VecPosition(posAgent.getX(), 0), PASS_FAST);
    Log.log(100, "I'm too tired to make a dribbling");
    return c;
  }

  // Step 8: dribble: the slow dribble, which plays the ball a metre further
  // ahead, when nobody is near and the way runs up the field; else the close
  // dribble.
  const double angDribble = (posDribble - posAgent).getDirection();
  const bool bFree = objOpp == OBJECT_ILLEGAL || dDistOpp > SLOW_DRIBBLE_OPP_DIST ||
                     posAgent.getX() > WM->getGlobalPosition(objOpp).getX();
  const DribbleT d =
      bFree && tired == TIREDNESS_GOOD && std::fabs(angDribble) < SLOW_DRIBBLE_MAX_ANGLE
          ? DRIBBLE_SLOW
          : DRIBBLE_WITHBALL;
  Log.log(100, "make dribbling to goal");
  return dribble(angDribble, d);
}
