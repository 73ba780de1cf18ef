#ifndef WORLD_BEARING_RESECTION_H
#define WORLD_BEARING_RESECTION_H

#include "geometry/VecPosition.h"

// Position and neck direction from the directions in which known landmarks
// were seen, by least squares (Gauss-Newton over x, y and the neck).
// Contract: the caller adds the landmarks (global position and direction
// relative to the neck, degrees, as the server reports them), any direct
// readings of the neck (from a line), and a prior: where the agent is
// believed to be and the variance of that belief. With three or more
// landmarks the directions fix position and neck together; the prior keeps
// the solution sound where the geometry is weak (all landmarks in one narrow
// cone). Directions are rounded to whole degrees by the server, so each one
// counts as a reading with the spread of a uniform error of one degree.
// Fixed arrays, no allocation; the same input gives the same answer.
class BearingResection {
public:
  static constexpr int MAX_LANDMARKS = 64;

  struct Result {
    VecPosition pos;
    double angNeck = 0.0;
    double dPosVariance = 0.0; // per axis, from the curvature at the solution
  };

  // False (nothing stored) when full.
  bool addLandmark(VecPosition posGlobal, double angRelative);
  void addNeckReading(double angNeck);
  void setPrior(VecPosition pos, double dVariance);
  int getNrLandmarks() const { return m_iNrLandmarks; }

  // Starts from the prior position and `angNeckStart`; false when the
  // equations cannot be solved (no landmark and no neck reading, or a
  // singular system) or the solution leaves a reading far off what it
  // reports, in which case `result` is untouched.
  bool solve(double angNeckStart, Result* result) const;

  // The neck direction that agrees best with the landmarks seen from `pos`
  // and the neck readings (circular mean); false without either.
  bool neckGivenPosition(VecPosition pos, double* angNeck) const;

private:
  // The weighted sum of squares that solve() minimises.
  double cost(double x, double y, double th) const;
  // Every reading lies within a little more than its rounding of the pose.
  bool agreesWithAll(double x, double y, double th) const;

  VecPosition m_posLandmark[MAX_LANDMARKS];
  double m_angLandmark[MAX_LANDMARKS] = {};
  int m_iNrLandmarks = 0;
  double m_dSumSinNeck = 0.0; // neck readings, summed as unit vectors
  double m_dSumCosNeck = 0.0;
  int m_iNrNeckReadings = 0;
  VecPosition m_posPrior;
  double m_dPriorVariance = 1.0;
};

#endif
