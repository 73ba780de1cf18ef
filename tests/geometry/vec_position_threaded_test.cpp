#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "geometry/VecPosition.h"

namespace {

// Texts of vectors are made on the message thread and the main thread at the
// same time; neither may see the other's text.
TEST(VecPositionThreadedTest, StrIsSafeAcrossThreads) {
  constexpr int kRounds = 2000;
  int mismatches[2] = {0, 0};
  auto format = [&mismatches](int index, double value, const char* expected) {
    const VecPosition v(value, -value);
    for (int i = 0; i < kRounds; ++i)
      if (v.str() != expected) ++mismatches[index];
  };
  std::thread first(format, 0, 1.0, "( 1.000000, -1.000000 )");
  std::thread second(format, 1, 2.5, "( 2.500000, -2.500000 )");
  first.join();
  second.join();
  EXPECT_EQ(mismatches[0], 0);
  EXPECT_EQ(mismatches[1], 0);
}

} // namespace
