/*
 * Rolls a ball whose velocity shrinks by the factor decay each cycle: in closed form for a
 * position or a line crossing, cycle by cycle for a runner's first chance.
 */
#include "decision/BallRace.h"

#include <cmath>

VecPosition RollingBall::after(int iCycles) const {
  // pos + vel (1 + decay + ... + decay^(n-1)).
  if (iCycles <= 0) return pos;
  // At decay 1 the geometric sum would be zero divided by zero, so n cycles simply count as n.
  const double dSum = std::fabs(1.0 - decay) < 1e-12
                          ? static_cast<double>(iCycles)
                          : (1.0 - std::pow(decay, iCycles)) / (1.0 - decay);
  return pos + vel * dSum;
}

bool RollingBall::crossesLineX(double dLineX, double* dY) const {
  const double dAhead = dLineX - pos.getX();
  // Moving towards the line, and far enough: the ball comes to rest at
  // pos + vel / (1 - decay).
  if (vel.getX() == 0.0 || (dAhead > 0.0) != (vel.getX() > 0.0)) return false;
  if (decay < 1.0 && std::fabs(vel.getX() / (1.0 - decay)) < std::fabs(dAhead)) return false;
  *dY = pos.getY() + vel.getY() * dAhead / vel.getX();
  return true;
}

int cyclesToReachBall(const RollingBall& ball, VecPosition posPlayer, double dSpeed, double dReach,
                      int iDelay, int iMaxCycles) {
  VecPosition posBall = ball.pos;
  VecPosition vel = ball.vel;
  for (int i = 0; i <= iMaxCycles; ++i) {
    // With iDelay 2 and dSpeed 1, cycle 5 allows 3 m of running.
    const double dRun = i > iDelay ? (i - iDelay) * dSpeed : 0.0;
    if (posBall.getDistanceTo(posPlayer) - dReach <= dRun) return i;
    posBall += vel;
    vel *= ball.decay;
  }
  return iMaxCycles + 1;
}
