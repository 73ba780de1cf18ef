/*
 * Resets player slots to defaults with side, number and waiting spot: slot 13 becomes right number
 * 3 at (9, -37).
 */
#include "pitch/World.h"

namespace pitch {

World::World() {
  for (int i = 0; i < kPlayers; ++i)
    resetSlot(i);
}

Vec2 World::waitingSpot(int side, int unum) {
  return {-3.0 * unum * side, -37.0};
}

void World::resetSlot(int i) {
  PlayerState& p = players[i];
  p = PlayerState();
  p.side = i < 11 ? 1 : -1;
  p.unum = i < 11 ? i + 1 : i - 10;
  p.pos = waitingSpot(p.side, p.unum);
}

} // namespace pitch
