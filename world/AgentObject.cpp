/*
 * Stores what is known of an agent on the field: its stamina, view mode, angles and position
 * difference. The setters shown here overwrite the old value without checking it and return true.
 */
#include "world/AgentObject.h"

#include <ostream>

// Effort and recovery start at 1.0, and the neck angle is marked unknown until setGlobalNeckAngle
// gives it.
AgentObject::AgentObject(double dStaminaMax) {
  m_stamina.setStamina(dStaminaMax);
  m_stamina.setEffort(1.0);
  m_stamina.setRecovery(1.0);
  m_angGlobalNeck = UnknownAngleValue;
}

void AgentObject::show(std::ostream& os) const {
  show("Team_L", os);
}

void AgentObject::show(const char* strTeamName, std::ostream& os) const {
  char strName[64];
  os << nameOf(strName, sizeof(strName), strTeamName) << " (global(" << m_posGlobal << ", "
     << m_timeGlobalPosition << ") (vel(" << m_velGlobal << ", " << m_timeGlobalVelocity
     << ") (angles(n:" << m_angGlobalNeck << ", b:" << m_angBodyAngleRelToNeck << ") ";
  m_stamina.show(os);
  os << "\n";
}

bool AgentObject::setViewAngle(ViewAngleT va) {
  m_viewAngle = va;
  return true;
}

bool AgentObject::setViewQuality(ViewQualityT vq) {
  m_viewQuality = vq;
  return true;
}

bool AgentObject::setStamina(Stamina sta) {
  m_stamina = sta;
  return true;
}

bool AgentObject::setSpeedRelToNeck(VecPosition v) {
  m_velSpeedRelToNeck = v;
  return true;
}

bool AgentObject::setBodyAngleRelToNeck(double ang) {
  m_angBodyAngleRelToNeck = ang;
  return true;
}

bool AgentObject::setPositionDifference(VecPosition p) {
  m_posPositionDifference = p;
  return true;
}

// Also derives the global body angle from the stored relative one, so setBodyAngleRelToNeck has to
// run first; calling it later does not update the global body angle.
bool AgentObject::setGlobalNeckAngle(double ang) {
  m_angGlobalNeck = ang;
  m_angGlobalBody = VecPosition::normalizeAngle(m_angBodyAngleRelToNeck + ang);
  return true;
}
