/*
 * Covers the rounding, comparison and distance helpers for float vectors, including inputs that
 * have no proper answer, such as NaN or a null vector.
 */
#include "neuro/NeuroUtils.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(NeuroUtils, RoundsHalvesUpwards) {
  // The results match floor(x + 0.5): -1.5 gives -1 and -1.51 gives -2. Values beyond int stop at
  // its limits, and NaN gives 0.
  const struct {
    double x;
    int expected;
  } cases[] = {
      {0.5, 1},
      {-0.5, 0},
      {0.49999, 0},
      {1.5, 2},
      {-1.5, -1},
      {-1.51, -2},
      {2.0, 2},
      {1e20, INT_MAX},
      {-1e20, INT_MIN},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {std::numeric_limits<double>::infinity(), INT_MAX},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NeuroUtils::round(c.x), c.expected) << c.x;
}

TEST(NeuroUtils, ComparesVectorsByTheirRoundedEntries) {
  // Rounded, the first two vectors both read 1, 2, 0; the third reads 1, 3, 0.
  const float a[] = {0.5f, 2.4f, -0.5f};
  const float same[] = {1.4f, 1.5f, 0.4f};
  const float other[] = {1.4f, 2.6f, 0.4f};
  EXPECT_TRUE(NeuroUtils::isEqual(a, same, 3));
  EXPECT_FALSE(NeuroUtils::isEqual(a, other, 3));
  EXPECT_TRUE(NeuroUtils::isEqual(a, other, 1)) << "only the first n entries count";
}

TEST(NeuroUtils, MeasuresDistancesAndNorms) {
  const float a[] = {1.0f, -2.0f, 3.0f};
  const float b[] = {4.0f, 2.0f, 3.0f};
  // The differences are 3, 4 and 0: the root of 9 + 16 is 5, the plain sum 7.
  EXPECT_FLOAT_EQ(NeuroUtils::distanceEuclidean(a, b, 3), 5.0f);
  EXPECT_FLOAT_EQ(NeuroUtils::distanceCityBlock(a, b, 3), 7.0f);
  EXPECT_FLOAT_EQ(NeuroUtils::normOfVector(b, 2), std::sqrt(20.0f));
  EXPECT_FLOAT_EQ(NeuroUtils::distanceEuclidean(a, b, 0), 0.0f);
  EXPECT_FLOAT_EQ(NeuroUtils::distanceCityBlock(nullptr, b, 3), 0.0f);
}

} // namespace
