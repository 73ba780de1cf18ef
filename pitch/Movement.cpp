#include "pitch/Movement.h"

#include "pitch/PitchConstants.h"
#include "pitch/PitchRandom.h"

#include <cmath>

namespace pitch {

namespace {

using C = PitchConstants;

const Vec2 kPosts[4] = {
    {C::kPitchHalfLength - C::kGoalPostRadius, C::kGoalHalfWidth + C::kGoalPostRadius},
    {C::kPitchHalfLength - C::kGoalPostRadius, -C::kGoalHalfWidth - C::kGoalPostRadius},
    {-C::kPitchHalfLength + C::kGoalPostRadius, C::kGoalHalfWidth + C::kGoalPostRadius},
    {-C::kPitchHalfLength + C::kGoalPostRadius, -C::kGoalHalfWidth - C::kGoalPostRadius},
};

// Reverses the component of v along the unit normal n when it points inwards.
Vec2 reflect(const Vec2& v, const Vec2& n) {
  const double along = v.dot(n);
  if (along >= 0.0) return v;
  return v - n * (2.0 * along);
}

} // namespace

void Movement::accelerate(MovingBody& body, const MotionParams& params) {
  if (body.accel.isZero()) return;
  const double a = body.accel.length();
  if (a > params.accelMax) body.accel *= params.accelMax / a;
  body.vel += body.accel;
  const double v = body.vel.length();
  if (v > params.speedMax) body.vel *= params.speedMax / v;
}

void Movement::addNoise(Vec2& vel, double rand, PitchRandom& noise) {
  const double r = noise.uniform(0.0, rand * vel.length());
  const double theta = noise.uniform(-180.0, 180.0);
  vel += Vec2::polar(r, theta);
}

bool Movement::bounceOffPosts(MovingBody& body, double size) {
  bool hit = false;
  for (const Vec2& post : kPosts) {
    const double radius = C::kGoalPostRadius + size;
    Vec2 rel = body.pos - post;
    const double d = rel.length();
    if (d < radius) {
      // Already inside: onto the edge, moving away.
      const Vec2 n = d > 0.0 ? rel / d : Vec2(1.0, 0.0);
      body.pos = post + n * radius;
      body.vel = reflect(body.vel, n);
      hit = true;
      continue;
    }
    // Does the path p -> p + v enter the circle? Solve |rel + t v| = radius.
    const Vec2& v = body.vel;
    const double a = v.length2();
    if (a == 0.0) continue;
    const double b = 2.0 * rel.dot(v);
    const double c = rel.length2() - radius * radius;
    const double disc = b * b - 4.0 * a * c;
    if (disc < 0.0) continue;
    const double t = (-b - std::sqrt(disc)) / (2.0 * a);
    if (t < 0.0 || t > 1.0) continue;
    const Vec2 contact = body.pos + v * t;
    const Vec2 n = (contact - post) / radius;
    const Vec2 out = reflect(v, n);
    // Travel to the contact, then the rest of the step along the reflected path;
    // the caller's move adds `vel`, so the position is set back by one velocity.
    const Vec2 end = contact + out * (1.0 - t);
    body.vel = out;
    body.pos = end - out;
    hit = true;
  }
  return hit;
}

bool Movement::step(MovingBody& body, const MotionParams& params, PitchRandom* noise) {
  accelerate(body, params);
  if (noise != nullptr) addNoise(body.vel, params.rand, *noise);
  const bool hit = bounceOffPosts(body, params.size);
  body.pos += body.vel;
  body.vel *= params.decay;
  body.accel = Vec2();
  return hit;
}

} // namespace pitch
