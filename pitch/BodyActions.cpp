#include "pitch/BodyActions.h"

#include "pitch/AngleMath.h"
#include "pitch/PitchConstants.h"
#include "pitch/PitchRandom.h"
#include "pitch/Stamina.h"

#include <cmath>

namespace pitch {

namespace {
using C = PitchConstants;
} // namespace

double BodyActions::dashDirRate(double dir) {
  const double a = std::fabs(dir);
  double rate = 0.0;
  if (a <= 90.0) {
    rate = C::kSideDashRate + (1.0 - C::kSideDashRate) * (1.0 - a / 90.0);
  } else {
    rate = C::kBackDashRate - (C::kBackDashRate - C::kSideDashRate) * (1.0 - (a - 90.0) / 90.0);
  }
  return AngleMath::clamp(rate, 0.0, 1.0);
}

namespace {

// Acceleration of one leg pushing with `power` in direction `dir` off the body.
Vec2 legAccel(const PlayerState& p, const PlayerType& type, double power, double dir) {
  const double accel =
      std::fabs(p.energy.effort * power * BodyActions::dashDirRate(dir) * type.dashPowerRate);
  return Vec2::polar(accel, p.body + dir);
}

} // namespace

void BodyActions::applyDash(PlayerState& p, const PlayerType& type, const DashLegs& legs,
                            PitchRandom* noise) {
  // Step 1: powers within the dash range, directions on the one-degree grid.
  const double powerL = AngleMath::clamp(legs.powerL, C::kMinDashPower, C::kMaxDashPower);
  const double powerR = AngleMath::clamp(legs.powerR, C::kMinDashPower, C::kMaxDashPower);
  const double dirL = AngleMath::rint(AngleMath::clamp(legs.dirL, -180.0, 180.0));
  const double dirR = AngleMath::rint(AngleMath::clamp(legs.dirR, -180.0, 180.0));

  // Step 2: each leg needs half its power in stamina. When the supply is
  // short the server shares it out leg after leg, computing the second
  // leg's share with the first one already cut, so an exhausted player's
  // right leg pushes harder than its left.
  const double needL = powerL / 2.0;
  const double needR = powerR / 2.0;
  const double used = Stamina::consumeForDash(p.energy, needL + needR, type);
  if (used <= 0.0) return;
  double shareL = needL;
  double shareR = needR;
  if (used < needL + needR) {
    shareL = used * needL / (needL + needR);
    shareR = used * needR / (shareL + needR);
  }

  // Step 3: each leg pushes with twice its share; the body gets the mean.
  const Vec2 accelL =
      legAccel(p, type, AngleMath::clamp(2.0 * shareL, 0.0, C::kMaxDashPower), dirL);
  const Vec2 accelR =
      legAccel(p, type, AngleMath::clamp(2.0 * shareR, 0.0, C::kMaxDashPower), dirR);
  p.accel += (accelL + accelR) * 0.5;

  // Step 4: unequal pushes along the body turn it; a stronger right leg
  // turns it towards negative angles.
  const Vec2 along = Vec2::polar(1.0, p.body);
  const double omega =
      ((p.vel + accelL).dot(along) - (p.vel + accelR).dot(along)) / (2.0 * type.playerSize);
  if (omega == 0.0) return;
  double turn = AngleMath::radToDeg(omega);
  if (noise != nullptr) turn *= 1.0 + noise->uniform(-C::kPlayerRand, C::kPlayerRand);
  p.body = AngleMath::normDeg(p.body + turn);
  p.bodyNext = AngleMath::normDeg(p.bodyNext + turn);
}

double BodyActions::turnedBody(const PlayerState& p, const PlayerType& type, double moment,
                               PitchRandom* noise) {
  moment = AngleMath::clamp(moment, -C::kMaxMoment, C::kMaxMoment);
  const double factor =
      noise != nullptr ? 1.0 + noise->uniform(-C::kPlayerRand, C::kPlayerRand) : 1.0;
  const double turn = factor * moment / (1.0 + type.inertiaMoment * p.vel.length());
  return AngleMath::normDeg(p.body + turn);
}

double BodyActions::turnedNeck(const PlayerState& p, double moment) {
  moment = AngleMath::clamp(moment, -C::kMaxMoment, C::kMaxMoment);
  return AngleMath::clamp(p.neck + moment, -C::kMaxNeckAngle, C::kMaxNeckAngle);
}

} // namespace pitch
