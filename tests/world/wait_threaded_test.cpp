#include "WorldFixture.h"
#include "support/WorldModelProbe.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

TEST(WaitForNewInformation, ReturnsAtOnceWhenInformationIsPending) {
  WorldFixture f; // the fixture's body sense raised the flag, apply did not clear it
  f.ps.setServerTimeOut(5);
  const auto start = Clock::now();
  EXPECT_TRUE(f.wm.waitForNewInformation());
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
}

TEST(WaitForNewInformation, WakesWhenAnotherThreadRecordsABodySense) {
  WorldFixture f;
  f.ps.setServerTimeOut(5);
  EXPECT_TRUE(f.wm.waitForNewInformation()); // clears what the fixture raised
  std::thread messages([&f] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    f.wm.getInbox().access()->setTimeLastSenseMessage(Time(101, 0));
  });
  const auto start = Clock::now();
  EXPECT_TRUE(f.wm.waitForNewInformation());
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(4));
  messages.join();
  f.wm.applySensoryInput();
  EXPECT_EQ(f.wm.getCurrentTime(), Time(101, 0));
}

TEST(WaitForNewInformation, TimesOutAfterTheServerTimeOut) {
  WorldFixture f;
  f.ps.setServerTimeOut(1);
  EXPECT_TRUE(f.wm.waitForNewInformation());
  const auto start = Clock::now();
  EXPECT_FALSE(f.wm.waitForNewInformation());
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(990));
}

// The message thread records complete messages while the main thread takes
// them over: every body sense the main thread sees carries the stamina that
// belongs to its own cycle.
TEST(SenseInboxThreads, MainThreadSeesOnlyCompleteMessages) {
  WorldFixture f(SIDE_LEFT, 3, 0);
  f.ps.setServerTimeOut(5);
  std::atomic<bool> done{false};
  std::thread messages([&] {
    for (int cycle = 1; cycle <= 300; ++cycle) {
      SenseInbox::Access in = f.wm.getInbox().access();
      in->processNewAgentInfo(VQ_HIGH, VA_NORMAL, 1000.0 + cycle, 1.0, 0, 0, 0);
      in->getCommands().setNrOfCommands(CMD_DASH, cycle);
      in->storeSenseMessage("(sense_body)");
      in->setPlayMode(PM_PLAY_ON);
      in->setTimeLastSenseMessage(Time(cycle, 0));
    }
    done = true;
  });
  int iChecked = 0;
  while (!done || f.wm.getCurrentCycle() < 300) {
    if (!f.wm.waitForNewInformation()) break;
    f.wm.applySensoryInput();
    const int cycle = f.wm.getCurrentCycle();
    if (cycle == 0) // the fixture's own body sense
      continue;
    EXPECT_EQ(f.wm.getAgentStamina().getStamina(), 1000.0 + cycle);
    EXPECT_EQ(WorldModelProbe(f.wm).getNrOfCommands(CMD_DASH), cycle);
    ++iChecked;
  }
  messages.join();
  EXPECT_GT(iChecked, 0);
  EXPECT_EQ(f.wm.getCurrentCycle(), 300);
}

} // namespace
