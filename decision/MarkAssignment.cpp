#include "decision/MarkAssignment.h"

void assignMarks(const MarkSituation& s, int markOf[MarkSituation::kPlayers]) {
  constexpr int n = MarkSituation::kPlayers;
  for (int i = 0; i < n; ++i)
    markOf[i] = -1;

  // Step 1: the threats, nearest to the own goal first (ties to the lower
  // index, so every player orders them alike).
  int order[n];
  int count = 0;
  for (int j = 0; j < n; ++j) {
    if (!s.theirsKnown[j] || j == s.carrier) continue;
    if (s.theirs[j].getDistanceTo(s.ownGoal) > s.dThreatDist) continue;
    int at = count++;
    const double d = s.theirs[j].getDistanceTo(s.ownGoal);
    while (at > 0 && s.theirs[order[at - 1]].getDistanceTo(s.ownGoal) > d) {
      order[at] = order[at - 1];
      --at;
    }
    order[at] = j;
  }

  // Step 2: each threat to the nearest free marker within reach of it.
  bool busy[n] = {};
  for (int k = 0; k < count; ++k) {
    const VecPosition& threat = s.theirs[order[k]];
    int best = -1;
    double dBest = s.dMarkRadius;
    for (int i = 0; i < n; ++i) {
      if (!s.oursMarks[i] || busy[i]) continue;
      const double d = s.oursPlace[i].getDistanceTo(threat);
      if (d < dBest || (best < 0 && d == dBest)) {
        dBest = d;
        best = i;
      }
    }
    if (best >= 0) {
      busy[best] = true;
      markOf[best] = order[k];
    }
  }
}
