#ifndef DECISION_PRESS_ASSIGNMENT_H
#define DECISION_PRESS_ASSIGNMENT_H

#include "geometry/VecPosition.h"

// PressAssignment: who of ours blocks the opponent on the ball from the goal
// side. The carrier is taken to run straight at the own goal with the ball;
// the blocker is the player of ours who can first stand on that way, a
// little in front of the ball, when he runs there at a steady pace. The
// teammate who chases the ball from behind cannot stop a dribbler: the one
// who meets him on his way can. Every player works out the same choice from
// what he sees. Plain positions in, one index out; nothing allocated.
struct PressSituation {
  static constexpr int kPlayers = 11;
  // Ours, and who may block (known, not the goalkeeper).
  VecPosition ours[kPlayers];
  bool oursBlocks[kPlayers] = {};
  VecPosition carrier;
  VecPosition ownGoal;
  double dCarrierSpeed = 0.6; // metres a cycle with the ball
  double dRunSpeed = 0.9;     // metres a cycle of a blocker
  double dBlockDist = 1.0;    // in front of the ball, towards the goal
  double dStopShort = 6.0;    // the carrier's way ends this far from the goal
  int iLookAhead = 40;
};

// Where the blocker stands after `iCycles` cycles of the carrier's run.
VecPosition blockPointAfter(const PressSituation& s, int iCycles);
// The cycles player `i` of ours needs to stand on the carrier's way
// (iLookAhead plus the rest of the way when he cannot before).
int cyclesToBlock(const PressSituation& s, int i);
// The blocker, or -1 when nobody may block; ties go to the lower index.
int chooseBlocker(const PressSituation& s, int* iCycles = nullptr);
// The point `dCoverDist` in front of the carrier on his way to the own goal,
// but no more than half that way: a second player of ours waits there for a
// dribbler who gets past the first.
VecPosition coverPoint(const PressSituation& s, double dCoverDist);
// Of those who may block, the one nearest the cover point, or -1; ties go to
// the lower index.
int chooseCoverer(const PressSituation& s, double dCoverDist);

#endif
