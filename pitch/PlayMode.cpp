/*
 * Looks up the words of play modes and sorts the modes into groups by their place in the
 * enumeration. The word table and the range tests both rest on the order of PlayMode, so a mode
 * added or moved there needs the same change in kWords and a check of the ranges here.
 */
#include "pitch/PlayMode.h"

namespace pitch {

namespace {

// clang-format off
const char* const kWords[static_cast<int>(PlayMode::Count)] = {
    "before_kick_off", "time_over", "play_on",
    "kick_off_l", "kick_off_r",
    "kick_in_l", "kick_in_r",
    "free_kick_l", "free_kick_r",
    "corner_kick_l", "corner_kick_r",
    "goal_kick_l", "goal_kick_r",
    "goal_l", "goal_r",
    "drop_ball",
    "offside_l", "offside_r",
    "foul_charge_l", "foul_charge_r",
    "free_kick_fault_l", "free_kick_fault_r",
    "catch_fault_l", "catch_fault_r",
    "back_pass_l", "back_pass_r",
    "indirect_free_kick_l", "indirect_free_kick_r",
    "penalty_onfield_l", "penalty_onfield_r",
    "penalty_setup_l", "penalty_setup_r",
    "penalty_ready_l", "penalty_ready_r",
    "penalty_taken_l", "penalty_taken_r",
    "penalty_miss_l", "penalty_miss_r",
    "penalty_score_l", "penalty_score_r"};
// clang-format on

bool between(PlayMode m, PlayMode first, PlayMode last) {
  return static_cast<int>(m) >= static_cast<int>(first) &&
         static_cast<int>(m) <= static_cast<int>(last);
}

} // namespace

const char* PlayModes::word(PlayMode m) {
  const int i = static_cast<int>(m);
  if (i < 0 || i >= static_cast<int>(PlayMode::Count)) return "unknown";
  return kWords[i];
}

bool PlayModes::isSetPlay(PlayMode m) {
  // The indirect free kicks stand later in the enumeration, outside the range, and are named one
  // by one. DropBall is not included.
  return between(m, PlayMode::KickOffL, PlayMode::GoalKickR) || m == PlayMode::IndirectFreeKickL ||
         m == PlayMode::IndirectFreeKickR;
}

bool PlayModes::isStoppage(PlayMode m) {
  return between(m, PlayMode::AfterGoalL, PlayMode::AfterGoalR) ||
         between(m, PlayMode::OffsideL, PlayMode::BackPassR);
}

bool PlayModes::isPenalty(PlayMode m) {
  return between(m, PlayMode::PenaltyOnfieldL, PlayMode::PenaltyScoreR);
}

bool PlayModes::allowsKick(PlayMode m) {
  if (m == PlayMode::BeforeKickOff || m == PlayMode::TimeOver || isStoppage(m)) return false;
  // In a shoot-out only the ready and taken modes allow a kick; onfield, setup, miss and score do
  // not.
  if (isPenalty(m)) return between(m, PlayMode::PenaltyReadyL, PlayMode::PenaltyTakenR);
  return true;
}

bool PlayModes::isLive(PlayMode m) {
  return m == PlayMode::PlayOn || m == PlayMode::PenaltyTakenL || m == PlayMode::PenaltyTakenR;
}

int PlayModes::side(PlayMode m) {
  // Both runs of paired modes list the left mode first.
  PlayMode first = PlayMode::Count;
  if (between(m, PlayMode::KickOffL, PlayMode::AfterGoalR)) first = PlayMode::KickOffL;
  if (between(m, PlayMode::OffsideL, PlayMode::PenaltyScoreR)) first = PlayMode::OffsideL;
  if (first == PlayMode::Count) return 0;
  // An even distance from the start of the run means left. KickInR is 6 and its run starts at 3,
  // so the distance 3 gives -1. DropBall lies between the runs and shifts the parity, which is why
  // each run needs its own start.
  return (static_cast<int>(m) - static_cast<int>(first)) % 2 == 0 ? 1 : -1;
}

} // namespace pitch
