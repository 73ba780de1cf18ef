/*
 * Compares what Logger and Timing write into string streams with the exact text expected, blanks
 * and newlines included. The Logger tests set levels and a header first, log next and read the
 * stream last, since both settings shape the lines written after them. The Timing tests call its
 * functions directly, without a Logger.
 */
#include "base/Logger.h"
#include "base/Timing.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

TEST(Logger, WritesOnlyEnabledLevelsWithTheHeader) {
  std::ostringstream os;
  Logger log(os, 0, 2);
  log.setHeader(17, 4);
  EXPECT_TRUE(log.log(2, "x=%d %s", 3, "go"));
  EXPECT_FALSE(log.log(3, "dropped"));
  EXPECT_TRUE(log.log(0, std::string("raw")));
  // The format form ends its line with a newline; the std::string form adds none, so "raw" ends
  // the output.
  EXPECT_EQ(os.str(), "(17, 4) x=3 go\n(17, 4) raw");
}

TEST(Logger, LevelsAndRanges) {
  std::ostringstream os;
  Logger log(os, 0, 0);
  // Bounds in the wrong order enable nothing, not even 3 or 5 themselves.
  log.addLogRange(5, 3); // empty range
  log.addLogLevel(101);
  log.addLogRange(7, 9);
  for (int level : {0, 7, 8, 9, 101})
    EXPECT_TRUE(log.isInLogLevel(level)) << level;
  for (int level : {1, 3, 4, 5, 6, 10, 100})
    EXPECT_FALSE(log.isInLogLevel(level)) << level;
  std::ostringstream shown;
  log.showLogLevels(shown);
  EXPECT_EQ(shown.str(), "0 7 8 9 101 \n");
}

TEST(Logger, AnOverlongLineIsCutNotOverrun) {
  std::ostringstream os;
  Logger log(os, 0, 0);
  const std::string text(5000, 'a');
  EXPECT_TRUE(log.log(0, "%s", text.c_str()));
  // One place of the buffer goes to the terminator. The newline comes on top of the cut text, so
  // the next message still starts a new line.
  EXPECT_EQ(os.str(), std::string(Logger::MAX_LOG_LINE - 1, 'a') + "\n");
}

TEST(Logger, HeaderIsBoundedByItsBuffer) {
  std::ostringstream os;
  Logger log(os, 0, 0);
  const std::string longHeader(500, 'h');
  log.setHeader(longHeader.c_str());
  EXPECT_EQ(log.getHeader(), std::string(Logger::MAX_HEADER - 1, 'h'));
  log.setHeader(nullptr);
  EXPECT_EQ(log.getHeader(), "");
}

TEST(Logger, TheLastHeaderSetIsTheOneWritten) {
  std::ostringstream os;
  Logger log(os, 0, 0);
  log.setHeader(-1, -1);
  log.log(0, "a");
  log.setHeader("text ");
  log.log(0, "b");
  log.setHeader(12, 3);
  log.setHeader(13, 3);
  log.log(0, "c");
  EXPECT_EQ(log.getHeader(), "(13, 3) ");
  EXPECT_EQ(os.str(), "(-1, -1) a\ntext b\n(13, 3) c\n");
}

TEST(Logger, LevelsBeyondTheBitsAreKeptToo) {
  std::ostringstream os;
  Logger log(os, 0, 0);
  log.addLogLevel(5000);
  log.addLogLevel(-3);
  log.addLogLevel(1023);
  for (int level : {0, 1023, 5000, -3})
    EXPECT_TRUE(log.isInLogLevel(level)) << level;
  for (int level : {1, 1022, 1024, 4999, -1})
    EXPECT_FALSE(log.isInLogLevel(level)) << level;
}

TEST(Logger, LogWithTimePutsTheStampAheadOfHeaderAndText) {
  std::ostringstream os;
  Logger log(os, 0, 0);
  log.setHeader(3, 9);
  EXPECT_TRUE(log.logWithTime(0, "sent %d", 2));
  EXPECT_FALSE(log.logWithTime(1, "not enabled"));
  const std::string line = os.str();
  // Neither header nor text holds a colon, so the first one ends the stamp. The time itself
  // varies; only its least width is checked.
  const std::size_t colon = line.find(':');
  ASSERT_NE(colon, std::string::npos);
  EXPECT_GE(colon, 6u);
  EXPECT_EQ(line.substr(colon), ":(3, 9) sent 2\n");
}

TEST(Logger, TextFromOutsideIsNeverTheFormat) {
  std::ostringstream os;
  Logger log(os, 0, 0);
  // Passed as an argument to "%s", the %n in it is copied as text and not acted on.
  const char* hostile = "%s%s%n%d";
  log.log(0, "%s", hostile);
  EXPECT_EQ(os.str(), "%s%s%n%d\n");
}

struct StampCase {
  double value;
  const char* expected;
};

TEST(Timing, StampIsZeroFilledToSixCharacters) {
  // 5.5 has three characters and gets three zeros in front. 1234567.0 already prints longer than
  // six and gets none.
  const StampCase cases[] = {
      {12.3456, "12.3456:line\n"}, {5.5, "0005.5:line\n"},      {0.0, "000000:line\n"},
      {100.0, "000100:line\n"},    {123456.0, "123456:line\n"}, {1234567.0, "1.23457e+06:line\n"},
  };
  for (const StampCase& c : cases) {
    std::ostringstream os;
    Timing::writeValueWithText(os, c.value, "line");
    EXPECT_EQ(os.str(), c.expected) << c.value;
    // The stream's own format survives the call.
    os.str("");
    os << 7 << " " << 2.5;
    EXPECT_EQ(os.str(), "7 2.5");
  }
}

TEST(Timing, DifferenceOfTwoTimeStamps) {
  timeval later{10, 500000};
  timeval earlier{8, 750000};
  // 10.5 - 8.75 = 1.75: the later stamp has fewer microseconds, so seconds and microseconds must
  // be combined.
  EXPECT_DOUBLE_EQ(Timing::getTimeDifference(later, earlier), 1.75);
  EXPECT_DOUBLE_EQ(Timing::getTimeDifference(earlier, later), -1.75);
}

} // namespace
