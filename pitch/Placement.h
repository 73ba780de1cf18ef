#pragma once

#include "pitch/World.h"

// Placement: the referee's relocations of players: back into the outer
// area, out of the opponents' half and the centre circle at kick-offs, away
// from the ball at set plays, out of the penalty area at goal kicks.
namespace pitch {

class PitchRandom;
class PlayerTypes;

class Placement {
public:
  // Players outside the outer area go to its nearest edge (velocity kept).
  static void keepInOuterArea(World& world);
  // Kick-off rules: players in the opponents' half go back (to a random spot
  // of their own half before kick-off, to the half-way line in kick-off
  // modes); the side not kicking off leaves the centre circle.
  static void kickOffPositions(World& world, int kickingSide, bool beforeKickOff,
                               const PlayerTypes& types, PitchRandom& random);
  // Players of `side` (0: everybody) within `radius` (9.15 m unless given)
  // of the ball go to that distance with velocity and acceleration zeroed.
  static void clearFromBall(World& world, int side, const PlayerTypes& types,
                            double radius = kClearRadius);
  // Players of `side` inside the penalty area at the goal of `areaSide` leave it.
  static void clearPenaltyArea(World& world, int side, int areaSide, const PlayerTypes& types);
  // True if `p` lies in the penalty area of the goal of `side` (+margin).
  static bool inPenaltyArea(const Vec2& p, int side, double margin);

  // Spots of free kicks after a fault:
  // `p` brought onto the pitch shrunk by `margin` on every side.
  static Vec2 onPitch(const Vec2& p, double margin);
  // A spot inside either goal area moves to that area's nearer front corner.
  static Vec2 outOfGoalAreas(const Vec2& p);
  // A spot inside the penalty area of `side` moves onto its front line.
  static Vec2 outOfPenaltyArea(const Vec2& p, int side);

  static constexpr double kClearRadius = 9.15;
};

} // namespace pitch
