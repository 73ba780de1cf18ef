#pragma once

#include "pitch/PlayerType.h"

// PlayerTypes: the 18 player types of a run. Type 0 is the default; types
// 1..17 are either the recorded set of the reference run (fixed, used with
// --no-noise) or drawn from the run's random source with the server's rules.
namespace pitch {

class PitchRandom;

class PlayerTypes {
public:
  static constexpr int kCount = 18;

  PlayerTypes(); // the recorded set
  void useRecorded();
  void draw(PitchRandom& random);

  const PlayerType& at(int id) const;

private:
  PlayerType m_types[kCount];
};

} // namespace pitch
