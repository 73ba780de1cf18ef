/*
 * Checks the viewer's log reading in three layers: LogCursor steps through tokens, ShowParser
 * turns one show record into a ShowFrame, and GameLogReader builds a MatchLog from a whole log.
 * The two lower layers are fed literal strings; the reader gets text in memory, a recorded log, or
 * a log that SyntheticLog writes to disk first. Frames point at play modes and team lines by index
 * into the MatchLog, so those checks look the index up. Damaged input has to be refused, while a
 * log that merely stops early still yields its complete frames.
 */
#include "support/TracePath.h"
#include "tools/SyntheticLog.h"
#include "tools/viewer/GameLogReader.h"
#include "tools/viewer/LogCursor.h"
#include "tools/viewer/ShowParser.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

using viewer::GameLogReader;
using viewer::LogCursor;
using viewer::MatchLog;
using viewer::ShowFrame;
using viewer::ShowParser;

namespace {

// The first show record of the recorded match (its log's sample), whole.
const char* const kRecordedShow =
    "(show 1 ((b) 0 0 0 0) ((l 1) 0 0x9 -49.7902 0.1365 0.0839 0.0546 28.148 2 (v h 180) (s 8000 1 "
    "1 130556) (c 0 13 10 0 1 15 2 4 0 0 0)) ((l 2) 1 0x1 -10 5 0 0 82.532 90 (v l 45) (s 8000 "
    "0.905688 1 130600) (c 0 7 15 0 1 15 2 1 0 0 0)) ((r 4) 0 0 12 -37 0 0 0 0 (v h 90) (s 8000 1 "
    "1 "
    "130600) (c 0 0 0 0 0 0 0 0 0 0 0)))";

// mkdtemp overwrites the X's in place, so the template must be a writable array, and the result is
// copied into a string before that array goes out of scope. If no directory can be made, the
// caller gets /tmp itself.
std::string tempDir() {
  char path[] = "/tmp/viewer_reader_XXXXXX";
  const char* dir = ::mkdtemp(path);
  return dir != nullptr ? dir : "/tmp";
}

// The name passed to read() is only a label that turns up in the messages, which is why
// expectations mention test.rcg. The messages are replaced on each call and are filled in on
// failure too.
bool readText(const std::string& text, MatchLog& match, std::string& messages) {
  std::istringstream in(text);
  std::ostringstream out;
  GameLogReader reader(out);
  const bool ok = reader.read(in, "test.rcg", match);
  messages = out.str();
  return ok;
}

// The text of a made-up log, written through a file of this process's own.
std::string syntheticText(const SyntheticLog& log) {
  const std::string dir = tempDir();
  const std::string path = dir + "/match.rcg";
  // An ASSERT_ macro returns without a value and so cannot be used in a function that returns a
  // string; a failed write is recorded and the function carries on.
  EXPECT_TRUE(log.write(path));
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  // The file has to go first, because rmdir removes only empty directories.
  std::remove(path.c_str());
  ::rmdir(dir.c_str());
  return text.str();
}

} // namespace

TEST(LogCursor, NumbersInTheLogsFormsOnly) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  // A number may end at a space, a closing parenthesis or the end of the text, but not at a
  // letter. The nan, inf and hexadecimal forms are ones strtod would take, and 1e999 is beyond the
  // range of a double.
  const Case cases[] = {{"12", true, 12},  {"-0.5)", true, -0.5}, {"1e-05 x", true, 1e-5},
                        {".5", true, 0.5}, {"-0", true, 0},       {"nan", false, 0},
                        {"inf", false, 0}, {"0x10", false, 0},    {"12abc", false, 0},
                        {"", false, 0},    {"-", false, 0},       {"1e999", false, 0},
                        {"(v", false, 0}};
  for (const Case& c : cases) {
    LogCursor cursor(c.text);
    // No case expects -99, so a step that reports success without storing a value is caught.
    double value = -99;
    EXPECT_EQ(cursor.number(value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    } else {
      EXPECT_EQ(cursor.column(), 1u) << "a failed step must not move: " << c.text;
    }
  }
}

TEST(LogCursor, StatesIntegersWordsAndTerms) {
  struct Case {
    const char* text;
    bool ok;
    unsigned long value;
  };
  // Zero may stand without a prefix; any other state needs 0x and at least one digit. Eight hex
  // digits are the widest accepted here, and nine are refused.
  const Case states[] = {{"0 ", true, 0},
                         {"0x9", true, 9},
                         {"0x100000)", true, 0x100000},
                         {"0xFFFFFFFF", true, 0xffffffffUL},
                         {"9", false, 0},
                         {"0x", false, 0},
                         {"0x123456789", false, 0},
                         {"0xg", false, 0}};
  for (const Case& c : states) {
    LogCursor cursor(c.text);
    unsigned long value = 77;
    EXPECT_EQ(cursor.hexState(value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }

  long value = 0;
  LogCursor range("12 0 99999999999999999999 7x");
  // The bounds are inclusive. 12 lies outside 1 to 11, so the cursor stays at column 1 and the
  // next call, with 0 to 12, reads the same 12 again.
  EXPECT_FALSE(range.integer(1, 11, value));
  EXPECT_EQ(range.column(), 1u);
  EXPECT_TRUE(range.integer(0, 12, value));
  EXPECT_EQ(value, 12);
  EXPECT_TRUE(range.integer(0, 0, value));
  EXPECT_FALSE(range.integer(0, 1000, value)); // overflow
  std::string word;
  LogCursor words("kick_off_l) Team-2.b (x");
  EXPECT_TRUE(words.word(word));
  EXPECT_EQ(word, "kick_off_l");
  // A word stops in front of the parenthesis without consuming it, so the literal step can still
  // match it.
  EXPECT_TRUE(words.literal(")"));
  EXPECT_TRUE(words.word(word));
  EXPECT_EQ(word, "Team-2.b");
  EXPECT_FALSE(words.word(word));

  // Parentheses inside quotes must not count towards the nesting. If the quoted \")\" were
  // counted, the depth would reach zero there and the term would end early, leaving more than
  // \"rest\" behind.
  LogCursor term("(a (b \"(x)\" c) \")\") rest");
  EXPECT_TRUE(term.skipTerm());
  EXPECT_TRUE(term.literal("rest"));
  EXPECT_TRUE(term.atEnd());
  LogCursor open("(a (b)");
  EXPECT_FALSE(open.skipTerm());
}

TEST(ShowParser, ReadsTheRecordedRecord) {
  ShowFrame frame;
  // Preset to values other than the defaults a parser might write, so that any change made by
  // parse() shows up below.
  frame.mode = 3;
  frame.teamLine = 1;
  std::string error;
  ASSERT_TRUE(ShowParser::parse(kRecordedShow, frame, error)) << error;
  EXPECT_EQ(frame.cycle, 1);
  EXPECT_EQ(frame.mode, 3); // left to the reader
  EXPECT_EQ(frame.teamLine, 1);
  // slot() maps side and shirt number to an index into players; true selects the left side,
  // matching (l 1) in the record.
  const viewer::ShowPlayer& l1 = frame.players[ShowFrame::slot(true, 1)];
  EXPECT_EQ(l1.state, 0x9u);
  EXPECT_DOUBLE_EQ(l1.x, -49.7902);
  EXPECT_DOUBLE_EQ(l1.y, 0.1365);
  EXPECT_DOUBLE_EQ(l1.body, 28.148);
  EXPECT_DOUBLE_EQ(l1.neck, 2);
  EXPECT_TRUE(l1.highQuality);
  EXPECT_EQ(l1.viewWidth, 180);
  EXPECT_DOUBLE_EQ(l1.stamina, 8000);
  const viewer::ShowPlayer& l2 = frame.players[ShowFrame::slot(true, 2)];
  EXPECT_EQ(l2.type, 1);
  EXPECT_FALSE(l2.highQuality);
  EXPECT_EQ(l2.viewWidth, 45);
  // Only six numbers stand between the state and the view term of this player, so there is no
  // pointing target.
  EXPECT_FALSE(l2.pointing);
  const viewer::ShowPlayer& r4 = frame.players[ShowFrame::slot(false, 4)];
  // A state of 0 does not stop the rest of the entry from being read: the position is still
  // stored.
  EXPECT_EQ(r4.state, 0u);
  EXPECT_DOUBLE_EQ(r4.x, 12);
  // Slots the record does not mention are off the field.
  EXPECT_EQ(frame.players[ShowFrame::slot(false, 11)].state, 0u);
}

TEST(ShowParser, PointingFocusAndUnknownTerms) {
  // Eight numbers follow the state instead of six; the last two, 10.5 and -3.25, are the pointing
  // target. The terms (f ...) and (zz ...), the latter nested, must be passed over without
  // upsetting the record.
  const char* record = "(show 7 ((b) 1 2 3 4) ((r 11) 5 0x1 1 2 3 4 -170.5 45 10.5 -3.25 (v l 90) "
                       "(s 7000 1 1 1) (f l 3) (zz 1 (2)) (c 0 0 0 0 0 0 0 0 0 0 0)))";
  ShowFrame frame;
  std::string error;
  ASSERT_TRUE(ShowParser::parse(record, frame, error)) << error;
  const viewer::ShowPlayer& p = frame.players[ShowFrame::slot(false, 11)];
  EXPECT_TRUE(p.pointing);
  EXPECT_DOUBLE_EQ(p.pointX, 10.5);
  EXPECT_DOUBLE_EQ(p.pointY, -3.25);
  EXPECT_DOUBLE_EQ(p.body, -170.5);
  EXPECT_EQ(p.type, 5);
  EXPECT_DOUBLE_EQ(frame.ball.x, 1);
  EXPECT_DOUBLE_EQ(frame.ball.y, 2);
}

// A record cut off at any point is refused, never read with zeros.
TEST(ShowParser, EveryCutOfARecordIsRefused) {
  const std::string whole = kRecordedShow;
  // The loop stops one short of the whole record, so the last cut lacks just the final
  // parenthesis. A cut inside a number can leave a valid shorter number, so the missing end must
  // be what gives it away.
  for (std::size_t n = 0; n < whole.size(); ++n) {
    ShowFrame frame;
    std::string error;
    EXPECT_FALSE(ShowParser::parse(whole.substr(0, n).c_str(), frame, error)) << "cut at " << n;
  }
}

TEST(ShowParser, DamagedRecordsAreRefusedWithTheirPlace) {
  const char* cases[] = {
      "(show 1 ((b) 0 0 0 0) ((l 12) 0 0x1 1 2 3 4 5 6 (v h 90) (s 1 1 1 1) (c)))",  // number 12
      "(show 1 ((b) 0 0 0 0) ((x 1) 0 0x1 1 2 3 4 5 6 (v h 90) (s 1 1 1 1) (c)))",   // side
      "(show 1 ((b) 0 0 nan 0))",                                                    // not a number
      "(show 1 ((b) 0 0 0 0) ((l 1) 0 0x1 1 2 3 4 5 6 (s 1 1 1 1) (c)))",            // no view
      "(show 1 ((b) 0 0 0 0) ((l 1) 0 0x1 1 2 3 4 5 6 (v h 90) (c)))",               // no stamina
      "(show 1 ((b) 0 0 0 0) ((l 1) 0 0x1 1 2 3 4 5 6 7 (v h 90) (s 1 1 1 1) (c)))", // half a
                                                                                     // target
      "(show 1 ((b) 0 0 0 0)) junk",                                             // after the end
      "(show -1 ((b) 0 0 0 0))",                                                 // cycle
      "(show 1 ((b) 0 0 0 0) ((l 1) 0 9 1 2 3 4 5 6 (v h 90) (s 1 1 1 1) (c)))", // state form
  };
  for (const char* record : cases) {
    ShowFrame frame;
    std::string error;
    EXPECT_FALSE(ShowParser::parse(record, frame, error)) << record;
    EXPECT_NE(error.find("at column"), std::string::npos) << error;
  }
}

TEST(GameLogReader, ReadsTheRecordedSample) {
  SKIP_WITHOUT_RECORDINGS("match1/match-head.rcg");
  const std::string path = tracesDir() + "/match1/match-head.rcg";
  std::ostringstream messages;
  GameLogReader reader(messages);
  MatchLog match;
  ASSERT_TRUE(reader.readFile(path, match)) << messages.str();
  EXPECT_EQ(messages.str(), "");
  ASSERT_EQ(match.frames.size(), 5u);
  // Frames are numbered by show record, not by cycle: index 3 holds cycle 100.
  const int cycles[] = {1, 2, 3, 100, 101};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(match.frames[i].cycle, cycles[i]);
  ASSERT_EQ(match.modes.size(), 2u);
  EXPECT_EQ(match.modes[static_cast<std::size_t>(match.frames[2].mode)], "kick_off_l");
  EXPECT_EQ(match.modes[static_cast<std::size_t>(match.frames[3].mode)], "play_on");
  ASSERT_EQ(match.teamLines.size(), 2u);
  EXPECT_EQ(match.teamLines[0].names[0], "Alpha");
  EXPECT_EQ(match.teamLines[0].names[1], "Bravo");
  EXPECT_EQ(match.frames[4].teamLine, 0);
  EXPECT_TRUE(match.finished);
  EXPECT_TRUE(match.notes.empty());
  EXPECT_TRUE(match.goals.empty());
  EXPECT_DOUBLE_EQ(match.goalWidth, 14.02);
  ASSERT_EQ(match.messages.size(), 1u);
  // The message belongs to the last frame, index 4 at cycle 101, yet keeps its own cycle, 584.
  EXPECT_EQ(match.messages[0].frame, 4);
  EXPECT_EQ(match.messages[0].cycle, 584);
  EXPECT_EQ(match.messages[0].text, "(result 202612140443 Alpha_0-vs-Bravo_0)");
}

TEST(GameLogReader, GoalsStoppagesAndModes) {
  SyntheticLog log;
  log.cycles = 60;
  log.goalCycles = {20, 30, 31};
  log.stoppage = 4;
  const std::string text = syntheticText(log);
  MatchLog match;
  std::string messages;
  ASSERT_TRUE(readText(text, match, messages)) << messages;
  EXPECT_EQ(messages, "");
  // One frame per cycle, plus four repeats for each of the three goals: 72.
  EXPECT_EQ(match.frames.size(), 60u + 3 * 4);
  ASSERT_EQ(match.goals.size(), 3u);
  // Goal 1: left scores at cycle 20, the 20th frame; the stoppage repeats it.
  EXPECT_TRUE(match.goals[0].left);
  EXPECT_EQ(match.goals[0].frame, 19);
  EXPECT_EQ(match.goals[0].cycle, 20);
  EXPECT_EQ(match.goals[0].score[0], 1);
  EXPECT_EQ(match.goals[0].score[1], 0);
  // The goal frame and its four repeats fill indices 19 to 23, so cycle 21 starts at index 24.
  for (int k = 0; k <= 4; ++k) {
    const ShowFrame& f = match.frames[static_cast<std::size_t>(19 + k)];
    EXPECT_EQ(f.cycle, 20);
    EXPECT_EQ(match.modes[static_cast<std::size_t>(f.mode)], "goal_l");
    EXPECT_EQ(match.teamLines[static_cast<std::size_t>(f.teamLine)].score[0], 1);
  }
  EXPECT_EQ(match.frames[18].cycle, 19);
  EXPECT_EQ(match.teamLines[static_cast<std::size_t>(match.frames[18].teamLine)].score[0], 0);
  EXPECT_EQ(match.modes[static_cast<std::size_t>(match.frames[24].mode)], "kick_off_r");
  EXPECT_FALSE(match.goals[1].left);
  // Cycle 30 would be index 29; the first stoppage's four extra frames push it to 33.
  EXPECT_EQ(match.goals[1].frame, 29 + 4);
  EXPECT_TRUE(match.goals[2].left);
  EXPECT_EQ(match.goals[2].score[0], 2);
  EXPECT_EQ(match.goals[2].score[1], 1);
}

TEST(GameLogReader, AScoreJumpOfTwoIsTwoGoals) {
  const std::string show = "(show 5 ((b) 0 0 0 0))\n";
  // A team record applies to the show after it, so the new score first appears in frame 1. The
  // last team record repeats 2:1 and must add no goal.
  const std::string text = "ULG5\n(team 1 A B 0 0)\n" + show + "(team 5 A B 2 1)\n" + show +
                           "(msg 5 1 \"(result 1 A_2-vs-B_1)\")\n(team 5 A B 2 1)\n";
  MatchLog match;
  std::string messages;
  ASSERT_TRUE(readText(text, match, messages)) << messages;
  ASSERT_EQ(match.goals.size(), 3u);
  // The jump from 0:0 to 2:1 is split into single goals, left side first: 1:0, 2:0, 2:1.
  EXPECT_EQ(match.goals[0].score[0], 1);
  EXPECT_EQ(match.goals[1].score[0], 2);
  EXPECT_EQ(match.goals[1].score[1], 0);
  EXPECT_FALSE(match.goals[2].left);
  EXPECT_EQ(match.goals[2].score[1], 1);
  for (const viewer::GoalMark& g : match.goals)
    EXPECT_EQ(g.frame, 1);
}

TEST(GameLogReader, LogsItCannotShowGiveOneClearMessage) {
  const std::string show = "(show 1 ((b) 0 0 0 0))\n";
  struct Case {
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {"", "test.rcg is empty"},
      {"ULG6\n" + show, "is a game log of version 6; the viewer reads version 5"},
      {"ULG12\r\n" + show, "is a game log of version 12; the viewer reads version 5"},
      {"ULG5 x\n" + show, "is not a game log"},
      {std::string("ULG\x04", 4) + "\x01\x02\x03", "is a binary game log of version 4"},
      {"<html>\n", "is not a game log: its first line is not \"ULG5\""},
      {"ULG5\n(server_param (goal_width 14.02))\n(player_param (a 1))\n", "holds no show record"},
      {"ULG5\n(server_param (goal_width 14.02))\n(player_par", "holds no show record"},
      {"ULG5\n" + show + "(show 2 ((b) 0 0 0\n" + show,
       "line 3 cannot be read (\"(show\" record: expected"},
      {"ULG5\n" + show + "garbage\n" + show,
       "line 3 cannot be read (incomplete or malformed record \"garbage\")"},
      {"ULG5\n" + show + "(team 1 A B 0)\n" + show,
       "line 3 cannot be read (incomplete or malformed record \"(team\")"},
      {"ULG5\n(playmode 1 play_on\n" + show, "line 2 cannot be read"},
  };
  for (const Case& c : cases) {
    MatchLog match;
    std::string messages;
    EXPECT_FALSE(readText(c.text, match, messages)) << c.text;
    // rfind with position 0 can match only at the start, so this tests for the prefix.
    EXPECT_EQ(messages.rfind("(viewer) ", 0), 0u) << messages;
    EXPECT_NE(messages.find(c.message), std::string::npos) << messages;
    EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 1) << messages;
  }
}

TEST(GameLogReader, ACutOffLogShowsItsCompleteFramesWithANote) {
  const std::string show = "(show 1 ((b) 1 2 0 0))\n(show 2 ((b) 3 4 0 0))\n";
  MatchLog match;
  std::string messages;
  // The unfinished third show is dropped and the read still succeeds, since nothing follows it.
  ASSERT_TRUE(readText("ULG5\n(playmode 1 play_on)\n" + show + "(show 3 ((b) 5", match, messages));
  ASSERT_EQ(match.frames.size(), 2u);
  EXPECT_DOUBLE_EQ(match.frames[1].ball.x, 3);
  ASSERT_EQ(match.notes.size(), 2u);
  EXPECT_NE(match.notes[0].find("ends in the middle of a record (line 5): it was cut off"),
            std::string::npos);
  EXPECT_NE(match.notes[1].find("ends at cycle 2 without the match's result"), std::string::npos);
  EXPECT_NE(messages.find("(viewer) test.rcg: The log ends in the middle"), std::string::npos);

  // Cut between two records: only the result is missing.
  ASSERT_TRUE(readText("ULG5\n" + show, match, messages));
  // The same MatchLog is passed in again; two frames and not four show that a read starts from a
  // cleared match.
  EXPECT_EQ(match.frames.size(), 2u);
  ASSERT_EQ(match.notes.size(), 1u);
  EXPECT_FALSE(match.finished);
}

TEST(GameLogReader, WindowsLineEndsAndBlankLinesRead) {
  MatchLog match;
  std::string messages;
  ASSERT_TRUE(readText("ULG5\r\n\r\n(show 1 ((b) 1 2 0 0))\r\n(msg 1 1 \"(result x)\")\r\n", match,
                       messages))
      << messages;
  EXPECT_EQ(match.frames.size(), 1u);
  // The result message is what marks a match as finished; without one, as in the cut-off logs, the
  // flag stays false.
  EXPECT_TRUE(match.finished);
  EXPECT_EQ(messages, "");
}
