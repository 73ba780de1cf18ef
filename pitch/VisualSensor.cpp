/*
 * Fills a list with what one player sees in the true state of the match. A pass clears the list,
 * then adds landmarks, the ball, the other players on the field and finally the boundary lines, so
 * later kinds lose out when no more entries can be had. Objects share one view test and rounding;
 * players then get facing, tackle and arm details on top. Only a pointing arm draws a random
 * number.
 */
#include "pitch/VisualSensor.h"

#include "pitch/AngleMath.h"
#include "pitch/Landmarks.h"
#include "pitch/PitchRandom.h"

#include <cmath>

namespace pitch {

namespace {

constexpr double kQuantizeStep = 0.1;      // ball and players
constexpr double kQuantizeStepFlag = 0.01; // landmarks and lines
constexpr double kVisibleAngle = 90.0;
constexpr double kPitchHalfLength = 52.5;
constexpr double kPitchHalfWidth = 34.0;

} // namespace

double VisualSensor::halfCone(ViewWidth w) {
  switch (w) {
  case ViewWidth::Narrow:
    return kVisibleAngle / 4.0;
  case ViewWidth::Wide:
    return kVisibleAngle;
  default:
    return kVisibleAngle / 2.0;
  }
}

// Rounding the logarithm makes the error grow with distance: with q = 0.1, 20 m has ln 2.996,
// which rounds to 3.0 and gives 20.1. The epsilon keeps the logarithm finite at distance zero.
double VisualSensor::quantizeDistance(double d, double q) {
  return AngleMath::quantize(std::exp(AngleMath::quantize(std::log(d + AngleMath::kEps), q)), 0.1);
}

double VisualSensor::relativeDir(const Vec2& self, double body, double neck, const Vec2& target) {
  const double abs = (target - self).dirDeg();
  return AngleMath::normDeg(AngleMath::normDeg(abs - body) - neck);
}

void VisualSensor::observe(const World& world, int observer, PitchRandom& random, SeenList& out) {
  out.clear();
  const PlayerState& me = world.players[observer];
  const Vec2 still;
  for (int i = 0; i < Landmarks::kCount; ++i) {
    addObject(world, me, SeenKind::Landmark, i, Landmarks::at(i).pos, still, kQuantizeStepFlag,
              out);
  }
  addObject(world, me, SeenKind::Ball, 0, world.ball.pos, world.ball.vel, kQuantizeStep, out);
  for (int i = 0; i < World::kPlayers; ++i) {
    const PlayerState& other = world.players[i];
    if (i == observer || !other.onField()) continue;
    const int before = out.count;
    addObject(world, me, SeenKind::Player, i, other.pos, other.vel, kQuantizeStep, out);
    // addObject may add nothing, and the last entry would then belong to another object.
    if (out.count > before) fillPlayer(world, me, other, random, out.entries[out.count - 1]);
  }
  addLines(me, out);
}

void VisualSensor::addObject(const World& /*world*/, const PlayerState& me, SeenKind kind,
                             int index, const Vec2& pos, const Vec2& vel, double q, SeenList& out) {
  const Vec2 rel = pos - me.pos;
  const double d = rel.length();
  const double alpha = relativeDir(me.pos, me.body, me.neck, pos);
  const bool inView = std::fabs(alpha) < halfCone(me.viewWidth) && d < kMaxObservation;
  // Within 3 m an object is noticed even outside the cone, but as a close entry with only distance
  // and direction.
  if (!inView && d > kVisibleDistance) return;
  SeenEntry* e = out.add();
  if (e == nullptr) return;
  *e = SeenEntry();
  e->kind = kind;
  e->index = index;
  e->close = !inView;
  e->dist = quantizeDistance(d, q);
  e->dir = AngleMath::rintToInt(alpha);
  if (!inView) return;
  if (d > 0.0) {
    const Vec2 w = vel - me.vel;
    const Vec2 u = rel / d;
    // The relative rate is rounded before scaling by the rounded distance: 0.5 m per cycle
    // outwards at 20 m is 0.025, rounded to 0.02, times 20.1 gives 0.402.
    e->distChg = e->dist * AngleMath::quantize(w.dot(u) / d, 0.02);
    const double dirChg = AngleMath::radToDeg(w.y * u.x - w.x * u.y) / d;
    e->dirChg = dirChg == 0.0 ? 0.0 : AngleMath::quantize(dirChg, 0.1);
  }
  if (kind == SeenKind::Player) {
    // Left unclamped: at a rounded distance of 30 these are 0.5 and -0.5.
    e->pFar = (e->dist - 20.0) / 20.0;
    e->pTooFar = (e->dist - 40.0) / 20.0;
  } else {
    e->pFar = (e->dist - 20.0) / 20.0;
  }
}

void VisualSensor::fillPlayer(const World& /*world*/, const PlayerState& me,
                              const PlayerState& other, PitchRandom& random, SeenEntry& e) {
  e.tackling = other.tackleFreeze > 0;
  if (e.close) return;
  const double head = me.body + me.neck;
  e.body = AngleMath::rintToInt(AngleMath::normDeg(other.body - head));
  e.head = AngleMath::rintToInt(AngleMath::normDeg(other.body + other.neck - head));
  if (other.pointing) {
    const double d = (other.pos - me.pos).length();
    const double r = d / kMaxObservation;
    // The noise grows with the fourth power of distance, from 1.25 degrees close by to 180 at the
    // limit; half way it is about 12.4.
    const double sigma = r * r * r * r * (180.0 - 1.25) + 1.25;
    const double dir = (other.pointTarget - other.pos).dirDeg() - head + random.normal(sigma);
    e.pointing = true;
    e.pointDir = AngleMath::rintToInt(AngleMath::normDeg(dir));
  }
}

void VisualSensor::addLines(const PlayerState& me, SeenList& out) {
  const Vec2 s = me.pos;
  const bool inside = std::fabs(s.x) < kPitchHalfLength && std::fabs(s.y) < kPitchHalfWidth;
  const int maxLines = inside ? 1 : 2;
  int found = 0;
  for (int line = 0; line < 4 && found < maxLines; ++line) {
    double n = 0.0;
    double h = 0.0;
    switch (line) {
    case 0:
      n = s.x < -kPitchHalfLength ? 0.0 : 180.0;
      h = -kPitchHalfLength - s.x;
      break;
    case 1:
      n = s.x > kPitchHalfLength ? 180.0 : 0.0;
      h = kPitchHalfLength - s.x;
      break;
    case 2:
      n = s.y < -kPitchHalfWidth ? 90.0 : -90.0;
      h = -kPitchHalfWidth - s.y;
      break;
    default:
      n = s.y > kPitchHalfWidth ? -90.0 : 90.0;
      h = kPitchHalfWidth - s.y;
      break;
    }
    const double gamma = AngleMath::normDeg(n - me.body - me.neck);
    // Facing away from the line or along it; this also keeps the tangent and cosine below finite.
    if (std::fabs(gamma) >= 90.0) continue;
    const double k = h * std::tan(AngleMath::degToRad(gamma));
    if (line < 2) {
      const double y = s.y - k;
      if (y < -kPitchHalfWidth || y > kPitchHalfWidth) continue;
    } else {
      const double x = s.x + k;
      if (x < -kPitchHalfLength || x > kPitchHalfLength) continue;
    }
    SeenEntry* e = out.add();
    if (e == nullptr) return;
    *e = SeenEntry();
    e->kind = SeenKind::Line;
    e->index = line;
    const double dirRaw = gamma > 0.0 ? gamma - 90.0 : gamma + 90.0;
    e->dir = AngleMath::rintToInt(dirRaw);
    e->dist =
        quantizeDistance(std::fabs(h / std::cos(AngleMath::degToRad(gamma))), kQuantizeStepFlag);
    ++found;
  }
}

} // namespace pitch
