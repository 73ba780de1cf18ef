/*
 * Stores one formation in two sets of tables: home position and player type by slot, and a record
 * of numbers by player type. Access by index first goes through checkSlot or checkPlayerType,
 * which name the calling method in their message, so a bad index never reaches an array.
 * getPlayerTypeInfoOfPlayer joins the tables, from slot to type to record. show() writes its lines
 * in the order FormationReader expects them, without the leading formation number.
 */
#include "config/FormationTypeInfo.h"

#include "base/Unknown.h"

#include <cstdio>
#include <iostream>

// Formation 0 has no named enumerator, but the fixed underlying type of FormationT makes the value
// valid. Slots start without a role until setPlayerType gives them one.
FormationTypeInfo::FormationTypeInfo() : m_formationType(static_cast<FormationT>(0)) {
  for (PlayerT& playerType : m_playerType)
    playerType = PT_ILLEGAL;
}

bool FormationTypeInfo::checkSlot(const char* strFunction, int iSlot) {
  if (isValidSlot(iSlot)) return true;
  std::cerr << "(FormationTypeInfo::" << strFunction << ") slot " << iSlot << " not in 0.."
            << MAX_FORMATION_SLOTS - 1 << "\n";
  return false;
}

bool FormationTypeInfo::checkPlayerType(const char* strFunction, int iType) {
  if (isValidPlayerType(iType)) return true;
  std::cerr << "(FormationTypeInfo::" << strFunction << ") player type " << iType << " not in 0.."
            << MAX_PLAYER_TYPES - 1 << "\n";
  return false;
}

bool FormationTypeInfo::setFormationType(FormationT formationType) {
  if (!isValidFormation(formationType)) {
    std::cerr << "(FormationTypeInfo::setFormationType) formation " << formationType
              << " not in 0.." << MAX_FORMATION_TYPES - 1 << "\n";
    return false;
  }
  m_formationType = formationType;
  return true;
}

bool FormationTypeInfo::setPosHome(const VecPosition& posHome, int iSlot) {
  if (!checkSlot("setPosHome", iSlot)) return false;
  m_posHome[iSlot] = posHome;
  return true;
}

bool FormationTypeInfo::setXPosHome(double dX, int iSlot) {
  if (!checkSlot("setXPosHome", iSlot)) return false;
  // For a valid slot the result is whatever setX returns; y keeps its value.
  return m_posHome[iSlot].setX(dX);
}

bool FormationTypeInfo::setYPosHome(double dY, int iSlot) {
  if (!checkSlot("setYPosHome", iSlot)) return false;
  return m_posHome[iSlot].setY(dY);
}

VecPosition FormationTypeInfo::getPosHome(int iSlot) const {
  if (!checkSlot("getPosHome", iSlot)) return VecPosition(UnknownDoubleValue, UnknownDoubleValue);
  return m_posHome[iSlot];
}

bool FormationTypeInfo::setPlayerType(PlayerT playerType, int iSlot) {
  // The slot is tested first, so a call with both arguments wrong reports only the slot.
  // PT_ILLEGAL is 0 and passes the type check, so a slot can be set back to no role.
  if (!checkSlot("setPlayerType", iSlot) || !checkPlayerType("setPlayerType", playerType))
    return false;
  m_playerType[iSlot] = playerType;
  return true;
}

PlayerT FormationTypeInfo::getPlayerType(int iSlot) const {
  if (!checkSlot("getPlayerType", iSlot)) return PT_ILLEGAL;
  return m_playerType[iSlot];
}

bool FormationTypeInfo::setPlayerTypeInfo(const PlayerTypeInfo& info, PlayerT playerType) {
  if (!checkPlayerType("setPlayerTypeInfo", playerType)) return false;
  m_playerTypeInfo[playerType] = info;
  return true;
}

PlayerTypeInfo* FormationTypeInfo::getPlayerTypeInfo(PlayerT playerType) {
  if (!checkPlayerType("getPlayerTypeInfo", playerType)) return nullptr;
  // Points into this object, so what the caller sets changes the formation directly.
  // FormationReader fills its block this way. The pointer must not be used after this object is
  // gone.
  return &m_playerTypeInfo[playerType];
}

const PlayerTypeInfo* FormationTypeInfo::getPlayerTypeInfo(PlayerT playerType) const {
  if (!checkPlayerType("getPlayerTypeInfo", playerType)) return nullptr;
  return &m_playerTypeInfo[playerType];
}

const PlayerTypeInfo* FormationTypeInfo::getPlayerTypeInfoOfPlayer(int iSlot) const {
  if (!checkSlot("getPlayerTypeInfoOfPlayer", iSlot)) return nullptr;
  // The stored type is in range, since the constructor and setPlayerType allow nothing else, so
  // null comes back only for a bad slot. Formations::getStrategicPosition relies on this and
  // dereferences the result untested. A slot without a role gets the record of type 0.
  return getPlayerTypeInfo(m_playerType[iSlot]);
}

namespace {

void showDouble(std::ostream& os, double d) {
  char strBuf[64];
  // Two decimals whatever the size: 12.5 becomes "12.50 ". A huge value is cut at 63 characters
  // instead of overrunning the buffer.
  std::snprintf(strBuf, sizeof(strBuf), "%3.2f ", d);
  os << strBuf;
}

void showInt(std::ostream& os, int i) {
  char strBuf[32];
  std::snprintf(strBuf, sizeof(strBuf), "%5d ", i);
  os << strBuf;
}

} // namespace

void FormationTypeInfo::show(std::ostream& os) const {
  for (const VecPosition& pos : m_posHome)
    showDouble(os, pos.getX());
  os << "\n";
  for (const VecPosition& pos : m_posHome)
    showDouble(os, pos.getY());
  os << "\n";
  for (PlayerT playerType : m_playerType)
    showInt(os, playerType);
  os << "\n";
  // One line is written per getter, so the order of this table is the order of the lines. The
  // behind-ball flag comes next in the format and is no double, which is why the last three lines
  // are written apart.
  double (PlayerTypeInfo::*const numbers[])() const = {
      &PlayerTypeInfo::getAttrX, &PlayerTypeInfo::getAttrY, &PlayerTypeInfo::getHomePosRadius,
      &PlayerTypeInfo::getPreferedDistToOpp, &PlayerTypeInfo::getDistInFrontOfOpp};
  for (auto number : numbers) {
    for (const PlayerTypeInfo& info : m_playerTypeInfo)
      showDouble(os, (info.*number)());
    os << "\n";
  }
  // Written as 1 or 0 because readTypeLine takes only 1 as true.
  for (const PlayerTypeInfo& info : m_playerTypeInfo)
    showInt(os, info.getBehindBall() ? 1 : 0);
  os << "\n";
  for (const PlayerTypeInfo& info : m_playerTypeInfo)
    showDouble(os, info.getMinX());
  os << "\n";
  for (const PlayerTypeInfo& info : m_playerTypeInfo)
    showDouble(os, info.getMaxX());
  os << "\n";
}
