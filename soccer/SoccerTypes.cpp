/*
 * Names, numbers and classifies field objects by where their value lies in ObjectT, so each group
 * of enumerators has to stay contiguous and in order. The predicates share one inclusive range
 * test and build on one another, and getObjectStr chooses its text form through them. No state is
 * kept; the only data is a constant name table indexed directly by the object's value.
 */
#include "soccer/SoccerTypes.h"

#include <cstdio>

// An entry's position is its ObjectT value, from the ball to the centre flag, so an enumerator
// added or moved in that range needs the same change here.
const char* const ObjectNames[NR_OBJECT_NAMES] = {
    "(b)",        "(g l)",      "(g r)",      "(g ?)",      "(l l)",      "(l r)",
    "(l b)",      "(l t)",      "(f l t)",    "(f t l 50)", "(f t l 40)", "(f t l 30)",
    "(f t l 20)", "(f t l 10)", "(f t 0)",    "(f c t)",    "(f t r 10)", "(f t r 20)",
    "(f t r 30)", "(f t r 40)", "(f t r 50)", "(f r t)",    "(f r t 30)", "(f r t 20)",
    "(f r t 10)", "(f g r t)",  "(f r 0)",    "(f g r b)",  "(f r b 10)", "(f r b 20)",
    "(f r b 30)", "(f r b)",    "(f b r 50)", "(f b r 40)", "(f b r 30)", "(f b r 20)",
    "(f b r 10)", "(f c b)",    "(f b 0)",    "(f b l 10)", "(f b l 20)", "(f b l 30)",
    "(f b l 40)", "(f b l 50)", "(f l b)",    "(f l b 30)", "(f l b 20)", "(f l b 10)",
    "(f g l b)",  "(f l 0)",    "(f g l t)",  "(f l t 10)", "(f l t 20)", "(f l t 30)",
    "(f p l t)",  "(f p l c)",  "(f p l b)",  "(f p r t)",  "(f p r c)",  "(f p r b)",
    "(f c)"};

namespace {

bool isBetween(ObjectT o, ObjectT first, ObjectT last) {
  return o >= first && o <= last;
}

} // namespace

char* SoccerTypes::getObjectStr(char* strBuf, std::size_t iBufSize, ObjectT o,
                                const char* strTeamName) {
  // With zero bytes there is no room even for the terminating NUL, so nothing may be written.
  if (strBuf == nullptr || iBufSize == 0) return strBuf;
  const char* strTeam = printable(strTeamName);
  // The range test also guards the table access. Further down, a known player prints its index
  // plus one: the teammate with index 6 in team "Team" gives "(p Team 7)".
  if (isBetween(o, OBJECT_BALL, OBJECT_FLAG_C))
    std::snprintf(strBuf, iBufSize, "%s", ObjectNames[o]);
  else if (isKnownPlayer(o))
    std::snprintf(strBuf, iBufSize, "(p %s %d)", strTeam, getIndex(o) + 1);
  else if (o == OBJECT_TEAMMATE_UNKNOWN || o == OBJECT_OPPONENT_UNKNOWN)
    std::snprintf(strBuf, iBufSize, "(p %s)", strTeam);
  else if (o == OBJECT_PLAYER_UNKNOWN)
    std::snprintf(strBuf, iBufSize, "(p)");
  else if (o == OBJECT_UNKNOWN)
    std::snprintf(strBuf, iBufSize, "(unknown)");
  else
    std::snprintf(strBuf, iBufSize, "illegal: %d", static_cast<int>(o));
  return strBuf;
}

// The result is unique only within one kind of object: 0 stands for the first teammate, the first
// opponent, the left goal and the left line. The ball, the unknown goal and players without a
// number give -1.
int SoccerTypes::getIndex(ObjectT o) {
  if (isBetween(o, OBJECT_TEAMMATE_1, OBJECT_TEAMMATE_11)) return o - OBJECT_TEAMMATE_1;
  if (isBetween(o, OBJECT_OPPONENT_1, OBJECT_OPPONENT_11)) return o - OBJECT_OPPONENT_1;
  // Goals and flags share one index range: goals 0..1, flags 2..54.
  if (isGoal(o)) return o - OBJECT_GOAL_L;
  if (isBetween(o, OBJECT_FLAG_L_T, OBJECT_FLAG_C)) return o - OBJECT_FLAG_L_T + 2;
  if (isLine(o)) return o - OBJECT_LINE_L;
  return -1;
}

ObjectT SoccerTypes::getTeammateObjectFromIndex(int iIndex) {
  // Indices count from 0, so uniform number 7 is passed as 6, and 11 is already out of range.
  if (iIndex < 0 || iIndex > 10) return OBJECT_ILLEGAL;
  return static_cast<ObjectT>(OBJECT_TEAMMATE_1 + iIndex);
}

ObjectT SoccerTypes::getOpponentObjectFromIndex(int iIndex) {
  if (iIndex < 0 || iIndex > 10) return OBJECT_ILLEGAL;
  return static_cast<ObjectT>(OBJECT_OPPONENT_1 + iIndex);
}

bool SoccerTypes::isInSet(ObjectT o, ObjectSetT objSet) {
  switch (objSet) {
  case OBJECT_SET_TEAMMATES:
    // Leaves out the teammate without a number, which isTeammate accepts.
    return isBetween(o, OBJECT_TEAMMATE_1, OBJECT_TEAMMATE_11);
  case OBJECT_SET_OPPONENTS:
    return isBetween(o, OBJECT_OPPONENT_1, OBJECT_OPPONENT_11);
  case OBJECT_SET_PLAYERS:
    return isKnownPlayer(o);
  case OBJECT_SET_FLAGS:
    return isFlag(o);
  case OBJECT_SET_LINES:
    return isLine(o);
  default:
    return false;
  }
}

bool SoccerTypes::isFlag(ObjectT o) {
  return isBetween(o, OBJECT_FLAG_L_T, OBJECT_FLAG_C) || isGoal(o);
}

bool SoccerTypes::isLine(ObjectT o) {
  return isBetween(o, OBJECT_LINE_L, OBJECT_LINE_T);
}

bool SoccerTypes::isGoal(ObjectT o) {
  // The unknown goal is excluded because it has no fixed place; through isFlag this also keeps it
  // away from the flag position table.
  return o == OBJECT_GOAL_L || o == OBJECT_GOAL_R;
}

bool SoccerTypes::isTeammate(ObjectT o) {
  return isBetween(o, OBJECT_TEAMMATE_1, OBJECT_TEAMMATE_UNKNOWN);
}

bool SoccerTypes::isOpponent(ObjectT o) {
  return isBetween(o, OBJECT_OPPONENT_1, OBJECT_OPPONENT_UNKNOWN);
}

bool SoccerTypes::isKnownPlayer(ObjectT o) {
  return isBetween(o, OBJECT_TEAMMATE_1, OBJECT_TEAMMATE_11) ||
         isBetween(o, OBJECT_OPPONENT_1, OBJECT_OPPONENT_11);
}

bool SoccerTypes::isPlayer(ObjectT o) {
  return isKnownPlayer(o) || o == OBJECT_TEAMMATE_UNKNOWN || o == OBJECT_OPPONENT_UNKNOWN ||
         o == OBJECT_PLAYER_UNKNOWN;
}

bool SoccerTypes::isGoalie(ObjectT o) {
  // Goes by uniform number 1 alone, independent of the goalkeeper mark that getObjectFromStr
  // reports.
  return o == OBJECT_TEAMMATE_1 || o == OBJECT_OPPONENT_1;
}
