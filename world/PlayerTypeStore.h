#ifndef WORLD_PLAYER_TYPE_STORE_H
#define WORLD_PLAYER_TYPE_STORE_H

#include "config/HeteroPlayerSettings.h"

class ServerSettings;

// The player types the server announced, by index, as the model took them
// over from the inbox; a change of the agent's type copies one of them into
// the server parameters. Fixed storage, a plain value.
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

private:
  HeteroPlayerSettings m_types[MAX_TYPES];
  bool m_bKnown[MAX_TYPES] = {};
};

#endif
