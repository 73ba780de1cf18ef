// The field player's choice of what to do with the ball: shoot, pass, play
// past an opponent or dribble.
#include "decision/Player.h"

#include "base/Logger.h"
#include "config/PlayerSettings.h"
#include "config/ServerSettings.h"
#include "geometry/Angles.h"
#include "geometry/Circle.h"
#include "geometry/Line.h"
#include "world/WorldModel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double GOAL_LINE_X = 52.5;
// Shot points and dribble targets as shares of the goal width off the centre.
constexpr double SHOT_POINT_SHARE = 0.4;
constexpr double DRIBBLE_POINT_SHARE = 1.0;
// Near the goal the leading pass may go backwards too.
constexpr double PASS_ANY_DIRECTION_DIST = 30.0;
// An opponent this close is played past, towards a point this far along
// the way of the dribble. The slow dribble (the ball 5 m ahead rather than
// the close dribble's 4 m) wants no opponent this near, the fast one (10 m)
// none this near.
constexpr double OUTPLAY_DIST = 2.0;
constexpr double OUTPLAY_AIM_DIST = 20.0;
constexpr double SLOW_DRIBBLE_OPP_DIST = 5.0;
constexpr double FAST_DRIBBLE_OPP_DIST = 10.0;
// The dribble's way: directions every 15 degrees up to 90 to either side of
// their goal, never backwards; each looks 10 m ahead within the field, and
// is worth its room (the nearest opponent to it, up to 15 m) plus this much
// for heading straight at their goal, and this much more for a way the body
// already faces.
constexpr int DRIBBLE_DIRECTIONS = 6;
constexpr double DRIBBLE_DIRECTION_STEP = 15.0;
constexpr double DRIBBLE_MAX_ANGLE = 90.0;
constexpr double DRIBBLE_LOOK_AHEAD = 10.0;
constexpr double DRIBBLE_FIELD_Y = 32.0;
constexpr double DRIBBLE_ROOM_CAP = 15.0;
constexpr double DRIBBLE_FORWARD_VALUE = 6.0;
constexpr double DRIBBLE_FACING_VALUE = 3.0;
// The own third ends here; a ball cleared from it goes long and wide, to
// this point on its side, arriving with this speed.
constexpr double OWN_THIRD_X = -GOAL_LINE_X / 3.0;
constexpr double WIDE_CLEAR_X = 0.0;
constexpr double WIDE_CLEAR_Y = 30.0;
constexpr double WIDE_CLEAR_END_SPEED = 1.0;
// A restart's taker who finds no pass looks towards the own goal for this
// many cycles before he plays the ball otherwise.
constexpr int RESTART_LOOK_CYCLES = 10;
// The taker decides with the ball every cycle of his restart: a gap longer
// than this means a new restart, even of the same kind.
constexpr int RESTART_NEW_GAP = 3;
// A kick-off played long goes to this point of their half, on the side with
// fewer opponents.
constexpr double KICK_OFF_LONG_X = 40.0;
constexpr double KICK_OFF_LONG_Y = 25.0;
// A ball slower than this lies still; a taker whose kick at it the server
// refused steps to this share of his reach from it, at least this far off
// its edge (he must not run into it).
constexpr double STILL_BALL_SPEED = 0.01;
constexpr double STEP_IN_REACH_SHARE = 0.6;
constexpr double STEP_IN_CLEARANCE = 0.15;
// A point that near behind him he reaches walking backwards, not turning.
constexpr double STEP_IN_BACK_DIST = 1.5;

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

  // Step 2: the own set piece. While the referee still holds the ball
  // every kick is refused: the taker goes through the restart as ever (he
  // looks about meanwhile) but faces the ball instead of kicking it.
  if (WM->getPlayModeState().isDeadBallUs()) {
    const SoccerCommand c = playOwnRestart(posAgent, tired);
    if (c.m_commandType == CMD_KICK && WM->isBallHeldByReferee())
      return turnBodyToObject(OBJECT_BALL);
    return c;
  }

  // Step 3: the shot, at the better corner, from close enough.
  if (m_posGoalL.getDistanceTo(posAgent) < PS->getShotMaxDist() &&
      WM->isConfidenceGood(OBJECT_OPPONENT_GOALIE) &&
      (dProbL > PS->getShotMinRating() || dProbR > PS->getShotMinRating())) {
    const VecPosition posShot = dProbL > dProbR ? m_posGoalL : m_posGoalR;
    Log.log(100, "kick ball");
    return kickTo(posShot, SS->getBallSpeedMax());
  }

  // Step 4: the pass of the best value, direct or leading, forward only
  // when far from the goal and fresh.
  const bool bCloseOrTired =
      VecPosition(GOAL_LINE_X, 0).getDistanceTo(posAgent) < PASS_ANY_DIRECTION_DIST ||
      tired > TIREDNESS_AVERAGE;
  const SoccerCommand pass = makeBestPass(!bCloseOrTired);
  if (!pass.isIllegal()) return pass;

  // Step 5: the nearest opponent known well.
  double dDistOpp = 0.0;
  const ObjectT objOpp =
      WM->getClosestInSetTo(OBJECT_SET_OPPONENTS, posAgent, &dDistOpp, PS->getPlayerHighConfThr());
  const bool bPressed = objOpp != OBJECT_ILLEGAL && dDistOpp < PS->getClearPressureDist();

  // Step 6: pressed in the own third with no safe pass: long and wide on
  // the ball's side, never across the own goal.
  if (bPressed && posAgent.getX() < OWN_THIRD_X) {
    const double dSide = WM->getBallPos().getY() < 0.0 ? -1.0 : 1.0;
    Log.log(100, "clear long and wide");
    return kickTo(VecPosition(WIDE_CLEAR_X, dSide * WIDE_CLEAR_Y), SS->getBallSpeedMax());
  }

  // Step 7: the way into the most room: of the directions from across the
  // field to straight at their goal, the one that goes furthest forward
  // with the most room from the opponents along it.
  const double angDribble = chooseDribbleDirection();

  // Step 8: an opponent close by is played past along that way; when there
  // is no way past him the rules below still move the ball: waiting would
  // wait for as long as the opponent stands there.
  if (objOpp != OBJECT_ILLEGAL && dDistOpp < OUTPLAY_DIST) {
    const SoccerCommand c = outplayOpponent(
        objOpp, posAgent + VecPosition(OUTPLAY_AIM_DIST, angDribble, POLAR), nullptr);
    if (!c.isIllegal()) {
      Log.log(100, "make outplay");
      return c;
    }
  }

  // Step 9: too tired to dribble: a fast pass to the middle, level with the agent.
  if (tired > TIREDNESS_AVERAGE) {
    const SoccerCommand c = directPass(VecPosition(posAgent.getX(), 0), PASS_FAST);
    Log.log(100, "I'm too tired to make a dribbling");
    return c;
  }

  // Step 10: dribble that way: the fast dribble (the ball 10 m ahead) with
  // nobody near, the slow one (5 m) with room, else the close one (4 m).
  const DribbleT d = !bPressed && tired == TIREDNESS_GOOD && dDistOpp > FAST_DRIBBLE_OPP_DIST
                         ? DRIBBLE_FAST
                     : dDistOpp > SLOW_DRIBBLE_OPP_DIST ? DRIBBLE_SLOW
                                                        : DRIBBLE_WITHBALL;
  Log.log(100, "make dribbling into room");
  return dribble(angDribble, d);
}

// The own set piece: face the goal, then a safe pass to the teammate with
// the most room; without one, from the own third long and wide on the
// ball's side, elsewhere a leading pass or a kick at the goal.
SoccerCommand Player::playOwnRestart(VecPosition posAgent, TiredNessT tired) {
  // The server refused the kick of the cycle before at a ball that lies
  // still: it lies a little beyond his reach, where his sight, which
  // rounds distances, puts it within. He steps nearer, or he would kick
  // in vain until the referee drops the ball.
  if (WM->isLastKickRefused() && WM->getBallSpeed() < STILL_BALL_SPEED) {
    const VecPosition posBall = WM->getBallPos();
    const double dStand = std::max(STEP_IN_REACH_SHARE * SS->getMaximalKickDist(),
                                   SS->getPlayerSize() + SS->getBallSize() + STEP_IN_CLEARANCE);
    VecPosition posStand = posAgent - posBall;
    posStand.setMagnitude(dStand);
    return moveToPos(posBall + posStand, PS->getPlayerWhenToTurnAngle(), STEP_IN_BACK_DIST);
  }
  const SoccerCommand c =
      turnBodyToObject(WM->getSide() == SIDE_RIGHT ? OBJECT_GOAL_L : OBJECT_GOAL_R);
  if (tired != TIREDNESS_GOOD) return c;
  // The coach may have the kick-off played long, into the corner of their
  // half with fewer opponents, rather than kept with a short pass.
  if (WM->getPlayModeState().isKickOffUs() && PS->getKickOffLong() != 0) {
    const double dSide =
        WM->getNrInSetInCircle(
            OBJECT_SET_OPPONENTS,
            Circle(VecPosition(KICK_OFF_LONG_X, -KICK_OFF_LONG_Y), KICK_OFF_LONG_Y)) <
                WM->getNrInSetInCircle(
                    OBJECT_SET_OPPONENTS,
                    Circle(VecPosition(KICK_OFF_LONG_X, KICK_OFF_LONG_Y), KICK_OFF_LONG_Y))
            ? -1.0
            : 1.0;
    return kickTo(VecPosition(KICK_OFF_LONG_X, dSide * KICK_OFF_LONG_Y), SS->getBallSpeedMax());
  }
  const SoccerCommand restart = makeRestartPass();
  if (!restart.isIllegal()) return restart;
  // The taker faces their goal and has not seen his teammates for a
  // while: he looks back at them before he gives up on a pass.
  if (m_timeRestartLook.getTime() < 0 || WM->getPlayMode() != m_pmRestartLook ||
      WM->getCurrentTime() - m_timeRestartLookLast > RESTART_NEW_GAP) {
    m_timeRestartLook = WM->getCurrentTime();
    m_pmRestartLook = WM->getPlayMode();
  }
  m_timeRestartLookLast = WM->getCurrentTime();
  if (WM->getCurrentTime() - m_timeRestartLook < RESTART_LOOK_CYCLES)
    return turnBodyToPoint(VecPosition(-GOAL_LINE_X, 0.0), 1);
  if (posAgent.getX() < OWN_THIRD_X) {
    const double dSide = WM->getBallPos().getY() < 0.0 ? -1.0 : 1.0;
    return kickTo(VecPosition(WIDE_CLEAR_X, dSide * WIDE_CLEAR_Y), WIDE_CLEAR_END_SPEED);
  }
  const SoccerCommand pass = makeLeadingPassIfNecessary(false);
  if (!pass.isIllegal()) return pass;
  return kickTo(m_posGoalL, SS->getBallSpeedMax());
}

double Player::chooseDribbleDirection() const {
  const VecPosition posAgent = WM->getAgentGlobalPosition();
  const double angGoal = (VecPosition(GOAL_LINE_X, 0.0) - posAgent).getDirection();
  double angBest = angGoal;
  double dBest = -1e9;
  for (int i = -DRIBBLE_DIRECTIONS; i <= DRIBBLE_DIRECTIONS; ++i) {
    const double ang = VecPosition::normalizeAngle(angGoal + i * DRIBBLE_DIRECTION_STEP);
    // Forward only: never more than across the field.
    if (std::fabs(ang) > DRIBBLE_MAX_ANGLE) continue;
    const VecPosition posAhead = posAgent + VecPosition(DRIBBLE_LOOK_AHEAD, ang, POLAR);
    if (std::fabs(posAhead.getY()) > DRIBBLE_FIELD_Y || posAhead.getX() > GOAL_LINE_X) continue;
    // The room: the nearest opponent to the way ahead, up to the cap.
    double dRoom = DRIBBLE_ROOM_CAP;
    int iIndex = -1;
    for (ObjectT o = WM->iterateObjectStart(iIndex, OBJECT_SET_OPPONENTS, PS->getPlayerConfThr());
         o != OBJECT_ILLEGAL;
         o = WM->iterateObjectNext(iIndex, OBJECT_SET_OPPONENTS, PS->getPlayerConfThr())) {
      const VecPosition posOpp = WM->getGlobalPosition(o);
      const VecPosition posOnWay =
          Line::makeLineFromTwoPoints(posAgent, posAhead).getPointOnLineClosestTo(posOpp);
      const bool bBetween = (posOnWay - posAgent).getMagnitude() <= DRIBBLE_LOOK_AHEAD &&
                            (posOnWay - posAgent).getX() * std::cos(Deg2Rad(ang)) +
                                    (posOnWay - posAgent).getY() * std::sin(Deg2Rad(ang)) >=
                                0.0;
      const double d =
          bBetween ? posOpp.getDistanceTo(posOnWay)
                   : std::min(posOpp.getDistanceTo(posAgent), posOpp.getDistanceTo(posAhead));
      dRoom = std::min(dRoom, d);
    }
    WM->iterateObjectDone(iIndex);
    // A way the body already faces needs no turn with the ball, which costs
    // a cycle or more in which the opponents close in.
    const bool bFacing =
        std::fabs(VecPosition::normalizeAngle(ang - WM->getAgentGlobalBodyAngle())) <
        PS->getDribbleAngThr();
    const double dValue = dRoom + DRIBBLE_FORWARD_VALUE * std::cos(Deg2Rad(ang - angGoal)) +
                          (bFacing ? DRIBBLE_FACING_VALUE : 0.0);
    if (dValue > dBest) {
      dBest = dValue;
      angBest = ang;
    }
  }
  return angBest;
}
