#ifndef DECISION_BALL_RACE_H
#define DECISION_BALL_RACE_H

#include "geometry/VecPosition.h"

// BallRace: plain geometry of a rolling ball for the decisions: where it is
// after some cycles, where it crosses a line across the field, and the first
// cycle in which a player running at it can be within reach of it. Players
// are taken to run straight at full speed after a delay for turning, the way
// the decisions compare the goalkeeper, the field players and the opponents
// with each other; no allocation, nothing kept.
struct RollingBall {
  VecPosition pos;
  VecPosition vel;
  double decay = 0.94;

  // The position after `iCycles` cycles of rolling.
  VecPosition after(int iCycles) const;
  // Whether the ball, rolling on, reaches the line x = dLineX moving towards
  // it, and at what y.
  bool crossesLineX(double dLineX, double* dY) const;
};

// The first cycle 0..iMaxCycles after which a player at `posPlayer`, who
// needs `iDelay` cycles before he runs `dSpeed` metres a cycle, can be within
// `dReach` of the ball; iMaxCycles + 1 when he cannot in that time.
int cyclesToReachBall(const RollingBall& ball, VecPosition posPlayer, double dSpeed, double dReach,
                      int iDelay, int iMaxCycles);

#endif
