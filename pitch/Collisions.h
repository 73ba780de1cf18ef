#pragma once

#include "pitch/World.h"

// Collisions: resolves overlaps of ball and players after a step's movement
// or a move: overlapping pairs are pushed apart (the ball stays put outside
// play_on), several pushes of one object are averaged, up to 10 rounds;
// every object that collided has its velocity reversed and cut to a tenth.
// Sets the collision and touch bits of the players involved.
namespace pitch {

class PlayerTypes;
class PitchRandom;

class Collisions {
public:
  // `heldBy` is the slot of a goalkeeper holding the ball (-1 none): that
  // pair is exempt. Returns the slot of a player who touched the ball last
  // in this resolution, or -1.
  static int resolve(World& world, const PlayerTypes& types, int heldBy, PitchRandom& random,
                     bool reverseVelocities);
};

} // namespace pitch
