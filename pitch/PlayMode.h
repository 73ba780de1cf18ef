#pragma once

// PlayMode: the referee's play modes with the words the server uses for
// them (in referee messages and in the game log), and the groups the
// simulation step and the command rules depend on.
namespace pitch {

enum class PlayMode {
  BeforeKickOff,
  TimeOver,
  PlayOn,
  KickOffL,
  KickOffR,
  KickInL,
  KickInR,
  FreeKickL,
  FreeKickR,
  CornerKickL,
  CornerKickR,
  GoalKickL,
  GoalKickR,
  AfterGoalL,
  AfterGoalR,
  DropBall,
  CatchFaultL,
  CatchFaultR,
  BackPassL,
  BackPassR,
  IndirectFreeKickL,
  IndirectFreeKickR,
  Count
};

class PlayModes {
public:
  // The word of the game log's playmode record (e.g. "goal_l").
  static const char* word(PlayMode m);
  // Set plays whose taking turns the mode into play_on.
  static bool isSetPlay(PlayMode m);
  // Modes in which the clock stands still and the referee waits a fixed time.
  static bool isStoppage(PlayMode m);
  // Side (+1 left, -1 right, 0 none) named by the mode's word.
  static int side(PlayMode m);
};

} // namespace pitch
