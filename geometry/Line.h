#ifndef GEOMETRY_LINE_H
#define GEOMETRY_LINE_H

#include <iostream>

#include "geometry/Circle.h"
#include "geometry/VecPosition.h"

// A straight line a*y + b*x + c = 0 (a multiplies y, b multiplies x). Lines
// made from two points are either a = 1, b = -slope or the vertical a = 0,
// b = 1; other lines may have any coefficients.
class Line {
public:
  Line(double a, double b, double c) : m_a(a), m_b(b), m_c(c) {}

  double getACoefficient() const { return m_a; }
  double getBCoefficient() const { return m_b; }
  double getCCoefficient() const { return m_c; }

  static Line makeLineFromTwoPoints(const VecPosition& p1, const VecPosition& p2);
  static Line makeLineFromPositionAndAngle(const VecPosition& p, double ang);

  // 0 with a message on standard error when the line gives no single answer.
  double getYGivenX(double x) const;
  double getXGivenY(double y) const;

  // The crossing point; (0, 0) for parallel (or degenerate) lines.
  VecPosition getIntersection(const Line& line) const;
  // Number of crossing points with the circle (0, 1 or 2); only that many of
  // p1, p2 are written, in order.
  int getCircleIntersectionPoints(const Circle& circle, VecPosition& p1, VecPosition& p2) const;
  // The line through p perpendicular to this one.
  Line getTangentLine(const VecPosition& p) const;
  VecPosition getPointOnLineClosestTo(const VecPosition& p) const;
  double getDistanceWithPoint(const VecPosition& p) const;
  // Whether the projection of p on this line lies within the segment p1-p2
  // (p1 and p2 taken to be on the line).
  bool isInBetween(const VecPosition& p, const VecPosition& p1, const VecPosition& p2) const;
  // Angle in degrees from this line to the other one.
  double getAngle(const Line& line) const;

  // "x = .." for a vertical line, otherwise "y = ..x + ..", no line end.
  void show(std::ostream& os = std::cout) const;

private:
  double m_a;
  double m_b;
  double m_c;
};

std::ostream& operator<<(std::ostream& os, const Line& line);

#endif
