/*
 * Picks which of our players meets a carrier running straight at our goal, and which one covers
 * behind. chooseBlocker compares arrival times from cyclesToBlock, which tests the moving point of
 * blockPointAfter cycle by cycle, while chooseCoverer compares plain distances to the fixed
 * coverPoint. The two choices are independent, so both can return the same index.
 */
#include "decision/PressAssignment.h"

#include <algorithm>

VecPosition blockPointAfter(const PressSituation& s, int iCycles) {
  const VecPosition toGoal = s.ownGoal - s.carrier;
  // With the goal 30 m away and dStopShort 6, the run ends after 24 m, at 0.6 a cycle after 40
  // cycles.
  const double dWay = std::max(0.0, toGoal.getMagnitude() - s.dStopShort);
  if (toGoal.getMagnitude() <= 0.0) return s.carrier;
  const VecPosition dir = toGoal / toGoal.getMagnitude();
  const double dRun = std::min(dWay, s.dCarrierSpeed * iCycles);
  return s.carrier + dir * (dRun + s.dBlockDist);
}

int cyclesToBlock(const PressSituation& s, int i) {
  for (int k = 0; k <= s.iLookAhead; ++k)
    if (s.ours[i].getDistanceTo(blockPointAfter(s, k)) <= s.dRunSpeed * k) return k;
  const double dLeft =
      s.ours[i].getDistanceTo(blockPointAfter(s, s.iLookAhead)) - s.dRunSpeed * s.iLookAhead;
  // The cast rounds down, so one is added: 0.5 m left at 0.9 a cycle gives iLookAhead + 1.
  return s.iLookAhead + static_cast<int>(dLeft / s.dRunSpeed) + 1;
}

int chooseBlocker(const PressSituation& s, int* iCycles) {
  int best = -1;
  int iBest = 0;
  for (int i = 0; i < PressSituation::kPlayers; ++i) {
    if (!s.oursBlocks[i]) continue;
    const int k = cyclesToBlock(s, i);
    if (best < 0 || k < iBest) {
      best = i;
      iBest = k;
    }
  }
  if (iCycles != nullptr) *iCycles = iBest;
  return best;
}

VecPosition coverPoint(const PressSituation& s, double dCoverDist) {
  const VecPosition toGoal = s.ownGoal - s.carrier;
  const double dWay = toGoal.getMagnitude();
  if (dWay <= 0.0) return s.carrier;
  return s.carrier + toGoal / dWay * std::min(dCoverDist, 0.5 * dWay);
}

int chooseCoverer(const PressSituation& s, double dCoverDist) {
  const VecPosition pos = coverPoint(s, dCoverDist);
  int best = -1;
  double dBest = 0.0;
  for (int i = 0; i < PressSituation::kPlayers; ++i) {
    if (!s.oursBlocks[i]) continue;
    const double d = s.ours[i].getDistanceTo(pos);
    if (best < 0 || d < dBest) {
      best = i;
      dBest = d;
    }
  }
  return best;
}
