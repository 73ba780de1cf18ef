/*
 * Pins down the mapping between play modes and the referee's words for them, in both directions.
 * One table drives the main test: each row's mode is turned into text, and that text is then read
 * back, which gives the same mode again except in two rows. The other tests cover what lies
 * outside the table: values that have no text, messages that set no play mode, and texts that lead
 * to a mode of another name.
 */
#include "soccer/SoccerTypes.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct PlayModeCase {
  PlayModeT pm;
  const char* text;
  PlayModeT readBack; // what the text gives back as a play mode
};

TEST(PlayModes, TextsBothWays) {
  const PlayModeCase cases[] = {
      {PM_BEFORE_KICK_OFF, "before_kick_off", PM_BEFORE_KICK_OFF},
      {PM_KICK_OFF_LEFT, "kick_off_l", PM_KICK_OFF_LEFT},
      {PM_KICK_OFF_RIGHT, "kick_off_r", PM_KICK_OFF_RIGHT},
      {PM_KICK_IN_LEFT, "kick_in_l", PM_KICK_IN_LEFT},
      {PM_KICK_IN_RIGHT, "kick_in_r", PM_KICK_IN_RIGHT},
      {PM_CORNER_KICK_LEFT, "corner_kick_l", PM_CORNER_KICK_LEFT},
      {PM_CORNER_KICK_RIGHT, "corner_kick_r", PM_CORNER_KICK_RIGHT},
      {PM_GOAL_KICK_LEFT, "goal_kick_l", PM_GOAL_KICK_LEFT},
      {PM_GOAL_KICK_RIGHT, "goal_kick_r", PM_GOAL_KICK_RIGHT},
      {PM_GOAL_LEFT, "goal_l", PM_GOAL_LEFT},
      {PM_GOAL_RIGHT, "goal_r", PM_GOAL_RIGHT},
      {PM_FREE_KICK_FAULT_LEFT, "free_kick_fault_l", PM_FREE_KICK_FAULT_LEFT},
      {PM_FREE_KICK_FAULT_RIGHT, "free_kick_fault_r", PM_FREE_KICK_FAULT_RIGHT},
      {PM_FREE_KICK_LEFT, "free_kick_l", PM_FREE_KICK_LEFT},
      {PM_FREE_KICK_RIGHT, "free_kick_r", PM_FREE_KICK_RIGHT},
      {PM_INDIRECT_FREE_KICK_LEFT, "indirect_free_kick_l", PM_INDIRECT_FREE_KICK_LEFT},
      {PM_INDIRECT_FREE_KICK_RIGHT, "indirect_free_kick_r", PM_INDIRECT_FREE_KICK_RIGHT},
      {PM_BACK_PASS_LEFT, "back_pass_l", PM_BACK_PASS_LEFT},
      {PM_BACK_PASS_RIGHT, "back_pass_r", PM_BACK_PASS_RIGHT},
      {PM_OFFSIDE_LEFT, "offside_l", PM_OFFSIDE_LEFT},
      {PM_OFFSIDE_RIGHT, "offside_r", PM_OFFSIDE_RIGHT},
      {PM_PLAY_ON, "play_on", PM_PLAY_ON},
      {PM_TIME_OVER, "time_over", PM_TIME_OVER},
      {PM_PLAY_OFF, "play_off", PM_PLAY_ON}, // read by its second letter only
      {PM_QUIT, "quit", PM_ILLEGAL},         // not a referee word the reader knows
      {PM_PENALTY_SETUP_LEFT, "penalty_setup_l", PM_PENALTY_SETUP_LEFT},
      {PM_PENALTY_SETUP_RIGHT, "penalty_setup_r", PM_PENALTY_SETUP_RIGHT},
      {PM_PENALTY_READY_LEFT, "penalty_ready_l", PM_PENALTY_READY_LEFT},
      {PM_PENALTY_READY_RIGHT, "penalty_ready_r", PM_PENALTY_READY_RIGHT},
      {PM_PENALTY_TAKEN_LEFT, "penalty_taken_l", PM_PENALTY_TAKEN_LEFT},
      {PM_PENALTY_TAKEN_RIGHT, "penalty_taken_r", PM_PENALTY_TAKEN_RIGHT},
      {PM_PENALTY_MISS_LEFT, "penalty_miss_l", PM_PENALTY_MISS_LEFT},
      {PM_PENALTY_MISS_RIGHT, "penalty_miss_r", PM_PENALTY_MISS_RIGHT},
      {PM_PENALTY_SCORE_LEFT, "penalty_score_l", PM_PENALTY_SCORE_LEFT},
      {PM_PENALTY_SCORE_RIGHT, "penalty_score_r", PM_PENALTY_SCORE_RIGHT},
  };
  // The table's 35 rows must equal the value of PM_ILLEGAL, which serves as a count as long as the
  // modes are numbered from 0 and PM_ILLEGAL comes last. A mode added without a row stops the test
  // here, before the loop.
  ASSERT_EQ(sizeof(cases) / sizeof(cases[0]), static_cast<std::size_t>(PM_ILLEGAL));
  for (const PlayModeCase& c : cases) {
    EXPECT_STREQ(SoccerTypes::getPlayModeStr(c.pm), c.text);
    // The reader may print about a text it does not know, such as "quit". Capturing keeps that out
    // of the test's output; the captured text is dropped unchecked.
    testing::internal::CaptureStdout();
    EXPECT_EQ(SoccerTypes::getPlayModeFromStr(c.text), c.readBack) << c.text;
    testing::internal::GetCapturedStdout();
  }
}

TEST(PlayModes, IllegalValuesHaveNoText) {
  EXPECT_EQ(SoccerTypes::getPlayModeStr(PM_ILLEGAL), nullptr);
  // Both ends need a guard: a value below the first mode and one far past the last give a null
  // pointer, not a read outside the texts.
  EXPECT_EQ(SoccerTypes::getPlayModeStr(static_cast<PlayModeT>(-1)), nullptr);
  EXPECT_EQ(SoccerTypes::getPlayModeStr(static_cast<PlayModeT>(99)), nullptr);
}

TEST(PlayModes, MessagesThatLeaveThePlayModeGiveIllegal) {
  const char* texts[] = {"half_time", "drop_ball", "time_up", "goalie_catch_ball_l",
                         "penalty_winner_r"};
  for (const char* text : texts)
    EXPECT_EQ(SoccerTypes::getPlayModeFromStr(text), PM_ILLEGAL) << text;
  // The letter names the side that fouled, so the free kick goes to the other one: foul_r gives
  // the left side the ball.
  EXPECT_EQ(SoccerTypes::getPlayModeFromStr("foul_r"), PM_FREE_KICK_LEFT);
  EXPECT_EQ(SoccerTypes::getPlayModeFromStr("foul_l"), PM_FREE_KICK_RIGHT);
  // A number after the side letter, here 4, does not change the result.
  EXPECT_EQ(SoccerTypes::getPlayModeFromStr("goal_l_4"), PM_GOAL_LEFT);
}

} // namespace
