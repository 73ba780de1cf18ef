// Questions about the field as a whole.
#include "world/WorldModel.h"

bool WorldModel::isConfidenceGood(ObjectT o) const {
  return getConfidence(o) > m_playerSettings->getPlayerConfThr() && o != getAgentObjectType();
}

bool WorldModel::isConfidenceVeryGood(ObjectT o) const {
  return getConfidence(o) > m_playerSettings->getPlayerHighConfThr() && o != getAgentObjectType();
}

// The small margin keeps representation errors from cutting a whole cycle
// off: 1 - 0.9 is 0.0999..., yet 0.9 means ten cycles ago.
Time WorldModel::getTimeFromConfidence(double dConf) const {
  return getCurrentTime() - static_cast<int>((1.0 - dConf) * 100 + 1e-9);
}

ObjectT WorldModel::getClosestInSetTo(ObjectSetT set, ObjectT o, double* dDist,
                                      double dConfThr) const {
  const VecPosition pos = getGlobalPosition(o);
  double dBest = 1000.0;
  ObjectT objBest = OBJECT_ILLEGAL;
  int iIndex = -1;
  for (ObjectT p = iterateObjectStart(iIndex, set, dConfThr); p != OBJECT_ILLEGAL;
       p = iterateObjectNext(iIndex, set, dConfThr)) {
    if (p == o) continue;
    const double d = getGlobalPosition(p).getDistanceTo(pos);
    if (d < dBest) {
      dBest = d;
      objBest = p;
    }
  }
  iterateObjectDone(iIndex);
  if (dDist != nullptr) *dDist = dBest;
  return objBest;
}

ObjectT WorldModel::getClosestInSetTo(ObjectSetT set, VecPosition pos, double* dDist,
                                      double dConfThr) const {
  double dBest = 1000.0;
  ObjectT objBest = OBJECT_ILLEGAL;
  int iIndex = -1;
  for (ObjectT p = iterateObjectStart(iIndex, set, dConfThr); p != OBJECT_ILLEGAL;
       p = iterateObjectNext(iIndex, set, dConfThr)) {
    const double d = getGlobalPosition(p).getDistanceTo(pos);
    if (d < dBest) {
      dBest = d;
      objBest = p;
    }
  }
  iterateObjectDone(iIndex);
  if (dDist != nullptr) *dDist = dBest;
  return objBest;
}

// An index that names no used unknown-player entry matches no slot: a range
// that does not exist cannot admit anyone.
ObjectT WorldModel::getFirstEmptySpotInSet(ObjectSetT set, int iUnknownPlayer) const {
  const PlayerObject* unknown = nullptr;
  if (iUnknownPlayer != -1) {
    unknown = getUnknownPlayer(iUnknownPlayer);
    if (unknown == nullptr) return OBJECT_ILLEGAL;
  }
  int iIndex = -1;
  ObjectT objFree = OBJECT_ILLEGAL;
  for (ObjectT p = iterateObjectStart(iIndex, set, 0.0); p != OBJECT_ILLEGAL;
       p = iterateObjectNext(iIndex, set, 0.0)) {
    if (getConfidence(p) < m_playerSettings->getPlayerConfThr() && p != getAgentObjectType() &&
        (unknown == nullptr || unknown->isInRange(p))) {
      objFree = p;
      break;
    }
  }
  iterateObjectDone(iIndex);
  return objFree;
}
