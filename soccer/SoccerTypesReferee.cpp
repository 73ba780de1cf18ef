/*
 * Translates between play modes, referee messages and their protocol texts by looking values up in
 * two constant tables. A text becomes a play mode in two steps: the referee parser turns it into a
 * message, and the message's table entry supplies the mode. Both tables are indexed by enumeration
 * value, so their order is tied to the enumerations, and values are range-checked before each
 * access. A message that sets no mode and a text that cannot be read both end as PM_ILLEGAL.
 */
#include "soccer/SoccerTypes.h"

#include <cstdio>

namespace {

// Indexed by PlayModeT value. PM_ILLEGAL serves as the size and so has no entry of its own; a new
// mode needs its text at the matching position.
constexpr const char* PlayModeTexts[PM_ILLEGAL] = {"before_kick_off",
                                                   "kick_off_l",
                                                   "kick_off_r",
                                                   "kick_in_l",
                                                   "kick_in_r",
                                                   "corner_kick_l",
                                                   "corner_kick_r",
                                                   "goal_kick_l",
                                                   "goal_kick_r",
                                                   "goal_l",
                                                   "goal_r",
                                                   "free_kick_fault_l",
                                                   "free_kick_fault_r",
                                                   "free_kick_l",
                                                   "free_kick_r",
                                                   "indirect_free_kick_l",
                                                   "indirect_free_kick_r",
                                                   "back_pass_l",
                                                   "back_pass_r",
                                                   "offside_l",
                                                   "offside_r",
                                                   "play_on",
                                                   "time_over",
                                                   "play_off",
                                                   "quit",
                                                   "penalty_setup_l",
                                                   "penalty_setup_r",
                                                   "penalty_ready_l",
                                                   "penalty_ready_r",
                                                   "penalty_taken_l",
                                                   "penalty_taken_r",
                                                   "penalty_miss_l",
                                                   "penalty_miss_r",
                                                   "penalty_score_l",
                                                   "penalty_score_r"};

// A referee message, its text and the play mode it sets (PM_ILLEGAL: none).
struct RefereeEntry {
  // Null only in the first entry, the one for the illegal message.
  const char* strText;
  PlayModeT playMode;
};

// Indexed by RefereeMessageT value.
constexpr RefereeEntry RefereeEntries[] = {
    {nullptr, PM_ILLEGAL},
    {"before_kick_off", PM_BEFORE_KICK_OFF},
    {"kick_off_l", PM_KICK_OFF_LEFT},
    {"kick_off_r", PM_KICK_OFF_RIGHT},
    {"kick_in_l", PM_KICK_IN_LEFT},
    {"kick_in_r", PM_KICK_IN_RIGHT},
    {"corner_kick_l", PM_CORNER_KICK_LEFT},
    {"corner_kick_r", PM_CORNER_KICK_RIGHT},
    {"goal_kick_l", PM_GOAL_KICK_LEFT},
    {"goal_kick_r", PM_GOAL_KICK_RIGHT},
    {"free_kick_l", PM_FREE_KICK_LEFT},
    {"free_kick_r", PM_FREE_KICK_RIGHT},
    {"free_kick_fault_l", PM_FREE_KICK_FAULT_LEFT},
    {"free_kick_fault_r", PM_FREE_KICK_FAULT_RIGHT},
    {"indirect_free_kick_l", PM_INDIRECT_FREE_KICK_LEFT},
    {"indirect_free_kick_r", PM_INDIRECT_FREE_KICK_RIGHT},
    {"back_pass_l", PM_BACK_PASS_LEFT},
    {"back_pass_r", PM_BACK_PASS_RIGHT},
    {"play_on", PM_PLAY_ON},
    {"time_over", PM_TIME_OVER},
    {"play_off", PM_PLAY_OFF},
    {"quit", PM_QUIT},
    {"offside_l", PM_OFFSIDE_LEFT},
    {"offside_r", PM_OFFSIDE_RIGHT},
    {"half_time", PM_ILLEGAL},
    {"time_up", PM_ILLEGAL},
    {"time_up_without_a_team", PM_ILLEGAL},
    {"time_extended", PM_ILLEGAL},
    {"foul_l", PM_FREE_KICK_RIGHT}, // a foul of one side gives the other a free kick
    {"foul_r", PM_FREE_KICK_LEFT},
    {"goal_l", PM_GOAL_LEFT},
    {"goal_r", PM_GOAL_RIGHT},
    {"drop_ball", PM_ILLEGAL},
    {"goalie_catch_ball_l", PM_ILLEGAL},
    {"goalie_catch_ball_r", PM_ILLEGAL},
    {"penalty_setup_l", PM_PENALTY_SETUP_LEFT},
    {"penalty_setup_r", PM_PENALTY_SETUP_RIGHT},
    {"penalty_ready_l", PM_PENALTY_READY_LEFT},
    {"penalty_ready_r", PM_PENALTY_READY_RIGHT},
    {"penalty_taken_l", PM_PENALTY_TAKEN_LEFT},
    {"penalty_taken_r", PM_PENALTY_TAKEN_RIGHT},
    {"penalty_miss_l", PM_PENALTY_MISS_LEFT},
    {"penalty_miss_r", PM_PENALTY_MISS_RIGHT},
    {"penalty_score_l", PM_PENALTY_SCORE_LEFT},
    {"penalty_score_r", PM_PENALTY_SCORE_RIGHT},
    {"penalty_onfield_l", PM_ILLEGAL},
    {"penalty_onfield_r", PM_ILLEGAL},
    {"penalty_foul_l", PM_ILLEGAL},
    {"penalty_foul_r", PM_ILLEGAL},
    {"penalty_winner_l", PM_ILLEGAL},
    {"penalty_winner_r", PM_ILLEGAL},
    {"penalty_draw", PM_ILLEGAL}};
// Checks the number of entries, not their order: two swapped rows would still compile and give
// wrong texts and modes. It also relies on REFC_PENALTY_DRAW staying the last message.
static_assert(sizeof(RefereeEntries) / sizeof(RefereeEntries[0]) == REFC_PENALTY_DRAW + 1,
              "one entry per referee message");

// REFC_ILLEGAL counts as valid here because it has its own entry, with no text and no mode, so the
// lookups need no special case for it. Values outside the enumeration, which a cast can produce,
// are stopped before they index the table.
bool isValidRefereeMessage(RefereeMessageT rm) {
  return rm >= REFC_ILLEGAL && rm <= REFC_PENALTY_DRAW;
}

} // namespace

const char* SoccerTypes::getPlayModeStr(PlayModeT pm) {
  // The upper bound is exclusive since PM_ILLEGAL lies one past the last text; callers must be
  // ready for a null result.
  if (pm < PM_BEFORE_KICK_OFF || pm >= PM_ILLEGAL) return nullptr;
  return PlayModeTexts[pm];
}

// Accepts whatever the referee parser accepts, including suffixed words: "goal_l_3" is read as
// REFC_GOAL_LEFT and gives PM_GOAL_LEFT. A null or unreadable text is reported by the parser on
// standard output and comes back as PM_ILLEGAL.
PlayModeT SoccerTypes::getPlayModeFromStr(const char* str) {
  return getPlayModeFromRefereeMessage(getRefereeMessageFromStr(str));
}

PlayModeT SoccerTypes::getPlayModeFromRefereeMessage(RefereeMessageT rm) {
  // Several messages may share a mode: "foul_l" and "free_kick_r" both give PM_FREE_KICK_RIGHT, so
  // the message cannot be recovered from the mode. PM_ILLEGAL does not prove a bad message either,
  // as "half_time" is a known one that sets no mode.
  return isValidRefereeMessage(rm) ? RefereeEntries[rm].playMode : PM_ILLEGAL;
}

const char* SoccerTypes::getRefereeMessageStr(RefereeMessageT rm) {
  // Gives the plain form, so a score suffix that was parsed away does not return: "goal_l_3" comes
  // back as "goal_l". The illegal message and out-of-range values both give null, which has to go
  // through printable before it is formatted.
  return isValidRefereeMessage(rm) ? RefereeEntries[rm].strText : nullptr;
}
