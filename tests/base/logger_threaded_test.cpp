/*
 * Four threads write 500 lines each through one Logger, and thread 0 also changes the header
 * before each of its own. After the join the text is split into lines again, which must number
 * 2000 and be whole.
 */
#include "base/Logger.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Several threads log while the header changes: every line must arrive whole.
TEST(LoggerThreads, LinesOfDifferentThreadsNeverMix) {
  std::ostringstream os;
  Logger log(os, 0, 0);
  log.setHeader(0, 1);
  constexpr int kThreads = 4;
  constexpr int kLines = 500;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&log, t] {
      for (int i = 0; i < kLines; ++i) {
        if (t == 0) log.setHeader(i, 1);
        log.log(0, "thread %d line %d end", t, i);
      }
    });
  for (std::thread& th : threads)
    th.join();

  std::istringstream in(os.str());
  std::string line;
  int count = 0;
  while (std::getline(in, line)) {
    ++count;
    // Which header a line carries depends on timing, so only its shape is checked.
    EXPECT_EQ(line.front(), '(') << line;
    EXPECT_NE(line.find(") thread "), std::string::npos) << line;
    EXPECT_EQ(line.substr(line.size() - 4), " end") << line;
  }
  EXPECT_EQ(count, kThreads * kLines);
}

} // namespace
