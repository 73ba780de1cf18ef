#ifndef WORLD_PLAYER_TYPE_STORE_H
#define WORLD_PLAYER_TYPE_STORE_H

#include "config/HeteroPlayerSettings.h"

class ServerSettings;

// The player types the server announced, by index, as the model took them
// over from the inbox, and which of them each teammate has; a change of the
// agent's type copies one of them into the server parameters. Fixed
// storage, a plain value.
class PlayerTypeStore {
public:
  static constexpr int MAX_TYPES = 32;

  // Nothing happens for an index beyond the store.
  void store(int iIndex, const HeteroPlayerSettings& type);
  // A copy of the record of a player type; an unknown record for an index
  // beyond the store.
  HeteroPlayerSettings getInfoHeteroPlayer(int iIndex) const;
  bool isHeteroPlayerTypeKnown(int iIndex) const;
  // Copies the values of a known player type into `ss`, so that every later
  // computation uses them; false (nothing copied) for an unknown one.
  bool copyInto(int iIndex, ServerSettings& ss) const;

  // The type of teammate `iNumber` (1 to 11), -1 while it is not announced
  // (the server announces none for a player who keeps the default type 0).
  void setTypeOf(int iNumber, int iType);
  int getTypeOf(int iNumber) const;
  // The speed a player of this type runs at with full dashes: his dash's
  // push with full effort over what his decay leaves, up to his top speed.
  // 0 for an unknown type.
  double getTopSpeed(int iIndex) const;

private:
  HeteroPlayerSettings m_types[MAX_TYPES];
  bool m_bKnown[MAX_TYPES] = {};
  int m_iTypeOf[12] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

#endif
