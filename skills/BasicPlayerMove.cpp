// Running to a point, being placed before the kick-off, and rationing the
// stamina a dash spends.
#include "skills/BasicPlayer.h"

#include "config/ServerSettings.h"
#include "world/WorldModel.h"

#include <algorithm>
#include <cmath>

namespace {

// Below these shares of the maximal stamina left above the recovery
// threshold, an ordinary run stops altogether or slows to a quarter while
// the ball is far.
constexpr double STAMINA_STOP_SHARE = 0.1;
constexpr double STAMINA_SLOW_SHARE = 0.25;
constexpr double BALL_FAR_DIST = 30.0;
constexpr double SLOW_DIVISOR = 4.0;

// A backward dash costs double, so the rationed power is halved.
constexpr double BACKWARD_COST_SHARE = 0.5;

} // namespace

SoccerCommand BasicPlayer::dashToPoint(VecPosition pos, double dDashDir) const {
  if (dDashDir == 0.0 || !SS->isBackDashByDirection()) {
    const double dPower = WM->getMotionModel().getPowerForDash(
        pos - WM->getAgentGlobalPosition(), WM->getAgentGlobalBodyAngle(),
        WM->getAgentGlobalVelocity(), WM->getAgentEffort());
    return SoccerCommand(CMD_DASH, dPower);
  }
  // Sideways the push is weaker: the power is worked out along the dash's
  // direction with the effort scaled by its rate.
  const double dWhole = std::round(VecPosition::normalizeAngle(dDashDir));
  const double dPower = WM->getMotionModel().getPowerForDash(
      pos - WM->getAgentGlobalPosition(),
      VecPosition::normalizeAngle(WM->getAgentGlobalBodyAngle() + dWhole),
      WM->getAgentGlobalVelocity(), WM->getAgentEffort() * SS->getDashDirRate(dWhole));
  return SoccerCommand(CMD_DASH, std::max(0.0, dPower), dWhole);
}

SoccerCommand BasicPlayer::moveToPos(VecPosition posTo, double angWhenToTurn, double dDistBack,
                                     bool bMoveBack) const {
  // Step 1: the direction of the point from where the agent will be, and the
  // same seen over its back.
  const VecPosition posNext = WM->predictAgentPos(1, 0);
  const double ang =
      VecPosition::normalizeAngle((posTo - posNext).getDirection() - WM->getAgentGlobalBodyAngle());
  const double angBack = VecPosition::normalizeAngle(ang + 180.0);
  const double dDist = WM->getAgentGlobalPosition().getDistanceTo(posTo);

  // Step 2: running backwards all the way.
  if (bMoveBack) {
    if (std::fabs(angBack) < angWhenToTurn) return dashToPoint(posTo);
    return turnBackToPoint(posTo, 1);
  }

  // Step 3: forwards; a short way back is run backwards rather than turned to.
  if (std::fabs(ang) < angWhenToTurn) return dashToPoint(posTo);
  if (std::fabs(angBack) < angWhenToTurn && dDist < dDistBack) return dashToPoint(posTo);

  // Step 4: a turn costs a cycle standing; a dash sideways at rate r covers
  // the way in dDist / r cycles against dDist + 1 after the turn, so it is
  // the quicker for a way shorter than r / (1 - r) (4 m at 30 degrees).
  if (PS->getDashSideways() && SS->isBackDashByDirection()) {
    const double dRate = SS->getDashDirRate(std::round(ang));
    if (dRate < 1.0 && dRate > 0.0 && dDist < dRate / (1.0 - dRate))
      return dashToPoint(posTo, ang);
  }
  return turnBodyToPoint(posTo, 1);
}

SoccerCommand BasicPlayer::teleportToPos(VecPosition pos) const {
  return SoccerCommand(CMD_MOVE, pos.getX(), pos.getY());
}

SoccerCommand BasicPlayer::adjustDashPowerForStamina(SoccerCommand com, ActionT act) const {
  // Step 1: only dashes are rationed.
  if (com.m_commandType != CMD_DASH) return com;
  const double dPower = com.m_dPower;
  const double dInc = SS->getStaminaIncMax();
  const double dStaminaMax = SS->getStaminaMax();

  // Step 2: what the dash takes net of one cycle's recovery, and what can be
  // spent before the recovery starts to decay.
  const double dBackCost = SS->isBackDashByDirection() ? 1.0 : 2.0;
  const double dCost = dPower > 0.0 ? dPower - dInc : -dBackCost * dPower - dInc;
  const double dSpare = WM->getAgentStamina().getStamina() - SS->getRecoverDecThr() * dStaminaMax;

  // Step 3: an interception spends down to the threshold; other runs stop or
  // slow down well before it.
  double dNew = dPower;
  if (act == ACT_INTERCEPT || act == ACT_RESERVED_7) {
    if (dSpare < dCost) {
      dNew = dInc + dSpare;
      if (dPower < 0.0) dNew *= SS->isBackDashByDirection() ? -1.0 : -BACKWARD_COST_SHARE;
    }
  } else if (dSpare < STAMINA_STOP_SHARE * dStaminaMax) {
    dNew = 0.0;
  } else if (dSpare < STAMINA_SLOW_SHARE * dStaminaMax &&
             WM->getBallPos().getDistanceTo(WM->getAgentGlobalPosition()) > BALL_FAR_DIST) {
    dNew = dPower / SLOW_DIVISOR;
  }

  // Step 4: below the threshold the formula turns negative; a rationed dash
  // keeps its direction and never grows.
  if (dPower >= 0.0)
    dNew = std::fmin(std::fmax(dNew, 0.0), dPower);
  else
    dNew = std::fmax(std::fmin(dNew, 0.0), dPower);
  com.m_dPower = dNew;
  return com;
}
