#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/Unknown.h"
#include "geometry/Geometry.h"

namespace {

constexpr double kTol = 1e-9;

TEST(GeometrySeriesTest, LengthOfSeries) {
  struct Case {
    double first, ratio, sum, expected;
  };
  // A length is the number of terms needed to reach the sum, and -1 means that no length does. It
  // need not be whole: with first term 2 and ratio 1, a sum of 3 takes 3 / 2 = 1.5 terms.
  const Case cases[] = {
      {1, 0.5, 3, -1},                                 // never reaches 3
      {1, 0.5, 2, -1},                                 // only in the limit
      {1, 0.5, 1.5, 2}, {1, 0.5, 0, 0}, {2, 2, 14, 3}, // 2 + 4 + 8
      {3, 0.94, 3, 1},  {2, 1, 10, 5},                 // ratio 1: 2 + 2 + 2 + 2 + 2
      {2, 1, 3, 1.5},   {2, 1, -4, -1},                // ratio 1 moving away from the sum
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Geometry::getLengthGeomSeries(c.first, c.ratio, c.sum), c.expected, kTol)
        << c.first << ", " << c.ratio << ", " << c.sum;
}

TEST(GeometrySeriesTest, SumOfSeries) {
  struct Case {
    double first, ratio, length, expected;
  };
  // Ratio 1 has its own rows because the closed form divides by 1 - ratio; there the sum is simply
  // first * length. The last row shows that a fractional length goes through the power formula.
  const Case cases[] = {
      {1, 0.5, 2, 1.5},
      {2, 2, 3, 14},
      {3, 0.94, 1, 3},
      {5, 0.5, 0, 0},
      {2, 1, 5, 10}, // ratio 1
      {2, 1, 0, 0},  // ratio 1 and no terms
      {1, 0.5, 2.5, (1 - std::pow(0.5, 2.5)) / 0.5},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Geometry::getSumGeomSeries(c.first, c.ratio, c.length), c.expected, kTol)
        << c.first << ", " << c.ratio << ", " << c.length;
}

TEST(GeometrySeriesTest, FirstTermOfSeries) {
  struct Case {
    double sum, ratio, length, expected;
  };
  // This reverses the sum: 14 over three terms of ratio 2 gives 14 / (1 + 2 + 4) = 2.
  const Case cases[] = {
      {1.5, 0.5, 2, 1}, {14, 2, 3, 2}, {3, 0.94, 1, 3}, {10, 1, 5, 2}, // ratio 1
      {9, 1, 2, 4.5},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Geometry::getFirstGeomSeries(c.sum, c.ratio, c.length), c.expected, kTol)
        << c.sum << ", " << c.ratio << ", " << c.length;
}

TEST(GeometrySeriesTest, InfiniteSeries) {
  EXPECT_NEAR(Geometry::getSumInfGeomSeries(1, 0.5), 2, kTol);
  // 2.7 / (1 - 0.94) = 45, and the first-term query below undoes it.
  EXPECT_NEAR(Geometry::getSumInfGeomSeries(2.7, 0.94), 45, kTol);
  EXPECT_NEAR(Geometry::getSumInfGeomSeries(1, 0), 1, kTol);
  EXPECT_NEAR(Geometry::getFirstInfGeomSeries(2, 0.5), 1, kTol);
  EXPECT_NEAR(Geometry::getFirstInfGeomSeries(45, 0.94), 2.7, kTol);
  EXPECT_NEAR(Geometry::getFirstInfGeomSeries(5, 1), 0, kTol);
}

TEST(GeometrySeriesTest, SeriesReportOnStandardError) {
  struct Case {
    const char* name;
    // Lambdas without captures convert to this plain function pointer, which lets one table hold
    // calls to different functions.
    double (*call)();
    double expected; // NAN: only the message is checked
    const char* message;
  };
  // The error value depends on the case: a ratio of 2 gives -1, while a sum with ratio 1 or a
  // series without terms gives UnknownDoubleValue. The last row makes sure that a valid call
  // prints nothing.
  const Case cases[] = {
      {"negative ratio", [] { return Geometry::getLengthGeomSeries(1, -0.5, 0.5); }, NAN,
       "(Geometry:getLengthGeomSeries): negative ratio\n"},
      {"diverging sum", [] { return Geometry::getSumInfGeomSeries(1, 2); }, -1,
       "(Geometry:CalcLengthGeomSeries): series does not converge\n"},
      {"diverging first", [] { return Geometry::getFirstInfGeomSeries(1, 2); }, -1,
       "(Geometry:getFirstInfGeomSeries):series does not converge\n"},
      {"ratio 1 never converges", [] { return Geometry::getSumInfGeomSeries(3, 1); },
       UnknownDoubleValue, "(Geometry:CalcLengthGeomSeries): series does not converge\n"},
      {"no terms", [] { return Geometry::getFirstGeomSeries(10, 0.5, 0); }, UnknownDoubleValue,
       "(Geometry:getFirstGeomSeries): series has no terms\n"},
      {"no terms, ratio 1", [] { return Geometry::getFirstGeomSeries(10, 1, 0); },
       UnknownDoubleValue, "(Geometry:getFirstGeomSeries): series has no terms\n"},
      {"converging", [] { return Geometry::getSumInfGeomSeries(1, 0.5); }, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Capturing has to start before the call and is ended by GetCapturedStderr, so each row sees
    // only its own message.
    testing::internal::CaptureStderr();
    const double result = c.call();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
    if (!std::isnan(c.expected)) {
      EXPECT_NEAR(result, c.expected, kTol);
    }
  }
}

TEST(GeometrySeriesTest, AbcFormulaCountsRealSolutions) {
  struct Case {
    double a, b, c;
    int count;
    double s1, s2; // expected; 99 means left untouched
  };
  // s1 takes the root with +sqrt(d), so a negative a puts the smaller root first: for -y*y + 9 it
  // is 6 / -2 = -3. In the last row d = 4 * 0.00002 = 0.00008, which counts as zero and gives the
  // single solution 0.
  const Case cases[] = {
      {1, -2, 1, 1, 1, 99},   {1, 0, 1, 0, 99, 99}, {1, 0, -4, 2, 2, -2},
      {2, -2, -12, 2, 3, -2}, {-1, 0, 9, 2, -3, 3}, {1, 0, -0.00002, 1, 0, 99}, // |d| < 0.0001
  };
  for (const Case& c : cases) {
    double s1 = 99;
    double s2 = 99;
    EXPECT_EQ(Geometry::abcFormula(c.a, c.b, c.c, s1, s2), c.count)
        << c.a << ", " << c.b << ", " << c.c;
    EXPECT_NEAR(s1, c.s1, kTol);
    EXPECT_NEAR(s2, c.s2, kTol);
  }
}

} // namespace
