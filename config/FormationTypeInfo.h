#ifndef CONFIG_FORMATION_TYPE_INFO_H
#define CONFIG_FORMATION_TYPE_INFO_H

#include "config/FormationTypes.h"
#include "config/PlayerTypeInfo.h"
#include "geometry/VecPosition.h"

#include <iosfwd>

// One formation: a home position and a player type for each of the eleven
// slots (slot = player number - 1) and the numbers of each of the eight
// player types. Slots and types are checked: a setter given one out of range
// refuses it with a message and returns false, a getter gives an illegal or
// unknown value.
class FormationTypeInfo {
public:
  FormationTypeInfo();

  bool setFormationType(FormationT formationType);
  FormationT getFormationType() const { return m_formationType; }

  bool setPosHome(const VecPosition& posHome, int iSlot);
  bool setXPosHome(double dX, int iSlot);
  bool setYPosHome(double dY, int iSlot);
  // (UnknownDoubleValue, UnknownDoubleValue) for a slot out of range.
  VecPosition getPosHome(int iSlot) const;

  bool setPlayerType(PlayerT playerType, int iSlot);
  // PT_ILLEGAL for a slot out of range.
  PlayerT getPlayerType(int iSlot) const;

  bool setPlayerTypeInfo(const PlayerTypeInfo& info, PlayerT playerType);
  // The record of the type, null for a type out of range.
  PlayerTypeInfo* getPlayerTypeInfo(PlayerT playerType);
  const PlayerTypeInfo* getPlayerTypeInfo(PlayerT playerType) const;
  const PlayerTypeInfo* getPlayerTypeInfoOfPlayer(int iSlot) const;

  // Eleven lines: home x, home y and type of the slots, then per line one
  // number of the eight types (attraction x and y, home radius, preferred
  // distance, distance in front, behind-ball flag, minimal and maximal x).
  void show(std::ostream& os) const;

private:
  static bool checkSlot(const char* strFunction, int iSlot);
  static bool checkPlayerType(const char* strFunction, int iType);

  FormationT m_formationType;
  VecPosition m_posHome[MAX_FORMATION_SLOTS];
  PlayerT m_playerType[MAX_FORMATION_SLOTS];
  PlayerTypeInfo m_playerTypeInfo[MAX_PLAYER_TYPES];
};

#endif
