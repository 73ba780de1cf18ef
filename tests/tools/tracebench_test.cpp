/*
 * Checks that recordings are listed in sorted order, that benchmarking the same files twice gives
 * equal signatures and counts, and that an unreadable file fails the run. The first two tests need
 * recordings under tracesDir() and open with a skip guard; the last needs none.
 */
#include "support/TracePath.h"
#include "tools/tracebench/BenchRunner.h"

#include <gtest/gtest.h>

namespace {

TEST(TraceBench, FindsTheRecordingsInAFixedOrder) {
  SKIP_WITHOUT_RECORDINGS("match1", "versus1");
  const std::string dir = tracesDir();
  const std::vector<std::string> files = findRecordings(dir);
  // Must stay an ASSERT: front() on an empty vector is undefined.
  ASSERT_GE(files.size(), 11u);
  EXPECT_EQ(files.front(), dir + "/match1/left1.txt");
  // Strict less also rules out duplicates; as plain string order it puts left10.txt before
  // left2.txt.
  for (std::size_t i = 1; i < files.size(); ++i)
    EXPECT_LT(files[i - 1], files[i]);
  EXPECT_TRUE(findRecordings(dir + "/nonexistent").empty());
}

// The signature is what was decided: the same on every run, different for
// other recordings or another order, and no timing enters it.
TEST(TraceBench, TheSignatureDependsOnlyOnWhatWasDecided) {
  SKIP_WITHOUT_RECORDINGS("match1/left1.txt", "versus1/p1.txt");
  const std::string dir = tracesDir();
  const std::vector<std::string> two = {dir + "/match1/left1.txt", dir + "/versus1/p1.txt"};
  BenchResult first;
  BenchResult again;
  ASSERT_TRUE(runBench(two, &first));
  ASSERT_TRUE(runBench(two, &again));
  EXPECT_EQ(first.iSignature, again.iSignature);
  EXPECT_EQ(first.iNrCycles, again.iNrCycles);
  EXPECT_EQ(first.iNrCommands, again.iNrCommands);
  EXPECT_GT(first.iNrCycles, 0);
  // Timings vary between runs, so only their order is checked.
  EXPECT_LE(first.dThinkMedian, first.dThinkP99);
  EXPECT_LE(first.dThinkP99, first.dThinkMax);

  BenchResult swapped;
  ASSERT_TRUE(runBench({two[1], two[0]}, &swapped));
  EXPECT_NE(swapped.iSignature, first.iSignature);
  BenchResult one;
  ASSERT_TRUE(runBench({two[0]}, &one));
  EXPECT_NE(one.iSignature, first.iSignature);
}

TEST(TraceBench, AnUnreadableRecordingFails) {
  BenchResult r;
  // Capture has to start before the run, or the message is missed.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(runBench({"/nonexistent/trace.txt"}, &r));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("(tracebench) cannot read"),
            std::string::npos);
}

} // namespace
