/*
 * Stores estimates made elsewhere and pairs each position with the time it refers to. A position
 * setter writes both, while the setTime variants move only the stamp and leave the value alone.
 * Confidence depends on the last-seen time alone, so a new position does not make an object
 * fresher.
 */
#include "world/Object.h"

#include "soccer/SoccerTypes.h"

bool Object::setType(ObjectT o) {
  m_objType = o;
  return true;
}

bool Object::setRelativePosition(double dDist, double dDir, Time time) {
  m_posRelative = VecPosition(dDist, dDir, POLAR);
  m_timeRelativePosition = time;
  return true;
}

bool Object::setRelativePosition(VecPosition pos, Time time) {
  m_posRelative = pos;
  m_timeRelativePosition = time;
  return true;
}

bool Object::setTimeRelativePosition(Time time) {
  m_timeRelativePosition = time;
  return true;
}

double Object::getRelativeDistance() const {
  return m_posRelative.getMagnitude();
}

double Object::getRelativeAngle() const {
  return VecPosition::normalizeAngle(m_posRelative.getDirection());
}

bool Object::setGlobalPosition(VecPosition pos, Time time) {
  m_posGlobal = pos;
  m_timeGlobalPosition = time;
  return true;
}

bool Object::setTimeGlobalPosition(Time time) {
  m_timeGlobalPosition = time;
  return true;
}

bool Object::setGlobalPositionLastSee(VecPosition pos, Time time) {
  m_posGlobalLastSee = pos;
  m_timeGlobalPosDerivedFromSee = time;
  return true;
}

bool Object::setTimeGlobalPosDerivedFromSee(Time time) {
  m_timeGlobalPosDerivedFromSee = time;
  return true;
}

bool Object::setTimeLastSeen(Time time) {
  m_timeLastSeen = time;
  return true;
}

double Object::getConfidence(Time time) const {
  // A time of -1 marks an object never seen; without this test it would look fresh early in the
  // match.
  if (m_timeLastSeen.getTime() == -1) return 0.0;
  const double dConf = 1.0 - time.getTimeDifference(m_timeLastSeen) / 100.0;
  if (dConf > 1.0) // the sighting lies after the time asked about
    return 0.0;
  // A sighting 30 cycles old gives 0.7, and from 100 cycles on the result stays at 0.
  return dConf < 0.0 ? 0.0 : dConf;
}

const char* Object::nameOf(char* strBuf, std::size_t iSize, const char* strTeamName) const {
  return SoccerTypes::getObjectStr(strBuf, iSize, m_objType, strTeamName);
}
