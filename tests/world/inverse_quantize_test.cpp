// Inverse quantisation: the intervals of true values behind a reported one.
#include "pitch/AngleMath.h"
#include "support/PitchView.h"
#include "world/InverseQuantize.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(InvQuantize, CellEnds) {
  struct Case {
    double dOutput;
    double dStep;
    double dMin;
    double dMax;
  };
  const Case cases[] = {
      {12.34, 0.1, 12.25, 12.35}, // 12.34 lies in the cell of 12.3
      {-0.3, 0.1, -0.35, -0.25},
      {0.0, 0.02, -0.01, 0.01},
      {3.7, 0.0, 3.7, 3.7}, // no step: the value is exact
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dOutput);
    EXPECT_NEAR(InverseQuantize::invQuantizeMin(c.dOutput, c.dStep), c.dMin, 1e-12);
    EXPECT_NEAR(InverseQuantize::invQuantizeMax(c.dOutput, c.dStep), c.dMax, 1e-12);
  }
}

TEST(GetMinMaxDistQuantizeValue, EveryTrueDistanceLiesInItsCell) {
  const double trueDists[] = {0.06, 0.3, 1.0, 2.5, 14.0, 30.676, 33.3, 49.95, 80.0, 124.9};
  for (double d : trueDists) {
    SCOPED_TRACE(d);
    const double dOutput = PitchView::landmarkDistance(d);
    double dMin = 0;
    double dMax = 0;
    EXPECT_TRUE(InverseQuantize::getMinMaxDistQuantizeValue(dOutput, &dMin, &dMax, 0.01, 0.1));
    EXPECT_LT(dMin, d);
    EXPECT_GT(dMax, d);
    // Tight: one logarithmic cell (1 % of the distance) plus the rounding to
    // 0.1, and a little slack for the cell picked by the rounding.
    EXPECT_LT(dMax - dMin, 0.02 * d + 0.15);
  }
}

TEST(GetMinMaxDistQuantizeValue, ZeroDistanceHasAFiniteCellFromZero) {
  // An agent standing on a flag reads 0.0; the logarithm of the cell's
  // lower end (-0.05) would be undefined.
  double dMin = -1;
  double dMax = -1;
  EXPECT_TRUE(InverseQuantize::getMinMaxDistQuantizeValue(0.0, &dMin, &dMax, 0.01, 0.1));
  EXPECT_EQ(dMin, 0.0);
  EXPECT_TRUE(std::isfinite(dMax));
  EXPECT_GT(dMax, 0.04); // 0.04 is still reported as 0.0
  EXPECT_LT(dMax, 0.06);
  EXPECT_FALSE(InverseQuantize::getMinMaxDistQuantizeValue(0.0, nullptr, &dMax, 0.01, 0.1));
}

TEST(GetMinMaxDirChange, OneCellOfTheStep) {
  double dMin = 0;
  double dMax = 0;
  EXPECT_TRUE(InverseQuantize::getMinMaxDirChange(0.3, &dMin, &dMax, 0.1));
  EXPECT_NEAR(dMin, 0.25, 1e-12);
  EXPECT_NEAR(dMax, 0.35, 1e-12);
  EXPECT_FALSE(InverseQuantize::getMinMaxDirChange(0.3, &dMin, nullptr, 0.1));
}

TEST(GetMinMaxDistChange, DistanceTimesTheRatioCell) {
  // True distance 10 and radial speed 0.25: ratio 0.025, reported as
  // 10 * 0.02 = 0.2 (step 0.02). The interval holds 0.25 and is the product
  // of the distance cell and the ratio cell [0.01, 0.03].
  const double dDist = PitchView::landmarkDistance(10.0);
  const double dOutput = dDist * pitch::AngleMath::quantize(0.025, 0.02);
  double dMin = 0;
  double dMax = 0;
  EXPECT_TRUE(InverseQuantize::getMinMaxDistChange(dOutput, dDist, &dMin, &dMax, 0.02, 0.01, 0.1));
  double dDistMin = 0;
  double dDistMax = 0;
  InverseQuantize::getMinMaxDistQuantizeValue(dDist, &dDistMin, &dDistMax, 0.01, 0.1);
  EXPECT_NEAR(dMin, dDistMin * 0.01, 1e-9);
  EXPECT_NEAR(dMax, dDistMax * 0.03, 1e-9);
  EXPECT_LT(dMin, 0.25);
  EXPECT_GT(dMax, 0.25);
  // Approaching: a negative ratio cell, the ends swap sides.
  EXPECT_TRUE(InverseQuantize::getMinMaxDistChange(-dOutput, dDist, &dMin, &dMax, 0.02, 0.01, 0.1));
  EXPECT_NEAR(dMin, -dDistMax * 0.03, 1e-9);
  EXPECT_NEAR(dMax, -dDistMin * 0.01, 1e-9);
}

} // namespace
