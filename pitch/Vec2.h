#pragma once

// Vec2: a plain 2-D vector of the pitch's global frame (metres or metres per
// cycle). Kept separate from the player's geometry so the pitch stays
// self-contained; only the operations the simulation needs.
namespace pitch {

struct Vec2 {
  double x = 0.0;
  double y = 0.0;

  Vec2() = default;
  Vec2(double ax, double ay) : x(ax), y(ay) {}

  Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(double f) const { return {x * f, y * f}; }
  Vec2 operator/(double f) const { return {x / f, y / f}; }
  Vec2& operator+=(const Vec2& o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(const Vec2& o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vec2& operator*=(double f) {
    x *= f;
    y *= f;
    return *this;
  }

  double length() const;
  double length2() const { return x * x + y * y; }
  // Direction in degrees in [-180, 180]; atan2(0, 0) = 0 as the server has it.
  double dirDeg() const;
  double dot(const Vec2& o) const { return x * o.x + y * o.y; }
  double dist(const Vec2& o) const { return (*this - o).length(); }
  bool isZero() const { return x == 0.0 && y == 0.0; }
  // Same direction, new length (unchanged if this vector is zero).
  Vec2 withLength(double len) const;
  // Rotated by `deg` degrees (positive from +x towards +y).
  Vec2 rotated(double deg) const;

  static Vec2 polar(double len, double deg);
};

} // namespace pitch
