/*
 * Breaks an invariant on purpose in a child process and matches the message it dies with; a build
 * without the checks skips the test.
 */
#include "base/Invariant.h"

#include <gtest/gtest.h>

namespace {

int checkedIndex(int i) {
  PLAYER_INVARIANT(i >= 0 && i < 4);
  return i;
}

TEST(Invariant, HoldsSilentlyAndStopsTheProgramWithItsTextWhenBroken) {
#ifndef PLAYER_CHECK_INVARIANTS
  GTEST_SKIP() << "built without invariant checks";
#endif
  EXPECT_EQ(checkedIndex(3), 3);
  EXPECT_DEATH(
      checkedIndex(4),
      "\\(checkedIndex\\) invariant failed: i >= 0 && i < 4 \\(.*invariant_test.cpp:[0-9]+\\)");
}

} // namespace
