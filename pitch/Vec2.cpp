/*
 * Lengths, directions and rotations of 2-D vectors, with angles taken and returned in degrees and
 * converted to radians for the maths library.
 */
#include "pitch/Vec2.h"

#include "pitch/AngleMath.h"

#include <cmath>

namespace pitch {

double Vec2::length() const {
  return std::sqrt(x * x + y * y);
}

double Vec2::dirDeg() const {
  return AngleMath::radToDeg(std::atan2(y, x));
}

Vec2 Vec2::withLength(double len) const {
  const double l = length();
  // A zero vector has no direction to scale, and dividing by its length would give NaN.
  if (l == 0.0) return *this;
  return *this * (len / l);
}

Vec2 Vec2::rotated(double deg) const {
  const double r = AngleMath::degToRad(deg);
  const double c = std::cos(r);
  const double s = std::sin(r);
  return {x * c - y * s, x * s + y * c};
}

Vec2 Vec2::polar(double len, double deg) {
  const double r = AngleMath::degToRad(deg);
  return {len * std::cos(r), len * std::sin(r)};
}

} // namespace pitch
