#include "pitch/BodyActions.h"

#include "pitch/AngleMath.h"
#include "pitch/PitchConstants.h"
#include "pitch/PitchRandom.h"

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

void BodyActions::applyDash(PlayerState& p, const PlayerType& type, double power, double dir) {
  power = AngleMath::clamp(power, C::kMinDashPower, C::kMaxDashPower);
  dir = AngleMath::rint(AngleMath::clamp(dir, -180.0, 180.0));
  const double used = Stamina::consumeForDash(p.energy, power, type);
  if (used <= 0.0) return;
  const double accel = std::fabs(p.energy.effort * used * dashDirRate(dir) * type.dashPowerRate);
  p.accel += Vec2::polar(accel, p.body + dir);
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
