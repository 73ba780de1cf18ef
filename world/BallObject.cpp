/*
 * Prints the ball's state as one line of text, without the side that kicked last, which is stored
 * separately.
 */
#include "world/BallObject.h"

#include <ostream>

void BallObject::show(std::ostream& os) const {
  char strName[64];
  os << nameOf(strName, sizeof(strName), "Team_L") << "r: " << getRelativeDistance()
     << " phi: " << getRelativeAngle() << " vel: " << m_velGlobal << " " << m_timeGlobalVelocity
     << " rel: " << m_posRelative << ", " << m_timeRelativePosition << " global: " << m_posGlobal
     << ", " << m_timeGlobalPosition << ", changes: " << m_dRelativeDistanceChange << ", "
     << m_dRelativeAngleChange << " last seen:" << m_timeLastSeen
     << " globalposderived: " << m_timeGlobalPosDerivedFromSee << "\n";
}

// Any side is accepted, SIDE_ILLEGAL included, and no time stamp changes.
bool BallObject::setLastKicked(SideT side) {
  m_sideLastKicked = side;
  return true;
}
