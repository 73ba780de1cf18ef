// Getting to a ball that is at most a few cycles away: a handful of
// command sequences are simulated on a copy of the agent's state, and the
// first command of the first one that brings the ball within reach wins.
#include "skills/BasicPlayer.h"

#include "config/PlayerSettings.h"
#include "config/ServerSettings.h"
#include "geometry/Circle.h"
#include "geometry/Line.h"
#include "world/Stamina.h"
#include "world/WorldModel.h"

#include <cmath>

namespace {

// The point on the body line to meet the ball at: this part of the
// kickable margin from the body's edge.
constexpr double CLOSE_MARGIN_DIVISOR = 6.0;

// The agent's state in a simulation of a few commands.
struct AgentState {
  VecPosition pos;
  VecPosition vel;
  double angBody = 0.0;
  double angNeck = 0.0;
  Stamina sta;
};

// The angle between the direction from `posFrom` to `posTo` and `angBody`.
double angleOff(VecPosition posFrom, VecPosition posTo, double angBody) {
  return std::fabs(VecPosition::normalizeAngle((posTo - posFrom).getDirection() - angBody));
}

// The agent's state after `com` this cycle, then one more dash, of the power
// that takes it as far towards `posTo` as one dash can.
AgentState afterCommandAndDashTo(const WorldModel& wm, SoccerCommand com, VecPosition posTo) {
  AgentState s;
  wm.predictAgentStateAfterCommand(com, &s.pos, &s.vel, &s.angBody, &s.angNeck, &s.sta);
  const double dPower =
      wm.getMotionModel().getPowerForDash(posTo - s.pos, s.angBody, s.vel, s.sta.getEffort());
  wm.getMotionModel().predictStateAfterDash(dPower, &s.pos, &s.vel, &s.sta, s.angBody);
  return s;
}

} // namespace

SoccerCommand BasicPlayer::interceptClose() const {
  const double dKickable = SS->getMaximalKickDist();

  // Step 1: a ball further than three cycles of running and rolling can
  // bridge is not tried at all.
  const double dReach = 2.0 * SS->getPlayerSpeedMax() +
                        (1.0 + SS->getBallDecay()) * SS->getBallSpeedMax() + dKickable;
  if (WM->getRelativeDistance(OBJECT_BALL) > dReach) return SoccerCommand(CMD_ILLEGAL);

  // Step 2: the ball next cycle and where the agent drifts to.
  const VecPosition posAgent = WM->getAgentGlobalPosition();
  const VecPosition vel = WM->getAgentGlobalVelocity();
  const double angBody = WM->getAgentGlobalBodyAngle();
  const double dEffort = WM->getAgentEffort();
  const VecPosition posBall1 = WM->predictPosAfterNrCycles(OBJECT_BALL, 1, 100);
  VecPosition posPred = WM->predictAgentPos(1, 0);

  // Step 3: one dash along the body line to where it crosses the circle
  // close around the ball, the crossing that still has the ball ahead.
  const Line line = Line::makeLineFromPositionAndAngle(posPred, angBody);
  const Circle circle(posBall1, SS->getPlayerSize() + SS->getBallSize() +
                                    SS->getKickableMargin() / CLOSE_MARGIN_DIVISOR);
  VecPosition p1;
  VecPosition p2;
  const int iPoints = line.getCircleIntersectionPoints(circle, p1, p2);
  if (iPoints > 0) {
    const VecPosition posMeet = iPoints == 2 && angleOff(p2, posBall1, angBody) < 90.0 ? p2 : p1;
    const double dPower =
        WM->getMotionModel().getPowerForDash(posMeet - posAgent, angBody, vel, dEffort);
    posPred = WM->predictAgentPos(1, static_cast<int>(dPower));
    if (posPred.getDistanceTo(posBall1) < dKickable) return SoccerCommand(CMD_DASH, dPower);
  }

  // Step 4: one dash straight at the ball.
  const SoccerCommand socDash = dashToPoint(posBall1);
  AgentState s;
  WM->predictAgentStateAfterCommand(socDash, &s.pos, &s.vel, &s.angBody, &s.angNeck, &s.sta);
  if (s.pos.getDistanceTo(posBall1) < dKickable) return socDash;

  // Step 5: two cycles, turning first when the ball is off the body line.
  const VecPosition posBall2 = WM->predictPosAfterNrCycles(OBJECT_BALL, 2, 100);
  posPred = WM->predictAgentPos(2, 0);
  if (angleOff(posPred, posBall2, angBody) > PS->getPlayerWhenToTurnAngle()) {
    const SoccerCommand socTurn = turnBodyToPoint(posBall2, 2);
    s = afterCommandAndDashTo(*WM, socTurn, posBall2);
    if (s.pos.getDistanceTo(posBall2) < dKickable) return socTurn;
  }

  // Step 6: a full dash now and the right one after it.
  const SoccerCommand socMax(CMD_DASH, SS->getMaxPower());
  s = afterCommandAndDashTo(*WM, socMax, posBall2);
  if (s.pos.getDistanceTo(posBall2) < dKickable) return socMax;

  // Step 7: three cycles, two full dashes and the right one.
  const VecPosition posBall3 = WM->predictPosAfterNrCycles(OBJECT_BALL, 3, 100);
  WM->predictAgentStateAfterCommand(socMax, &s.pos, &s.vel, &s.angBody, &s.angNeck, &s.sta);
  WM->predictStateAfterCommand(socMax, &s.pos, &s.vel, &s.angBody, &s.angNeck, &s.sta);
  const double dPower =
      WM->getMotionModel().getPowerForDash(posBall3 - s.pos, s.angBody, s.vel, s.sta.getEffort());
  WM->getMotionModel().predictStateAfterDash(dPower, &s.pos, &s.vel, &s.sta, s.angBody);
  if (s.pos.getDistanceTo(posBall3) < dKickable) return socMax;

  // Step 8.
  return SoccerCommand(CMD_ILLEGAL);
}

SoccerCommand BasicPlayer::interceptCloseGoalie() const {
  const double dCatch = SS->getCatchableAreaL();
  const double dDistBall = WM->getRelativeDistance(OBJECT_BALL);

  // Step 1: the ball next cycle, where the agent drifts to, the body line.
  const VecPosition posAgent = WM->getAgentGlobalPosition();
  const VecPosition vel = WM->getAgentGlobalVelocity();
  const double angBody = WM->getAgentGlobalBodyAngle();
  const VecPosition posBall1 = WM->predictPosAfterNrCycles(OBJECT_BALL, 1, 100);
  VecPosition posPred = WM->predictAgentPos(1, 0);
  const Line line = Line::makeLineFromPositionAndAngle(posPred, angBody);

  // Step 2: one dash along the body line to the point nearest the ball. The
  // dash power counts the drift itself, so the way is measured from where
  // the agent is now; from the drifted point the drift would count twice.
  if (dDistBall < SS->getBallSpeedMax() + SS->getPlayerSpeedMax() + dCatch) {
    const VecPosition posClosest = line.getPointOnLineClosestTo(posBall1);
    const double dPower = WM->getMotionModel().getPowerForDash(posClosest - posAgent, angBody, vel,
                                                               WM->getAgentEffort());
    posPred = WM->predictAgentPos(1, static_cast<int>(dPower));
    if (posPred.getDistanceTo(posBall1) < dCatch) return SoccerCommand(CMD_DASH, dPower);
  }

  // Step 3: two cycles: a dash at the ball, or a turn to it, each followed
  // by the right dash.
  if (dDistBall <
      (1.0 + SS->getBallDecay()) * SS->getBallSpeedMax() + 2.0 * SS->getPlayerSpeedMax() + dCatch) {
    const VecPosition posBall2 = WM->predictPosAfterNrCycles(OBJECT_BALL, 2, 100);
    const SoccerCommand socDash = dashToPoint(posBall2);
    AgentState s = afterCommandAndDashTo(*WM, socDash, posBall2);
    if (s.pos.getDistanceTo(posBall2) < dCatch) return socDash;

    posPred = WM->predictAgentPos(2, 0);
    if (angleOff(posPred, posBall2, angBody) > PS->getPlayerWhenToTurnAngle()) {
      const SoccerCommand socTurn = turnBodyToPoint(posBall2, 2);
      s = afterCommandAndDashTo(*WM, socTurn, posBall2);
      if (s.pos.getDistanceTo(posBall2) < dCatch) return socTurn;
    }
  }

  // Step 4.
  return SoccerCommand(CMD_ILLEGAL);
}
