// Where the agent should stand: its place in the formation for the ball and
// the play mode, the fixed places of a penalty shoot-out, and where a ray
// leaves the field.
#include "world/WorldModel.h"

#include "world/FieldConstants.h"

#include <algorithm>
#include <cmath>

namespace {

// Penalty shoot-out: the waiting places on a fan at the centre circle.
constexpr double PENALTY_WAIT_RADIUS = 7.0;
constexpr double PENALTY_WAIT_STEP = 20.0;
constexpr double PENALTY_WAIT_OFFSET = 50.0;
// The kicker waits this far before the spot and steps onto it when closer
// than the tolerance.
constexpr double PENALTY_RUN_UP = 2.0;
constexpr double PENALTY_SPOT_TOLERANCE = 0.6;
// Our goalkeeper waits beside the goal, outside the field, while we kick;
// theirs is three metres in front of the goal.
constexpr double PENALTY_KEEPER_ASIDE_X = 54.5;
constexpr double PENALTY_KEEPER_ASIDE_Y = 22.16;
constexpr double PENALTY_KEEPER_GOAL_X = 49.5;

// The play-mode bounds of the strategic x.
constexpr double STRATEGIC_OFFSIDE_MARGIN = 3.0;
constexpr double STRATEGIC_OFFSIDE_BALL_MARGIN = 1.0;
constexpr double STRATEGIC_GOAL_KICK_THEM_X = 35.0;
constexpr double STRATEGIC_BEFORE_KICK_OFF_X = -2.0;
// The ball as the formation sees it: pushed back while the own goalkeeper
// kicks out, held in front of their penalty area while they kick from it.
constexpr double STRATEGIC_BALL_OWN_GOAL_KICK_X = -31.25;
constexpr double STRATEGIC_BALL_THEIR_GOAL_KICK_X = 26.0;
constexpr int STRATEGIC_CATCH_EXTRA_CYCLES = 5;
// Radius within which the nearest player of a team controls the ball.
constexpr double STRATEGIC_CONTROL_RADIUS = 10.0;

// The place of a slot while a penalty shoot-out runs. s is -1 when the
// penalties are taken at the own goal, +1 at theirs.
VecPosition penaltyPosition(const WorldModel& wm, int iSlot) {
  const double s = wm.getSide() == wm.getSidePenalty() ? -1.0 : 1.0;
  const int iNumber = iSlot == -1 ? wm.getPlayerNumber() : iSlot + 1;
  const bool bGoalie = wm.getFormations()->getPlayerType(iSlot) == PT_GOALKEEPER;
  const bool bKicker = wm.getPlayerForPenalty() == iNumber;
  const PlayModeState& modes = wm.getPlayModeState();

  if (modes.isPenaltyUs() && bKicker) {
    const VecPosition posSpot = wm.getPenaltyPoint(wm.getSidePenalty());
    const VecPosition posRunUp = posSpot - VecPosition(PENALTY_RUN_UP * s, 0.0);
    const VecPosition posAgent = wm.getAgentGlobalPosition();
    if (std::fabs(posAgent.getX()) > std::fabs(posRunUp.getX()) ||
        posAgent.getDistanceTo(posRunUp) < PENALTY_SPOT_TOLERANCE)
      return posSpot;
    return posRunUp;
  }
  if (modes.isPenaltyUs() && bGoalie)
    return VecPosition(s * PENALTY_KEEPER_ASIDE_X, PENALTY_KEEPER_ASIDE_Y);
  if (modes.isPenaltyThem() && bGoalie) return VecPosition(s * PENALTY_KEEPER_GOAL_X, 0.0);
  return VecPosition(
      PENALTY_WAIT_RADIUS,
      VecPosition::normalizeAngle(s * (PENALTY_WAIT_STEP * iNumber + PENALTY_WAIT_OFFSET)), POLAR);
}

// How far forward the formation may go: behind the offside line and within
// the bounds of the play mode.
double strategicMaxX(const WorldModel& wm) {
  const PlayModeState& modes = wm.getPlayModeState();
  double dMaxX = wm.getOffsideX() - STRATEGIC_OFFSIDE_MARGIN;
  if (modes.isOffsideUs())
    dMaxX = std::min(dMaxX, wm.getBallPos().getX() - STRATEGIC_OFFSIDE_BALL_MARGIN);
  if (modes.isGoalKickThem()) dMaxX = std::min(dMaxX, STRATEGIC_GOAL_KICK_THEM_X);
  if (modes.isBeforeKickOff()) dMaxX = std::min(dMaxX, STRATEGIC_BEFORE_KICK_OFF_X);
  return dMaxX;
}

VecPosition strategicBallPos(const WorldModel& wm) {
  const PlayModeState& modes = wm.getPlayModeState();
  VecPosition posBall = wm.getBallPos();
  const int iCatchWait = wm.getPlayerSettings()->getCyclesCatchWait();
  if (modes.isGoalKickUs() ||
      wm.getTimeSinceLastCatch() < iCatchWait + STRATEGIC_CATCH_EXTRA_CYCLES)
    posBall.setX(STRATEGIC_BALL_OWN_GOAL_KICK_X);
  else if (wm.getConfidence(OBJECT_BALL) < wm.getPlayerSettings()->getBallConfThr())
    posBall.setVecPosition(0.0, 0.0);
  else if (modes.isGoalKickThem() ||
           (modes.isFreeKickThem() && posBall.getX() > FieldConstants::PENALTY_X))
    posBall.setX(STRATEGIC_BALL_THEIR_GOAL_KICK_X);
  else if (modes.isDeadBallThem() && !modes.isKickOffThem() && posBall.getX() < 0.0)
    // Their restart in our half: the team stands as for a ball nearer our
    // goal, against runs in behind while the kick is set up.
    posBall.setX(std::max(posBall.getX() - wm.getPlayerSettings()->getTheirRestartDrop(),
                          -FieldConstants::HALF_LENGTH));
  return posBall;
}

// Who holds the ball, judged only when the nearest opponent is seen very
// well; its position is then the one to keep away from or to mark.
TBallHolder strategicHolder(const WorldModel& wm, VecPosition* posOpp) {
  const ObjectT objOpp =
      wm.getClosestInSetTo(OBJECT_SET_OPPONENTS, wm.getAgentObjectType(), nullptr,
                           wm.getPlayerSettings()->getPlayerHighConfThr());
  if (!wm.isConfidenceVeryGood(objOpp)) {
    posOpp->setVecPosition(0.0, 0.0);
    return BH_NONE;
  }
  *posOpp = wm.getGlobalPosition(objOpp);
  if (wm.isBallControlledByOpponents(STRATEGIC_CONTROL_RADIUS)) return BH_OPPONENTS;
  if (wm.isBallControlledByTeammates(STRATEGIC_CONTROL_RADIUS)) return BH_TEAMMATES;
  return BH_NONE;
}

} // namespace

VecPosition WorldModel::getFormationPlace(int iPlayer) const {
  if (m_playModeState.isPenalty()) return penaltyPosition(*this, iPlayer);
  return m_formations->getStrategicPosition(iPlayer, strategicBallPos(*this),
                                            getAgentGlobalPosition(), VecPosition(0.0, 0.0),
                                            strategicMaxX(*this), BH_NONE);
}

VecPosition WorldModel::getStrategicPosition(int iPlayer) const {
  if (m_playModeState.isPenalty()) return penaltyPosition(*this, iPlayer);
  VecPosition posOpp;
  const TBallHolder holder = strategicHolder(*this, &posOpp);
  return m_formations->getStrategicPosition(iPlayer, strategicBallPos(*this),
                                            getAgentGlobalPosition(), posOpp, strategicMaxX(*this),
                                            holder);
}

// The field is shrunk by the margin; with the penalty option the ray stops
// at the front of their penalty area when it enters it well inside.
VecPosition WorldModel::getOuterPositionInField(VecPosition pos, double ang, double dDist,
                                                bool bWithPenalty) const {
  const double dMaxX = FieldConstants::HALF_LENGTH - dDist;
  const double dMaxY = FieldConstants::HALF_WIDTH - dDist;
  const Line lineRay = Line::makeLineFromPositionAndAngle(pos, ang);
  // A ray along the y axis never meets a goal line; it ends at a side line.
  const bool bAlongY = lineRay.getBCoefficient() == 1.0 && lineRay.getACoefficient() == 0.0;
  VecPosition posResult = bAlongY ? VecPosition(pos.getX(), 2.0 * FieldConstants::HALF_WIDTH)
                                  : lineRay.getIntersection(Line(0.0, 1.0, -dMaxX));

  if (bWithPenalty && !bAlongY) {
    const VecPosition posPenalty =
        lineRay.getIntersection(Line(0.0, 1.0, -(FieldConstants::PENALTY_X - dDist)));
    const double dYPenalty = std::fabs(posPenalty.getY());
    if (dYPenalty < FieldConstants::PENALTY_HALF_WIDTH &&
        (dYPenalty < FieldConstants::PENALTY_INNER_HALF_WIDTH ||
         std::fabs(posResult.getY()) < FieldConstants::PENALTY_HALF_WIDTH))
      posResult = posPenalty;
  }

  if (std::fabs(posResult.getY()) > dMaxY) {
    const double dSideY = ang < 0 ? -dMaxY : dMaxY;
    posResult = lineRay.getIntersection(Line(1.0, 0.0, -dSideY));
  }
  return posResult;
}
