// The goalkeeper's choice of action mode and of what to do with the ball.
#include "decision/Player.h"

#include "config/Formations.h"
#include "config/PlayerSettings.h"
#include "geometry/Circle.h"
#include "world/WorldModel.h"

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

} // namespace

ActionT Player::determineGoalieActionMode() {
  const VecPosition posAgent = WM->getAgentGlobalPosition();

  // Rule 1: before the kick-off, take the place.
  if (WM->isBeforeKickOff()) {
    useFormation(FT_INITIAL);
    const VecPosition posStrat = WM->getStrategicPosition(-1);
    if (isKnownPosition(posStrat) && posAgent.getDistanceTo(posStrat) > TELEPORT_DIST)
      return ACT_TELEPORT_TO_STRATEGIC_POSITION;
    return ACT_TURN_BODY_TO_CENTER;
  }

  // Rule 2: the penalty shoot-out.
  if (WM->isPenalty()) {
    if (WM->isPenaltySetupUs() || WM->isPenaltySetupThem()) {
      const VecPosition posStrat = WM->getStrategicPosition(-1);
      if (isKnownPosition(posStrat) && posAgent.getDistanceTo(posStrat) > PENALTY_PLACE_DIST)
        return ACT_MOVE_TO_STRATEGIC_POSITION;
      return ACT_TURN_BODY_TO_BALL;
    }
    if (WM->isPenaltyReadyUs() && WM->shallIKickPenalty()) return ACT_KICK_PENALTY;
    if (WM->isPenaltyReadyThem()) return ACT_TURN_BODY_TO_BALL;
    if (WM->isPenaltyTakenThem()) return ACT_INTERCEPT_GOALIE;
    return ACT_ILLEGAL;
  }

  // Rule 3: the ball is lost.
  if (WM->getConfidence(OBJECT_BALL) < PS->getBallConfThr()) return ACT_SEARCH_BALL;

  // Rule 4: play, and the opponents' free and corner kicks.
  if (WM->getPlayMode() == PM_PLAY_ON || WM->isFreeKickThem() || WM->isCornerKickThem()) {
    if (WM->isBallCatchable()) return ACT_CATCH_BALL;
    if (WM->isBallKickable()) return ACT_KICK_BALL;
    int iCycles = 0;
    const VecPosition posIntercept = getInterceptionPointBall(&iCycles, true);
    if (isKnownPosition(posIntercept) && WM->isInOwnPenaltyArea(posIntercept) &&
        WM->getFastestInSetTo(OBJECT_SET_PLAYERS, OBJECT_BALL, &iCycles) ==
            WM->getAgentObjectType())
      return ACT_INTERCEPT_GOALIE;
    return ACT_DEFEND_GOAL;
  }

  // Rule 5: the own free kick and goal kick.
  if (WM->isFreeKickUs() || WM->isGoalKickUs()) {
    if (WM->isBallKickable()) return ACT_KICK_BALL;
    if (WM->isGoalKickUs()) return ACT_INTERCEPT_GOALIE;
    return ACT_DEFEND_GOAL;
  }

  // Rule 6: everything else.
  return ACT_TURN_BODY_TO_BALL;
}

SoccerCommand Player::determineGoalieActionWithBall() {
  const VecPosition posAgent = WM->getAgentGlobalPosition();
  // The clearance: a pass, else a kick towards the half-way line on the
  // agent's side.
  auto clear = [this, posAgent]() {
    SoccerCommand c = makeDirectPassIfNecessary(false);
    if (c.isIllegal()) c = kickTo(VecPosition(0, 2.0 * posAgent.getY()), CLEAR_END_SPEED);
    return c;
  };

  // Step 1: in play and the opponents' set pieces the ball goes away at once.
  if (WM->getPlayMode() == PM_PLAY_ON || WM->isFreeKickThem() || WM->isCornerKickThem())
    return clear();

  // Step 2: only the own free and goal kicks are the goalkeeper's to take.
  if (!WM->isFreeKickUs() && !WM->isGoalKickUs()) return SoccerCommand(CMD_ILLEGAL);

  // Step 3: after a catch: wait facing the half-way line, move to the front
  // corner with fewer opponents about, then kick.
  const int t = WM->getTimeSinceLastCatch();
  if (t == CATCH_MOVE_CYCLE && WM->isFreeKickUs()) {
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
