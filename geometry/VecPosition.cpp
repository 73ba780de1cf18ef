/*
 * Implements a two-dimensional vector that is stored as x and y whatever form it was given in.
 * Polar pairs are converted on the way in, and magnitude and direction are computed afresh when
 * asked for. The compound assignments rest on the binary operators, and the two frame changes rest
 * on rotate, which goes to polar form and back and so may add a little rounding. Equality is
 * exact, with no tolerance for that rounding.
 */
#include "geometry/VecPosition.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <limits>

#include "geometry/Angles.h"

namespace {
// Below this magnitude a vector has no usable direction to scale along.
constexpr double kMagnitudeEpsilon = 0.0001;
// Beyond this many degrees the subtract-360 loop would take too long (and,
// once 360 falls below the spacing of doubles, never end), so the angle is
// first reduced exactly with fmod. Below it the loop keeps its results.
constexpr double kLoopLimit = 360.0 * 4096;
} // namespace

VecPosition::VecPosition(double a, double b, CoordSystemT cs) {
  setVecPosition(a, b, cs);
}

void VecPosition::setVecPosition(double a, double b, CoordSystemT cs) {
  // The converted vector is built with the default CARTESIAN, so this branch is not entered a
  // second time. A magnitude of 2 at 90 degrees ends up as roughly (0, 2).
  if (cs == POLAR) {
    *this = getVecPositionFromPolar(a, b);
    return;
  }
  m_x = a;
  m_y = b;
}

VecPosition VecPosition::getVecPositionFromPolar(double r, double ang) {
  return VecPosition(r * cosDeg(ang), r * sinDeg(ang));
}

VecPosition VecPosition::operator-() const {
  return VecPosition(-m_x, -m_y);
}

VecPosition VecPosition::operator+(const VecPosition& p) const {
  return VecPosition(m_x + p.m_x, m_y + p.m_y);
}

VecPosition VecPosition::operator-(const VecPosition& p) const {
  return VecPosition(m_x - p.m_x, m_y - p.m_y);
}

VecPosition VecPosition::operator*(const VecPosition& p) const {
  return VecPosition(m_x * p.m_x, m_y * p.m_y);
}

VecPosition VecPosition::operator/(const VecPosition& p) const {
  return VecPosition(m_x / p.m_x, m_y / p.m_y);
}

VecPosition VecPosition::operator+(double d) const {
  return VecPosition(m_x + d, m_y + d);
}

VecPosition VecPosition::operator-(double d) const {
  return VecPosition(m_x - d, m_y - d);
}

VecPosition VecPosition::operator*(double d) const {
  return VecPosition(m_x * d, m_y * d);
}

VecPosition VecPosition::operator/(double d) const {
  return VecPosition(m_x / d, m_y / d);
}

VecPosition& VecPosition::operator=(double d) {
  m_x = d;
  m_y = d;
  return *this;
}

// The right side is finished before the assignment, so p may be this same vector: v += v doubles
// both components.
VecPosition& VecPosition::operator+=(const VecPosition& p) {
  return *this = *this + p;
}

VecPosition& VecPosition::operator-=(const VecPosition& p) {
  return *this = *this - p;
}

VecPosition& VecPosition::operator*=(const VecPosition& p) {
  return *this = *this * p;
}

VecPosition& VecPosition::operator/=(const VecPosition& p) {
  return *this = *this / p;
}

VecPosition& VecPosition::operator+=(double d) {
  return *this = *this + d;
}

VecPosition& VecPosition::operator-=(double d) {
  return *this = *this - d;
}

VecPosition& VecPosition::operator*=(double d) {
  return *this = *this * d;
}

VecPosition& VecPosition::operator/=(double d) {
  return *this = *this / d;
}

bool VecPosition::operator==(const VecPosition& p) const {
  return m_x == p.m_x && m_y == p.m_y;
}

// As the negation of ==, this is true for a vector with a NaN component even against itself.
bool VecPosition::operator!=(const VecPosition& p) const {
  return !(*this == p);
}

bool VecPosition::operator==(double d) const {
  return m_x == d && m_y == d;
}

// True as soon as one component differs from d: (3, 4) != 3 holds.
bool VecPosition::operator!=(double d) const {
  return !(*this == d);
}

std::ostream& operator<<(std::ostream& os, const VecPosition& p) {
  return os << "( " << p.getX() << ", " << p.getY() << " )";
}

void VecPosition::show(CoordSystemT cs) const {
  if (cs == CARTESIAN)
    std::cout << *this << std::endl;
  else
    std::cout << "( r: " << getMagnitude() << ", phi: " << getDirection() << "  )";
}

std::string VecPosition::str(CoordSystemT cs) const {
  // Large enough for two "%f" numbers of any double (up to 309 digits before
  // the point) and the fixed text.
  char buf[700];
  if (cs == CARTESIAN)
    std::snprintf(buf, sizeof buf, "( %f, %f )", m_x, m_y);
  else
    std::snprintf(buf, sizeof buf, "( r: %f, phi: %f )", getMagnitude(), getDirection());
  return buf;
}

double VecPosition::getDistanceTo(const VecPosition& p) const {
  return (*this - p).getMagnitude();
}

double VecPosition::getMagnitude() const {
  return std::sqrt(m_x * m_x + m_y * m_y);
}

double VecPosition::getDirection() const {
  return atan2Deg(m_y, m_x);
}

VecPosition VecPosition::setMagnitude(double d) {
  // (3, 4) with d = 10 is scaled by 10 / 5 to (6, 8), and a negative d reverses the direction. A
  // vector no longer than the epsilon stays as it is, so normalize leaves (0, 0) unchanged instead
  // of dividing by zero.
  const double magnitude = getMagnitude();
  if (magnitude > kMagnitudeEpsilon) *this *= d / magnitude;
  return *this;
}

VecPosition VecPosition::normalize() {
  return setMagnitude(1.0);
}

bool VecPosition::isBetweenX(const VecPosition& p1, const VecPosition& p2) const {
  return isInFrontOf(p1) && isBehindOf(p2);
}

bool VecPosition::isBetweenX(double d1, double d2) const {
  return isInFrontOf(d1) && isBehindOf(d2);
}

bool VecPosition::isBetweenY(const VecPosition& p1, const VecPosition& p2) const {
  return isRightOf(p1) && isLeftOf(p2);
}

bool VecPosition::isBetweenY(double d1, double d2) const {
  return isRightOf(d1) && isLeftOf(d2);
}

VecPosition VecPosition::rotate(double ang) {
  // Both arguments are computed before setVecPosition overwrites the components they are read
  // from.
  setVecPosition(getMagnitude(), getDirection() + ang, POLAR);
  return *this;
}

VecPosition VecPosition::globalToRelative(const VecPosition& origin, double ang) {
  *this -= origin;
  // The shift has to come before the turn because rotate turns about (0, 0). With origin (1, 1)
  // and angle 90, the point (1, 3) is shifted to (0, 2) and turned to about (2, 0).
  return rotate(-ang);
}

VecPosition VecPosition::relativeToGlobal(const VecPosition& origin, double ang) {
  // The steps of globalToRelative undone in reverse order: about origin (1, 1) with angle 90, (2,
  // 0) turns to (0, 2) and is shifted to (1, 3).
  rotate(ang);
  *this += origin;
  return *this;
}

VecPosition VecPosition::getVecPositionOnLineFraction(const VecPosition& p, double f) const {
  // f = 0 gives this vector and f = 1 gives p; values outside that range extend the line beyond
  // the two.
  return *this * (1.0 - f) + p * f;
}

double VecPosition::normalizeAngle(double ang) {
  if (!std::isfinite(ang)) return std::numeric_limits<double>::quiet_NaN();
  // fmod keeps the sign and leaves less than a full turn, so at most one step of the loops below
  // remains.
  if (std::fabs(ang) > kLoopLimit) ang = std::fmod(ang, 360.0);
  // The strict comparisons keep both ends: 540 becomes 180 and stops there, and 350 becomes -10.
  while (ang > 180.0)
    ang -= 360.0;
  while (ang < -180.0)
    ang += 360.0;
  return ang;
}
