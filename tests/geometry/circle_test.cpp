#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "base/Unknown.h"
#include "geometry/Angles.h"
#include "geometry/Circle.h"

namespace {

constexpr double kTol = 1e-9;

void expectVecNear(const VecPosition& actual, double x, double y, double tol = kTol) {
  EXPECT_NEAR(actual.getX(), x, tol) << "actual " << actual;
  EXPECT_NEAR(actual.getY(), y, tol) << "actual " << actual;
}

// Length of the part of the vertical line at x that lies inside the circle.
// Returns the interval [lo, hi] in y; lo > hi when the line misses.
void chordAt(const Circle& c, double x, double& lo, double& hi) {
  const double dx = x - c.getCenter().getX();
  const double h2 = c.getRadius() * c.getRadius() - dx * dx;
  // With h = -1 a miss yields lo = y + 1 and hi = y - 1, which is the inverted interval callers
  // rely on. A line that just touches also counts as a miss, which costs nothing because its chord
  // has no length.
  const double h = h2 > 0 ? std::sqrt(h2) : -1;
  lo = c.getCenter().getY() - h;
  hi = c.getCenter().getY() + h;
}

// Overlap area by integrating the overlap of the two vertical chords over x:
// independent of any closed-form lens formula.
double integratedOverlap(const Circle& c0, const Circle& c1) {
  // Scanning only the x range of c0 is enough, because no overlap can lie outside c0.
  const double x0 = c0.getCenter().getX() - c0.getRadius();
  const double x1 = c0.getCenter().getX() + c0.getRadius();
  const int steps = 200000;
  const double dx = (x1 - x0) / steps;
  double area = 0;
  for (int i = 0; i < steps; ++i) {
    // Sampling at the middle of each strip (midpoint rule) keeps the error small, and avoids the
    // outermost points of c0, where the chord shrinks to nothing.
    const double x = x0 + (i + 0.5) * dx;
    double lo0 = 0, hi0 = 0, lo1 = 0, hi1 = 0;
    chordAt(c0, x, lo0, hi0);
    chordAt(c1, x, lo1, hi1);
    // If either chord is missing, its hi - lo is -2, so the difference here is at most -2 and the
    // strip adds nothing.
    const double overlap = std::fmin(hi0, hi1) - std::fmax(lo0, lo1);
    if (overlap > 0) area += overlap * dx;
  }
  return area;
}

TEST(CircleTest, RadiusIsNeverNegative) {
  struct Case {
    double radius;
    bool accepted;
    double stored;
  };
  // Zero, negative and NAN radii are all refused. A refusal is not a no-op: the stored radius
  // becomes 0, even where the circle had radius 5 before.
  const Case cases[] = {
      {2, true, 2}, {0.001, true, 0.001}, {0, false, 0}, {-2, false, 0}, {NAN, false, 0}};
  for (const Case& c : cases) {
    const Circle built(VecPosition(1, 2), c.radius);
    EXPECT_EQ(built.getRadius(), c.stored) << c.radius;
    expectVecNear(built.getCenter(), 1, 2);

    Circle circle(VecPosition(0, 0), 5);
    EXPECT_EQ(circle.setRadius(c.radius), c.accepted) << c.radius;
    EXPECT_EQ(circle.getRadius(), c.stored) << c.radius;
    // setCircle moves the centre even when it returns false for the radius, so a false result does
    // not mean that the circle is unchanged.
    EXPECT_EQ(circle.setCircle(VecPosition(-3, 4), c.radius), c.accepted) << c.radius;
    expectVecNear(circle.getCenter(), -3, 4);
  }
}

TEST(CircleTest, DefaultCircleHasAnUnknownCentre) {
  const Circle circle;
  EXPECT_EQ(circle.getCenter(), VecPosition(UnknownDoubleValue, UnknownDoubleValue));
  EXPECT_EQ(circle.getRadius(), 0);
  // Setting the centre alone must be enough to replace the unknown coordinates.
  Circle moved;
  EXPECT_TRUE(moved.setCenter(VecPosition(1, 1)));
  EXPECT_EQ(moved.getCenter(), VecPosition(1, 1));
}

TEST(CircleTest, MeasuresAndText) {
  const Circle circle(VecPosition(1, -2), 3);
  EXPECT_NEAR(circle.getCircumference(), 6 * Pi, kTol);
  EXPECT_NEAR(circle.getArea(), 9 * Pi, kTol);
  std::ostringstream os;
  circle.show(os);
  EXPECT_EQ(os.str(), "c:( 1, -2 ), r:3");
}

TEST(CircleTest, IsInsideExcludesTheBorder) {
  const Circle unit(VecPosition(0, 0), 1);
  struct Case {
    VecPosition p;
    bool expected;
  };
  // The point (0.8, 0.8) lies inside the bounding square but about 1.13 from the centre, so a test
  // on the coordinates separately would wrongly accept it.
  const Case cases[] = {{VecPosition(1, 0), false},
                        {VecPosition(0, -1), false},
                        {VecPosition(0.99, 0), true},
                        {VecPosition(0, 0), true},
                        {VecPosition(0.8, 0.8), false}};
  for (const Case& c : cases)
    EXPECT_EQ(unit.isInside(c.p), c.expected) << c.p;
}

TEST(CircleTest, IntersectionPointsOfTwoCircles) {
  struct Case {
    const char* name;
    Circle c0, c1;
    int count;
    VecPosition p1, p2;
  };
  const double h = std::sqrt(3.0) / 2;
  // The order of the two points is part of the expectation: p1 lies to the left when looking from
  // c0 towards c1, p2 to the right. Looking along +y from (0, 0) to (0, 8), left is -x, hence (-3,
  // 4) first. Touching circles count as one point, but both outputs receive it.
  const Case cases[] = {
      {"touching", Circle(VecPosition(0, 0), 1), Circle(VecPosition(2, 0), 1), 1, VecPosition(1, 0),
       VecPosition(1, 0)},
      {"crossing", Circle(VecPosition(0, 0), 1), Circle(VecPosition(1, 0), 1), 2,
       VecPosition(0.5, h), VecPosition(0.5, -h)},
      {"crossing along y", Circle(VecPosition(0, 0), 5), Circle(VecPosition(0, 8), 5), 2,
       VecPosition(-3, 4), VecPosition(3, 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VecPosition p1, p2;
    EXPECT_EQ(c.c0.getIntersectionPoints(c.c1, p1, p2), c.count);
    expectVecNear(p1, c.p1.getX(), c.p1.getY());
    expectVecNear(p2, c.p2.getX(), c.p2.getY());
  }

  // The second pair is nested because 0.5 + 1 is less than 3. Only the count is checked for these
  // pairs, not what happens to p1 and p2.
  const Circle apart[][2] = {
      {Circle(VecPosition(0, 0), 1), Circle(VecPosition(3, 0), 1)},   // too far apart
      {Circle(VecPosition(0, 0), 3), Circle(VecPosition(0.5, 0), 1)}, // nested
  };
  for (const auto& pair : apart) {
    VecPosition p1, p2;
    EXPECT_EQ(pair[0].getIntersectionPoints(pair[1], p1, p2), 0);
  }
}

TEST(CircleTest, CirclesWithOneCentreHaveNoIntersectionPoints) {
  // Equal radii make the circles identical, with infinitely many shared points, yet the count is
  // still 0. Both outputs must keep the values they had before the call.
  const double radii[][2] = {{1, 1}, {1, 2}, {2, 1}};
  for (const auto& r : radii) {
    const VecPosition untouched(42, -42);
    VecPosition p1 = untouched;
    VecPosition p2 = untouched;
    const Circle c0(VecPosition(3, 3), r[0]);
    const Circle c1(VecPosition(3, 3), r[1]);
    EXPECT_EQ(c0.getIntersectionPoints(c1, p1, p2), 0) << r[0] << ", " << r[1];
    EXPECT_EQ(p1, untouched);
    EXPECT_EQ(p2, untouched);
  }
}

TEST(CircleTest, IntersectionAreaOfTwoCircles) {
  struct Case {
    const char* name;
    Circle c0, c1;
    double expected;
  };
  // For the right-angle chord each circle contributes a quarter disc minus a triangle, pi/4 - 1/2,
  // so the lens is pi/2 - 1. In the last row the big circle has squared radius 2, so its segment
  // is pi/2 - 1, and half the small disc adds pi/2, giving pi - 1.
  const Case cases[] = {
      {"apart", Circle(VecPosition(0, 0), 1), Circle(VecPosition(3, 0), 1), 0},
      {"touching", Circle(VecPosition(0, 0), 1), Circle(VecPosition(2, 0), 1), 0},
      {"nested", Circle(VecPosition(0, 0), 3), Circle(VecPosition(1, 1), 1), Pi},
      {"same centre", Circle(VecPosition(2, 2), 2), Circle(VecPosition(2, 2), 2), 4 * Pi},
      {"inner touching", Circle(VecPosition(0, 0), 2), Circle(VecPosition(1, 0), 1), Pi},
      // Each centre on the other's border: 2*pi/3 - sqrt(3)/2 for unit circles.
      {"unit lens", Circle(VecPosition(0, 0), 1), Circle(VecPosition(0, 1), 1),
       2 * Pi / 3 - std::sqrt(3.0) / 2},
      // The chord is seen at a right angle from both centres.
      {"right-angle chord", Circle(VecPosition(0, 0), 1), Circle(VecPosition(std::sqrt(2.0), 0), 1),
       Pi / 2 - 1},
      // The small centre lies on the chord: half the small circle plus the
      // big circle's right-angle segment.
      {"small centre on the chord", Circle(VecPosition(0, 0), 1),
       Circle(VecPosition(1, 0), std::sqrt(2.0)), Pi - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.c0.getIntersectionArea(c.c1), c.expected, 1e-9);
    EXPECT_NEAR(c.c1.getIntersectionArea(c.c0), c.expected, 1e-9);
  }
}

TEST(CircleTest, IntersectionAreaMatchesIntegrationWhenACentreLiesBeyondTheChord) {
  struct Case {
    Circle c0, c1;
  };
  // The chord's signed distance from c0 towards c1 is (d*d + r0*r0 - r1*r1) / (2*d). In the first
  // row that is (2.25 + 1 - 4) / 3 = -0.25, so the chord lies behind the small centre and more
  // than half of the small disc is covered. In the second it is 2.25, past c1 at distance 2.
  const Case cases[] = {
      {Circle(VecPosition(0, 0), 1), Circle(VecPosition(1.5, 0), 2)},  // small centre beyond chord
      {Circle(VecPosition(0, 0), 3), Circle(VecPosition(0, 2), 2)},    // again, along y
      {Circle(VecPosition(-2, 0), 1), Circle(VecPosition(0, 0), 2.5)}, // and once more
      {Circle(VecPosition(1, 1), 1), Circle(VecPosition(2, 2), 1.2)}, // each centre on its own side
  };
  for (const Case& c : cases) {
    const double expected = integratedOverlap(c.c0, c.c1);
    // The tolerance is looser than in the exact cases because the reference value is itself a
    // numeric approximation.
    EXPECT_NEAR(c.c0.getIntersectionArea(c.c1), expected, 1e-6)
        << c.c0.getCenter() << c.c1.getCenter();
    EXPECT_NEAR(c.c1.getIntersectionArea(c.c0), expected, 1e-6)
        << c.c0.getCenter() << c.c1.getCenter();
  }
}

} // namespace
