/*
 * Holds the nine values of a player type and prints them back. The full constructor passes its
 * arguments on to setValues, which overwrites all members in one call, while a single setter
 * changes its own member and leaves the others alone. Values are stored as given, so the setters
 * here return true for any input.
 */
#include "config/PlayerTypeInfo.h"

#include <ostream>

PlayerTypeInfo::PlayerTypeInfo(PlayerT playerType, double dAttrX, double dAttrY,
                               double dHomePosRadius, double dPreferedDistToOpp,
                               double dDistInFrontOfOpp, double dMinX, double dMaxX,
                               bool bBehindBall) {
  setValues(playerType, dAttrX, dAttrY, dHomePosRadius, dPreferedDistToOpp, dDistInFrontOfOpp,
            dMinX, dMaxX, bBehindBall);
}

// Seven doubles stand side by side, so the compiler accepts two that are swapped; callers must
// keep to this order, which show also prints.
bool PlayerTypeInfo::setValues(PlayerT playerType, double dAttrX, double dAttrY,
                               double dHomePosRadius, double dPreferedDistToOpp,
                               double dDistInFrontOfOpp, double dMinX, double dMaxX,
                               bool bBehindBall) {
  m_playerType = playerType;
  m_dAttrX = dAttrX;
  m_dAttrY = dAttrY;
  m_dHomePosRadius = dHomePosRadius;
  m_dPreferedDistToOpp = dPreferedDistToOpp;
  m_dDistInFrontOfOpp = dDistInFrontOfOpp;
  m_dMinX = dMinX;
  m_dMaxX = dMaxX;
  m_bBehindBall = bBehindBall;
  return true;
}

bool PlayerTypeInfo::setPlayerType(PlayerT playerType) {
  m_playerType = playerType;
  return true;
}

bool PlayerTypeInfo::setAttrX(double dAttrX) {
  m_dAttrX = dAttrX;
  return true;
}

bool PlayerTypeInfo::setAttrY(double dAttrY) {
  m_dAttrY = dAttrY;
  return true;
}

bool PlayerTypeInfo::setHomePosRadius(double dHomePosRadius) {
  m_dHomePosRadius = dHomePosRadius;
  return true;
}

bool PlayerTypeInfo::setPreferedDistToOpp(double dPreferedDistToOpp) {
  m_dPreferedDistToOpp = dPreferedDistToOpp;
  return true;
}

bool PlayerTypeInfo::setDistInFrontOfOpp(double dDistInFrontOfOpp) {
  m_dDistInFrontOfOpp = dDistInFrontOfOpp;
  return true;
}

// Independent of m_dMaxX: moving the whole range takes two calls, with a mixed range in between,
// whereas setValues replaces both bounds together.
bool PlayerTypeInfo::setMinX(double dMinX) {
  m_dMinX = dMinX;
  return true;
}

bool PlayerTypeInfo::setMaxX(double dMaxX) {
  m_dMaxX = dMaxX;
  return true;
}

bool PlayerTypeInfo::setBehindBall(bool bBehindBall) {
  m_bBehindBall = bBehindBall;
  return true;
}

// The flag is turned into 1 or 0 by hand, so the output doesn't depend on the stream's boolalpha
// setting.
void PlayerTypeInfo::show(std::ostream& os) const {
  os << "(" << static_cast<int>(m_playerType) << ", " << m_dAttrX << ", " << m_dAttrY << ", "
     << m_dHomePosRadius << ", " << m_dPreferedDistToOpp << ", " << m_dDistInFrontOfOpp << ", "
     << m_dMinX << ", " << m_dMaxX << ", " << (m_bBehindBall ? 1 : 0) << ")\n";
}
