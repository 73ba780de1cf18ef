#pragma once

#include "pitch/PlayerType.h"
#include "pitch/World.h"

// BodyActions: the effects of the commands that move a player's own body:
// dash (acceleration, stamina and, when the legs push unequally, a turn of
// the body), turn (with inertia and noise) and turn_neck. Given the player's
// state and type; noise only where the reference has it, and only when a
// noise source is given.
namespace pitch {

class PitchRandom;

class BodyActions {
public:
  // Share of the dash power that a dash in direction `dir` (degrees relative
  // to the body, already rounded) turns into acceleration.
  static double dashDirRate(double dir);
  // Applies a dash at the start of a step: stamina use, acceleration and the
  // turn that unequal leg pushes give.
  static void applyDash(PlayerState& p, const PlayerType& type, const DashLegs& legs,
                        PitchRandom* noise);
  // New (uncommitted) body direction after (turn moment).
  static double turnedBody(const PlayerState& p, const PlayerType& type, double moment,
                           PitchRandom* noise);
  // New (uncommitted) neck angle after (turn_neck moment).
  static double turnedNeck(const PlayerState& p, double moment);
};

} // namespace pitch
