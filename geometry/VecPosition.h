#ifndef GEOMETRY_VEC_POSITION_H
#define GEOMETRY_VEC_POSITION_H

#include <iosfwd>
#include <string>

// Whether a pair of numbers is (x, y) or (magnitude, direction in degrees).
enum CoordSystemT { CARTESIAN = 0, POLAR = 1 };

// A two-dimensional vector of doubles: a position in metres or a velocity in
// metres per cycle, in the field frame (x towards the opponent's goal, angles
// in degrees from the positive x axis towards positive y). Any pair of
// doubles is valid. Arithmetic with another vector works component by
// component; arithmetic with a double applies it to both components. The
// transforming members (rotate, setMagnitude, ...) change the object and also
// return its new value.
class VecPosition {
public:
  VecPosition() = default;
  VecPosition(double a, double b, CoordSystemT cs = CARTESIAN);

  void setVecPosition(double a, double b, CoordSystemT cs = CARTESIAN);
  static VecPosition getVecPositionFromPolar(double r, double ang);

  bool setX(double x) {
    m_x = x;
    return true;
  }
  double getX() const { return m_x; }
  bool setY(double y) {
    m_y = y;
    return true;
  }
  double getY() const { return m_y; }

  VecPosition operator-() const;
  VecPosition operator+(const VecPosition& p) const;
  VecPosition operator-(const VecPosition& p) const;
  VecPosition operator*(const VecPosition& p) const;
  VecPosition operator/(const VecPosition& p) const;
  VecPosition operator+(double d) const;
  VecPosition operator-(double d) const;
  VecPosition operator*(double d) const;
  VecPosition operator/(double d) const;

  VecPosition& operator=(double d);
  VecPosition& operator+=(const VecPosition& p);
  VecPosition& operator-=(const VecPosition& p);
  VecPosition& operator*=(const VecPosition& p);
  VecPosition& operator/=(const VecPosition& p);
  VecPosition& operator+=(double d);
  VecPosition& operator-=(double d);
  VecPosition& operator*=(double d);
  VecPosition& operator/=(double d);

  bool operator==(const VecPosition& p) const;
  bool operator!=(const VecPosition& p) const;
  bool operator==(double d) const;
  bool operator!=(double d) const;

  // Standard output: CARTESIAN as the stream form plus a line end, POLAR as
  // "( r: .., phi: ..  )" without a line end.
  void show(CoordSystemT cs = CARTESIAN) const;
  // "( %f, %f )" or "( r: %f, phi: %f )"; each call returns its own text.
  std::string str(CoordSystemT cs = CARTESIAN) const;

  double getDistanceTo(const VecPosition& p) const;
  double getMagnitude() const;
  double getDirection() const;
  VecPosition setMagnitude(double d);
  VecPosition normalize();

  bool isInFrontOf(const VecPosition& p) const { return m_x > p.m_x; }
  bool isInFrontOf(double d) const { return m_x > d; }
  bool isBehindOf(const VecPosition& p) const { return m_x < p.m_x; }
  bool isBehindOf(double d) const { return m_x < d; }
  bool isLeftOf(const VecPosition& p) const { return m_y < p.m_y; }
  bool isLeftOf(double d) const { return m_y < d; }
  bool isRightOf(const VecPosition& p) const { return m_y > p.m_y; }
  bool isRightOf(double d) const { return m_y > d; }
  // Strictly between; the first bound must be the smaller one.
  bool isBetweenX(const VecPosition& p1, const VecPosition& p2) const;
  bool isBetweenX(double d1, double d2) const;
  bool isBetweenY(const VecPosition& p1, const VecPosition& p2) const;
  bool isBetweenY(double d1, double d2) const;

  VecPosition rotate(double ang);
  VecPosition globalToRelative(const VecPosition& origin, double ang);
  VecPosition relativeToGlobal(const VecPosition& origin, double ang);
  VecPosition getVecPositionOnLineFraction(const VecPosition& p, double f) const;

  // Brings a finite angle into [-180, 180]; both ends stay as they are.
  // NaN and the infinities have no direction and give NaN.
  static double normalizeAngle(double ang);

private:
  double m_x = 0.0;
  double m_y = 0.0;
};

// "( x, y )" in the stream's current number format, no line end.
std::ostream& operator<<(std::ostream& os, const VecPosition& p);

#endif
