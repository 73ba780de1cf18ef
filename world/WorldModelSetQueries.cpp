// How many members of a set stand in an area, and who of them reaches a
// moving object first.
#include "world/WorldModel.h"

#include <cmath>

namespace {

// More than any set holds (55 flags and goals at most).
constexpr int MAX_MEMBERS = 64;
// The searches for the fastest member give up beyond this many cycles.
constexpr int MAX_CYCLES = 100;

// The members above the threshold with their positions, gathered once so
// that the cycle-by-cycle searches do not walk the whole store again.
struct Members {
  ObjectT obj[MAX_MEMBERS];
  VecPosition pos[MAX_MEMBERS];
  int iNr = 0;
};

void collectMembers(const WorldModel& wm, ObjectSetT set, double dConfThr, Members* m) {
  m->iNr = 0;
  int iIndex = -1;
  for (ObjectT o = wm.iterateObjectStart(iIndex, set, dConfThr);
       o != OBJECT_ILLEGAL && m->iNr < MAX_MEMBERS;
       o = wm.iterateObjectNext(iIndex, set, dConfThr)) {
    m->obj[m->iNr] = o;
    m->pos[m->iNr] = wm.getGlobalPosition(o);
    ++m->iNr;
  }
  wm.iterateObjectDone(iIndex);
}

// One pass of the search: the member that needs the fewest cycles to posTo.
// Every member is compared on its exact time; only the winner's time is
// rounded, so rounding can neither hide a faster member nor promote a slower
// one. A winner needing MAX_CYCLES or more does not count.
bool fastestTo(const Members& m, VecPosition posTo, double dSpeedMax, ObjectT* obj, int* iCycles) {
  double dBest = MAX_CYCLES;
  int iBest = -1;
  for (int i = 0; i < m.iNr; ++i) {
    const double dCycles = m.pos[i].getDistanceTo(posTo) / dSpeedMax;
    if (dCycles < dBest) {
      dBest = dCycles;
      iBest = i;
    }
  }
  if (iBest < 0) return false;
  *obj = m.obj[iBest];
  *iCycles = static_cast<int>(std::nearbyint(dBest));
  return true;
}

} // namespace

// --- counting -----------------------------------------------------------------------

int WorldModel::getNrInSetInRectangle(ObjectSetT set, const Rect* rect) const {
  const double dConfThr = m_playerSettings->getPlayerConfThr();
  int iNr = 0;
  int iIndex = -1;
  for (ObjectT o = iterateObjectStart(iIndex, set, dConfThr); o != OBJECT_ILLEGAL;
       o = iterateObjectNext(iIndex, set, dConfThr))
    if (rect == nullptr || rect->isInside(getGlobalPosition(o))) ++iNr;
  iterateObjectDone(iIndex);
  return iNr;
}

int WorldModel::getNrInSetInCircle(ObjectSetT set, const Circle& circle) const {
  const double dConfThr = m_playerSettings->getPlayerConfThr();
  int iNr = 0;
  int iIndex = -1;
  for (ObjectT o = iterateObjectStart(iIndex, set, dConfThr); o != OBJECT_ILLEGAL;
       o = iterateObjectNext(iIndex, set, dConfThr))
    if (circle.isInside(getGlobalPosition(o))) ++iNr;
  iterateObjectDone(iIndex);
  return iNr;
}

int WorldModel::getNrInSetInCone(ObjectSetT set, double dWidth, VecPosition posStart,
                                 VecPosition posEnd) const {
  const double dConfThr = m_playerSettings->getPlayerConfThr();
  const Line axis = Line::makeLineFromTwoPoints(posStart, posEnd);
  const double dLength = posStart.getDistanceTo(posEnd);
  int iNr = 0;
  int iIndex = -1;
  for (ObjectT o = iterateObjectStart(iIndex, set, dConfThr); o != OBJECT_ILLEGAL;
       o = iterateObjectNext(iIndex, set, dConfThr)) {
    const VecPosition pos = getGlobalPosition(o);
    const VecPosition posOnAxis = axis.getPointOnLineClosestTo(pos);
    if (posOnAxis.getDistanceTo(pos) < dWidth * posOnAxis.getDistanceTo(posStart) &&
        axis.isInBetween(posOnAxis, posStart, posEnd) && posStart.getDistanceTo(pos) < dLength)
      ++iNr;
  }
  iterateObjectDone(iIndex);
  return iNr;
}

// --- the fastest member ------------------------------------------------------------------

// Pass i measures against the object's position after i cycles; the search
// ends at the first pass whose best member needs no more than i cycles.
ObjectT WorldModel::getFastestInSetTo(ObjectSetT set, ObjectT o, int* iCycles) const {
  Members members;
  collectMembers(*this, set, m_playerSettings->getPlayerConfThr(), &members);
  const double dSpeedMax = m_serverSettings->getPlayerSpeedMax();
  ObjectT objFastest = OBJECT_ILLEGAL;
  int iBest = MAX_CYCLES;
  int i = -1;
  while (i < iBest && i < MAX_CYCLES) {
    ++i;
    iBest = MAX_CYCLES;
    fastestTo(members, predictPosAfterNrCycles(o, i, 100), dSpeedMax, &objFastest, &iBest);
  }
  if (iCycles != nullptr) *iCycles = iBest;
  return objFastest;
}

// The same search with the point's position after i cycles in pass i.
ObjectT WorldModel::getFastestInSetTo(ObjectSetT set, VecPosition pos, VecPosition vel,
                                      double dDecay, int* iCycles) const {
  Members members;
  collectMembers(*this, set, m_playerSettings->getPlayerConfThr(), &members);
  const double dSpeedMax = m_serverSettings->getPlayerSpeedMax();
  ObjectT objFastest = OBJECT_ILLEGAL;
  int iBest = MAX_CYCLES;
  for (int i = 0; i <= MAX_CYCLES; ++i) {
    iBest = MAX_CYCLES;
    fastestTo(members, pos, dSpeedMax, &objFastest, &iBest);
    if (iBest <= i) break;
    pos += vel;
    vel *= dDecay;
  }
  if (iCycles != nullptr) *iCycles = iBest;
  return objFastest;
}
