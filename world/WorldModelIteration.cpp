// Iteration over object sets, in ObjectT order, by confidence.
#include "world/WorldModel.h"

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
  for (int i = iIndex + 1; i <= OBJECT_ILLEGAL; ++i) {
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
