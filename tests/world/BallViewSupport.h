#ifndef TESTS_WORLD_BALL_VIEW_SUPPORT_H
#define TESTS_WORLD_BALL_VIEW_SUPPORT_H

// What the server reports about the ball to an observer (the practice
// pitch's rounding, which matches the server's), and the sighting the ball
// filter makes of such a report.
#include "pitch/AngleMath.h"
#include "pitch/VisualSensor.h"
#include "world/BallFilter.h"
#include "world/InverseQuantize.h"

#include <cmath>

struct BallReport {
  double dDist = 0.0;
  double dDir = 0.0;
  double dDistChange = 0.0;
  double dDirChange = 0.0;
};

inline BallReport reportBall(VecPosition posBall, VecPosition velBall, VecPosition posAgent,
                             double angNeck, VecPosition velAgent) {
  using pitch::AngleMath;
  const VecPosition rel = posBall - posAgent;
  const double d = rel.getMagnitude();
  BallReport r;
  r.dDist = pitch::VisualSensor::quantizeDistance(d, 0.1);
  r.dDir = AngleMath::rint(VecPosition::normalizeAngle(rel.getDirection() - angNeck));
  const VecPosition w = velBall - velAgent;
  const double dUx = rel.getX() / d;
  const double dUy = rel.getY() / d;
  r.dDistChange = r.dDist * AngleMath::quantize((w.getX() * dUx + w.getY() * dUy) / d, 0.02);
  r.dDirChange = AngleMath::quantize(AngleMath::radToDeg(w.getY() * dUx - w.getX() * dUy) / d, 0.1);
  return r;
}

// The cells of true values behind a report, as the model hands them to the
// filter, with the model's tolerances for its own state.
inline BallFilter::Sighting sightingOf(const BallReport& r, VecPosition posAgent, double angNeck,
                                       VecPosition velAgent, bool bChange) {
  BallFilter::Sighting s;
  s.posAgent = posAgent;
  s.angNeck = angNeck;
  s.velAgent = velAgent;
  InverseQuantize::getMinMaxDistQuantizeValue(r.dDist, &s.dMinDist, &s.dMaxDist, 0.1, 0.1);
  s.dMinDir = r.dDir - 0.5;
  s.dMaxDir = r.dDir + 0.5;
  s.bChange = bChange;
  if (bChange) {
    InverseQuantize::getMinMaxDistChange(r.dDistChange, r.dDist, &s.dMinDistChange,
                                         &s.dMaxDistChange, 0.02, 0.1, 0.1);
    InverseQuantize::getMinMaxDirChange(r.dDirChange, &s.dMinDirChange, &s.dMaxDirChange, 0.1);
  }
  s.dPosTolerance = 0.05;
  s.dDirTolerance = 0.15;
  s.dSpeedTolerance = 0.02;
  return s;
}

// Where a report alone puts the ball.
inline VecPosition positionOf(const BallReport& r, VecPosition posAgent, double angNeck) {
  return posAgent + VecPosition(r.dDist, angNeck + r.dDir, POLAR);
}

#endif
