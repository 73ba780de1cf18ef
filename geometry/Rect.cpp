/*
 * Keeps an axis-parallel rectangle as two ordered corners and tests points against it.
 */
#include "geometry/Rect.h"

#include "geometry/Angles.h"

Rect::Rect(const VecPosition& p1, const VecPosition& p2) {
  setRectanglePoints(p1, p2);
}

void Rect::setRectanglePoints(const VecPosition& p1, const VecPosition& p2) {
  m_posLeftTop.setX(max(p1.getX(), p2.getX()));
  m_posLeftTop.setY(min(p1.getY(), p2.getY()));
  m_posRightBottom.setX(min(p1.getX(), p2.getX()));
  m_posRightBottom.setY(max(p1.getY(), p2.getY()));
}

// The smaller bound must come first on each axis, so corners stored in swapped order by the
// single-corner setters make this false.
bool Rect::isInside(const VecPosition& p) const {
  return p.isBetweenX(m_posRightBottom.getX(), m_posLeftTop.getX()) &&
         p.isBetweenY(m_posLeftTop.getY(), m_posRightBottom.getY());
}

void Rect::show(std::ostream& os) const {
  os << "rect(" << m_posLeftTop << " " << m_posRightBottom << ")";
}
