/*
 * Places a flag, goal or line by looking its type up in the field geometry for the given side, so
 * neither getter reads the stored m_posGlobal or depends on a sighting.
 */
#include "world/FixedObject.h"

#include "soccer/SoccerTypes.h"

#include <ostream>

void FixedObject::show(std::ostream& os) const {
  char strName[64];
  os << nameOf(strName, sizeof(strName), "Team_L") << " rel(" << m_posRelative
     << " r:" << getRelativeDistance() << " phi:" << getRelativeAngle()
     << " t:" << m_timeRelativePosition << ")"
     << " seen:" << m_timeLastSeen << "\n";
}

VecPosition FixedObject::getGlobalPosition(SideT side, double dGoalWidth) const {
  return SoccerTypes::getGlobalPositionFlag(m_objType, side, dGoalWidth);
}

double FixedObject::getGlobalAngle(SideT side) const {
  return SoccerTypes::getGlobalAngleLine(m_objType, side);
}
