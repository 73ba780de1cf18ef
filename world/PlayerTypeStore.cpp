/*
 * Keeps player types in fixed arrays behind index checks, so a bad index is ignored on writing and
 * answered with a default on reading. Storing a record also marks it known, and both the top speed
 * and the copy into the server parameters depend on that mark.
 */
#include "world/PlayerTypeStore.h"

#include "config/ServerSettings.h"

#include <algorithm>

void PlayerTypeStore::store(int iIndex, const HeteroPlayerSettings& type) {
  if (iIndex < 0 || iIndex >= MAX_TYPES) return;
  m_types[iIndex] = type;
  m_bKnown[iIndex] = true;
}

HeteroPlayerSettings PlayerTypeStore::getInfoHeteroPlayer(int iIndex) const {
  if (iIndex < 0 || iIndex >= MAX_TYPES) return HeteroPlayerSettings();
  return m_types[iIndex];
}

bool PlayerTypeStore::isHeteroPlayerTypeKnown(int iIndex) const {
  return iIndex >= 0 && iIndex < MAX_TYPES && m_bKnown[iIndex];
}

void PlayerTypeStore::setTypeOf(int iNumber, int iType) {
  // Slot 0 stays -1 because uniform numbers index the array directly. The type need not be stored
  // yet.
  if (iNumber >= 1 && iNumber <= 11 && iType >= 0 && iType < MAX_TYPES) m_iTypeOf[iNumber] = iType;
}

int PlayerTypeStore::getTypeOf(int iNumber) const {
  return iNumber >= 1 && iNumber <= 11 ? m_iTypeOf[iNumber] : -1;
}

double PlayerTypeStore::getTopSpeed(int iIndex) const {
  if (!isHeteroPlayerTypeKnown(iIndex)) return 0.0;
  const HeteroPlayerSettings& pt = m_types[iIndex];
  // A dash of the largest power (100) pushes dash_power_rate * 100 * effort.
  const double dPush = 100.0 * pt.getDashPowerRate() * pt.getEffortMax();
  // Speed settles where the push equals what decay removes: push 0.6 with decay 0.4 gives 0.6 /
  // 0.6 = 1.0.
  const double dKept = 1.0 - pt.getPlayerDecay();
  // With a decay of 1 or more speed never settles, so only the cap applies; this also avoids
  // dividing by zero.
  if (dKept <= 0.0) return pt.getPlayerSpeedMax();
  return std::min(pt.getPlayerSpeedMax(), dPush / dKept);
}

bool PlayerTypeStore::copyInto(int iIndex, ServerSettings& ss) const {
  // Checked before the first setter, so a refusal leaves `ss` untouched.
  if (!isHeteroPlayerTypeKnown(iIndex)) return false;
  const HeteroPlayerSettings& pt = m_types[iIndex];
  ss.setPlayerSpeedMax(pt.getPlayerSpeedMax());
  ss.setStaminaIncMax(pt.getStaminaIncMax());
  ss.setPlayerDecay(pt.getPlayerDecay());
  ss.setInertiaMoment(pt.getInertiaMoment());
  ss.setDashPowerRate(pt.getDashPowerRate());
  ss.setPlayerSize(pt.getPlayerSize());
  ss.setKickableMargin(pt.getKickableMargin());
  ss.setKickRand(pt.getKickRand());
  ss.setExtraStamina(pt.getExtraStamina());
  ss.setEffortMax(pt.getEffortMax());
  ss.setEffortMin(pt.getEffortMin());
  return true;
}
