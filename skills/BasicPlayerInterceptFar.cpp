// Getting to the ball from afar: the first point of the ball's way that the
// agent reaches in time, and the run there.
#include "skills/BasicPlayer.h"

#include "base/Logger.h"
#include "config/PlayerSettings.h"
#include "config/ServerSettings.h"
#include "geometry/Geometry.h"
#include "world/Stamina.h"
#include "world/WorldModel.h"

#include <cmath>

namespace {

constexpr int LOG_INTERCEPT = 502;

// The goalkeeper only goes for a ball that is still in its penalty area
// after this many cycles of rolling.
constexpr int GOALIE_BALL_LOOKAHEAD = 45;
// At most this many turns are simulated before the dashes.
constexpr int MAX_TURNS = 5;
// intercept: a point behind the agent nearer than this is run to backwards.
constexpr double INTERCEPT_BACK_DIST = 3.0;

} // namespace

SoccerCommand BasicPlayer::intercept(bool bGoalie) const {
  // Step 1 and 2: the ball within a few cycles.
  const SoccerCommand socClose = bGoalie ? interceptCloseGoalie() : interceptClose();
  if (socClose.m_commandType != CMD_ILLEGAL) {
    Log.log(LOG_INTERCEPT, "intercept in two cycles");
    return socClose;
  }

  // Step 3: run to the far point, also when it is not reached in time (the
  // ball's place after the longest search). No point at all (the
  // goalkeeper's ball leaves its area) is no run.
  int iCycles = -1;
  const VecPosition posIntercept = getInterceptionPointBall(&iCycles, bGoalie);
  Log.log(LOG_INTERCEPT, "intercept ball in %d cycles", iCycles);
  if (!isKnownPoint(posIntercept)) return SoccerCommand(CMD_ILLEGAL);
  return moveToPos(posIntercept, PS->getPlayerWhenToTurnAngle(), INTERCEPT_BACK_DIST, false);
}

VecPosition BasicPlayer::getInterceptionPointBall(int* iCycles, bool bGoalie) const {
  int iDummy = 0;
  int& iResult = iCycles != nullptr ? *iCycles : iDummy;

  // Step 1: the goalkeeper leaves a ball that rolls out of its area to the
  // others.
  if (bGoalie && !WM->isInOwnPenaltyArea(
                     WM->predictPosAfterNrCycles(OBJECT_BALL, GOALIE_BALL_LOOKAHEAD, 100))) {
    iResult = -1;
    return VecPosition(UnknownDoubleValue, UnknownDoubleValue);
  }

  // Step 2 and 3: the reach, and where the agent would come to rest.
  const double dMaxDist = bGoalie ? SS->getCatchableAreaL() : SS->getMaximalKickDist();
  const VecPosition posAgent = WM->getAgentGlobalPosition();
  const VecPosition velAgent = WM->getAgentGlobalVelocity();
  const double angBodyNow = WM->getAgentGlobalBodyAngle();
  const double angNeckNow = WM->getAgentGlobalNeckAngle();
  const Stamina staNow = WM->getAgentStamina();
  const VecPosition posStop =
      posAgent +
      VecPosition(Geometry::getSumInfGeomSeries(velAgent.getMagnitude(), SS->getPlayerDecay()),
                  velAgent.getDirection(), POLAR);
  const double dTurnThr = PS->getPlayerWhenToTurnAngle();

  // Step 4: each cycle, from the same start: turn towards the ball's point
  // of that cycle, then dash at full power for the cycles that are left. A
  // search that tries no cycle at all (a negative setting) has no point.
  VecPosition posBall(UnknownDoubleValue, UnknownDoubleValue);
  const int iMax = PS->getPlayerWhenToIntercept();
  for (int i = 0; i <= iMax; ++i) {
    posBall = WM->predictPosAfterNrCycles(OBJECT_BALL, i + 1, 100);
    VecPosition pos = posAgent;
    VecPosition vel = velAgent;
    double angBody = angBodyNow;
    double angNeck = angNeckNow;
    Stamina sta = staNow;

    int iTurns = 0;
    double angRel = VecPosition::normalizeAngle((posBall - posStop).getDirection() - angBody);
    while (std::fabs(angRel) > dTurnThr && iTurns < MAX_TURNS) {
      WM->getMotionModel().predictStateAfterTurn(
          WM->getMotionModel().getAngleForTurn(angRel, vel.getMagnitude()), &pos, &vel, &angBody,
          &angNeck, &sta);
      ++iTurns;
      angRel = VecPosition::normalizeAngle((posBall - posStop).getDirection() - angBody);
    }
    if (iTurns >= 2) Log.log(LOG_INTERCEPT, "nr of turns needed: %d", iTurns);

    for (int iCommands = iTurns; iCommands < i; ++iCommands)
      WM->getMotionModel().predictStateAfterDash(SS->getMaxPower(), &pos, &vel, &sta, angBody);

    // Within reach, or run past the ball's point.
    if (pos.getDistanceTo(posBall) < dMaxDist ||
        pos.getDistanceTo(posStop) > posBall.getDistanceTo(posStop) + dMaxDist) {
      iResult = i;
      return posBall;
    }
  }

  // Step 5: not in time.
  iResult = -1;
  return posBall;
}
