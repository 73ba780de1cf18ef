/*
 * Works with lines stored as a*y + b*x + c = 0, where a = 0 is a vertical line. The factory
 * functions produce either a = 1 or a vertical line with b = 1. Closest point, distance and the
 * in-between test all rest on one chain: build the perpendicular through the point, then intersect
 * it with this line. Cutting a circle reduces to a quadratic solved by Geometry::abcFormula.
 */
#include "geometry/Line.h"

#include <cmath>

#include "geometry/Angles.h"
#include "geometry/Geometry.h"

namespace {
// Points closer than this in x make a vertical line; a line with |a| below it
// is treated as vertical when cut with a circle.
constexpr double kVerticalEpsilon = 0.0001;
// Two lines are parallel when the determinant of their x and y coefficients
// is this small relative to the size of those coefficients: the crossing
// point would lie beyond any meaningful distance.
constexpr double kParallelEpsilon = 1e-12;
// Slope that stands in for a vertical line when measuring angles.
constexpr double kSteepA = 0.001;
} // namespace

Line Line::makeLineFromTwoPoints(const VecPosition& p1, const VecPosition& p2) {
  const double dx = p2.getX() - p1.getX();
  double a = 1.0;
  double b = 0.0;
  if (std::fabs(dx) < kVerticalEpsilon) {
    a = 0.0;
    b = 1.0;
  } else {
    // Points (1, 2) and (3, 6) give b = -2 and c = 0, which is y = 2x.
    b = -(p2.getY() - p1.getY()) / dx;
  }
  const double c = -a * p2.getY() - b * p2.getX();
  return Line(a, b, c);
}

Line Line::makeLineFromPositionAndAngle(const VecPosition& p, double ang) {
  // The second point lies one unit away in direction ang, so 90 degrees leaves almost no x
  // difference and ends as a vertical line.
  return makeLineFromTwoPoints(p, p + VecPosition(1, ang, POLAR));
}

double Line::getYGivenX(double x) const {
  if (m_a == 0) {
    std::cerr << "(Line::getYGivenX) Cannot calculate Y coordinate: ";
    show(std::cerr);
    std::cerr << std::endl;
    return 0.0;
  }
  return -(m_b * x + m_c) / m_a;
}

double Line::getXGivenY(double y) const {
  if (m_b == 0) {
    std::cerr << "(Line::getXGivenY) Cannot calculate X coordinate\n";
    return 0.0;
  }
  return -(m_a * y + m_c) / m_b;
}

VecPosition Line::getIntersection(const Line& line) const {
  const double det = m_a * line.m_b - line.m_a * m_b;
  const double scale =
      (std::fabs(m_a) + std::fabs(m_b)) * (std::fabs(line.m_a) + std::fabs(line.m_b));
  // Scaling the limit by the coefficients keeps the verdict the same when a line's equation is
  // multiplied by a constant. Parallel lines answer (0, 0).
  if (std::fabs(det) <= kParallelEpsilon * scale) return VecPosition(0, 0);

  double x = 0.0;
  double y = 0.0;
  // Vertical lines are taken first because getYGivenX needs a nonzero a; two vertical lines were
  // already caught as parallel.
  if (m_a == 0) {
    x = -m_c / m_b;
    y = line.getYGivenX(x);
  } else if (line.m_a == 0) {
    x = -line.m_c / line.m_b;
    y = getYGivenX(x);
  } else {
    x = (m_a * line.m_c - line.m_a * m_c) / (line.m_a * m_b - m_a * line.m_b);
    y = getYGivenX(x);
  }
  return VecPosition(x, y);
}

int Line::getCircleIntersectionPoints(const Circle& circle, VecPosition& p1,
                                      VecPosition& p2) const {
  const double cx = circle.getCenter().getX();
  const double cy = circle.getCenter().getY();
  const double r = circle.getRadius();
  double s1 = 0.0;
  double s2 = 0.0;
  int count = 0;

  if (std::fabs(m_a) < kVerticalEpsilon) {
    // With x fixed, the circle equation is a quadratic in y: x = 3 and a radius 5 circle around
    // the origin give y = 4 and y = -4.
    const double x0 = -m_c / m_b;
    count = Geometry::abcFormula(1, -2 * cy, (x0 - cx) * (x0 - cx) + cy * cy - r * r, s1, s2);
    if (count >= 1) p1.setVecPosition(x0, s1);
    if (count == 2) p2.setVecPosition(x0, s2);
    return count;
  }

  // Otherwise y = m*x + k is substituted into the circle equation, leaving a quadratic in x.
  const double m = -m_b / m_a;
  const double k = -m_c / m_a;
  count = Geometry::abcFormula(1 + m * m, 2 * (m * k - cx - cy * m),
                               cx * cx + k * k - 2 * cy * k + cy * cy - r * r, s1, s2);
  if (count >= 1) p1.setVecPosition(s1, m * s1 + k);
  if (count == 2) p2.setVecPosition(s2, m * s2 + k);
  return count;
}

// Returns the perpendicular to this line through p, obtained by swapping the coefficients and
// negating one. For y = 0 and p = (3, 4) it is x = 3, so the closest point is (3, 0) and the
// distance 4.
Line Line::getTangentLine(const VecPosition& p) const {
  return Line(m_b, -m_a, m_a * p.getX() - m_b * p.getY());
}

VecPosition Line::getPointOnLineClosestTo(const VecPosition& p) const {
  return getIntersection(getTangentLine(p));
}

double Line::getDistanceWithPoint(const VecPosition& p) const {
  return p.getDistanceTo(getPointOnLineClosestTo(p));
}

bool Line::isInBetween(const VecPosition& p, const VecPosition& p1, const VecPosition& p2) const {
  const VecPosition q = getPointOnLineClosestTo(p);
  const double length = p1.getDistanceTo(p2);
  // For p1 and p2 on this line, a foot point outside the segment is farther than its length from
  // one end; the ends themselves count as between.
  return q.getDistanceTo(p1) <= length && q.getDistanceTo(p2) <= length;
}

double Line::getAngle(const Line& line) const {
  const double m1 = -m_b / (m_a == 0 ? kSteepA : m_a);
  const double m2 = -line.m_b / (line.m_a == 0 ? kSteepA : line.m_a);
  // The tangent difference formula gives a signed angle from this line to the other, within -90 to
  // 90 degrees.
  return atanDeg((m2 - m1) / (1 + m1 * m2));
}

void Line::show(std::ostream& os) const {
  if (m_a == 0) {
    os << "x = " << -m_c / m_b;
    return;
  }
  os << "y = ";
  if (m_b != 0) os << -m_b / m_a << "x ";
  if (m_c > 0)
    os << "- " << std::fabs(m_c / m_a);
  else if (m_c < 0)
    os << "+ " << std::fabs(m_c / m_a);
}

std::ostream& operator<<(std::ostream& os, const Line& line) {
  line.show(os);
  return os;
}
