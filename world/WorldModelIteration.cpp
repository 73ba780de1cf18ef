// Iteration over object sets, in ObjectT order, by confidence.
#include "world/WorldModel.h"

namespace {

// The first and last object a set can hold: a player set is iterated many
// times a cycle, and scanning the flags and lines ahead of it was most of
// the iteration's cost. Members are still tested one by one (the players
// have the unknown teammate between them).
void setRange(ObjectSetT set, int* piFirst, int* piLast) {
  switch (set) {
  case OBJECT_SET_TEAMMATES:
    *piFirst = OBJECT_TEAMMATE_1;
    *piLast = OBJECT_TEAMMATE_11;
    return;
  case OBJECT_SET_OPPONENTS:
    *piFirst = OBJECT_OPPONENT_1;
    *piLast = OBJECT_OPPONENT_11;
    return;
  case OBJECT_SET_PLAYERS:
    *piFirst = OBJECT_TEAMMATE_1;
    *piLast = OBJECT_OPPONENT_11;
    return;
  case OBJECT_SET_FLAGS:
    *piFirst = OBJECT_GOAL_L;
    *piLast = OBJECT_FLAG_C;
    return;
  case OBJECT_SET_LINES:
    *piFirst = OBJECT_LINE_L;
    *piLast = OBJECT_LINE_T;
    return;
  default:
    *piFirst = OBJECT_ILLEGAL;
    *piLast = OBJECT_ILLEGAL - 1;
    return;
  }
}

} // namespace

ObjectT WorldModel::iterateObjectStart(int& iIndex, ObjectSetT set, double dConf) const {
  iIndex = -1;
  return iterateObjectNext(iIndex, set, dConf);
}

ObjectT WorldModel::iterateObjectNext(int& iIndex, ObjectSetT set, double dConf) const {
  // Step 1: the default threshold applies to the player sets only.
  if (iIndex < 0) iIndex = -1;
  const bool bPlayerSet =
      set == OBJECT_SET_TEAMMATES || set == OBJECT_SET_OPPONENTS || set == OBJECT_SET_PLAYERS;
  if (dConf == -1.0 && bPlayerSet) dConf = m_playerSettings->getPlayerConfThr();

  // Step 2: the next member that is seen well enough; a threshold of exactly
  // 1.0 also admits what the latest visual message showed.
  int iFirst = 0;
  int iLast = 0;
  setRange(set, &iFirst, &iLast);
  for (int i = iIndex + 1 > iFirst ? iIndex + 1 : iFirst; i <= iLast; ++i) {
    const ObjectT o = static_cast<ObjectT>(i);
    if (!SoccerTypes::isInSet(o, set)) continue;
    if (getConfidence(o) >= dConf ||
        (dConf == 1.0 && getTimeLastSeen(o) == getTimeLastSeeMessage())) {
      iIndex = i;
      return o;
    }
  }
  // Step 3: nothing left.
  return OBJECT_ILLEGAL;
}

void WorldModel::iterateObjectDone(int& iIndex) const {
  iIndex = -1;
}
