// The penalty shoot-out as one behaviour: who kicks, where everybody waits,
// the kicker's run-up and shot, and the goalkeeper's guard on its line.
#include "decision/Player.h"

#include "config/Formations.h"
#include "config/ServerSettings.h"
#include "geometry/VecPosition.h"
#include "world/WorldModel.h"

#include <cmath>

namespace {

// The kicker waits this far behind the mark and turns to it once this close.
constexpr double RUN_UP_DIST = 2.0;
constexpr double RUN_UP_TOLERANCE = 0.6;
constexpr double FACE_MARK_ANGLE = 20.0;
// The corner the kicker aims at, and the goalkeeper's margin inside its limit.
constexpr double TARGET_Y = 6.5;
constexpr double GOALIE_LIMIT_MARGIN = 0.5;
constexpr double GOALIE_PLACE_TOLERANCE = 0.5;
// Where the own goalkeeper waits while its team kicks: outside the field.
constexpr double GOALIE_ASIDE_X = 54.5;
constexpr double GOALIE_ASIDE_Y = 25.0;
// The others wait on a circle about the centre spot.
constexpr double WAIT_RADIUS = 7.0;
constexpr double WAIT_STEP = 20.0;
constexpr double WAIT_OFFSET = 50.0;
constexpr double PLACE_TOLERANCE = 0.8;
constexpr int BALL_LOST_CYCLES = 6;

bool isPenaltySetup(PlayModeT pm) {
  return pm == PM_PENALTY_SETUP_LEFT || pm == PM_PENALTY_SETUP_RIGHT;
}
bool isPenaltyReadyOrTaken(PlayModeT pm) {
  return pm == PM_PENALTY_READY_LEFT || pm == PM_PENALTY_READY_RIGHT ||
         pm == PM_PENALTY_TAKEN_LEFT || pm == PM_PENALTY_TAKEN_RIGHT;
}
bool isPenaltyTaken(PlayModeT pm) {
  return pm == PM_PENALTY_TAKEN_LEFT || pm == PM_PENALTY_TAKEN_RIGHT;
}

} // namespace

SoccerCommand Player::catchOrInterceptPenalty(bool bTheirGoal) {
  if (!bTheirGoal) return WM->isBallCatchable() ? catchBall() : intercept(true);
  // The shoot-out is at the goal the opponents defend in the match: its area
  // is where the ball may be caught, and the goalkeeper's own interception,
  // which keeps to the own area, would never leave the line.
  const bool bCatchable = WM->getTimeSinceLastCatch() > SS->getCatchBanCycle() &&
                          WM->getRelativeDistance(OBJECT_BALL) < SS->getCatchableAreaL() &&
                          WM->isInTheirPenaltyArea(WM->getBallPos());
  return bCatchable ? catchBall() : intercept(false);
}

int Player::getPenaltyKicker(int iPenaltyNr) {
  return 11 - (iPenaltyNr % 11);
}

void Player::performPenalty() {
  const PlayModeT pm = WM->getPlayMode();
  const SideT side = WM->getSide();
  // -1 when the shoot-out is at the own goal, +1 at theirs.
  const double iSide = side == WM->getSidePenalty() ? -1.0 : 1.0;
  const VecPosition posSpot = WM->getPenaltyPoint(WM->getSidePenalty());
  const VecPosition posAgent = WM->getAgentGlobalPosition();
  VecPosition posDest(0.0, 0.0);
  SoccerCommand com;

  // Step 1: count the own team's kicks, once per new setup. A turn that
  // ended without a kick (the ready wait ran out: ready went straight to a
  // miss) is not counted. Nobody may kick a second time before every
  // teammate has kicked once, so the player who missed his turn must kick
  // next, or every later kicker of the round would commit a foul.
  const bool bLeft = side == SIDE_LEFT;
  const PlayModeT pmSetup = bLeft ? PM_PENALTY_SETUP_LEFT : PM_PENALTY_SETUP_RIGHT;
  const PlayModeT pmReady = bLeft ? PM_PENALTY_READY_LEFT : PM_PENALTY_READY_RIGHT;
  const PlayModeT pmMiss = bLeft ? PM_PENALTY_MISS_LEFT : PM_PENALTY_MISS_RIGHT;
  if (side != SIDE_ILLEGAL && m_pmPenaltyPrev == pmReady && pm == pmMiss)
    m_bPenaltyTurnUnused = true;
  if (side != SIDE_ILLEGAL && m_pmPenaltyPrev != pmSetup && pm == pmSetup) {
    if (m_bPenaltyTurnUnused)
      m_bPenaltyTurnUnused = false;
    else
      ++m_iPenaltyNr;
  }

  // Step 2: the kicker of this kick runs up behind the mark, then shoots.
  // How dashes are rationed: the kicker's turn is worth all his stamina, the
  // goalkeeper against their kick spends as for an interception, everybody
  // else only walks to a waiting place.
  ActionT actRation = ACT_ILLEGAL;
  if (WM->getPlayModeState().isPenaltyUs() &&
      WM->getPlayerNumber() == getPenaltyKicker(m_iPenaltyNr)) {
    if (isPenaltySetup(pm)) {
      posDest = posSpot - VecPosition(RUN_UP_DIST * iSide, 0.0);
      if (std::fabs(posAgent.getX()) > std::fabs(posDest.getX())) posDest = posSpot;
      if (posDest.getDistanceTo(posAgent) < RUN_UP_TOLERANCE) {
        posDest = posSpot;
        const double angTurn = VecPosition::normalizeAngle((posSpot - posAgent).getDirection() -
                                                           WM->getAgentGlobalBodyAngle());
        if (std::fabs(angTurn) > FACE_MARK_ANGLE) com = turnBodyToPoint(posSpot, 1);
      }
    } else if (isPenaltyReadyOrTaken(pm)) {
      const double dY = WM->drawUniform() < 0.5 ? TARGET_Y : -TARGET_Y;
      const VecPosition posTarget(iSide * 52.5, dY);
      if (!SS->getPenAllowMultKicks() || WM->isBallKickable())
        com = kickTo(posTarget, SS->getBallSpeedMax());
      else
        com = intercept(false);
    } else
      posDest = posSpot;
  }
  // Step 3: the goalkeeper guards its line against their kick, and waits
  // beside the field during its own team's.
  else if (m_formations->getPlayerType() == PT_GOALKEEPER) {
    if (WM->getPlayModeState().isPenaltyThem()) {
      if (WM->getAgentViewAngle() != VA_NARROW)
        ACT->putCommandInQueue(SoccerCommand(CMD_CHANGEVIEW, VA_NARROW, VQ_HIGH));
      actRation = ACT_INTERCEPT;
      if (isPenaltyTaken(pm))
        com = catchOrInterceptPenalty(iSide > 0);
      else {
        const VecPosition posGoal((52.5 - SS->getPenMaxGoalieDistX() + GOALIE_LIMIT_MARGIN) * iSide,
                                  0.0);
        if (posAgent.getDistanceTo(posGoal) > GOALIE_PLACE_TOLERANCE)
          com = moveToPos(posGoal, 20.0, 0.0, false);
        else
          com = turnBodyToPoint(posAgent + VecPosition(0.0, 1.0), 1);
      }
    } else {
      if (WM->getAgentViewAngle() != VA_WIDE)
        ACT->putCommandInQueue(SoccerCommand(CMD_CHANGEVIEW, VA_WIDE, VQ_HIGH));
      posDest = VecPosition(GOALIE_ASIDE_X * iSide, GOALIE_ASIDE_Y);
      actRation = ACT_MOVE_TO_STRATEGIC_POSITION;
    }
  }
  // Step 4: everybody else waits on the circle about the centre spot.
  else {
    actRation = ACT_MOVE_TO_STRATEGIC_POSITION;
    posDest = VecPosition(
        WAIT_RADIUS,
        VecPosition::normalizeAngle(iSide * (WAIT_STEP * WM->getPlayerNumber() + WAIT_OFFSET)),
        POLAR);
  }

  // Step 5: at the place, face the mark; otherwise go there.
  if (com.isIllegal() && posDest.getDistanceTo(posAgent) < PLACE_TOLERANCE)
    com = turnBodyToPoint(posSpot, 1);
  if (com.isIllegal()) com = moveToPos(posDest, 10.0, 0.0, false);
  // A shoot-out lasts for dozens of kicks: the goalkeeper, who runs at every
  // kick, would be out of stamina after a couple of rounds and too slow to
  // reach the mark on his own turn.
  if (actRation != ACT_ILLEGAL) com = adjustDashPowerForStamina(com, actRation);
  ACT->putCommandInQueue(com);

  // Step 6: the neck follows the ball, or looks at the mark when the ball has
  // not been seen for a while.
  if (WM->getCurrentTime() - WM->getTimeLastSeen(OBJECT_BALL) > BALL_LOST_CYCLES)
    ACT->putCommandInQueue(turnNeckToPoint(posSpot, com));
  else
    ACT->putCommandInQueue(turnNeckToObject(OBJECT_BALL, com));

  m_pmPenaltyPrev = pm;
}
