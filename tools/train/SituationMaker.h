#ifndef TOOLS_TRAIN_SITUATION_MAKER_H
#define TOOLS_TRAIN_SITUATION_MAKER_H

#include "geometry/VecPosition.h"
#include "pitch/PitchRandom.h"
#include "tools/train/PassRace.h"
#include "tools/train/TrainingScene.h"

#include <cstdint>

// Makes labelled situations for one of the three ratings: a kicker with the
// ball at its feet somewhere on the field, a receiver (and a pass point) or
// a shot point, and one opponent (the goalkeeper for a shot) placed at
// random, often near the line of the ball. The inputs are the player's own
// rating features for the kick the player's kickTo makes; the label is the
// share of noisy simulated runs of that kick in which the pass arrives or
// the shot scores. The same seed makes the same situations.
//
// When kickTo cannot send the ball on its way in one kick, its kick only
// prepares the ball. With `iLaterKicks` 0 such a pass is labelled by that
// kick alone (the ball left next to the kicker: mostly a failure); with 1
// or 2 the runs go on with the kicks kickTo makes in the next cycles, so the
// label is the pass's own outcome. Shots are always labelled by their first
// kick.
class SituationMaker {
public:
  enum KindT { DIRECT_PASS, LEADING_PASS, SHOT };

  SituationMaker(KindT kind, std::uint32_t iSeed, int iRuns, int iLaterKicks = 0);

  KindT getKind() const { return m_kind; }
  // The number of inputs of the kind's network.
  int getInputs() const;
  // One situation: its inputs and the label in [0, 1].
  void make(float* in, float* fLabel);
  // The race of the kick of the situation made last, for checks.
  const PassRace::Setup& getLastRace() const { return m_race; }

private:
  VecPosition placeKicker(double dMinX, double dMaxX, double dMaxY);
  // A point near the line from `posFrom` to `posTo` or anywhere around the
  // ball, within the field and not on top of the ball.
  VecPosition placeOpponent(VecPosition posBall, VecPosition posFrom, VecPosition posTo);
  VecPosition inField(double dMaxX, double dMaxY);
  // The race of `kick` and of up to `iMaxLaterKicks` kicks that follow it
  // while it only prepares the ball for the way to `posTarget`.
  void setRace(const SoccerCommand& kick, VecPosition posTarget, double dEndSpeed,
               PassRace::GoalT goal, int iMaxLaterKicks);
  void addChaser(VecPosition pos, bool bReceiver, bool bGoalie, int iMaxReaction);
  double label();

  KindT m_kind;
  int m_iRuns;
  int m_iLaterKicks;
  pitch::PitchRandom m_random; // where things are
  pitch::PitchRandom m_noise;  // the simulated runs
  TrainingScene m_scene;
  VecPosition m_posAgent;
  double m_angBody = 0.0;
  VecPosition m_posBall;
  PassRace::Setup m_race;
};

#endif
