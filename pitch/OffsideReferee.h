#pragma once

#include "pitch/World.h"

// OffsideReferee: the offside marks. When a player plays the ball (a kick, a
// tackle that moves it, or a touch), every team mate beyond the offside line
// -- the farthest towards the opponents' goal of the second-last opponent,
// the ball and the half-way line -- is marked at (line, own y). A marked
// player who is the next to play the ball, or who tries to within the active
// area around it, is offside. Two kicks by different players in one cycle
// cancel the marks. Without two opponents on the field nobody is offside.
namespace pitch {

class OffsideReferee {
public:
  // `slot` played the ball; `kick` for kicks and tackles, false for touches.
  void played(const World& world, int slot, bool kick);
  void clear();
  bool marked(int slot) const { return slot >= 0 && slot < World::kPlayers && m_marked[slot]; }
  // Where a marked player was offside.
  Vec2 spot(int slot) const { return m_spot[slot]; }
  // Whether a player who failed to play the ball was within the active area.
  static bool inActiveArea(const World& world, int slot);

  static constexpr double kActiveArea = 2.5;
  // The offending side keeps this far from the free kick.
  static constexpr double kKickMargin = 9.15;

private:
  bool m_marked[World::kPlayers] = {};
  Vec2 m_spot[World::kPlayers];
  int m_kickSlot = -1; // the last kick's player and cycle
  int m_kickTime = -1;
  int m_kickStoppage = -1;
};

} // namespace pitch
