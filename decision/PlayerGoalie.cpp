// The goalkeeper's choice of action mode and of what to do with the ball.
#include "decision/Player.h"

#include "config/Formations.h"
#include "config/PlayerSettings.h"
#include "config/ServerSettings.h"
#include "decision/BallRace.h"
#include "geometry/Circle.h"
#include "world/FieldConstants.h"
#include "world/WorldModel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double TELEPORT_DIST = 2.0;
constexpr double PENALTY_PLACE_DIST = 0.5;
// The front corners of the area the goalkeeper guards.
const VecPosition POS_LEFT_TOP(-40.95, -10.08);
const VecPosition POS_RIGHT_TOP(-40.95, 10.08);
// After a catch: the cycles of waiting, the cycle of the move to a corner and
// the last cycle before the kick; opponents this close count at a corner.
constexpr int CATCH_WAIT_CYCLES = 24;
constexpr int CATCH_MOVE_CYCLE = 25;
constexpr int CATCH_KICK_AFTER = 28;
constexpr double CORNER_OPPONENT_RADIUS = 15.0;
constexpr double WAIT_TURN_ANGLE = 10.0;
// The clearing kick's end speed.
constexpr double CLEAR_END_SPEED = 2.0;
// Where a clearance that finds no teammate goes: long and wide, to the
// touch line's side of the goalkeeper, never across the own penalty area.
constexpr double CLEAR_TARGET_X = -5.0;
constexpr double CLEAR_TARGET_Y = 28.0;
// The race to a rolling ball: how fast players run, how far the goalkeeper
// reaches with his hands and the others with their feet, how far ahead it is
// looked, and the body turn that costs the goalkeeper a cycle first.
constexpr double RACE_SPEED = 1.0;
constexpr double RACE_KICK_REACH = 1.0;
constexpr int RACE_MAX_CYCLES = 50;
constexpr double RACE_TURN_ANGLE = 30.0;
// A shot: its way is searched this many cycles ahead, and a little behind
// the goal line (a ball on the line is still to be saved).
constexpr int SAVE_MAX_CYCLES = 20;
constexpr double SAVE_BEHIND_LINE = 0.3;
constexpr double SAVE_TURN_ANGLE = 20.0;
constexpr double SAVE_BACK_DIST = 3.0;
// The directions of a dash aslant into a shot's way, every this many degrees.
constexpr double SAVE_DASH_DIR_STEP = 15.0;
// Guarding: the point stays this far inside the posts; within this of it
// the goalkeeper is there; he runs there backwards when it lies behind him
// this close, and faces the ball within this angle.
constexpr double GUARD_INSIDE_POST = 0.5;
constexpr double GUARD_THERE_DIST = 0.6;
constexpr double GUARD_TURN_ANGLE = 15.0;
constexpr double GUARD_BACK_DIST = 5.0;
constexpr double GUARD_FACE_ANGLE = 15.0;

} // namespace

RollingBall Player::rollingBall() const {
  RollingBall b;
  b.pos = WM->getBallPos();
  b.vel = WM->getBallVelocity();
  b.decay = SS->getBallDecay();
  return b;
}

bool Player::isShotAtOwnGoal() const {
  if (!isKnownPosition(WM->getBallPos())) return false;
  double dY = 0.0;
  if (!rollingBall().crossesLineX(-FieldConstants::HALF_LENGTH, &dY)) return false;
  return std::fabs(dY) < 0.5 * SS->getGoalWidth() + PS->getGoalieShotPostMargin();
}

bool Player::goalieReachesBallFirst() const {
  const RollingBall ball = rollingBall();
  if (!isKnownPosition(ball.pos)) return false;
  const VecPosition posAgent = WM->getAgentGlobalPosition();
  const double angTo = (ball.pos - posAgent).getDirection();
  const int iDelay =
      std::fabs(VecPosition::normalizeAngle(angTo - WM->getAgentGlobalBodyAngle())) >
              RACE_TURN_ANGLE
          ? 1
          : 0;
  const double dReach = SS->getCatchableAreaL();
  const int iMine = cyclesToReachBall(ball, posAgent, RACE_SPEED, dReach, iDelay, RACE_MAX_CYCLES);
  if (iMine > RACE_MAX_CYCLES || !WM->isInOwnPenaltyArea(ball.after(iMine))) return false;
  const int iNeeded = iMine + PS->getGoalieStepOutMargin();
  int iIndex = -1;
  bool bFirst = true;
  for (ObjectT o = WM->iterateObjectStart(iIndex, OBJECT_SET_OPPONENTS, PS->getPlayerConfThr());
       o != OBJECT_ILLEGAL && bFirst;
       o = WM->iterateObjectNext(iIndex, OBJECT_SET_OPPONENTS, PS->getPlayerConfThr())) {
    if (cyclesToReachBall(ball, WM->getGlobalPosition(o), RACE_SPEED, RACE_KICK_REACH, 0,
                          iNeeded) < iNeeded)
      bFirst = false;
  }
  WM->iterateObjectDone(iIndex);
  return bFirst;
}

double Player::goalieGuardDistance() const {
  const double dBall = WM->getBallPos().getDistanceTo(WM->getPosOwnGoal());
  return std::clamp(PS->getGoalieGuardDistShare() * dBall, PS->getGoalieGuardDistMin(),
                    PS->getGoalieGuardDistMax());
}

SoccerCommand Player::guardGoal() {
  // To the guard point, backwards when it lies just behind; there, facing
  // the ball.
  const VecPosition posGuard =
      getGoalGuardPoint(goalieGuardDistance(), SS->getGoalWidth() - 2.0 * GUARD_INSIDE_POST);
  const VecPosition posAgent = WM->getAgentGlobalPosition();
  if (posAgent.getDistanceTo(posGuard) > GUARD_THERE_DIST)
    return moveToPos(posGuard, GUARD_TURN_ANGLE, GUARD_BACK_DIST, false);
  const double angBall = VecPosition::normalizeAngle(
      (WM->getBallPos() - posAgent).getDirection() - WM->getAgentGlobalBodyAngle());
  if (std::fabs(angBall) > GUARD_FACE_ANGLE) return turnBodyToObject(OBJECT_BALL);
  return SoccerCommand(CMD_ILLEGAL);
}

SoccerCommand Player::saveShot() const {
  // Step 1: the goalkeeper's motion: where n full dashes along a direction
  // take him, his own speed decaying as it goes.
  const VecPosition posAgent = WM->getAgentGlobalPosition();
  const VecPosition velAgent = WM->getAgentGlobalVelocity();
  const double angBody = WM->getAgentGlobalBodyAngle();
  const double dAccel = SS->getMaxPower() * SS->getDashPowerRate() * WM->getAgentEffort();
  const double dDecay = SS->getPlayerDecay();
  const double dSpeedMax = SS->getPlayerSpeedMax();
  const double dReach = SS->getCatchableAreaL();
  auto after = [&](double angDash, double dRate, int iWait, int iCycles) {
    VecPosition pos = posAgent;
    VecPosition vel = velAgent;
    const VecPosition acc(dRate * dAccel, angDash, POLAR);
    for (int i = 0; i < iCycles; ++i) {
      if (i >= iWait) vel += acc;
      if (vel.getMagnitude() > dSpeedMax) vel.setMagnitude(dSpeedMax);
      pos += vel;
      vel *= dDecay;
    }
    return pos;
  };

  // Step 2: the first cycle in which a point of the ball's way in front of
  // the goal line is within his reach: dashing along the body now (forwards
  // or backwards), or turning to the point first.
  // A server that takes no negative power runs him backwards with the
  // weaker push of a dash in direction 180.
  const RollingBall ball = rollingBall();
  const double dBackRate = SS->isBackDashByDirection() ? SS->getBackDashRate() : 1.0;
  for (int k = 1; k <= SAVE_MAX_CYCLES; ++k) {
    const VecPosition posBall = ball.after(k);
    if (posBall.getX() < -FieldConstants::HALF_LENGTH - SAVE_BEHIND_LINE) break;
    if (after(angBody, 1.0, 0, k).getDistanceTo(posBall) <= dReach)
      return SoccerCommand(CMD_DASH, SS->getMaxPower());
    if (after(angBody, -dBackRate, 0, k).getDistanceTo(posBall) <= dReach)
      return SoccerCommand(CMD_DASH, SS->getMinPower());
    // On a server that dashes by direction, a dash aslant, the nearest to
    // the body's way first: no cycle lost to a turn.
    if (PS->getGoalieSaveAslant() != 0 && SS->isBackDashByDirection()) {
      for (int i = 1; i * SAVE_DASH_DIR_STEP < 180; ++i) {
        for (const double dDir : {i * SAVE_DASH_DIR_STEP, -i * SAVE_DASH_DIR_STEP}) {
          const VecPosition pos = after(angBody + dDir, SS->getDashDirRate(dDir), 0, k);
          if (pos.getDistanceTo(posBall) <= dReach)
            return SoccerCommand(CMD_DASH, SS->getMaxPower(), dDir);
        }
      }
    }
    if (k >= 2 && after((posBall - posAgent).getDirection(), 1.0, 1, k).getDistanceTo(posBall) <=
                      dReach)
      return turnBodyToPoint(posBall, 1);
  }

  // Step 3: out of reach: towards where it crosses the goal line, in case.
  double dY = 0.0;
  if (!ball.crossesLineX(-FieldConstants::HALF_LENGTH, &dY)) return SoccerCommand(CMD_ILLEGAL);
  return moveToPos(VecPosition(-FieldConstants::HALF_LENGTH, dY), SAVE_TURN_ANGLE, SAVE_BACK_DIST,
                   false);
}

SoccerCommand Player::goalieGoesForBall() {
  // A shot at the goal is met on its way in; any other ball is caught where
  // the goalkeeper reaches it first.
  SoccerCommand c = isShotAtOwnGoal() ? saveShot() : intercept(true);
  if (c.isIllegal()) c = guardGoal();
  return c;
}

ActionT Player::determineGoalieActionMode() {
  const VecPosition posAgent = WM->getAgentGlobalPosition();

  // Rule 1: before the kick-off, take the place.
  if (WM->getPlayModeState().isBeforeKickOff()) {
    useFormation(FT_INITIAL);
    const VecPosition posStrat = WM->getStrategicPosition(-1);
    if (isKnownPosition(posStrat) && posAgent.getDistanceTo(posStrat) > TELEPORT_DIST)
      return ACT_TELEPORT_TO_STRATEGIC_POSITION;
    return ACT_TURN_BODY_TO_CENTER;
  }

  // Rule 2: the penalty shoot-out.
  if (WM->getPlayModeState().isPenalty()) {
    if (WM->getPlayModeState().isPenaltySetupUs() || WM->getPlayModeState().isPenaltySetupThem()) {
      const VecPosition posStrat = WM->getStrategicPosition(-1);
      if (isKnownPosition(posStrat) && posAgent.getDistanceTo(posStrat) > PENALTY_PLACE_DIST)
        return ACT_MOVE_TO_STRATEGIC_POSITION;
      return ACT_TURN_BODY_TO_BALL;
    }
    if (WM->getPlayModeState().isPenaltyReadyUs() && WM->shallIKickPenalty())
      return ACT_KICK_PENALTY;
    if (WM->getPlayModeState().isPenaltyReadyThem()) return ACT_TURN_BODY_TO_BALL;
    if (WM->getPlayModeState().isPenaltyTakenThem()) return ACT_INTERCEPT_GOALIE;
    return ACT_ILLEGAL;
  }

  // Rule 3: the ball is lost.
  if (WM->getConfidence(OBJECT_BALL) < PS->getBallConfThr()) return ACT_SEARCH_BALL;

  // Rule 4: play, and the opponents' free and corner kicks: catch or clear
  // the ball at hand; go for a shot at the goal, whoever is nearer, and for
  // a ball he reaches before every opponent inside his area; otherwise guard
  // the goal a few metres out on the ball's line.
  if (WM->getPlayMode() == PM_PLAY_ON || WM->getPlayModeState().isFreeKickThem() ||
      WM->getPlayModeState().isCornerKickThem()) {
    if (WM->isBallCatchable()) return ACT_CATCH_BALL;
    if (WM->isBallKickable()) return ACT_KICK_BALL;
    // A ball an opponent has at his feet is no shot yet, whatever its way.
    const bool bShot = isShotAtOwnGoal() && !WM->isBallKickableByOpponents();
    if (WM->getPlayMode() == PM_PLAY_ON && (bShot || goalieReachesBallFirst()))
      return ACT_INTERCEPT_GOALIE;
    return ACT_DEFEND_GOAL;
  }

  // Rule 5: the own free kick and goal kick.
  if (WM->getPlayModeState().isFreeKickUs() || WM->getPlayModeState().isGoalKickUs()) {
    if (WM->isBallKickable()) return ACT_KICK_BALL;
    if (WM->getPlayModeState().isGoalKickUs()) return ACT_INTERCEPT_GOALIE;
    return ACT_DEFEND_GOAL;
  }

  // Rule 6: everything else.
  return ACT_TURN_BODY_TO_BALL;
}

SoccerCommand Player::determineGoalieActionWithBall() {
  const VecPosition posAgent = WM->getAgentGlobalPosition();
  // The clearance: a pass to a free teammate, else long and wide on the
  // agent's side.
  auto clear = [this, posAgent]() {
    SoccerCommand c = makeDirectPassIfNecessary(false);
    if (c.isIllegal()) {
      const double dSide = posAgent.getY() < 0.0 ? -1.0 : 1.0;
      c = kickTo(VecPosition(CLEAR_TARGET_X, dSide * CLEAR_TARGET_Y), CLEAR_END_SPEED);
    }
    return c;
  };

  // Step 1: in play and the opponents' set pieces the ball goes away at once.
  if (WM->getPlayMode() == PM_PLAY_ON || WM->getPlayModeState().isFreeKickThem() ||
      WM->getPlayModeState().isCornerKickThem())
    return clear();

  // Step 2: only the own free and goal kicks are the goalkeeper's to take.
  if (!WM->getPlayModeState().isFreeKickUs() && !WM->getPlayModeState().isGoalKickUs())
    return SoccerCommand(CMD_ILLEGAL);

  // Step 3: after a catch: wait facing the half-way line, move to the front
  // corner with fewer opponents about, then kick.
  const int t = WM->getTimeSinceLastCatch();
  if (t == CATCH_MOVE_CYCLE && WM->getPlayModeState().isFreeKickUs()) {
    const int iRight =
        WM->getNrInSetInCircle(OBJECT_SET_OPPONENTS, Circle(POS_RIGHT_TOP, CORNER_OPPONENT_RADIUS));
    const int iLeft =
        WM->getNrInSetInCircle(OBJECT_SET_OPPONENTS, Circle(POS_LEFT_TOP, CORNER_OPPONENT_RADIUS));
    const VecPosition pos = iRight < iLeft ? POS_RIGHT_TOP : POS_LEFT_TOP;
    return SoccerCommand(CMD_MOVE, pos.getX(), pos.getY(), 0.0);
  }
  if (t > CATCH_KICK_AFTER) return clear();
  if (t <= CATCH_WAIT_CYCLES) {
    const VecPosition posTarget(0, posAgent.getY());
    const double angDiff = VecPosition::normalizeAngle((posTarget - posAgent).getDirection() -
                                                       WM->getAgentGlobalBodyAngle());
    if (std::fabs(angDiff) > WAIT_TURN_ANGLE) return turnBodyToPoint(posTarget, 1);
  }
  return SoccerCommand(CMD_ILLEGAL);
}
