#ifndef TESTS_DECISION_PLAYER_PITCH_RIG_H
#define TESTS_DECISION_PLAYER_PITCH_RIG_H

#include "decision/Player.h"
#include "skills/PitchRig.h"

#include <cstdint>

// A Player on the rig's world model and queue, in formation slot `iSlot`
// of the team's formations (0 the goalkeeper, 2 a centre back, 9 a centre
// forward), for closed loops of the whole decision on the practice pitch.
struct PlayerPitchRig : PitchRig {
  PlayerPitchRig(std::uint32_t iSeed, int iSlot, bool bGoalie = false)
      : PitchRig(iSeed, bGoalie), player(&act, &wm, &ss, &ps, &formations, "Alpha", 9.35, -1) {
    server.receive(2000); // the registration, which the pitch already knows
    formations.setPlayerInFormation(iSlot);
  }
  Player player;
};

#endif
