/*
 * Works out what a kick, a catch or a tackle does to the ball from its place relative to the
 * player. Kicks use the gap left between the two bodies, while catches and tackles rotate the ball
 * into the player's frame so that x runs along the action. Kick and tackle return an acceleration
 * for the caller to apply; tryCatch() alone changes player and ball itself. With a null random
 * source the results are deterministic.
 */
#include "pitch/BallActions.h"

#include "pitch/AngleMath.h"
#include "pitch/PitchConstants.h"
#include "pitch/PitchRandom.h"

#include <cmath>

namespace pitch {

namespace {
using C = PitchConstants;
} // namespace

double BallActions::kickableDistance(const PlayerType& type) {
  return type.playerSize + C::kBallSize + type.kickableMargin;
}

bool BallActions::kickable(const PlayerState& p, const PlayerType& type, const BallState& ball) {
  return (ball.pos - p.pos).length() <= kickableDistance(type);
}

Vec2 BallActions::kickNoise(const PlayerType& type, double power, double posRate,
                            const BallState& ball, PitchRandom& noise) {
  const double speedRate = 0.5 + 0.5 * ball.vel.length() / (C::kBallSpeedMax * C::kBallDecay);
  // At full power, with a posRate of 0.5 and a ball at rest, the rates add up to 1 and the bound
  // is kickRand itself.
  const double maxRand = type.kickRand * (power / C::kMaxPower) * (posRate + speedRate);
  return Vec2::polar(noise.uniform(0.0, maxRand), noise.uniform(-180.0, 180.0));
}

Vec2 BallActions::kickAccel(const PlayerState& p, const PlayerType& type, const BallState& ball,
                            double power, double dir, PitchRandom* noise) {
  // This also keeps dist at or below kickableMargin, so the quotient of the two further down does
  // not exceed 1.
  if (!kickable(p, type, ball)) return Vec2();
  power = AngleMath::clamp(power, C::kMinPower, C::kMaxPower);
  dir = AngleMath::clamp(dir, -C::kMaxMoment, C::kMaxMoment);
  const Vec2 rel = ball.pos - p.pos;
  const double dirDiff = std::fabs(AngleMath::normDeg(rel.dirDeg() - p.body)) / 180.0;
  const double dist = rel.length() - type.playerSize - C::kBallSize;
  // A ball straight ahead and touching the player gets the full power; one right behind him at the
  // edge of the margin gets 1 - 0.25 - 0.25, half of it.
  const double eff =
      power * type.kickPowerRate * (1.0 - 0.25 * dirDiff - 0.25 * dist / type.kickableMargin);
  Vec2 accel = Vec2::polar(eff, p.body + dir);
  if (noise != nullptr) {
    const double posRate = 0.5 + 0.25 * (dirDiff + dist / type.kickableMargin);
    accel += kickNoise(type, power, posRate, ball, *noise);
  }
  return accel;
}

CatchOutcome BallActions::tryCatch(PlayerState& p, const PlayerType& type, BallState& ball,
                                   double dir, PitchRandom* chance) {
  dir = AngleMath::clamp(dir, -90.0, 90.0);
  const double angle = p.body + dir;
  const Vec2 local = (ball.pos - p.pos).rotated(-angle);
  const double stretch = type.catchableAreaLStretch - 1.0;
  // A stretch factor of 1.2 gives an area 1.2 times the nominal length, of which the first 0.8 is
  // caught at the full probability.
  const double lMax = C::kCatchableAreaL * (1.0 + stretch);
  const double lMin = C::kCatchableAreaL * (1.0 - stretch);
  const double halfW = C::kCatchableAreaW * 0.5;
  if (local.x < 0.0 || local.x > lMax || std::fabs(local.y) > halfW) {
    return CatchOutcome::OutOfReach;
  }
  double success = C::kCatchProbability;
  // Beyond lMin the chance falls in a straight line to zero at lMax, so halfway between them it is
  // halved. The second test keeps the divisor positive when there is no stretch.
  if (local.x > lMin && lMax > lMin) success *= 1.0 - (local.x - lMin) / (lMax - lMin);
  // Without a random source the catch succeeds when its probability is at least one half.
  const bool caught = chance != nullptr ? chance->decide(success) : success >= 0.5;
  if (!caught) {
    const Vec2 axis = Vec2::polar(1.0, angle);
    const double along = ball.vel.dot(axis);
    // Taking off twice the component turns it round: 1.5 along the axis becomes -1.5, and the
    // sideways part stays.
    ball.accel -= axis * (2.0 * along);
    return CatchOutcome::Missed;
  }
  const Vec2 rel = ball.pos - p.pos;
  const double d = rel.length();
  // The player moves along the line to the ball until the two bodies just touch; if they overlap
  // the factor is negative and he moves back. At distance zero there is no line to follow.
  if (d > 0.0) p.pos += rel * ((d - C::kBallSize - type.playerSize) / d);
  p.bodyNext = rel.dirDeg();
  p.vel = Vec2();
  return CatchOutcome::Caught;
}

double BallActions::tackleFailProbability(const PlayerState& p, const BallState& ball, bool foul) {
  const Vec2 local = (ball.pos - p.pos).rotated(-p.body);
  const double reach = local.x > 0.0 ? C::kTackleDist : C::kTackleBackDist;
  // With no reach on that side the tackle fails for certain, and the division below is avoided.
  if (reach <= 0.0) return 1.0;
  const double exponent = foul ? C::kFoulExponent : C::kTackleExponent;
  // The sum is not capped at 1. With an exponent of 2, half the reach and half the width give 0.25
  // + 0.25 = 0.5.
  return std::pow(std::fabs(local.x) / reach, exponent) +
         std::pow(std::fabs(local.y) / C::kTackleWidth, exponent);
}

Vec2 BallActions::tackleAccel(const PlayerState& p, const PlayerType& type, const BallState& ball,
                              double power, double failProbability, PitchRandom* noise) {
  power = AngleMath::clamp(power, 0.0, C::kMaxPower);
  const Vec2 local = (ball.pos - p.pos).rotated(-p.body);
  // The push always goes along the body; the ball's direction only weakens it, down to half for a
  // ball right behind.
  const double eff = power * C::kTacklePowerRate * (1.0 - 0.5 * std::fabs(local.dirDeg()) / 180.0);
  Vec2 accel = Vec2::polar(eff, p.body);
  if (noise != nullptr) {
    const double posRate = 0.5 + 0.5 * (1.0 - failProbability);
    // A tackle's noise is twice a kick's for the same rates.
    accel += kickNoise(type, 2.0 * power, posRate, ball, *noise);
  }
  return accel;
}

} // namespace pitch
