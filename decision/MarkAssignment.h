#ifndef DECISION_MARK_ASSIGNMENT_H
#define DECISION_MARK_ASSIGNMENT_H

#include "geometry/VecPosition.h"

// MarkAssignment: who of ours marks which opponent while they have the ball.
// The opponents who threaten the own goal (within `dThreatDist` of it, not
// the one on the ball: he is pressed) are taken by danger, the nearest to the
// goal first; each goes to the free marker of ours whose place is nearest to
// him, when it is within `dMarkRadius`. Every player works out the same
// assignment from what he sees, so the markers share the work without
// talking. Plain positions in, one index per player out; nothing allocated.
struct MarkSituation {
  static constexpr int kPlayers = 11;
  // Ours: the places they mark from (their strategic positions) and who may mark.
  VecPosition oursPlace[kPlayers];
  bool oursMarks[kPlayers] = {};
  // Theirs, and who of them is known well enough to be marked.
  VecPosition theirs[kPlayers];
  bool theirsKnown[kPlayers] = {};
  int carrier = -1; // theirs, on the ball, or -1
  VecPosition ownGoal;
  double dThreatDist = 40.0;
  double dMarkRadius = 15.0;
};

// markOf[i] is the index of the opponent player i of ours marks, or -1.
void assignMarks(const MarkSituation& s, int markOf[MarkSituation::kPlayers]);

#endif
