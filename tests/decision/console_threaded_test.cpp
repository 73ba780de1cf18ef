#include "ConsoleRig.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace {

// The reading thread over a pipe; the test thread plays the main thread.
struct PipedConsole : ConsoleRig {
  PipedConsole() {
    EXPECT_EQ(::pipe(fds), 0);
    reader = std::thread([this] { player.handleConsoleInput(fds[0]); });
  }
  ~PipedConsole() override {
    closeInput();
    player.setRunning(false);
    if (reader.joinable()) reader.join();
    ::close(fds[0]);
  }

  void type(const std::string& text) {
    ASSERT_EQ(::write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  void closeInput() {
    if (fds[1] >= 0) ::close(fds[1]);
    fds[1] = -1;
  }
  // Takes the lines handed over until `iNr` have been carried out.
  int runUntil(int iNr) {
    int iDone = 0;
    for (int i = 0; i < 500 && iDone < iNr; ++i) {
      iDone += player.runConsoleLines();
      if (iDone < iNr) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return iDone;
  }

  int fds[2] = {-1, -1};
  std::thread reader;
};

TEST(ConsoleThread, HandsLinesToTheMainThreadAndEndsWithTheInput) {
  PipedConsole c;
  // A line split over two writes, a raw message and a last line without its
  // end.
  c.type("t 3");
  c.type("0\n(turn 10)\r\nd 50 2");
  c.closeInput();
  c.reader.join();
  EXPECT_EQ(c.runUntil(3), 3);
  EXPECT_EQ(c.queue.queued, (std::vector<std::string>{"(turn 30)", "(dash 50)"}));
  EXPECT_EQ(c.queue.times.back(), 2);
  EXPECT_EQ(c.queue.messages, (std::vector<std::string>{"(turn 10)"}));
  EXPECT_TRUE(c.player.isRunning());
}

TEST(ConsoleThread, QuitStopsThePlayerAtOnce) {
  PipedConsole c;
  c.type("q\n");
  c.reader.join(); // ends without the end of the input
  EXPECT_FALSE(c.player.isRunning());
  EXPECT_EQ(c.player.runConsoleLines(), 0);
}

TEST(ConsoleThread, EndsWhenThePlayerStops) {
  PipedConsole c;
  c.type("t 5\n");
  EXPECT_EQ(c.runUntil(1), 1);
  c.player.setRunning(false);
  c.reader.join(); // no input, no end of input: the stop alone ends it
  EXPECT_EQ(c.queue.queued, (std::vector<std::string>{"(turn 5)"}));
}

// More lines than the hand-over holds: the reader waits for the main
// thread instead of dropping any.
TEST(ConsoleThread, ALongBurstLosesNoLine) {
  PipedConsole c;
  std::string burst;
  for (int i = 0; i < 3 * ConsoleInbox::CAPACITY; ++i)
    burst += "t " + std::to_string(i) + "\n";
  c.type(burst);
  EXPECT_EQ(c.runUntil(3 * ConsoleInbox::CAPACITY), 3 * ConsoleInbox::CAPACITY);
  ASSERT_EQ(c.queue.queued.size(), 3u * ConsoleInbox::CAPACITY);
  EXPECT_EQ(c.queue.queued.back(), "(turn " + std::to_string(3 * ConsoleInbox::CAPACITY - 1) + ")");
}

} // namespace
