#include "pitch/AngleMath.h"

#include <cmath>

namespace pitch {

double AngleMath::normDeg(double deg) {
  if (!std::isfinite(deg)) return 0.0;
  if (deg > 180.0 || deg < -180.0) {
    deg = std::fmod(deg, 360.0);
    if (deg > 180.0) deg -= 360.0;
    if (deg < -180.0) deg += 360.0;
  }
  return deg;
}

double AngleMath::rint(double v) {
  return std::nearbyint(v);
}

double AngleMath::quantize(double v, double q) {
  if (q < kEps) return v;
  return q * std::nearbyint(v / q);
}

double AngleMath::clamp(double v, double lo, double hi) {
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}

int AngleMath::rintToInt(double v) {
  return truncToInt(std::nearbyint(v));
}

int AngleMath::truncToInt(double v) {
  // Values beyond an int (or NaN) cannot come from sound state; keep the
  // conversion defined anyway.
  if (!(v > -2e9 && v < 2e9)) return 0;
  return static_cast<int>(v);
}

} // namespace pitch
