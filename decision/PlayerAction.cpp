// The dispatcher: runs the skills of the chosen action mode and queues their
// commands.
#include "decision/Player.h"

#include "base/Logger.h"
#include "config/Formations.h"
#include "config/PlayerSettings.h"
#include "config/ServerSettings.h"
#include "geometry/Angles.h"
#include "world/FieldConstants.h"
#include "world/WorldModel.h"

#include <cmath>
#include <iostream>

namespace {

// The corners of the goal that a penalty is kicked at.
constexpr double PENALTY_TARGET_Y = 6.5;
constexpr double GOAL_LINE_X = 52.5;
// The presser counts as at his blocking point this close to it, and runs
// backwards to it when it lies behind him this close.
constexpr double PRESS_THERE_DIST = 0.7;
constexpr double PRESS_BACK_DIST = 2.0;
// The carrier is taken to run at most this fast; the presser at this pace,
// looking this many cycles ahead, turning only for a way off by more than
// this angle.
constexpr double PRESS_CARRIER_SPEED_MAX = 1.0;
constexpr double PRESS_RUN_SPEED = 0.9;
constexpr int PRESS_LOOK_AHEAD = 30;
constexpr double PRESS_TURN_ANGLE = 20.0;
// Nearer to the own goal than the ball by this much, the presser is on the
// goal side.
constexpr double PRESS_GOAL_SIDE_MARGIN = 0.5;
// Seen at most four cycles ago (the confidence falls 0.01 a cycle).
constexpr double WATCH_CONF = 0.96;

} // namespace

bool Player::isKnownPosition(VecPosition pos) {
  const double x = pos.getX();
  const double y = pos.getY();
  return std::isfinite(x) && std::isfinite(y) && x != UnknownDoubleValue && y != UnknownDoubleValue;
}

ActionT Player::determineActionMode(bool bGoalie) {
  return bGoalie ? determineGoalieActionMode() : determinePlayerActionMode();
}

SoccerCommand Player::determineActionWithBall(bool bGoalie) {
  return bGoalie ? determineGoalieActionWithBall() : determinePlayerActionWithBall();
}

void Player::useFormation(FormationT formation) {
  if (m_formations->getFormation() != formation) m_formations->setFormation(formation);
}

void Player::queueViewAndNeck(SoccerCommand com, bool bGoalie, bool bScanAlways) {
  const SoccerCommand view = selectViewMode(com, false, bGoalie);
  ACT->putCommandInQueue(view);
  if (!bScanAlways && WM->getPlayModeState().isPenalty()) return;
  // A man kept to is looked at once he has gone unseen a few cycles, while
  // the ball is seen well: a marker who only scans loses him behind his back.
  if (!bGoalie && PS->getWatchMarkedMan() != 0 &&
      WM->getConfidence(OBJECT_BALL) >= WATCH_CONF) {
    const ObjectT objMan = getManToWatch();
    if (objMan != OBJECT_ILLEGAL && WM->getConfidence(objMan) < WATCH_CONF) {
      ACT->putCommandInQueue(turnNeckToObject(objMan, com));
      return;
    }
  }
  ACT->putCommandInQueue(scanFieldWithNeck(com, view.m_viewAngle));
}

void Player::queueViewForPenalty(SoccerCommand com, bool bGoalie) {
  ACT->putCommandInQueue(selectViewMode(com, true, bGoalie));
}

VecPosition Player::choosePenaltyTarget(int iSide) {
  const double y = WM->drawUniform() < 0.5 ? PENALTY_TARGET_Y : -PENALTY_TARGET_Y;
  return VecPosition(iSide * GOAL_LINE_X, y);
}

SoccerCommand Player::pressBallCarrier() const {
  // Between the ball and the own goal, close to the ball: the carrier's way
  // to goal runs into the presser, who tackles once the ball is in reach.
  // The carrier moves on with the ball, so the presser runs to where the
  // blocking point will be when he can be there.
  const VecPosition posAgent = WM->getAgentGlobalPosition();
  const VecPosition posBall = WM->getBallPos();
  const VecPosition posGoal = WM->getPosOwnGoal();
  // Already between the ball and the goal: straight at the ball, which the
  // carrier pushes ahead of him, to play it away.
  if (posAgent.getDistanceTo(posGoal) < posBall.getDistanceTo(posGoal) - PRESS_GOAL_SIDE_MARGIN)
    return intercept(false);
  VecPosition velCarrier = WM->getBallVelocity();
  if (velCarrier.getMagnitude() > PRESS_CARRIER_SPEED_MAX)
    velCarrier.setMagnitude(PRESS_CARRIER_SPEED_MAX);
  VecPosition posBlock = posBall + (posGoal - posBall).setMagnitude(PS->getPressBlockDist());
  for (int i = 0; i <= PRESS_LOOK_AHEAD; ++i) {
    const VecPosition posBallThen = posBall + velCarrier * i;
    const VecPosition posThen =
        posBallThen + (posGoal - posBallThen).setMagnitude(PS->getPressBlockDist());
    posBlock = posThen;
    if (posAgent.getDistanceTo(posThen) <= PRESS_RUN_SPEED * i) break;
  }
  if (posAgent.getDistanceTo(posBlock) > PRESS_THERE_DIST)
    return moveToPos(posBlock, PRESS_TURN_ANGLE, PRESS_BACK_DIST, false);
  return turnBodyToObject(OBJECT_BALL);
}

bool Player::isTackleUseful() const {
  const double dBody = VecPosition::normalizeAngle(WM->getAgentGlobalBodyAngle());
  if (std::fabs(dBody) < 90.0 || SS->isBackTackleUseful()) return true;
  // Facing the own half on a server without a backward push, the tackle can
  // only push the ball along the body: not if that heads within the own
  // penalty area's width at the goal line and the push (of a still ball, at
  // the power of chooseTackle's command) would stop in front of the goal.
  const VecPosition posBall = WM->getBallPos();
  const double dYAtLine =
      posBall.getY() + (-FieldConstants::HALF_LENGTH - posBall.getX()) * std::tan(Deg2Rad(dBody));
  if (std::fabs(dYAtLine) > FieldConstants::PENALTY_HALF_WIDTH) return true;
  const double dRun =
      chooseTackle().m_dPower * SS->getTacklePowerRate() / (1.0 - SS->getBallDecay());
  const double dEndX = posBall.getX() + dRun * std::cos(Deg2Rad(dBody));
  return dEndX > -FieldConstants::PENALTY_X;
}

SoccerCommand Player::chooseTackle() const {
  const bool bForward =
      std::fabs(VecPosition::normalizeAngle(WM->getAgentGlobalBodyAngle())) < 90.0;
  const bool bInArea = WM->isBallInOwnPenaltyArea();
  if (bForward || !SS->isBackTackleUseful())
    return tackle(bInArea ? TACKLE_FORWARD_FULL : TACKLE_FORWARD_HALF);
  return tackle(bInArea ? TACKLE_BACKWARD_FULL : TACKLE_BACKWARD_HALF);
}

void Player::generateAction() {
  const bool bGoalie = m_formations->getPlayerType(-1) == PT_GOALKEEPER;
  const ActionT mode = determineActionMode(bGoalie);
  Log.log(100, "action mode %d", mode);
  performAction(mode);
}

void Player::performAction(ActionT mode) {
  const bool bGoalie = m_formations->getPlayerType(-1) == PT_GOALKEEPER;
  // The shoot-out's goal: +1 when it is the opponents' goal in our frame.
  const int iSide = WM->getSide() != WM->getSidePenalty() ? 1 : -1;
  SoccerCommand c(CMD_ILLEGAL);
  switch (mode) {
  case ACT_ILLEGAL:
    break;
  case ACT_SEARCH_BALL:
    ACT->putCommandInQueue(searchBall());
    ACT->putCommandInQueue(alignNeckWithBody());
    if (WM->getAgentViewAngle() != VA_WIDE)
      ACT->putCommandInQueue(SoccerCommand(CMD_CHANGEVIEW, VA_WIDE, VQ_HIGH));
    break;
  case ACT_KICK_BALL:
    c = determineActionWithBall(bGoalie);
    ACT->putCommandInQueue(adjustDashPowerForStamina(c, ACT_KICK_BALL));
    queueViewAndNeck(c, bGoalie, true);
    // A ball about to be reached by a close opponent is kicked away from it.
    // Otherwise a moving ball is stopped before the chosen action is carried
    // out in a later cycle, unless the choice is itself a kick: kicks are
    // aimed with the ball's motion counted, and stopping the ball would undo
    // every kick of a sequence (a shot or a pass over several kicks) after
    // its first.
    ACT->putCommandInQueue(c.m_commandType == CMD_KICK
                               ? kickBallFromCloseOpponent(OBJECT_OPPONENT_1)
                               : outplayCloseOpponent(OBJECT_OPPONENT_1));
    break;
  case ACT_CATCH_BALL:
    // A ball the own team played last may not be caught (a back pass): cleared.
    c = WM->getBallLastKicked() == WM->getSide()
            ? clearBall(CLEAR_BALL_DEFENSIVE, SIDE_ILLEGAL, nullptr)
            : catchBall();
    ACT->putCommandInQueue(c);
    ACT->putCommandInQueue(turnNeckToObject(OBJECT_BALL, c));
    break;
  case ACT_KICK_PENALTY: {
    const VecPosition posTarget = choosePenaltyTarget(iSide);
    if (!SS->getPenAllowMultKicks() || WM->isBallKickable())
      c = kickTo(posTarget, SS->getBallSpeedMax());
    else
      c = intercept(false);
    ACT->putCommandInQueue(c);
    break;
  }
  case ACT_INTERCEPT:
    // The chaser of a ball at an opponent's feet, and the blocker of his
    // way, press him; any other ball is intercepted.
    c = !WM->getPlayModeState().isPenalty() &&
                (WM->isBallKickableByOpponents() ||
                 getGoalSideBlocker() == WM->getAgentObjectType())
            ? pressBallCarrier()
            : intercept(false);
    ACT->putCommandInQueue(adjustDashPowerForStamina(c, ACT_INTERCEPT));
    if (WM->getPlayModeState().isPenalty())
      queueViewForPenalty(c, bGoalie);
    else
      queueViewAndNeck(c, bGoalie);
    break;
  case ACT_INTERCEPT_GOALIE:
    c = WM->getPlayModeState().isPenalty() ? intercept(true) : goalieGoesForBall();
    ACT->putCommandInQueue(c);
    ACT->putCommandInQueue(turnNeckToObject(OBJECT_BALL, c));
    queueViewForPenalty(c, bGoalie);
    break;
  case ACT_TELEPORT_TO_STRATEGIC_POSITION:
    ACT->putCommandInQueue(teleportToPos(WM->getStrategicPosition(-1)));
    break;
  case ACT_TURN_BODY_TO_BALL:
    c = turnBodyToObject(OBJECT_BALL);
    ACT->putCommandInQueue(c);
    queueViewAndNeck(c, bGoalie);
    break;
  case ACT_MOVE_TO_STRATEGIC_POSITION:
    c = moveToPos(bGoalie ? WM->getStrategicPosition(-1) : getPlayPosition(),
                  PS->getPlayerWhenToTurnAngle(), 0.0, false);
    ACT->putCommandInQueue(adjustDashPowerForStamina(c, ACT_MOVE_TO_STRATEGIC_POSITION));
    if (WM->getPlayModeState().isPenalty())
      queueViewForPenalty(c, bGoalie);
    else
      queueViewAndNeck(c, bGoalie);
    break;
  case ACT_MOVE_TO_STRATEGIC_POSITION_SLOW:
    c = moveToPos(WM->getStrategicPosition(-1), PS->getPlayerWhenToTurnAngle(), 0.0, false);
    if (c.m_commandType == CMD_DASH) c.m_dPower *= PS->getDeadBallMoveShare();
    ACT->putCommandInQueue(c);
    ACT->putCommandInQueue(selectViewMode(c, false, bGoalie));
    if (WM->getPlayModeState().isPenalty()) {
      if (WM->getAgentViewAngle() != VA_NARROW)
        ACT->putCommandInQueue(SoccerCommand(CMD_CHANGEVIEW, VA_NARROW, VQ_HIGH));
    } else
      queueViewAndNeck(c, bGoalie);
    break;
  case ACT_TURN_BODY_TO_CENTER:
    c = turnBodyToPoint(VecPosition(0, 0), 0);
    ACT->putCommandInQueue(c);
    queueViewAndNeck(c, bGoalie);
    break;
  case ACT_TACKLE:
    c = chooseTackle();
    ACT->putCommandInQueue(c);
    ACT->putCommandInQueue(turnNeckToObject(OBJECT_BALL, c));
    break;
  case ACT_DEFEND_GOAL: {
    c = guardGoal();
    ACT->putCommandInQueue(c);
    ACT->putCommandInQueue(turnNeckToObject(OBJECT_BALL, c));
    // The narrow view sees twice as often: a shot from near is seen sooner.
    const bool bNarrow = WM->getBallPos().getDistanceTo(WM->getAgentGlobalPosition()) <
                         PS->getGoalieNarrowViewDist();
    ACT->putCommandInQueue(selectViewMode(c, bNarrow, bGoalie));
    break;
  }
  default:
    std::cerr << "(Player::generateAction) The requested action mode is not implemented"
              << std::endl;
    break;
  }
}
