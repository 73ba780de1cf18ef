#include "geometry/Circle.h"

#include <cmath>

#include "base/Unknown.h"
#include "geometry/Angles.h"

Circle::Circle() : m_posCenter(UnknownDoubleValue, UnknownDoubleValue) {}

Circle::Circle(const VecPosition& center, double radius) {
  setCircle(center, radius);
}

bool Circle::setCircle(const VecPosition& center, double radius) {
  setCenter(center);
  return setRadius(radius);
}

bool Circle::setRadius(double radius) {
  if (radius > 0) {
    m_dRadius = radius;
    return true;
  }
  m_dRadius = 0.0;
  return false;
}

double Circle::getCircumference() const {
  return 2.0 * Pi * m_dRadius;
}

double Circle::getArea() const {
  return Pi * m_dRadius * m_dRadius;
}

bool Circle::isInside(const VecPosition& p) const {
  return m_posCenter.getDistanceTo(p) < m_dRadius;
}

void Circle::show(std::ostream& os) const {
  os << "c:" << m_posCenter << ", r:" << m_dRadius;
}

int Circle::getIntersectionPoints(const Circle& other, VecPosition& p1, VecPosition& p2) const {
  const double x0 = m_posCenter.getX();
  const double y0 = m_posCenter.getY();
  const double r0 = m_dRadius;
  const double r1 = other.m_dRadius;

  double dx = other.m_posCenter.getX() - x0;
  double dy = other.m_posCenter.getY() - y0;
  const double d = std::sqrt(dx * dx + dy * dy);
  // With one centre the borders coincide or are nested: no crossing points,
  // and no direction between the centres to work along.
  if (d <= 0) return 0;
  dx /= d;
  dy /= d;

  // a: distance from this centre to the common chord along the line of
  // centres; h: half the chord.
  const double a = (r0 * r0 + d * d - r1 * r1) / (2.0 * d);
  const double h2 = r0 * r0 - a * a;
  const double h = h2 > 0 ? std::sqrt(h2) : 0.0;

  const double px = x0 + a * dx;
  const double py = y0 + a * dy;
  p1.setVecPosition(px - h * dy, py + h * dx);
  p2.setVecPosition(px + h * dy, py - h * dx);

  if (h2 < 0) return 0;
  return h2 == 0 ? 1 : 2;
}

namespace {
// Area of the part of a circle of radius r cut off by a chord of half-length
// h at signed distance e from the centre (negative when the centre lies on
// the cut-off side, which then is the larger part).
double circularSegmentArea(double r, double e, double h) {
  double cosine = e / r;
  if (cosine > 1) cosine = 1;
  if (cosine < -1) cosine = -1;
  return r * r * std::acos(cosine) - e * h;
}
} // namespace

double Circle::getIntersectionArea(const Circle& other) const {
  const double r0 = m_dRadius;
  const double r1 = other.m_dRadius;
  const double d = m_posCenter.getDistanceTo(other.m_posCenter);

  if (d >= r0 + r1) return 0.0;
  if (std::fabs(r0 - r1) >= d) {
    const double rMin = min(r0, r1);
    return Pi * rMin * rMin;
  }

  // The lens is two circular segments on either side of the common chord.
  // Signed distances from each centre to the chord keep the sum right also
  // when a centre lies beyond the chord.
  const double e0 = (r0 * r0 - r1 * r1 + d * d) / (2.0 * d);
  const double e1 = d - e0;
  const double h2 = r0 * r0 - e0 * e0;
  const double h = h2 > 0 ? std::sqrt(h2) : 0.0;
  return circularSegmentArea(r0, e0, h) + circularSegmentArea(r1, e1, h);
}
