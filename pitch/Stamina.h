#pragma once

#include "pitch/PlayerType.h"

// Stamina: the server's stamina model: what a dash costs, the per-step
// recovery with effort and recovery decay, and full recovery. Works on the
// four numbers of a player (stamina, effort, recovery, capacity).
namespace pitch {

struct StaminaState {
  double stamina = 8000.0;
  double effort = 1.0;
  double recovery = 1.0;
  double capacity = 130600.0;
};

class Stamina {
public:
  // Takes what a dash of `power` (already clamped to [0, 100]) needs and
  // returns the power the dash really gets.
  static double consumeForDash(StaminaState& s, double power, const PlayerType& type);
  // The update after every step's movement.
  static void stepUpdate(StaminaState& s, const PlayerType& type);
  static void fullRecovery(StaminaState& s, const PlayerType& type);
};

} // namespace pitch
