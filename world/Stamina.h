#ifndef WORLD_STAMINA_H
#define WORLD_STAMINA_H

#include <iosfwd>

// How tired the agent is; higher is more tired. Decisions compare for
// equality and for "above TIREDNESS_AVERAGE".
enum TiredNessT : int {
  TIREDNESS_GOOD = 1,
  TIREDNESS_AVERAGE = 2,
  TIREDNESS_BAD = 3,
  TIREDNESS_VERY_BAD = 4
};

// The agent's stamina store with its effort and recovery factors. The setters
// clamp: stamina is never negative, effort and recovery stay in [0, 1]; a
// clamped value is stored and reported with false.
class Stamina {
public:
  explicit Stamina(double dStamina = 4000.0, double dEffort = 1.0, double dRecovery = 1.0);

  bool setStamina(double d);
  double getStamina() const { return m_dStamina; }
  bool setEffort(double d);
  double getEffort() const { return m_dEffort; }
  bool setRecovery(double d);
  double getRecovery() const { return m_dRecovery; }

  // Classifies the stamina left above the level at which recovery decays.
  TiredNessT getTiredNess(double dRecDecThr, double dStaminaMax) const;

  void show(std::ostream& os) const;

private:
  double m_dStamina = 0.0;
  double m_dEffort = 0.0;
  double m_dRecovery = 0.0;
};

#endif
