/*
 * Keeps a player's stamina account: dashes draw from it, and each step's update pays back from a
 * limited capacity.
 */
#include "pitch/Stamina.h"

#include "pitch/PitchConstants.h"

#include <algorithm>

namespace pitch {

namespace {
using C = PitchConstants;
constexpr double kMinConsumption = 1e-5;
} // namespace

double Stamina::consumeForDash(StaminaState& s, double power, const PlayerType& type) {
  double need = power;
  if (need < kMinConsumption) return 0.0;
  // A dash may go beyond stamina into the type's extra: power 50 with stamina 30 and extra 10
  // returns 40 and leaves stamina at 0.
  need = std::min(need, s.stamina + type.extraStamina);
  s.stamina = std::max(0.0, s.stamina - need);
  return need;
}

void Stamina::stepUpdate(StaminaState& s, const PlayerType& type) {
  // Recovery only falls here, whereas effort can climb back; the lowered value already applies to
  // this step's gain.
  if (s.stamina <= C::kRecoverDecThr * C::kStaminaMax && s.recovery > C::kRecoverMin) {
    s.recovery = std::max(C::kRecoverMin, s.recovery - C::kRecoverDec);
  }
  if (s.stamina <= C::kEffortDecThr * C::kStaminaMax && s.effort > type.effortMin) {
    s.effort = std::max(type.effortMin, s.effort - C::kEffortDec);
  }
  if (s.stamina >= C::kEffortIncThr * C::kStaminaMax && s.effort < type.effortMax) {
    s.effort = std::min(type.effortMax, s.effort + C::kEffortInc);
  }
  double inc = std::min(s.recovery * type.staminaIncMax, C::kStaminaMax - s.stamina);
  // The gain is paid out of capacity, so at zero capacity stamina stops rising.
  inc = std::max(0.0, std::min(inc, s.capacity));
  s.stamina = std::min(C::kStaminaMax, s.stamina + inc);
  s.capacity = std::max(0.0, s.capacity - inc);
}

void Stamina::fullRecovery(StaminaState& s, const PlayerType& type) {
  s.stamina = C::kStaminaMax;
  s.effort = type.effortMax;
  s.recovery = 1.0;
  s.capacity = C::kStaminaCapacity;
}

} // namespace pitch
