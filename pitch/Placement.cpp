/*
 * Relocates players by writing their positions straight into the world, and adjusts spots for free
 * kicks. A side is +1 for the team defending the goal at negative x and -1 for the other, so
 * multiplying by it lets one formula serve both halves. Where a player has to clear a circle or
 * the penalty area, its type's size is added, so that its whole body is outside.
 */
#include "pitch/Placement.h"

#include "pitch/AngleMath.h"
#include "pitch/PitchConstants.h"
#include "pitch/PitchRandom.h"
#include "pitch/PlayerTypes.h"

#include <cmath>

namespace pitch {

namespace {
using C = PitchConstants;
// A small extra gap, so that rounding does not leave a moved player just inside the limit.
constexpr double kClearEps = 1e-5;
} // namespace

void Placement::keepInOuterArea(World& world) {
  for (PlayerState& p : world.players) {
    if (!p.onField()) continue;
    p.pos.x = AngleMath::clamp(p.pos.x, -C::kOuterHalfLength, C::kOuterHalfLength);
    p.pos.y = AngleMath::clamp(p.pos.y, -C::kOuterHalfWidth, C::kOuterHalfWidth);
  }
}

void Placement::kickOffPositions(World& world, int kickingSide, bool beforeKickOff,
                                 const PlayerTypes& types, PitchRandom& random) {
  for (PlayerState& p : world.players) {
    if (!p.onField()) continue;
    const double size = types.at(p.type).playerSize;
    // Position and side have the same sign in the opponents' half: x = 5 is such a spot for side
    // +1.
    if (p.pos.x * p.side > 0.0) {
      if (beforeKickOff) {
        p.pos.x = -p.side * random.uniform(0.0, C::kPitchHalfLength);
        p.pos.y = random.uniform(-C::kPitchHalfWidth, C::kPitchHalfWidth);
      } else {
        p.pos.x = -p.side * size;
      }
    }
    if (p.side != kickingSide && !beforeKickOff) {
      const double r = C::kCenterCircleRadius + size;
      const double d = p.pos.length();
      // Pushes the player outwards along its own ray from the centre. One exactly on the centre
      // has no direction and goes towards its own goal.
      if (d < r) p.pos = d > 0.0 ? p.pos * (r / d) : Vec2(-p.side * r, 0.0);
    }
  }
  // Runs after the random placement, which may have put a player near the ball. With a kickingSide
  // of 0 it clears everybody.
  if (beforeKickOff) clearFromBall(world, -kickingSide, types);
}

void Placement::clearFromBall(World& world, int side, const PlayerTypes& types, double radius) {
  const Vec2 ball = world.ball.pos;
  for (PlayerState& p : world.players) {
    if (!p.onField() || (side != 0 && p.side != side)) continue;
    const double size = types.at(p.type).playerSize;
    const double r = radius + size;
    const Vec2 rel = p.pos - ball;
    const double d = rel.length();
    if (d >= r) continue;
    const Vec2 dir = d > 0.0 ? rel / d : Vec2(-p.side, 0.0);
    // With the default radius and a size of 0.3, the player ends 9.45001 m from the ball.
    p.pos = ball + dir * (r + kClearEps);
    p.vel = Vec2();
    p.accel = Vec2();
  }
}

bool Placement::inPenaltyArea(const Vec2& p, int side, double margin) {
  const double line = C::kPitchHalfLength - C::kPenaltyAreaLength;
  const bool depth = side > 0 ? p.x <= -line + margin : p.x >= line - margin;
  return depth && std::fabs(p.x) <= C::kPitchHalfLength + margin &&
         std::fabs(p.y) <= C::kPenaltyAreaHalfWidth + margin;
}

void Placement::clearPenaltyArea(World& world, int side, int areaSide, const PlayerTypes& types) {
  const double line = C::kPitchHalfLength - C::kPenaltyAreaLength;
  for (PlayerState& p : world.players) {
    if (!p.onField() || p.side != side) continue;
    const double size = types.at(p.type).playerSize;
    if (!inPenaltyArea(p.pos, areaSide, size)) continue;
    // Out over the nearest edge: the front line or a side line.
    const double toFront = std::fabs(p.pos.x) - (line - size);
    const double toSide = C::kPenaltyAreaHalfWidth + size - std::fabs(p.pos.y);
    // Compares how far the player is inside each edge of the area widened by its size, and takes
    // the shorter way; a tie goes to the front.
    if (toFront <= toSide) {
      p.pos.x = -areaSide * (line - size - kClearEps);
    } else {
      p.pos.y = (p.pos.y >= 0.0 ? 1.0 : -1.0) * (C::kPenaltyAreaHalfWidth + size + kClearEps);
    }
  }
}

Vec2 Placement::onPitch(const Vec2& p, double margin) {
  return {AngleMath::clamp(p.x, -C::kPitchHalfLength + margin, C::kPitchHalfLength - margin),
          AngleMath::clamp(p.y, -C::kPitchHalfWidth + margin, C::kPitchHalfWidth - margin)};
}

Vec2 Placement::outOfGoalAreas(const Vec2& p) {
  const double front = C::kPitchHalfLength - C::kGoalAreaLength;
  // A spot on the front line counts as outside, so a corner returned from here is left alone when
  // passed in again.
  if (std::fabs(p.x) <= front || std::fabs(p.y) > C::kGoalAreaHalfWidth) return p;
  return {p.x < 0.0 ? -front : front, p.y < 0.0 ? -C::kGoalAreaHalfWidth : C::kGoalAreaHalfWidth};
}

Vec2 Placement::outOfPenaltyArea(const Vec2& p, int side) {
  if (!inPenaltyArea(p, side, 0.0)) return p;
  return {-side * (C::kPitchHalfLength - C::kPenaltyAreaLength), p.y};
}

} // namespace pitch
