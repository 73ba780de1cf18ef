/*
 * Pins the behaviour of the free angle functions with tables of inputs and expected results. Every
 * test declares a local Case struct, loops over its table and streams the inputs into the failure
 * text, so a failing row can be identified. Angles are in degrees throughout, except in the
 * conversion test. Results of floating-point formulas are compared within a tolerance, whereas
 * sign, max, min and the interval test are compared exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/Angles.h"

namespace {

constexpr double kTol = 1e-9;

TEST(AnglesTest, SignCountsZeroAsNegative) {
  struct Case {
    double x;
    int expected;
  };
  const Case cases[] = {{3.5, 1}, {1e-300, 1}, {0.0, -1}, {-0.0, -1}, {-2.0, -1}};
  for (const Case& c : cases)
    EXPECT_EQ(sign(c.x), c.expected) << "x = " << c.x;
}

TEST(AnglesTest, MaxAndMinReturnTheSecondArgumentOnTies) {
  struct Case {
    double a, b, expectedMax, expectedMin;
  };
  const Case cases[] = {{1, 2, 2, 1}, {2, 1, 2, 1}, {-3, -4, -3, -4}, {5, 5, 5, 5}};
  for (const Case& c : cases) {
    EXPECT_EQ(max(c.a, c.b), c.expectedMax) << c.a << ", " << c.b;
    EXPECT_EQ(min(c.a, c.b), c.expectedMin) << c.a << ", " << c.b;
  }
  // Only a signed zero shows which argument was returned.
  EXPECT_TRUE(std::signbit(max(0.0, -0.0)));
  // Signed zeros compare equal, so max sees a tie here and has to hand back the second argument,
  // +0.0, whose sign bit is clear.
  EXPECT_FALSE(std::signbit(max(-0.0, 0.0)));
  EXPECT_TRUE(std::signbit(min(0.0, -0.0)));
  EXPECT_FALSE(std::signbit(min(-0.0, 0.0)));
}

TEST(AnglesTest, ConvertsBetweenDegreesAndRadians) {
  struct Case {
    double deg, rad;
  };
  const Case cases[] = {{0, 0}, {180, Pi}, {-90, -Pi / 2}, {45, Pi / 4}, {720, 4 * Pi}};
  for (const Case& c : cases) {
    EXPECT_NEAR(Deg2Rad(c.deg), c.rad, kTol) << c.deg;
    EXPECT_NEAR(Rad2Deg(c.rad), c.deg, kTol) << c.rad;
  }
}

TEST(AnglesTest, TrigonometryTakesAndGivesDegrees) {
  struct Case {
    double ang, cos, sin;
  };
  const Case cases[] = {
      {0, 1, 0}, {90, 0, 1}, {180, -1, 0}, {-90, 0, -1}, {60, 0.5, std::sqrt(3.0) / 2}};
  for (const Case& c : cases) {
    EXPECT_NEAR(cosDeg(c.ang), c.cos, kTol) << c.ang;
    EXPECT_NEAR(sinDeg(c.ang), c.sin, kTol) << c.ang;
  }
  EXPECT_NEAR(tanDeg(45), 1.0, kTol);
  EXPECT_NEAR(tanDeg(-30), -1 / std::sqrt(3.0), kTol);
  EXPECT_NEAR(atanDeg(1), 45.0, kTol);
  EXPECT_NEAR(atanDeg(-std::sqrt(3.0)), -60.0, kTol);
}

TEST(AnglesTest, Atan2DegIgnoresVanishingVectors) {
  struct Case {
    double y, x, expected;
  };
  // The guard applies to the vector, not to one component: {0.00005, -1} still gets its true angle
  // just under 180, because x is large enough. Only when both are tiny does the result become 0
  // instead of a direction.
  const Case cases[] = {
      {0, 0, 0},
      {0.00005, -0.00005, 0}, // both below the guard
      {0.0002, 0, 90},
      {0, -1, 180},
      {-1, -1, -135},
      {1, 1, 45},
      {0.00005, -1, 180 - Rad2Deg(std::atan2(0.00005, 1))},
      {-0.00002, 0.0002, Rad2Deg(std::atan2(-0.00002, 0.0002))}, // one above the guard
  };
  for (const Case& c : cases)
    EXPECT_NEAR(atan2Deg(c.y, c.x), c.expected, kTol) << c.y << ", " << c.x;
}

TEST(AnglesTest, ArcFunctionsClampOutOfRangeArguments) {
  struct Case {
    double x, acos, asin;
  };
  // Out-of-range input behaves like the nearest end of [-1, 1]: 1.2 counts as 1 and gives acos 0
  // and asin 90, where std::acos would give NaN.
  const Case cases[] = {{1.2, 0, 90},   {-3, 180, -90}, {1, 0, 90},
                        {-1, 180, -90}, {0.5, 60, 30},  {0, 90, 0}};
  for (const Case& c : cases) {
    EXPECT_NEAR(acosDeg(c.x), c.acos, kTol) << c.x;
    EXPECT_NEAR(asinDeg(c.x), c.asin, kTol) << c.x;
  }
}

TEST(AnglesTest, IsAngInIntervalReadsCounterClockwise) {
  struct Case {
    double ang, angMin, angMax;
    bool expected;
  };
  // Whether the bounds themselves belong to the interval depends on wrapping, so both kinds are
  // tested at their ends.
  const Case cases[] = {
      {10, 350, 20, true}, // wrapping interval
      {20, 350, 20, true}, // wrapping bounds are inclusive
      {350, 350, 20, true},   {180, 350, 20, false},
      {20, 10, 20, false}, // ordinary bounds are exclusive
      {10, 10, 20, false},    {15, 10, 20, true},
      {-10, -20, 0, true}, // -20 becomes 340 and the interval wraps
      {-30, -20, 0, false},   {-90, -120, -60, true},
      {90, -120, -60, false}, {0, 20, 10, true}, // from 20 counter-clockwise round to 10
  };
  for (const Case& c : cases)
    EXPECT_EQ(isAngInInterval(c.ang, c.angMin, c.angMax), c.expected)
        << c.ang << " in (" << c.angMin << ", " << c.angMax << ")";
}

TEST(AnglesTest, BisectorAveragesDirections) {
  struct Case {
    double ang1, ang2, expected;
  };
  // A plain mean fails across the ±180 seam: 170 and -170 would give 0 instead of 180. Likewise
  // -100 and 160 are 100 apart the short way, so the bisector is -100 - 50 = -150.
  const Case cases[] = {{170, -170, 180}, {0, 180, 0},       {10, 50, 30},
                        {-10, 30, 10},    {-100, 160, -150}, {90, 90, 90}};
  for (const Case& c : cases)
    EXPECT_NEAR(getBisectorTwoAngles(c.ang1, c.ang2), c.expected, 1e-7) << c.ang1 << ", " << c.ang2;
}

} // namespace
