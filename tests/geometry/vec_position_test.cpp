/*
 * Covers the 2D vector class and its static normalizeAngle. The tests go from angle reduction and
 * construction through arithmetic, comparison and text to geometric operations such as scaling,
 * rotation and changes of coordinate frame. Angles are in degrees. Many operations change the
 * object and also return it, so tests check both the object and the returned value. Copies and
 * exact text or equality checks use no tolerance, while computed coordinates do.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <type_traits>

#include "geometry/VecPosition.h"

namespace {

constexpr double kTol = 1e-9;

void expectVecNear(const VecPosition& actual, double x, double y, double tol = kTol) {
  EXPECT_NEAR(actual.getX(), x, tol) << "actual " << actual;
  EXPECT_NEAR(actual.getY(), y, tol) << "actual " << actual;
}

TEST(VecPositionTest, NormalizeAngleKeepsBothEnds) {
  struct Case {
    double ang, expected;
  };
  // Both 180 and -180 are kept, so one direction has two representations, and the sign of the
  // input decides which comes out: 540 - 360 = 180, but -540 + 360 = -180. Other values land
  // strictly between: -1000 + 3 * 360 = 80.
  const Case cases[] = {
      {540, 180},
      {-540, -180},
      {180, 180},
      {-180, -180},
      {181, -179},
      {0, 0},
      {-181, 179},
      {720.5, 0.5},
      {-1000, 80},
      {359.25, -0.75},
      // Far beyond a few turns: reduced without stepping 360 at a time.
      {1e20, -80}, // 1e20 is 280 more than a multiple of 360
      {-1e20, 80},
  };
  for (const Case& c : cases)
    EXPECT_EQ(VecPosition::normalizeAngle(c.ang), c.expected) << c.ang;
}

TEST(VecPositionTest, NormalizeAngleTerminatesForAnyInput) {
  // At this size, subtracting 360 from a double leaves it unchanged, so a plain stepping loop
  // would never end. The test therefore asks only that the call returns something in range.
  const double huge[] = {1e300, -1e300, std::numeric_limits<double>::max(),
                         -std::numeric_limits<double>::max(), 360.0 * 4096 + 1.5};
  for (double ang : huge) {
    const double result = VecPosition::normalizeAngle(ang);
    EXPECT_GE(result, -180.0) << ang;
    EXPECT_LE(result, 180.0) << ang;
  }
  // Infinite and NaN angles have no direction, so the result must be NaN rather than some
  // arbitrary valid angle.
  const double directionless[] = {std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
  for (double ang : directionless)
    EXPECT_TRUE(std::isnan(VecPosition::normalizeAngle(ang))) << ang;
}

TEST(VecPositionTest, NormalizeAngleMatchesTheSteppingLoopBelowTheReductionLimit) {
  // Just inside and just outside the point where reduction takes over, the
  // results must be the ones stepping by 360 gives.
  const double angles[] = {360.0 * 4096 - 0.3, 360.0 * 4096 + 0.3, -(360.0 * 4096 + 170.1),
                           1234567.891};
  for (double ang : angles) {
    double stepped = ang;
    // This is the reference result, at most some 4100 steps for these angles. The comparison below
    // is exact, so any rounding difference introduced by the faster reduction would show.
    while (stepped > 180)
      stepped -= 360;
    while (stepped < -180)
      stepped += 360;
    EXPECT_EQ(VecPosition::normalizeAngle(ang), stepped) << ang;
  }
}

TEST(VecPositionTest, ConstructsFromCartesianAndPolar) {
  expectVecNear(VecPosition(), 0, 0);
  expectVecNear(VecPosition(2, -3), 2, -3);
  expectVecNear(VecPosition(2, 90, POLAR), 0, 2);
  expectVecNear(VecPosition(std::sqrt(2.0), -135, POLAR), -1, -1);
  expectVecNear(VecPosition::getVecPositionFromPolar(4, 180), -4, 0);

  VecPosition v(1, 1);
  // The polar flag makes the arguments length and angle: 5 at -90 degrees is (0, -5). Without it,
  // as two lines further down, they are x and y.
  v.setVecPosition(5, -90, POLAR);
  expectVecNear(v, 0, -5);
  v.setVecPosition(7, 8);
  expectVecNear(v, 7, 8);
  EXPECT_TRUE(v.setX(-1));
  EXPECT_TRUE(v.setY(-2));
  EXPECT_EQ(v.getX(), -1);
  EXPECT_EQ(v.getY(), -2);
}

TEST(VecPositionTest, ArithmeticWorksComponentByComponent) {
  const VecPosition a(2, 3);
  const VecPosition b(4, 5);
  struct Case {
    const char* name;
    VecPosition result;
    double x, y;
  };
  // Multiplying two vectors works per component, 2 * 4 and 3 * 5, and is not a dot product. A
  // plain number is applied to both components.
  const Case cases[] = {
      {"-a", -a, -2, -3},      {"a + b", a + b, 6, 8},     {"a - b", a - b, -2, -2},
      {"a * b", a * b, 8, 15}, {"a / b", a / b, 0.5, 0.6}, {"a + 2", VecPosition(1, 1) + 2, 3, 3},
      {"a - 1", a - 1, 1, 2},  {"a * -2", a * -2, -4, -6}, {"a / 4", a / 4, 0.5, 0.75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectVecNear(c.result, c.x, c.y);
  }
}

TEST(VecPositionTest, CompoundAssignmentChangesAndReturnsTheObject) {
  // One vector runs through the whole table, so each row starts from the result of the row before:
  // (2, 3) becomes (3, 5), then (-1, 4). Reordering or removing a row changes the expected values
  // of those after it.
  VecPosition v(2, 3);
  struct Case {
    const char* name;
    // The lambdas spell out the reference return type, because a deduced one would return a copy
    // and the address check below would fail.
    VecPosition& (*apply)(VecPosition&);
    double x, y;
  };
  const Case cases[] = {
      {"+= (1,2)", [](VecPosition& p) -> VecPosition& { return p += VecPosition(1, 2); }, 3, 5},
      {"-= (4,1)", [](VecPosition& p) -> VecPosition& { return p -= VecPosition(4, 1); }, -1, 4},
      {"*= (3,2)", [](VecPosition& p) -> VecPosition& { return p *= VecPosition(3, 2); }, -3, 8},
      {"/= (3,4)", [](VecPosition& p) -> VecPosition& { return p /= VecPosition(3, 4); }, -1, 2},
      {"+= 1", [](VecPosition& p) -> VecPosition& { return p += 1; }, 0, 3},
      {"-= 2", [](VecPosition& p) -> VecPosition& { return p -= 2; }, -2, 1},
      {"*= 3", [](VecPosition& p) -> VecPosition& { return p *= 3; }, -6, 3},
      {"/= 2", [](VecPosition& p) -> VecPosition& { return p /= 2; }, -3, 1.5},
      {"= 7", [](VecPosition& p) -> VecPosition& { return p = 7.0; }, 7, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VecPosition& returned = c.apply(v);
    EXPECT_EQ(&returned, &v);
    expectVecNear(v, c.x, c.y);
  }
}

TEST(VecPositionTest, ComparesExactly) {
  const VecPosition v(1, 2);
  EXPECT_TRUE(v == VecPosition(1, 2));
  EXPECT_FALSE(v != VecPosition(1, 2));
  // There is no tolerance in ==, so computed vectors should be compared through expectVecNear
  // instead.
  EXPECT_FALSE(v == VecPosition(1, 2.0000001));
  EXPECT_TRUE(v != VecPosition(0, 2));
  EXPECT_TRUE(v != VecPosition(1, 0));
  // Against a number, == asks for both components to match, so (1, 2) equals neither 1 nor 2.
  EXPECT_TRUE(VecPosition(3, 3) == 3.0);
  EXPECT_FALSE(v == 1.0);
  EXPECT_TRUE(v != 2.0);
  EXPECT_FALSE(VecPosition(3, 3) != 3.0);
}

TEST(VecPositionTest, TextForms) {
  std::ostringstream os;
  os << VecPosition(1.5, -2);
  EXPECT_EQ(os.str(), "( 1.5, -2 )");

  struct Case {
    VecPosition v;
    CoordSystemT cs;
    const char* str;
    const char* shown;
  };
  // str always prints six decimals, whereas show uses the shorter stream format. Only the
  // Cartesian form of show ends with a newline, and the polar one has two blanks before the
  // bracket.
  const Case cases[] = {
      {VecPosition(1.5, -2), CARTESIAN, "( 1.500000, -2.000000 )", "( 1.5, -2 )\n"},
      {VecPosition(0, 2), POLAR, "( r: 2.000000, phi: 90.000000 )", "( r: 2, phi: 90  )"},
      {VecPosition(-3, 0), POLAR, "( r: 3.000000, phi: 180.000000 )", "( r: 3, phi: 180  )"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.v.str(c.cs), c.str);
    testing::internal::CaptureStdout();
    c.v.show(c.cs);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.shown);
  }
  // Printed in full, 1e300 has 301 digits before the point and 7 characters after them, so long
  // text must not be cut off.
  EXPECT_EQ(VecPosition(1e300, 0).str().size(), std::string("( , 0.000000 )").size() + 301 + 7);
}

TEST(VecPositionTest, StrGivesEachCallItsOwnText) {
  static_assert(std::is_same_v<decltype(VecPosition().str()), std::string>,
                "str must return an owned text");
  const VecPosition a(1, 2);
  const VecPosition b(3, 4);
  // Both texts are alive within one expression; with a shared buffer, the second call could
  // overwrite the first.
  const std::string both = a.str() + " " + b.str();
  EXPECT_EQ(both, "( 1.000000, 2.000000 ) ( 3.000000, 4.000000 )");
}

TEST(VecPositionTest, MagnitudeDistanceAndDirection) {
  struct Case {
    VecPosition v;
    double magnitude, direction;
  };
  // The zero vector and vectors with tiny components report direction 0, though their magnitude is
  // still exact. Direction 0 can therefore mean either pointing along +x or having no usable
  // direction.
  const Case cases[] = {
      {VecPosition(3, 4), 5, 53.13010235415598},
      {VecPosition(0, 0), 0, 0},
      {VecPosition(-1, 0), 1, 180},
      {VecPosition(0, -2), 2, -90},
      {VecPosition(0.00005, -0.00005), std::sqrt(2.0) * 0.00005, 0}, // too small to point
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(c.v.getMagnitude(), c.magnitude, kTol) << c.v;
    EXPECT_NEAR(c.v.getDirection(), c.direction, kTol) << c.v;
  }
  EXPECT_NEAR(VecPosition(1, 1).getDistanceTo(VecPosition(4, -3)), 5, kTol);
}

TEST(VecPositionTest, SetMagnitudeScalesOnlyVectorsWithADirection) {
  struct Case {
    VecPosition v;
    double magnitude, x, y;
  };
  // The vector is scaled by new length over old: (3, 4) has length 5, so 10 doubles it. A negative
  // magnitude reverses the direction. Vectors that are too short stay as they are, so the
  // requested length is not guaranteed afterwards.
  const Case cases[] = {
      {VecPosition(3, 4), 10, 6, 8},
      {VecPosition(0, -2), 0.5, 0, -0.5},
      {VecPosition(-1, 0), -2, 2, 0},
      {VecPosition(0.00001, 0), 5, 0.00001, 0}, // below the threshold: unchanged
      {VecPosition(0, 0), 5, 0, 0},
  };
  for (const Case& c : cases) {
    VecPosition v = c.v;
    const VecPosition returned = v.setMagnitude(c.magnitude);
    expectVecNear(v, c.x, c.y);
    EXPECT_EQ(returned, v);
  }
  VecPosition v(0, 7);
  expectVecNear(v.normalize(), 0, 1);
  expectVecNear(v, 0, 1);
}

TEST(VecPositionTest, RelativePositionPredicates) {
  const VecPosition v(1, 1);
  const VecPosition other(0, 2);
  // In front means larger x and left means smaller y. Equality never satisfies these tests, as the
  // comparisons with 1.0 show.
  EXPECT_TRUE(v.isInFrontOf(other));
  EXPECT_FALSE(v.isInFrontOf(1.0));
  EXPECT_TRUE(other.isBehindOf(v));
  EXPECT_FALSE(v.isBehindOf(1.0));
  EXPECT_TRUE(v.isLeftOf(other));
  EXPECT_FALSE(v.isLeftOf(1.0));
  EXPECT_TRUE(other.isRightOf(v));
  EXPECT_FALSE(v.isRightOf(1.0));

  struct Case {
    double lo, hi;
    bool expected;
  };
  // Both bounds are exclusive and must be given in ascending order; {2, 0} is rejected rather than
  // swapped.
  const Case cases[] = {{0, 2, true}, {1, 2, false}, {0, 1, false}, {2, 0, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(v.isBetweenX(c.lo, c.hi), c.expected) << c.lo << ", " << c.hi;
    // The vector overloads must look only at the relevant coordinate; the 9 and -9 are there to
    // expose any use of the other one.
    EXPECT_EQ(v.isBetweenX(VecPosition(c.lo, 9), VecPosition(c.hi, -9)), c.expected);
    EXPECT_EQ(v.isBetweenY(c.lo, c.hi), c.expected) << c.lo << ", " << c.hi;
    EXPECT_EQ(v.isBetweenY(VecPosition(9, c.lo), VecPosition(-9, c.hi)), c.expected);
  }
}

TEST(VecPositionTest, RotationsChangeTheObjectAndReturnIt) {
  VecPosition v(3, 4);
  const VecPosition rotated = v.rotate(90);
  expectVecNear(v, -4, 3);
  EXPECT_EQ(rotated, v);

  VecPosition g(10, 0);
  // The origin is subtracted first and the rotation undone afterwards: (10, 0) - (5, 0) = (5, 0),
  // turned by -90 gives (0, -5).
  const VecPosition relative = g.globalToRelative(VecPosition(5, 0), 90);
  expectVecNear(g, 0, -5);
  EXPECT_EQ(relative, g);

  // The way back runs in the opposite order, rotation before translation, and must restore (10,
  // 0).
  const VecPosition global = g.relativeToGlobal(VecPosition(5, 0), 90);
  expectVecNear(g, 10, 0);
  EXPECT_EQ(global, g);

  VecPosition h(2, 1);
  // The rotation turns (2, 1) into (1, -2), and adding (-1, 3) gives (0, 1).
  h.relativeToGlobal(VecPosition(-1, 3), -90);
  expectVecNear(h, 0, 1);
}

TEST(VecPositionTest, PointOnLineFraction) {
  const VecPosition a(2, 4);
  const VecPosition b(6, -4);
  struct Case {
    double f, x, y;
  };
  // The point is a + f * (b - a), so f = 0.25 gives (2 + 1, 4 - 2). Fractions are not limited to
  // [0, 1]: 2 goes past b by the full distance.
  const Case cases[] = {{0, 2, 4}, {1, 6, -4}, {0.5, 4, 0}, {0.25, 3, 2}, {2, 10, -12}};
  for (const Case& c : cases)
    expectVecNear(a.getVecPositionOnLineFraction(b, c.f), c.x, c.y);
  // Unlike the rotations, this query leaves its object unchanged.
  expectVecNear(a, 2, 4);
}

} // namespace
