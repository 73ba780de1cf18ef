#ifndef CONFIG_FORMATION_TYPES_H
#define CONFIG_FORMATION_TYPES_H

// The vocabulary of formations. The enumerations have a fixed underlying type
// so that a number read from a file can be held, and checked, before it is
// known to be one of the named values.

// The role a formation gives a slot; the main loop picks the role loop by it.
enum PlayerT : int {
  PT_ILLEGAL = 0, // no role: no role loop runs
  PT_GOALKEEPER = 1,
  PT_DEFENDER_1 = 2,
  PT_DEFENDER_2 = 3,
  PT_MIDFIELDER_1 = 4,
  PT_MIDFIELDER_2 = 5,
  PT_ATTACKER_1 = 6,
  PT_ATTACKER_2 = 7
};

// The index of a formation in the store, 0 to MAX_FORMATION_TYPES - 1. Only
// the two named ones are ever selected by the decisions.
enum FormationT : int {
  FT_INITIAL = 1, // before kick-off
  FT_PLAY = 2     // in play, and the one the program starts with
};

// Which side controls the ball, as the strategic position needs it.
enum TBallHolder : int { BH_NONE = 0, BH_TEAMMATES = 1, BH_OPPONENTS = 2 };

constexpr int MAX_FORMATION_TYPES = 7;
constexpr int MAX_PLAYER_TYPES = 8;
constexpr int MAX_FORMATION_SLOTS = 11;

inline bool isValidFormation(int i) {
  return i >= 0 && i < MAX_FORMATION_TYPES;
}
inline bool isValidPlayerType(int i) {
  return i >= 0 && i < MAX_PLAYER_TYPES;
}
inline bool isValidSlot(int i) {
  return i >= 0 && i < MAX_FORMATION_SLOTS;
}

#endif
