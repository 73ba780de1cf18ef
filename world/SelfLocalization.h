#ifndef WORLD_SELF_LOCALIZATION_H
#define WORLD_SELF_LOCALIZATION_H

#include "geometry/VecPosition.h"
#include "soccer/SenseT.h"
#include "soccer/Time.h"
#include "world/BearingSightings.h"
#include "world/FlagSighting.h"
#include "world/UniformRandom.h"

#include <cstdint>

// The agent's global position, velocity and neck direction from the
// quantised relative positions of the landmarks of each visual message. A
// particle filter over positions does the work: the particles move with the
// agent's own motion, every flag seen with a distance keeps the particles
// that the server could have reported it from, and the survivors' mean is
// the position. Pairs of flags are the fallback when no particle agrees; a
// view of directions only (low quality) fixes the neck, and with three
// landmarks or more the position too (resection).
//
// Contract: the world model hands over what one visual message showed
// (Observation, filled from its records) and what it held before; this
// class owns the rest from one message to the next: the particles, the
// random source that spreads and resamples them, the shift last applied to
// them (taken back when a visual message replaces the guess made after the
// body sense), how far the held position may be off (the variance per axis,
// grown by every cycle carried forward and shrunk by every fix), and the
// landmarks the last visual message showed by direction only. Fixed arrays,
// no allocation; copying it copies the random sequence too, so a copied
// model goes on exactly as the original would.
class SelfLocalization {
public:
  static constexpr int MAX_PARTICLES = 100;
  static constexpr int MAX_FLAGS = 55;

  // One visual message as self-localisation reads it, and the agent's state
  // the model held before it.
  struct Observation {
    Time time{-1, 0}; // the current cycle
    // The flags and goals seen with distances, in ObjectT order.
    FlagSighting flags[MAX_FLAGS];
    int iNrFlags = 0;
    // The neck direction that the line seen furthest away gives, if any.
    bool bLine = false;
    double angNeckFromLine = 0.0;
    VecPosition posHeld;
    VecPosition velHeld;
    double angNeckHeld = 0.0;
    VecPosition velRelNeck; // the body sense's speed, in the neck's frame
    double dPlayerDecay = 0.4;
    // Where the landmarks seen by direction only stand: the field as the
    // team's side sees it.
    SideT side = SIDE_ILLEGAL;
    double dGoalWidth = 14.02;
  };

  // Position, velocity and neck direction from the observation: by the
  // particles when flags were seen with distances, from the directions of
  // the landmarks in a low-quality view (the neck, and with three landmarks
  // or more the position too). False when the particles found no agreement
  // with the flags (the pairs of flags decided) or when no landmark was in
  // view (the held state stands).
  bool calculateStateAgent(const Observation& obs, VecPosition* posAgent, VecPosition* velAgent,
                           double* angNeck);
  // Fallback from the distance circles of pairs of flags; false when no pair
  // gave a position, in which case the out-parameters keep the held state.
  static bool calculateStateAgent2(const Observation& obs, VecPosition* posAgent,
                                   VecPosition* velAgent, double* angNeck);
  // Spread over the distance cell and the rounded direction of the nearest
  // flag (nothing without a flag), or all at one position.
  void initParticlesAgent(const Observation& obs, double angNeck);
  void initParticlesAgent(VecPosition pos);
  // Keeps the particles that agree with every flag (at the front) and
  // returns how many.
  int checkParticlesAgent(const Observation& obs, double angNeck);
  // After a body sense the particles move on by `vel`; after a visual
  // message the measured `vel` replaces the guess made after the body sense.
  void updateParticlesAgent(VecPosition vel, bool bAfterSense);
  // The unknown position for no particles.
  static VecPosition averageParticles(const VecPosition* particles, int iNr);
  // The particles beyond the first iNr are drawn anew from those.
  void resampleParticlesAgent(int iNr);
  // Where the distance circles of two flags of the observation cross, on the
  // side that the order of their directions demands; unknown when one is
  // not in it or both stand in one place.
  static VecPosition calculatePosAgentWith2Flags(const Observation& obs, ObjectT objFlag1,
                                                 ObjectT objFlag2);
  // The neck direction that the flags give from `pos` (circular mean);
  // unknown without a flag with a direction.
  static double calculateAngleAgentWithPos(const Observation& obs, VecPosition pos);

  const VecPosition* getParticlesAgent() const { return m_particlesPosAgent; }
  // How far the held position may be off (variance per axis, m^2).
  double getPosVariance() const { return m_dPosVariance; }
  // Filled by perception with every visual message.
  BearingSightings& getBearings() { return m_bearings; }

  void setRandomSeed(std::uint64_t iSeed) { m_random.seed(iSeed); }
  // The next number of the source, uniform in [0, 1).
  double drawUniform() { return m_random.next(); }

private:
  // Position, velocity and neck from a view that showed landmarks by
  // direction only; false (nothing changed) when the observation is no
  // such view.
  bool calculateStateAgentFromBearings(const Observation& obs, VecPosition* posAgent,
                                       VecPosition* velAgent, double* angNeck);
  // The particles among the first iNr that agree with one sighting, moved to
  // the front (how many).
  int filterParticlesWithFlag(const FlagSighting& flag, double angNeck, int iNr);
  // The spread of the first iNr particles about their mean (variance per
  // axis), never below what a fix can reach.
  double particleVariance(VecPosition posMean, int iNr) const;

  VecPosition m_particlesPosAgent[MAX_PARTICLES];
  VecPosition m_velParticlesLastShift;
  UniformRandom m_random;
  double m_dPosVariance = 1.0e4; // nothing known at the start
  BearingSightings m_bearings;
};

#endif
