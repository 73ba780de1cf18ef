#include "pitch/OffsideReferee.h"

#include "pitch/PitchConstants.h"

#include <limits>

namespace pitch {

void OffsideReferee::clear() {
  for (bool& m : m_marked)
    m = false;
}

bool OffsideReferee::inActiveArea(const World& world, int slot) {
  return (world.players[slot].pos - world.ball.pos).length() <= kActiveArea;
}

void OffsideReferee::played(const World& world, int slot, bool kick) {
  clear();
  // Step 1: a second kick by another player in the same cycle leaves no marks.
  if (kick) {
    const bool sameCycle = m_kickTime == world.time && m_kickStoppage == world.stoppage;
    const bool cancelled = sameCycle && m_kickSlot != slot;
    m_kickSlot = cancelled ? -1 : slot;
    m_kickTime = world.time;
    m_kickStoppage = world.stoppage;
    if (cancelled) return;
  }
  // Step 2: the line in the attacking direction of the player's team (+x
  // for the left team), from the two opponents nearest their goal line.
  const int side = world.players[slot].side;
  const double none = -std::numeric_limits<double>::infinity();
  double last = none;
  double secondLast = none;
  for (const PlayerState& q : world.players) {
    if (!q.onField() || q.side == side) continue;
    const double x = side * q.pos.x;
    if (x > last) {
      secondLast = last;
      last = x;
    } else if (x > secondLast) {
      secondLast = x;
    }
  }
  if (secondLast == none) return;
  double line = secondLast;
  if (side * world.ball.pos.x > line) line = side * world.ball.pos.x;
  if (line < 0.0) line = 0.0;
  // Step 3: team mates beyond it.
  for (int i = 0; i < World::kPlayers; ++i) {
    const PlayerState& p = world.players[i];
    if (i == slot || !p.onField() || p.side != side || side * p.pos.x <= line) continue;
    m_marked[i] = true;
    m_spot[i] = {side * line, p.pos.y};
  }
}

} // namespace pitch
