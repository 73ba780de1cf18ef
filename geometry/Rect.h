#ifndef GEOMETRY_RECT_H
#define GEOMETRY_RECT_H

#include <iostream>

#include "geometry/VecPosition.h"

// An axis-parallel rectangle given by two corners. After setRectanglePoints
// the left-top corner holds the larger x and the smaller y ("top" towards the
// opponent's goal, "left" towards negative y) and the right-bottom corner the
// smaller x and the larger y. The single-corner setters store as given.
class Rect {
public:
  Rect(const VecPosition& p1, const VecPosition& p2);

  // Any two opposite corners, in any order.
  void setRectanglePoints(const VecPosition& p1, const VecPosition& p2);
  bool setPosLeftTop(const VecPosition& p) {
    m_posLeftTop = p;
    return true;
  }
  VecPosition getPosLeftTop() const { return m_posLeftTop; }
  bool setPosRightBottom(const VecPosition& p) {
    m_posRightBottom = p;
    return true;
  }
  VecPosition getPosRightBottom() const { return m_posRightBottom; }

  // Strictly inside on both axes: points on the border are outside.
  bool isInside(const VecPosition& p) const;

  // "rect(" left-top " " right-bottom ")", no line end.
  void show(std::ostream& os = std::cout) const;

private:
  VecPosition m_posLeftTop;
  VecPosition m_posRightBottom;
};

#endif
