// Confidence, visibility and the nearest and furthest members of a set.
#include "world/WorldModel.h"

namespace {

// The nearest two (or the furthest one) of the members met so far. Every
// comparison is strict, so a tie stays with the member met first: the one
// with the lowest ObjectT.
struct Ranking {
  ObjectT objFirst;
  double dFirst;
  // Filled by rankNearest only; rankFurthest leaves the second pair at its start values.
  ObjectT objSecond;
  double dSecond;
};

template <typename Distance>
Ranking rankNearest(const WorldModel& wm, ObjectSetT set, double dConfThr, ObjectT objExcluded,
                    Distance distance) {
  // The start distance is also a limit: a member 1000.0 or more away is never ranked, and an empty
  // place keeps OBJECT_ILLEGAL with 1000.0.
  Ranking r{OBJECT_ILLEGAL, 1000.0, OBJECT_ILLEGAL, 1000.0};
  int iIndex = -1;
  for (ObjectT o = wm.iterateObjectStart(iIndex, set, dConfThr); o != OBJECT_ILLEGAL;
       o = wm.iterateObjectNext(iIndex, set, dConfThr)) {
    if (o == objExcluded) continue;
    const double d = distance(o);
    if (d < r.dFirst) {
      // The old first must move down before it is overwritten. Distances met as 7, 4, 5 give first
      // 7, then 4 with 7 second, then 4 with 5 second.
      r.objSecond = r.objFirst;
      r.dSecond = r.dFirst;
      r.objFirst = o;
      r.dFirst = d;
    } else if (d < r.dSecond) {
      r.objSecond = o;
      r.dSecond = d;
    }
  }
  wm.iterateObjectDone(iIndex);
  return r;
}

template <typename Distance>
Ranking rankFurthest(const WorldModel& wm, ObjectSetT set, double dConfThr, ObjectT objExcluded,
                     Distance distance) {
  // A start below zero lets even a member at distance 0 win; without members the result stays
  // OBJECT_ILLEGAL with -1000.0.
  Ranking r{OBJECT_ILLEGAL, -1000.0, OBJECT_ILLEGAL, -1000.0};
  int iIndex = -1;
  for (ObjectT o = wm.iterateObjectStart(iIndex, set, dConfThr); o != OBJECT_ILLEGAL;
       o = wm.iterateObjectNext(iIndex, set, dConfThr)) {
    if (o == objExcluded) continue;
    const double d = distance(o);
    if (d > r.dFirst) {
      r.objFirst = o;
      r.dFirst = d;
    }
  }
  wm.iterateObjectDone(iIndex);
  return r;
}

// Writes the distance even when no member was found, so callers have to test the returned object
// before they use it.
ObjectT answer(ObjectT o, double d, double* dDist) {
  if (dDist != nullptr) *dDist = d;
  return o;
}

// What the latest visual message showed, whatever its age otherwise.
constexpr double SEEN_NOW = 1.0;

} // namespace

// --- confidence and visibility ------------------------------------------------------

bool WorldModel::isConfidenceGood(ObjectT o) const {
  // Strictly above the threshold, whereas iterateObjectNext also admits a confidence equal to it.
  return getConfidence(o) > m_playerSettings->getPlayerConfThr() && o != getAgentObjectType();
}

bool WorldModel::isConfidenceVeryGood(ObjectT o) const {
  return getConfidence(o) > m_playerSettings->getPlayerHighConfThr() && o != getAgentObjectType();
}

// The small margin keeps representation errors from cutting a whole cycle
// off: 1 - 0.9 is 0.0999..., yet 0.9 means ten cycles ago.
Time WorldModel::getTimeFromConfidence(double dConf) const {
  // The cast cuts fractions off: 0.855 gives 14.5 and so 14 cycles ago, and 1.0 gives the current
  // time.
  return getCurrentTime() - static_cast<int>((1.0 - dConf) * 100 + 1e-9);
}

bool WorldModel::isVisible(ObjectT o) const {
  // The record test comes first, so an object without a record is simply not visible.
  return getObjectPtrFromType(o) != nullptr && getTimeLastSeen(o) == getTimeLastSeeMessage();
}

// Upper bound on how far a player can have moved since it was last seen: 5 cycles at a top speed
// of 1.0 give 5.0.
double WorldModel::getMaxTraveledDistance(ObjectT o) const {
  return (getCurrentTime() - getTimeLastSeen(o)) * m_serverSettings->getPlayerSpeedMax();
}

// --- nearest and furthest by global position -----------------------------------------

ObjectT WorldModel::getClosestInSetTo(ObjectSetT set, ObjectT o, double* dDist,
                                      double dConfThr) const {
  const VecPosition pos = getGlobalPosition(o);
  // Passing o as the excluded object matters when it belongs to the set: it would otherwise win
  // with distance 0.
  const Ranking r = rankNearest(*this, set, dConfThr, o,
                                [&](ObjectT p) { return getGlobalPosition(p).getDistanceTo(pos); });
  return answer(r.objFirst, r.dFirst, dDist);
}

ObjectT WorldModel::getClosestInSetTo(ObjectSetT set, VecPosition pos, double* dDist,
                                      double dConfThr) const {
  // Excludes nobody, since the iteration ends at OBJECT_ILLEGAL. A member standing exactly on pos
  // is therefore found, and the agent can be too, which processUnsureHearInfo checks for.
  const Ranking r = rankNearest(*this, set, dConfThr, OBJECT_ILLEGAL,
                                [&](ObjectT p) { return getGlobalPosition(p).getDistanceTo(pos); });
  return answer(r.objFirst, r.dFirst, dDist);
}

// Needs two ranked members besides o; with fewer it returns OBJECT_ILLEGAL and a distance of
// 1000.0.
ObjectT WorldModel::getSecondClosestInSetTo(ObjectSetT set, ObjectT o, double* dDist,
                                            double dConfThr) const {
  const VecPosition pos = getGlobalPosition(o);
  const Ranking r = rankNearest(*this, set, dConfThr, o,
                                [&](ObjectT p) { return getGlobalPosition(p).getDistanceTo(pos); });
  return answer(r.objSecond, r.dSecond, dDist);
}

ObjectT WorldModel::getFurthestInSetTo(ObjectSetT set, ObjectT o, double* dDist,
                                       double dConfThr) const {
  const VecPosition pos = getGlobalPosition(o);
  const Ranking r = rankFurthest(
      *this, set, dConfThr, o, [&](ObjectT p) { return getGlobalPosition(p).getDistanceTo(pos); });
  return answer(r.objFirst, r.dFirst, dDist);
}

// Ranks members by their distance to the line, counting only those whose closest point on it lies
// between posStart and posEnd. On a line from (0,0) to (10,0), a member at (4,3) gives distance 3
// and 4 from the start; one at (12,1) is nearer but skipped.
ObjectT WorldModel::getClosestInSetTo(ObjectSetT set, const Line& line, VecPosition posStart,
                                      VecPosition posEnd, double* dDistToLine,
                                      double* dDistFromStart) const {
  const double dConfThr = m_playerSettings->getPlayerConfThr();
  double dBest = 1000.0;
  double dFromStart = 1000.0;
  ObjectT objBest = OBJECT_ILLEGAL;
  int iIndex = -1;
  for (ObjectT o = iterateObjectStart(iIndex, set, dConfThr); o != OBJECT_ILLEGAL;
       o = iterateObjectNext(iIndex, set, dConfThr)) {
    const VecPosition pos = getGlobalPosition(o);
    const VecPosition posOnLine = line.getPointOnLineClosestTo(pos);
    const double d = pos.getDistanceTo(posOnLine);
    if (line.isInBetween(posOnLine, posStart, posEnd) && d < dBest) {
      // The three values change together, so both reported distances belong to the returned
      // member.
      dBest = d;
      dFromStart = posStart.getDistanceTo(posOnLine);
      objBest = o;
    }
  }
  iterateObjectDone(iIndex);
  // When nobody qualifies, both distances are reported as 1000.0.
  if (dDistFromStart != nullptr) *dDistFromStart = dFromStart;
  return answer(objBest, dBest, dDistToLine);
}

// --- nearest and furthest as perceived ---------------------------------------------------
// The agent is the point these distances are measured from; its own record
// holds no perceived distance and never takes part.

ObjectT WorldModel::getClosestRelativeInSet(ObjectSetT set, double* dDist) const {
  // With this threshold iterateObjectNext also takes members last seen at the latest visual
  // message, even if their confidence has since dropped below 1.0.
  const Ranking r = rankNearest(*this, set, SEEN_NOW, getAgentObjectType(),
                                [&](ObjectT p) { return getRelativeDistance(p); });
  return answer(r.objFirst, r.dFirst, dDist);
}

ObjectT WorldModel::getSecondClosestRelativeInSet(ObjectSetT set, double* dDist) const {
  const Ranking r = rankNearest(*this, set, SEEN_NOW, getAgentObjectType(),
                                [&](ObjectT p) { return getRelativeDistance(p); });
  return answer(r.objSecond, r.dSecond, dDist);
}

// Without a seen member the distance is -1000.0, not the 1000.0 of the nearest searches.
ObjectT WorldModel::getFurthestRelativeInSet(ObjectSetT set, double* dDist) const {
  const Ranking r = rankFurthest(*this, set, SEEN_NOW, getAgentObjectType(),
                                 [&](ObjectT p) { return getRelativeDistance(p); });
  return answer(r.objFirst, r.dFirst, dDist);
}
