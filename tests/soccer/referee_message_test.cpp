/*
 * Checks how SoccerTypes reads the referee's words, which text belongs to each message, and which
 * play mode a message sets. The table Messages drives the tests in both directions: from message
 * to text and play mode, and from text back to message. Parsing runs through the helper parse,
 * which also hands back what was printed, because the parser reports a text it rejects on standard
 * output. The parser decides by characters at fixed places, so some texts come out as a different
 * message; these are left out of the round trip and have their expected results in tests of their
 * own.
 */
#include "soccer/SoccerTypes.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Every referee message: its text, and the play mode it sets.
struct RefereeCase {
  RefereeMessageT rm;
  const char* text;
  // PM_ILLEGAL stands for a message that sets no play mode, such as half_time or drop_ball.
  PlayModeT pm;
};

// The side in a text is not always the side in the play mode: foul_l gives PM_FREE_KICK_RIGHT,
// since the side that did not commit the foul gets the ball. By contrast offside_l, back_pass_l
// and free_kick_fault_l have play modes of their own that keep the side of the text.
const RefereeCase Messages[] = {
    {REFC_BEFORE_KICK_OFF, "before_kick_off", PM_BEFORE_KICK_OFF},
    {REFC_KICK_OFF_LEFT, "kick_off_l", PM_KICK_OFF_LEFT},
    {REFC_KICK_OFF_RIGHT, "kick_off_r", PM_KICK_OFF_RIGHT},
    {REFC_KICK_IN_LEFT, "kick_in_l", PM_KICK_IN_LEFT},
    {REFC_KICK_IN_RIGHT, "kick_in_r", PM_KICK_IN_RIGHT},
    {REFC_CORNER_KICK_LEFT, "corner_kick_l", PM_CORNER_KICK_LEFT},
    {REFC_CORNER_KICK_RIGHT, "corner_kick_r", PM_CORNER_KICK_RIGHT},
    {REFC_GOAL_KICK_LEFT, "goal_kick_l", PM_GOAL_KICK_LEFT},
    {REFC_GOAL_KICK_RIGHT, "goal_kick_r", PM_GOAL_KICK_RIGHT},
    {REFC_FREE_KICK_LEFT, "free_kick_l", PM_FREE_KICK_LEFT},
    {REFC_FREE_KICK_RIGHT, "free_kick_r", PM_FREE_KICK_RIGHT},
    {REFC_FREE_KICK_FAULT_LEFT, "free_kick_fault_l", PM_FREE_KICK_FAULT_LEFT},
    {REFC_FREE_KICK_FAULT_RIGHT, "free_kick_fault_r", PM_FREE_KICK_FAULT_RIGHT},
    {REFC_INDIRECT_FREE_KICK_LEFT, "indirect_free_kick_l", PM_INDIRECT_FREE_KICK_LEFT},
    {REFC_INDIRECT_FREE_KICK_RIGHT, "indirect_free_kick_r", PM_INDIRECT_FREE_KICK_RIGHT},
    {REFC_BACK_PASS_LEFT, "back_pass_l", PM_BACK_PASS_LEFT},
    {REFC_BACK_PASS_RIGHT, "back_pass_r", PM_BACK_PASS_RIGHT},
    {REFC_PLAY_ON, "play_on", PM_PLAY_ON},
    {REFC_TIME_OVER, "time_over", PM_TIME_OVER},
    {REFC_PLAY_OFF, "play_off", PM_PLAY_OFF},
    {REFC_QUIT, "quit", PM_QUIT},
    {REFC_OFFSIDE_LEFT, "offside_l", PM_OFFSIDE_LEFT},
    {REFC_OFFSIDE_RIGHT, "offside_r", PM_OFFSIDE_RIGHT},
    {REFC_HALF_TIME, "half_time", PM_ILLEGAL},
    {REFC_TIME_UP, "time_up", PM_ILLEGAL},
    {REFC_TIME_UP_WITHOUT_A_TEAM, "time_up_without_a_team", PM_ILLEGAL},
    {REFC_TIME_EXTENDED, "time_extended", PM_ILLEGAL},
    {REFC_FOUL_LEFT, "foul_l", PM_FREE_KICK_RIGHT},
    {REFC_FOUL_RIGHT, "foul_r", PM_FREE_KICK_LEFT},
    {REFC_GOAL_LEFT, "goal_l", PM_GOAL_LEFT},
    {REFC_GOAL_RIGHT, "goal_r", PM_GOAL_RIGHT},
    {REFC_DROP_BALL, "drop_ball", PM_ILLEGAL},
    {REFC_GOALIE_CATCH_BALL_LEFT, "goalie_catch_ball_l", PM_ILLEGAL},
    {REFC_GOALIE_CATCH_BALL_RIGHT, "goalie_catch_ball_r", PM_ILLEGAL},
    {REFC_PENALTY_SETUP_LEFT, "penalty_setup_l", PM_PENALTY_SETUP_LEFT},
    {REFC_PENALTY_SETUP_RIGHT, "penalty_setup_r", PM_PENALTY_SETUP_RIGHT},
    {REFC_PENALTY_READY_LEFT, "penalty_ready_l", PM_PENALTY_READY_LEFT},
    {REFC_PENALTY_READY_RIGHT, "penalty_ready_r", PM_PENALTY_READY_RIGHT},
    {REFC_PENALTY_TAKEN_LEFT, "penalty_taken_l", PM_PENALTY_TAKEN_LEFT},
    {REFC_PENALTY_TAKEN_RIGHT, "penalty_taken_r", PM_PENALTY_TAKEN_RIGHT},
    {REFC_PENALTY_MISS_LEFT, "penalty_miss_l", PM_PENALTY_MISS_LEFT},
    {REFC_PENALTY_MISS_RIGHT, "penalty_miss_r", PM_PENALTY_MISS_RIGHT},
    {REFC_PENALTY_SCORE_LEFT, "penalty_score_l", PM_PENALTY_SCORE_LEFT},
    {REFC_PENALTY_SCORE_RIGHT, "penalty_score_r", PM_PENALTY_SCORE_RIGHT},
    {REFC_PENALTY_ONFIELD_LEFT, "penalty_onfield_l", PM_ILLEGAL},
    {REFC_PENALTY_ONFIELD_RIGHT, "penalty_onfield_r", PM_ILLEGAL},
    {REFC_PENALTY_FOUL_LEFT, "penalty_foul_l", PM_ILLEGAL},
    {REFC_PENALTY_FOUL_RIGHT, "penalty_foul_r", PM_ILLEGAL},
    {REFC_PENALTY_WINNER_LEFT, "penalty_winner_l", PM_ILLEGAL},
    {REFC_PENALTY_WINNER_RIGHT, "penalty_winner_r", PM_ILLEGAL},
    {REFC_PENALTY_DRAW, "penalty_draw", PM_ILLEGAL},
};

// Texts that the fixed-position reading takes for another message.
bool isReadAsAnother(RefereeMessageT rm) {
  // play_off is read as play_on, and time_up_without_a_team as time_up, while quit is not
  // recognised and gives REFC_ILLEGAL. Their texts and play modes are still tested; only the
  // parsing of table rows leaves them out.
  return rm == REFC_PLAY_OFF || rm == REFC_QUIT || rm == REFC_TIME_UP_WITHOUT_A_TEAM;
}

// Parses with standard output captured; `*out` gets what was printed.
RefereeMessageT parse(const char* text, std::string* out) {
  // The capture spans this single call, so `*out` holds nothing from an earlier parse. Google Test
  // allows one capture of a stream at a time, so it has to be ended before parse is called again.
  testing::internal::CaptureStdout();
  const RefereeMessageT rm = SoccerTypes::getRefereeMessageFromStr(text);
  *out = testing::internal::GetCapturedStdout();
  return rm;
}

TEST(RefereeMessages, TheTableCoversEveryMessage) {
  // The table has 51 rows, and REFC_PENALTY_DRAW must have that value. This works as long as the
  // messages are numbered from 1 without gaps and this one stays the last; a message added behind
  // it needs the new last name here.
  EXPECT_EQ(sizeof(Messages) / sizeof(Messages[0]), static_cast<std::size_t>(REFC_PENALTY_DRAW));
}

TEST(RefereeMessages, EachMessageHasItsTextAndPlayMode) {
  for (const RefereeCase& c : Messages) {
    EXPECT_STREQ(SoccerTypes::getRefereeMessageStr(c.rm), c.text);
    EXPECT_EQ(SoccerTypes::getPlayModeFromRefereeMessage(c.rm), c.pm) << c.text;
  }
  // A message without a text gives a null pointer and not an empty string, so a caller has to test
  // the result before using it as a string.
  EXPECT_EQ(SoccerTypes::getRefereeMessageStr(REFC_ILLEGAL), nullptr);
  // 52 is the first value behind REFC_PENALTY_DRAW, and the -1 below lies before the first
  // message; both ends of the range must be caught.
  EXPECT_EQ(SoccerTypes::getRefereeMessageStr(static_cast<RefereeMessageT>(52)), nullptr);
  EXPECT_EQ(SoccerTypes::getPlayModeFromRefereeMessage(REFC_ILLEGAL), PM_ILLEGAL);
  EXPECT_EQ(SoccerTypes::getPlayModeFromRefereeMessage(static_cast<RefereeMessageT>(-1)),
            PM_ILLEGAL);
}

TEST(RefereeMessages, EachTextIsRecognised) {
  for (const RefereeCase& c : Messages) {
    if (isReadAsAnother(c.rm)) continue;
    std::string out;
    EXPECT_EQ(parse(c.text, &out), c.rm) << c.text;
    // A recognised text must print nothing, so the right result together with a report would still
    // fail.
    EXPECT_EQ(out, "") << c.text;
  }
}

TEST(RefereeMessages, TheWordEndsAtTheClosingBracketOfAHearMessage) {
  // The text as it stands inside "(hear 0 referee ...)".
  for (const RefereeCase& c : Messages) {
    if (isReadAsAnother(c.rm)) continue;
    // With the bracket the word must end as it does at the terminating null: "kick_off_l)" gives
    // the same message as "kick_off_l".
    const std::string text = std::string(c.text) + ")";
    std::string out;
    EXPECT_EQ(parse(text.c_str(), &out), c.rm) << text;
  }
}

// A text and the message the parser makes of it, which need not be the one that the text names.
struct TextCase {
  const char* text;
  RefereeMessageT expected;
};

TEST(RefereeMessages, SuffixesAndTheQuirksOfFixedPositions) {
  // A score behind the side is ignored, so "goal_l_1" and "goal_l_3" give the same message. In
  // "kick_xxx_l" the side stands at index 9, just as in "kick_off_l", and the characters between
  // do not matter. The named fouls vary in length, yet their side is still found at the end of the
  // word: "foul_push_l" and "foul_charge_l" both give REFC_FOUL_LEFT.
  const TextCase cases[] = {
      {"goal_l_1", REFC_GOAL_LEFT},
      {"goal_l_3", REFC_GOAL_LEFT},
      {"goal_r_12)", REFC_GOAL_RIGHT},
      {"play_off", REFC_PLAY_ON},
      {"time_up_without_a_team", REFC_TIME_UP},
      {"goal_x", REFC_HALF_TIME},
      {"kick_xxx_l", REFC_KICK_OFF_LEFT}, // read as kick_off, the side at 9
      {"penalty_score_l_5", REFC_PENALTY_SCORE_LEFT},
      // The named fouls of newer servers give the ball to the other side.
      {"foul_charge_l", REFC_FOUL_LEFT},
      {"foul_charge_r)", REFC_FOUL_RIGHT},
      {"foul_push_l", REFC_FOUL_LEFT},
      {"foul_push_r", REFC_FOUL_RIGHT},
      {"catch_fault_l", REFC_FOUL_LEFT},
      {"catch_fault_r", REFC_FOUL_RIGHT},
  };
  for (const TextCase& c : cases) {
    std::string out;
    EXPECT_EQ(parse(c.text, &out), c.expected) << c.text;
    EXPECT_EQ(out, "") << c.text;
  }
}

TEST(RefereeMessages, UnknownTextsAreReported) {
  const char* texts[] = {"quit", "yellow_card_l", "", "time_xxxxx", "xyz"};
  for (const char* text : texts) {
    std::string out;
    EXPECT_EQ(parse(text, &out), REFC_ILLEGAL) << text;
    // The report repeats the text unchanged, so for the empty text it ends with the space before
    // the line break.
    EXPECT_EQ(out,
              std::string("(SoccerTypes::getRefereeMessageFromStr) ?? ref msg ") + text + "\n");
  }
  // The null pointer stands outside the loop because the expected string there is built by
  // appending the text, which std::string cannot do with a null pointer.
  std::string out;
  EXPECT_EQ(parse(nullptr, &out), REFC_ILLEGAL);
  EXPECT_EQ(out, "(SoccerTypes::getRefereeMessageFromStr) ?? ref msg (null)\n");
}

TEST(RefereeMessages, UnknownPenaltyWordsAreReportedAsSuch) {
  std::string out;
  // Words that start with "penalty" have a report of their own, with an extra "penalty" in front
  // of the text.
  EXPECT_EQ(parse("penalty_xxx_l", &out), REFC_ILLEGAL);
  EXPECT_EQ(out, "(SoccerTypes::getRefereeMessageFromStr) ?? ref msg penalty penalty_xxx_l\n");
}

// For example, "corner_kick_" has 12 characters, so index 12, where "corner_kick_l" has its side,
// holds only the terminating null. The parser has to notice the end before it looks at such a
// place.
TEST(RefereeMessages, WordsCutShortOfTheirDecidingPlaceAreIllegal) {
  // Each text stops before the character that would decide it; it is read
  // from a copy of exactly its size, so that a read past its end is caught.
  const char* texts[] = {"corner_kick_",    "back_pass",      "goal",  "kick_off_", "kick_in",
                         "free_kick_fault", "indirect_free_", "p",     "penalty_",  "penalty_foul",
                         "goalie_catch",    "offside",        "free_", "time",      "b"};
  for (const char* text : texts) {
    const std::size_t iLen = std::strlen(text);
    // The copy lies on the heap, where a memory checker can watch the end of the block; behind a
    // string literal there may be other readable data. The extra byte holds the terminating null,
    // the last one that may be read.
    std::unique_ptr<char[]> copy(new char[iLen + 1]);
    std::memcpy(copy.get(), text, iLen + 1);
    std::string out;
    EXPECT_EQ(parse(copy.get(), &out), REFC_ILLEGAL) << text;
    // Only the presence of a report is checked, because its wording differs for the penalty words.
    EXPECT_NE(out, "") << text;
  }
  // Also when the word ends at a bracket with more text behind it.
  std::string out;
  // The "l" behind the bracket belongs to other text and must not be taken for the side of the
  // kick.
  EXPECT_EQ(parse("corner_kick) l", &out), REFC_ILLEGAL);
}

} // namespace
