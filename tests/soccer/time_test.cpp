/*
 * Pins down how Time adds, subtracts, compares and prints a pair made of a cycle and a count of
 * steps spent in that cycle while the clock stood still. The isTime helper checks both halves at
 * once and reports the pair it got, so a failing row of a table can be read without a debugger.
 * Each test builds its own values, so their order does not matter.
 */
#include "soccer/Time.h"

#include <climits>
#include <gtest/gtest.h>
#include <sstream>

namespace {

::testing::AssertionResult isTime(const Time& t, int iCycle, int iStopped) {
  if (t.getTime() == iCycle && t.getTimeStopped() == iStopped) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << t.getTime() << "," << t.getTimeStopped()
                                       << "), want (" << iCycle << "," << iStopped << ")";
}

TEST(Time, BuiltAsCycleAndStoppedCount) {
  EXPECT_TRUE(isTime(Time(), -1, 0));
  EXPECT_TRUE(isTime(Time(53), 53, 0));
  EXPECT_TRUE(isTime(Time(53, 2), 53, 2));
  EXPECT_FALSE(Time(53).isStopped());
  EXPECT_TRUE(Time(53, 2).isStopped());
}

// Hearing the same cycle again is what marks the clock as stopped: (57,0) updated with 57 twice
// gives (57,1), then (57,2). A newer cycle clears the count, so (56,4) becomes (57,0) and not
// (57,4).
TEST(Time, UpdateCountsRepeatedCyclesAsStoppedSteps) {
  Time t(57, 0);
  EXPECT_TRUE(t.updateTime(57));
  EXPECT_TRUE(isTime(t, 57, 1));
  t.updateTime(57);
  EXPECT_TRUE(isTime(t, 57, 2));
  Time u(56, 4);
  u.updateTime(57);
  EXPECT_TRUE(isTime(u, 57, 0));
  u.setTimeStopped(3);
  EXPECT_TRUE(isTime(u, 57, 3));
}

struct AddCase {
  int cycle;
  int stopped;
  int n;
  int wantCycle;
  int wantStopped;
};

TEST(Time, AddingStepsRunsTheClockOrTheStoppedCount) {
  // In the row {100, 2, -5, 97, 0} two of the five steps back empty the stopped count and the
  // other three take the cycle from 100 to 97. In the last row four steps are left over for cycle
  // 1, which stops at 0.
  const AddCase cases[] = {
      {100, 0, 1, 101, 0},  // a running clock moves its cycle
      {100, 2, 1, 100, 3},  // a stopped clock counts the step as stopped
      {100, 2, -1, 100, 1}, // steps back come out of the stopped count first
      {100, 1, -1, 100, 0}, {100, 2, -2, 100, 0},
      {100, 0, -1, 99, 0},  {0, 0, -5, 0, 0}, // never before cycle 0
      {3, 0, -5, 0, 0},     {100, 0, 0, 100, 0},
      {100, 3, 0, 100, 3},  {100, 2, -5, 97, 0}, // more back than stopped: the cycle takes the rest
      {1, 2, -6, 0, 0},
  };
  for (const AddCase& c : cases) {
    const Time t(c.cycle, c.stopped);
    EXPECT_TRUE(isTime(t.getTimeAddedWith(c.n), c.wantCycle, c.wantStopped))
        << "(" << c.cycle << "," << c.stopped << ") + " << c.n;
    EXPECT_TRUE(isTime(t + c.n, c.wantCycle, c.wantStopped));
    // Subtracting the negated step count must land on the same pair as adding it, so one table
    // covers both directions.
    EXPECT_TRUE(isTime(t - (-c.n), c.wantCycle, c.wantStopped));
    Time u = t;
    u += c.n;
    EXPECT_TRUE(isTime(u, c.wantCycle, c.wantStopped));
    Time v = t;
    v -= -c.n;
    EXPECT_TRUE(isTime(v, c.wantCycle, c.wantStopped));
    Time w = t;
    EXPECT_TRUE(w.addToTime(c.n));
    EXPECT_TRUE(isTime(w, c.wantCycle, c.wantStopped));
  }
}

// Stopped counts matter only within one cycle: (100,3) less (90,7) is 10 whatever the counts,
// while (100,3) less (100,1) is 3 - 1 = 2.
TEST(Time, DifferenceCountsCyclesOrStoppedSteps) {
  EXPECT_EQ(Time(100, 3).getTimeDifference(Time(90, 7)), 10);
  EXPECT_EQ(Time(90, 0).getTimeDifference(Time(100, 0)), -10);
  EXPECT_EQ(Time(100, 3).getTimeDifference(Time(100, 1)), 2);
  EXPECT_EQ(Time(100, 3) - Time(100, 5), -2);
  EXPECT_EQ(Time(100, 0) - Time(97, 5), 3);
}

struct CompareCase {
  Time a;
  Time b;
  int sign; // of a - b
};

TEST(Time, ComparisonsWithTimesAndInts) {
  const CompareCase cases[] = {
      {Time(100, 3), Time(100, 0), 1}, {Time(100, 0), Time(100, 0), 0},
      {Time(99, 9), Time(100, 0), -1}, {Time(100, 1), Time(100, 2), -1},
      {Time(101, 0), Time(100, 5), 1},
  };
  for (const CompareCase& c : cases) {
    EXPECT_EQ(c.a == c.b, c.sign == 0);
    EXPECT_EQ(c.a != c.b, c.sign != 0);
    EXPECT_EQ(c.a < c.b, c.sign < 0);
    EXPECT_EQ(c.a <= c.b, c.sign <= 0);
    EXPECT_EQ(c.a > c.b, c.sign > 0);
    EXPECT_EQ(c.a >= c.b, c.sign >= 0);
    // Rows whose right side has a stopped count are left out here, since an int cannot express it.
    if (c.b.getTimeStopped() == 0) {
      // An int n compares as the time (n, 0).
      const int n = c.b.getTime();
      EXPECT_EQ(c.a == n, c.sign == 0);
      EXPECT_EQ(c.a != n, c.sign != 0);
      EXPECT_EQ(c.a < n, c.sign < 0);
      EXPECT_EQ(c.a <= n, c.sign <= 0);
      EXPECT_EQ(c.a > n, c.sign > 0);
      EXPECT_EQ(c.a >= n, c.sign >= 0);
    }
  }
}

// Unlike adding an int, adding a Time takes the stopped count of the right operand: (100,2) +
// (5,3) keeps the 3 and drops the 2. Subtracting a Time leaves a count of 0.
TEST(Time, ArithmeticWithTimes) {
  EXPECT_TRUE(isTime(Time(100, 2) + Time(5, 3), 105, 3));

  Time t(100, 2);
  t += Time(5, 3);
  EXPECT_TRUE(isTime(t, 105, 3));
  Time same(100, 2);
  same += Time(0, 4); // the same cycle: the stopped count is taken from the other
  EXPECT_TRUE(isTime(same, 100, 4));

  Time u(100, 2);
  u -= Time(30, 1);
  EXPECT_TRUE(isTime(u, 70, 0));
  Time v(100, 2);
  v -= Time(0, 1); // the same cycle: still no stopped count afterwards
  EXPECT_TRUE(isTime(v, 100, 0));

  Time w(100, 2);
  w = 7;
  EXPECT_TRUE(isTime(w, 7, 0));
}

TEST(Time, ArithmeticSaturatesInsteadOfOverflowing) {
  EXPECT_TRUE(isTime(Time(INT_MAX - 1, 0) + 5, INT_MAX, 0));
  // INT_MIN has no positive counterpart in an int, so this subtraction cannot be done by negating
  // the operand and adding.
  EXPECT_TRUE(isTime(Time(100, 0) - INT_MIN, INT_MAX, 0));
  EXPECT_EQ(Time(INT_MIN, 0).getTimeDifference(Time(INT_MAX, 0)), INT_MIN);
}

TEST(Time, PrintsCycleAndStoppedCount) {
  std::ostringstream os;
  os << Time(53, 0) << " ";
  Time(7, 2).show(os);
  EXPECT_EQ(os.str(), "(53,0) (7,2)");
}

} // namespace
