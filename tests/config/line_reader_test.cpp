/*
 * Feeds LineReader from string streams and checks what each successful readLine() leaves behind:
 * the text, the too-long flag and a line number that starts at 1. One table drives the single
 * test, so a new case is a new row.
 */
#include "config/LineReader.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ReadLine {
  std::string text;
  bool tooLong;
};

struct LineCase {
  const char* description;
  std::string input;
  std::vector<ReadLine> lines;
};

// The longest text that comes back whole. One character more, the 'z' appended below, sets the
// flag and is cut from the text, and the next line still starts where it should.
const std::string k255(255, 'a');

TEST(LineReader, SplitsLinesAndFlagsTheLongOnes) {
  const LineCase cases[] = {
      {"empty input", "", {}},
      {"one line without end", "abc", {{"abc", false}}},
      {"a final line end adds no line", "abc\n", {{"abc", false}}},
      {"empty lines count", "\n\nx\n", {{"", false}, {"", false}, {"x", false}}},
      {"windows line ends", "ab\r\ncd\r\n", {{"ab", false}, {"cd", false}}},
      {"255 characters fit", k255 + "\nb\n", {{k255, false}, {"b", false}}},
      {"255 characters and a windows line end fit", k255 + "\r\nb", {{k255, false}, {"b", false}}},
      {"256 characters are too long", k255 + "z\nb\n", {{k255, true}, {"b", false}}},
      {"a very long line is consumed whole",
       std::string(5000, 'q') + "\nb",
       {{std::string(255, 'q'), true}, {"b", false}}},
  };
  for (const LineCase& c : cases) {
    std::istringstream is(c.input);
    LineReader reader(is);
    std::size_t iRead = 0;
    while (reader.readLine()) {
      // Fatal, because a surplus line would index past the expected vector.
      ASSERT_LT(iRead, c.lines.size()) << c.description;
      EXPECT_EQ(reader.getLine(), c.lines[iRead].text) << c.description;
      EXPECT_EQ(reader.isTooLong(), c.lines[iRead].tooLong) << c.description;
      EXPECT_EQ(reader.getLineNr(), static_cast<int>(iRead) + 1) << c.description;
      ++iRead;
    }
    EXPECT_EQ(iRead, c.lines.size()) << c.description;
  }
}

} // namespace
