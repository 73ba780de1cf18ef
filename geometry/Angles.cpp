#include "geometry/Angles.h"

#include <cmath>

#include "geometry/VecPosition.h"

namespace {
// Below this magnitude a direction is rounding noise rather than a direction.
constexpr double kDirectionEpsilon = 0.0001;
} // namespace

int sign(double x) {
  return x > 0 ? 1 : -1;
}

double max(double a, double b) {
  return a > b ? a : b;
}

double min(double a, double b) {
  return b > a ? a : b;
}

double Rad2Deg(double x) {
  return x * 180 / Pi;
}

double Deg2Rad(double x) {
  return x * Pi / 180;
}

double cosDeg(double ang) {
  return std::cos(Deg2Rad(ang));
}

double sinDeg(double ang) {
  return std::sin(Deg2Rad(ang));
}

double tanDeg(double ang) {
  return std::tan(Deg2Rad(ang));
}

double atanDeg(double x) {
  return Rad2Deg(std::atan(x));
}

double atan2Deg(double y, double x) {
  if (std::fabs(y) < kDirectionEpsilon && std::fabs(x) < kDirectionEpsilon) return 0.0;
  return Rad2Deg(std::atan2(y, x));
}

double acosDeg(double x) {
  if (x >= 1) return 0.0;
  if (x <= -1) return 180.0;
  return Rad2Deg(std::acos(x));
}

double asinDeg(double x) {
  if (x >= 1) return 90.0;
  if (x <= -1) return -90.0;
  return Rad2Deg(std::asin(x));
}

bool isAngInInterval(double ang, double angMin, double angMax) {
  // Bring all three into [0, 360) so that a wrapping interval shows up as
  // angMin >= angMax.
  if (ang < 0) ang += 360;
  if (angMin < 0) angMin += 360;
  if (angMax < 0) angMax += 360;

  if (angMin < angMax) return angMin < ang && ang < angMax;
  return ang >= angMin || ang <= angMax;
}

double getBisectorTwoAngles(double ang1, double ang2) {
  // Averaging the unit vectors rather than the numbers handles the jump at
  // +/-180 degrees.
  return VecPosition::normalizeAngle(
      atan2Deg((sinDeg(ang1) + sinDeg(ang2)) / 2, (cosDeg(ang1) + cosDeg(ang2)) / 2));
}
