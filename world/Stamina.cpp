/*
 * Forces each value into its range on the way in, so the grading into tiredness levels starts from
 * a stamina that was clamped at zero.
 */
#include "world/Stamina.h"

#include <ostream>

namespace {

bool clampUnit(double& dMember, double d) {
  if (d < 0.0) {
    dMember = 0.0;
    return false;
  }
  if (d > 1.0) {
    dMember = 1.0;
    return false;
  }
  dMember = d;
  return true;
}

} // namespace

Stamina::Stamina(double dStamina, double dEffort, double dRecovery) {
  setStamina(dStamina);
  setEffort(dEffort);
  setRecovery(dRecovery);
}

bool Stamina::setStamina(double d) {
  // Only the lower end is clamped; the maximum is not known here and comes in as an argument of
  // getTiredNess.
  if (d < 0.0) {
    m_dStamina = 0.0;
    return false;
  }
  m_dStamina = d;
  return true;
}

bool Stamina::setEffort(double d) {
  return clampUnit(m_dEffort, d);
}

bool Stamina::setRecovery(double d) {
  return clampUnit(m_dRecovery, d);
}

TiredNessT Stamina::getTiredNess(double dRecDecThr, double dStaminaMax) const {
  // With a threshold of 0.3 and a maximum of 4000, a stamina of 2500 leaves 1300, which is
  // average; exactly 1000 left is average too.
  const double dLeft = m_dStamina - dRecDecThr * dStaminaMax;
  if (dLeft < 400.0) return TIREDNESS_VERY_BAD;
  if (dLeft < 1000.0) return TIREDNESS_BAD;
  if (dLeft < 2000.0) return TIREDNESS_AVERAGE;
  return TIREDNESS_GOOD;
}

void Stamina::show(std::ostream& os) const {
  os << "(sta:" << m_dStamina << ", eff:" << m_dEffort << ", rec: " << m_dRecovery << ")";
}
