#include "runtime/SendTimer.h"

#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Counts the timer's actions and when they ran.
struct Recorder {
  void fire() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      moments.push_back(Clock::now());
    }
    cond.notify_all();
  }
  // Waits until `n` actions ran or five seconds passed.
  bool waitFor(std::size_t n) {
    std::unique_lock<std::mutex> lock(mutex);
    return cond.wait_until(lock, Clock::now() + std::chrono::seconds(5),
                           [&] { return moments.size() >= n; });
  }
  std::size_t count() {
    std::lock_guard<std::mutex> lock(mutex);
    return moments.size();
  }
  Clock::time_point at(std::size_t i) {
    std::lock_guard<std::mutex> lock(mutex);
    return moments.at(i);
  }
  std::mutex mutex;
  std::condition_variable cond;
  std::vector<Clock::time_point> moments;
};

double msSince(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

TEST(SendTimerThreads, FiresOnceAfterTheDelay) {
  Recorder rec;
  SendTimer timer([&rec] { rec.fire(); });
  const auto armed = Clock::now();
  timer.arm(20000);
  ASSERT_TRUE(rec.waitFor(1));
  EXPECT_GE(msSince(armed, rec.at(0)), 20.0);
  timer.arm(0); // a zero delay fires at once, it does not disarm
  ASSERT_TRUE(rec.waitFor(2));
  timer.stop();
  EXPECT_EQ(rec.count(), 2u);
}

// A timer that fired early would show here: the moment only has a lower
// bound, so a busy machine cannot fail it.
TEST(SendTimerThreads, ArmingAgainReplacesTheDeadline) {
  Recorder rec;
  SendTimer timer([&rec] { rec.fire(); });
  timer.arm(30000);
  const auto rearmed = Clock::now();
  timer.arm(150000);
  ASSERT_TRUE(rec.waitFor(1));
  EXPECT_GE(msSince(rearmed, rec.at(0)), 150.0);
  timer.stop();
  EXPECT_EQ(rec.count(), 1u);
}

TEST(SendTimerThreads, ADisarmedDeadlineDoesNotFire) {
  Recorder rec;
  SendTimer timer([&rec] { rec.fire(); });
  timer.arm(30000);
  timer.disarm();
  timer.disarm(); // twice is harmless
  const auto armed = Clock::now();
  timer.arm(150000);
  ASSERT_TRUE(rec.waitFor(1));
  EXPECT_GE(msSince(armed, rec.at(0)), 150.0);
  timer.stop();
  EXPECT_EQ(rec.count(), 1u);
}

TEST(SendTimerThreads, StopEndsAnArmedTimerWithoutItsAction) {
  Recorder rec;
  SendTimer timer([&rec] { rec.fire(); });
  timer.arm(10 * 1000 * 1000); // ten seconds
  timer.stop();
  timer.arm(1000); // nothing runs after stop
  timer.disarm();
  timer.stop();
  EXPECT_EQ(rec.count(), 0u);
}

} // namespace
