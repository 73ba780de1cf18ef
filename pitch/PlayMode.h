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
  OffsideL,
  OffsideR,
  FoulChargeL,
  FoulChargeR,
  FreeKickFaultL,
  FreeKickFaultR,
  CatchFaultL,
  CatchFaultR,
  BackPassL,
  BackPassR,
  IndirectFreeKickL,
  IndirectFreeKickR,
  PenaltyOnfieldL,
  PenaltyOnfieldR,
  PenaltySetupL,
  PenaltySetupR,
  PenaltyReadyL,
  PenaltyReadyR,
  PenaltyTakenL,
  PenaltyTakenR,
  PenaltyMissL,
  PenaltyMissR,
  PenaltyScoreL,
  PenaltyScoreR,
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
  // The modes of the penalty shoot-out.
  static bool isPenalty(PlayMode m);
  // Modes in which a kick (or a tackle) can move the ball.
  static bool allowsKick(PlayMode m);
  // Modes in which the ball is in play: a player that runs into it pushes it.
  static bool isLive(PlayMode m);
  // Side (+1 left, -1 right, 0 none) named by the mode's word.
  static int side(PlayMode m);
  // The left or the right mode of a pair such as KickInL/KickInR.
  static PlayMode bySide(int side, PlayMode left) {
    return side > 0 ? left : static_cast<PlayMode>(static_cast<int>(left) + 1);
  }
};

} // namespace pitch
