#include "decision/ThinkTime.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(ThinkTime, WakeUpsOfOneCycleAddUp) {
  ThinkTime t;
  t.add(1, 300.0);
  t.add(1, 250.0); // the visual message of the same cycle
  t.add(2, 100.0);
  t.finish();
  ASSERT_EQ(t.getNrCycles(), 2);
  // Reported to the upper edge of the 10-microsecond bin.
  EXPECT_DOUBLE_EQ(t.getQuantileMs(1.0), 0.56);
  EXPECT_DOUBLE_EQ(t.getQuantileMs(0.5), 0.11);
}

TEST(ThinkTime, MedianAndTailOfManyCycles) {
  ThinkTime t;
  // 98 quick cycles (0.2 ms), one of 5 ms and one of 20 ms.
  for (int i = 0; i < 98; ++i)
    t.add(i, 200.0);
  t.add(98, 5000.0);
  t.add(99, 20000.0);
  t.finish();
  EXPECT_DOUBLE_EQ(t.getQuantileMs(0.5), 0.21);
  EXPECT_DOUBLE_EQ(t.getQuantileMs(0.99), 5.01);
  EXPECT_DOUBLE_EQ(t.getQuantileMs(1.0), 20.01);
}

TEST(ThinkTime, OverlongNegativeAndNoCycles) {
  ThinkTime none;
  none.finish();
  EXPECT_EQ(none.getQuantileMs(0.5), 0.0);
  std::ostringstream os;
  none.print(os);
  EXPECT_EQ(os.str(),
            "   Think time per cycle: median 0.00 ms, 99th percentile 0.00 ms (0 cycles)\n");

  ThinkTime t;
  t.add(1, 1e9);  // beyond the histogram: the last bin
  t.add(2, -5.0); // a clock step back counts as nothing
  t.finish();
  EXPECT_DOUBLE_EQ(t.getQuantileMs(1.0), 100.0);
  EXPECT_DOUBLE_EQ(t.getQuantileMs(0.5), 0.01);
}

} // namespace
