#ifndef WORLD_BALL_FILTER_H
#define WORLD_BALL_FILTER_H

#include "geometry/VecPosition.h"
#include "world/UniformRandom.h"

#include <cstdint>

// The ball's position and velocity from all its sightings since it was last
// disturbed, not from the latest one alone. A set of particles (position and
// velocity) moves with the ball's motion model: decay, the server's random
// push in proportion to the speed, and the kicks the agent itself made. Each
// sighting keeps the particles that the server could have reported as it
// did: every reported value is rounded, so a sighting is a small cell of
// distances, directions and (with change information) relative speeds, and
// the cells of consecutive sightings cut the ball's state down much further
// than one of them. The estimate is the mean of the particles that agree.
//
// Contract: when no particle agrees with a sighting, the ball was moved by
// something the model does not know of (another player's kick, a
// collision); the filter then starts over from that sighting alone and says
// so, and the caller uses the sighting as it is. A filter that was never
// started, or invalidated (collisions, a ball placed by the referee), also
// starts over. Fixed arrays, no allocation; its own seeded random source, so
// a run repeats exactly.
class BallFilter {
public:
  static constexpr int NR_PARTICLES = 200;

  // The ball's motion as the server's parameters give it.
  struct Motion {
    double dDecay = 0.94;
    double dRand = 0.05;
    double dSpeedMax = 3.0;
    double dAccelMax = 2.7;
  };

  // One sighting as the set of true states it allows: the observer's state
  // when it was made, and the intervals of true values that the reported,
  // rounded ones stand for. Directions are relative to the observer's neck
  // (degrees, the server's sign); distance changes are the relative speed
  // along the line of sight, direction changes its turning rate (degrees per
  // cycle). The tolerances cover the observer's own uncertainty.
  struct Sighting {
    VecPosition posAgent;
    double angNeck = 0.0;
    VecPosition velAgent;
    double dMinDist = 0.0, dMaxDist = 0.0;
    double dMinDir = 0.0, dMaxDir = 0.0;
    bool bChange = false;
    double dMinDistChange = 0.0, dMaxDistChange = 0.0;
    double dMinDirChange = 0.0, dMaxDirChange = 0.0;
    double dPosTolerance = 0.0;   // metres
    double dDirTolerance = 0.0;   // degrees
    double dSpeedTolerance = 0.0; // metres per cycle
  };

  bool isValid() const { return m_bValid; }
  void invalidate() { m_bValid = false; }
  void setRandomSeed(std::uint64_t iSeed) { m_random.seed(iSeed); }

  // One cycle of motion. `accelKick` is the agent's own kick (zero vector
  // without one) and `dKickNoise` the largest random part the server may
  // add to it. Nothing happens to an invalid filter.
  void predict(const Motion& motion, VecPosition accelKick, double dKickNoise);

  // Takes a sighting. `bAtRest`: the rules hold the ball still (a dead
  // ball), so every particle stands. Returns true when particles agreed and
  // the estimate now rests on every sighting since the start; false when it
  // started over from this one (its velocity around `velGuess`, within
  // `dVelSpread`, unless the sighting carried change information).
  bool update(const Sighting& sighting, bool bAtRest, VecPosition velGuess, double dVelSpread);

  VecPosition getPosition() const { return m_posMean; }
  VecPosition getVelocity() const { return m_velMean; }
  // How many particles agreed with the last sighting.
  int getNrAgreeing() const { return m_iNrAgreeing; }

private:
  // What the per-particle check needs of a sighting, worked out once: the
  // distance bounds squared (tolerance included), the middle direction of
  // the cell as a unit vector and the tangent of its half width.
  struct Cell {
    double dMinDist2 = 0.0, dMaxDist2 = 0.0;
    double dMidX = 1.0, dMidY = 0.0;
    double dTanHalfWidth = 0.0;
  };
  static Cell cellOf(const Sighting& s);
  bool agrees(int i, const Sighting& s, const Cell& cell) const;
  void startOver(const Sighting& s, bool bAtRest, VecPosition velGuess, double dVelSpread);
  // Means of the first iNr particles, then the rest refilled from them with
  // a small spread so that copies do not stay identical.
  void takeMeanAndResample(int iNr);
  // A vector of length U(0, dRadius) in a direction U(-180, 180).
  void randomPush(double dRadius, double* dX, double* dY);

  double m_dX[NR_PARTICLES] = {};
  double m_dY[NR_PARTICLES] = {};
  double m_dVx[NR_PARTICLES] = {};
  double m_dVy[NR_PARTICLES] = {};
  bool m_bValid = false;
  int m_iNrAgreeing = 0;
  VecPosition m_posMean;
  VecPosition m_velMean;
  UniformRandom m_random{0xba11f11e7ULL};
};

#endif
