#ifndef GEOMETRY_CIRCLE_H
#define GEOMETRY_CIRCLE_H

#include <iostream>

#include "geometry/VecPosition.h"

// A circle on the field: a centre and a radius that is never negative (a
// radius that is not positive is stored as 0 and reported by the setter).
// A default circle has an unknown centre and radius 0.
class Circle {
public:
  Circle();
  Circle(const VecPosition& center, double radius);

  bool setCircle(const VecPosition& center, double radius);
  bool setRadius(double radius);
  double getRadius() const { return m_dRadius; }
  bool setCenter(const VecPosition& center) {
    m_posCenter = center;
    return true;
  }
  VecPosition getCenter() const { return m_posCenter; }

  double getCircumference() const;
  double getArea() const;
  // Strictly inside: points on the border are outside.
  bool isInside(const VecPosition& p) const;

  // "c:( x, y ), r:radius", no line end.
  void show(std::ostream& os = std::cout) const;

  // Number of crossing points of the two borders (0, 1 or 2). When the
  // centres differ both points are written (equal when the circles touch,
  // meaningless when the result is 0); circles with one centre have no
  // crossing points and leave p1 and p2 untouched.
  int getIntersectionPoints(const Circle& other, VecPosition& p1, VecPosition& p2) const;
  // Area covered by both circles.
  double getIntersectionArea(const Circle& other) const;

private:
  VecPosition m_posCenter;
  double m_dRadius = 0.0;
};

#endif
