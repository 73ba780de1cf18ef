#ifndef WORLD_LOCALIZATION_STATE_H
#define WORLD_LOCALIZATION_STATE_H

#include "geometry/VecPosition.h"
#include "world/BearingSightings.h"
#include "world/UniformRandom.h"

// What self-localisation keeps from one visual message to the next: the
// particles of the agent's position, the random source that spreads and
// resamples them, the shift last applied to them (taken back when a visual
// message replaces the guess made after the body sense), how far the held
// position may be off (the variance per axis, grown by every cycle carried
// forward and shrunk by every fix), and the landmarks the last visual
// message showed by direction only. Plain data owned by the world model;
// copying it copies the random sequence too, so a copied model goes on
// exactly as the original would.
struct LocalizationState {
  static constexpr int MAX_PARTICLES = 100;

  VecPosition m_particlesPosAgent[MAX_PARTICLES];
  VecPosition m_velParticlesLastShift;
  UniformRandom m_random;
  double m_dPosVariance = 1.0e4; // nothing known at the start
  BearingSightings m_bearings;
};

#endif
