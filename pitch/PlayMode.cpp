#include "pitch/PlayMode.h"

namespace pitch {

namespace {

const char* const kWords[static_cast<int>(PlayMode::Count)] = {
    "before_kick_off",     "time_over",     "play_on",
    "kick_off_l",          "kick_off_r",    "kick_in_l",
    "kick_in_r",           "free_kick_l",   "free_kick_r",
    "corner_kick_l",       "corner_kick_r", "goal_kick_l",
    "goal_kick_r",         "goal_l",        "goal_r",
    "drop_ball",           "catch_fault_l", "catch_fault_r",
    "back_pass_l",         "back_pass_r",   "indirect_free_kick_l",
    "indirect_free_kick_r"};

} // namespace

const char* PlayModes::word(PlayMode m) {
  const int i = static_cast<int>(m);
  if (i < 0 || i >= static_cast<int>(PlayMode::Count)) return "unknown";
  return kWords[i];
}

bool PlayModes::isSetPlay(PlayMode m) {
  switch (m) {
  case PlayMode::KickOffL:
  case PlayMode::KickOffR:
  case PlayMode::KickInL:
  case PlayMode::KickInR:
  case PlayMode::FreeKickL:
  case PlayMode::FreeKickR:
  case PlayMode::CornerKickL:
  case PlayMode::CornerKickR:
  case PlayMode::GoalKickL:
  case PlayMode::GoalKickR:
  case PlayMode::IndirectFreeKickL:
  case PlayMode::IndirectFreeKickR:
    return true;
  default:
    return false;
  }
}

bool PlayModes::isStoppage(PlayMode m) {
  switch (m) {
  case PlayMode::AfterGoalL:
  case PlayMode::AfterGoalR:
  case PlayMode::CatchFaultL:
  case PlayMode::CatchFaultR:
  case PlayMode::BackPassL:
  case PlayMode::BackPassR:
    return true;
  default:
    return false;
  }
}

int PlayModes::side(PlayMode m) {
  switch (m) {
  case PlayMode::KickOffL:
  case PlayMode::KickInL:
  case PlayMode::FreeKickL:
  case PlayMode::CornerKickL:
  case PlayMode::GoalKickL:
  case PlayMode::AfterGoalL:
  case PlayMode::CatchFaultL:
  case PlayMode::BackPassL:
  case PlayMode::IndirectFreeKickL:
    return 1;
  case PlayMode::KickOffR:
  case PlayMode::KickInR:
  case PlayMode::FreeKickR:
  case PlayMode::CornerKickR:
  case PlayMode::GoalKickR:
  case PlayMode::AfterGoalR:
  case PlayMode::CatchFaultR:
  case PlayMode::BackPassR:
  case PlayMode::IndirectFreeKickR:
    return -1;
  default:
    return 0;
  }
}

} // namespace pitch
