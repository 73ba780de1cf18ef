#include "world/PlayerTypeStore.h"

#include "config/ServerSettings.h"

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

bool PlayerTypeStore::copyInto(int iIndex, ServerSettings& ss) const {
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
