// Passing: to a point, ahead of a teammate, and through the widest gap
// between the opponents, with the speed the ball should arrive with.
#include "skills/BasicPlayer.h"

#include "config/PlayerSettings.h"
#include "config/ServerSettings.h"
#include "geometry/Line.h"
#include "world/WorldModel.h"

#include <algorithm>
#include <cmath>

namespace {

// getEndSpeedForPass: the slowest a pass may arrive, and the teammate's
// cycles beyond which it always arrives that slowly.
constexpr double PASS_MIN_END_SPEED = 0.6;
constexpr int PASS_FAR_CYCLES = 10;
// A direction this close to the line's own counts as running along it.
constexpr double PARALLEL_EPSILON = 1e-9;

} // namespace

SoccerCommand BasicPlayer::directPass(VecPosition posTarget, PassT passType) const {
  switch (passType) {
  case PASS_NORMAL:
    return kickTo(posTarget, PS->getPassEndSpeed());
  case PASS_FAST:
    return kickTo(posTarget, PS->getFastPassEndSpeed());
  default:
    return SoccerCommand(CMD_ILLEGAL);
  }
}

SoccerCommand BasicPlayer::leadingPass(ObjectT objTeammate, double dDist) const {
  return kickTo(WM->getGlobalPosition(objTeammate) + VecPosition(dDist, 0.0),
                PS->getPassEndSpeed());
}

SoccerCommand BasicPlayer::throughPass(ObjectT objTeammate, VecPosition posEnd,
                                       double* angGap) const {
  const VecPosition posShoot = getThroughPassShootingPoint(objTeammate, posEnd, angGap);
  if (!isKnownPoint(posShoot)) return SoccerCommand(CMD_ILLEGAL);
  return kickTo(posShoot, getEndSpeedForPass(objTeammate, posShoot));
}

VecPosition BasicPlayer::getShootPositionOnLine(VecPosition p1, VecPosition p2,
                                                double* angGap) const {
  const VecPosition posBall = WM->getBallPos();

  // Step 1 and 2: the line, and how far away opponents still count.
  const Line line = Line::makeLineFromTwoPoints(p1, p2);
  const double dDist = std::min(PS->getClearBallOppMaxDist(), posBall.getDistanceTo(p2));

  // Step 3: the widest gap between the directions of the two points, taken
  // the short way round: written as plain numbers an interval across 180
  // degrees (170 and -170) would be the other 340 degrees, away from the
  // line.
  const double ang1 = (p1 - posBall).getDirection();
  const double ang2 = (p2 - posBall).getDirection();
  const double dSpan = VecPosition::normalizeAngle(ang2 - ang1);
  const double angMin = dSpan >= 0.0 ? ang1 : ang2;
  const double angShoot =
      WM->getDirectionOfWidestAngle(posBall, angMin, angMin + std::fabs(dSpan), angGap, dDist);

  // Step 4: where that direction meets the line, ahead of the ball. A
  // direction along the line, or one that meets it only behind the ball,
  // gives no point.
  const VecPosition dir(1.0, angShoot, POLAR);
  const double a = line.getACoefficient();
  const double b = line.getBCoefficient();
  if (std::fabs(b * dir.getX() + a * dir.getY()) <= PARALLEL_EPSILON * std::hypot(a, b))
    return VecPosition(UnknownDoubleValue, UnknownDoubleValue);
  const VecPosition posShoot =
      line.getIntersection(Line::makeLineFromPositionAndAngle(posBall, angShoot));
  const VecPosition posRel = posShoot - posBall;
  if (posRel.getX() * dir.getX() + posRel.getY() * dir.getY() <= 0.0)
    return VecPosition(UnknownDoubleValue, UnknownDoubleValue);
  return posShoot;
}

VecPosition BasicPlayer::getThroughPassShootingPoint(ObjectT objTeammate, VecPosition posEnd,
                                                     double* angGap) const {
  return getShootPositionOnLine(WM->getGlobalPosition(objTeammate), posEnd, angGap);
}

double BasicPlayer::getEndSpeedForPass(ObjectT objTeammate, VecPosition posPass) const {
  // Step 1: how long the teammate needs. A teammate already there takes the
  // ball next cycle at the earliest; no series has zero terms.
  const double dDist = WM->getBallPos().getDistanceTo(posPass);
  const int iCycles =
      std::max(1, WM->predictNrCyclesToPoint(objTeammate, posPass, PS->getPlayerWhenToTurnAngle()));

  // Step 2 and 3: the ball arriving just then, as fast as a ball can go.
  const double dFirst =
      std::min(WM->getKickModel().getFirstSpeedFromDist(dDist, iCycles), SS->getBallSpeedMax());
  const double dEnd = WM->getKickModel().getEndSpeedFromFirstSpeed(dFirst, iCycles);

  // Step 4: not too fast to take, not too slow to lose.
  if (dEnd > PS->getPassEndSpeed()) return PS->getPassEndSpeed();
  if (dEnd < PASS_MIN_END_SPEED) return PASS_MIN_END_SPEED;
  if (iCycles > PASS_FAR_CYCLES) return PASS_MIN_END_SPEED;
  return dEnd;
}
