/*
 * Keeps the identity marks and angles of another player. The number range is compared on one scale
 * that runs through both teams, so a range may span them. Angles are stamped per group, one time
 * for the relative three and one for the global three.
 */
#include "world/PlayerObject.h"

#include "soccer/SoccerTypes.h"

#include <ostream>

namespace {

// Position of a numbered player in the order teammate 1..11, opponent 1..11;
// -1 for anything else.
int rangePosition(ObjectT o) {
  if (!SoccerTypes::isKnownPlayer(o)) return -1;
  // getIndex counts from 0, so teammates take 0 to 10 and opponents 11 to 21.
  return SoccerTypes::getIndex(o) + (SoccerTypes::isOpponent(o) ? 11 : 0);
}

} // namespace

void PlayerObject::show(std::ostream& os) const {
  show("Team_L", os);
}

void PlayerObject::show(const char* strTeamName, std::ostream& os) const {
  char strName[64];
  // Confidence is taken at the time of the global position, so a position carried 5 cycles past
  // the last sighting prints 0.95.
  os << nameOf(strName, sizeof(strName), strTeamName)
     << " conf: " << getConfidence(m_timeGlobalPosition) << " pos: " << m_posGlobal << ","
     << m_timeGlobalPosition << " vel: " << m_velGlobal << "," << m_timeGlobalVelocity
     << " ang (b:" << m_angGlobalBody << ",n:" << m_angGlobalNeck << ")," << m_timeGlobalAngles
     << "known: " << m_bIsKnownPlayer << " lastseen:" << m_timeLastSeen << "\n";
}

bool PlayerObject::setIsKnownPlayer(bool b) {
  m_bIsKnownPlayer = b;
  return true;
}

bool PlayerObject::setIsGoalie(bool b) {
  m_bIsGoalie = b;
  return true;
}

bool PlayerObject::setIsTackling(bool b) {
  m_bIsTackling = b;
  return true;
}

bool PlayerObject::setPossibleRange(ObjectT objMin, ObjectT objMax) {
  m_objRangeMin = objMin;
  m_objRangeMax = objMax;
  return true;
}

bool PlayerObject::isInRange(ObjectT obj) const {
  const int iPos = rangePosition(obj);
  const int iMin = rangePosition(m_objRangeMin);
  const int iMax = rangePosition(m_objRangeMax);
  // An unset bound maps to -1, and as a lower bound it would otherwise admit every player up to
  // the upper one.
  if (iPos < 0 || iMin < 0 || iMax < 0) return false;
  // Both ends count: teammate 9 to opponent 2 spans 8 to 12, which admits opponent 1 (11) but not
  // opponent 3 (13).
  return iMin <= iPos && iPos <= iMax;
}

bool PlayerObject::setRelativeBodyAngle(double ang, Time time) {
  m_angRelativeBody = ang;
  // The stamp is shared, so the neck and pointing angles carry this time too, even when they were
  // not renewed.
  m_timeRelativeAngles = time;
  return true;
}

bool PlayerObject::setRelativeNeckAngle(double ang, Time time) {
  m_angRelativeNeck = ang;
  m_timeRelativeAngles = time;
  return true;
}

bool PlayerObject::setRelativePointDirAngle(double ang, Time time) {
  m_angRelativePointDir = ang;
  m_timeRelativeAngles = time;
  return true;
}

bool PlayerObject::setTimeRelativeAngles(Time time) {
  m_timeRelativeAngles = time;
  return true;
}

bool PlayerObject::setGlobalBodyAngle(double ang, Time time) {
  m_angGlobalBody = ang;
  m_timeGlobalAngles = time;
  return true;
}

bool PlayerObject::setGlobalNeckAngle(double ang, Time time) {
  m_angGlobalNeck = ang;
  m_timeGlobalAngles = time;
  return true;
}

bool PlayerObject::setGlobalPointDirAngle(double ang, Time time) {
  m_angGlobalPointDir = ang;
  m_timeGlobalAngles = time;
  return true;
}

bool PlayerObject::setTimeGlobalAngles(Time time) {
  m_timeGlobalAngles = time;
  return true;
}
