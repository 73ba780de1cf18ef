#pragma once

#include <string>

// PlayModeWord: what a play mode of the game log means for the figures of
// play: the ball in play, a kick-off or a restart for one side, a goal of
// one side, a dropped ball, the end of a half or of the match, or another
// stoppage (before the kick-off, the moment the referee calls a foul or an
// offside before he awards the free kick).
namespace matchstats {

enum class ModeKind { PlayOn, KickOff, Restart, Goal, DropBall, HalfOver, Stoppage };

struct PlayModeWord {
  ModeKind kind = ModeKind::Stoppage;
  int side = -1; // 0 left, 1 right, -1 neither

  static PlayModeWord read(const std::string& word);
};

} // namespace matchstats
