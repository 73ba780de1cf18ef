#pragma once

#include "pitch/World.h"

// FoulReferee: whether a successful tackle is a foul. A tackle charges an
// opponent who could kick the ball, dashed this cycle or the last, stands in
// front of the tackler no farther than the ball, within two player sizes of
// the tackler-to-ball line, and faces away from the tackler (within 90
// degrees of that line's direction); the referee sees such a charge with the
// foul detection probability. An intentional foul tackle ("(tackle P on)")
// against an opponent who could kick the ball is seen with the same
// probability and brings a yellow card, a second one a red card.
namespace pitch {

class PitchRandom;
class PlayerTypes;

enum class FoulCall { None, Foul, YellowCard, RedCard };

class FoulReferee {
public:
  // `chance` null: decided without chance (a probability of one half or more
  // is taken as certain).
  static FoulCall judge(const World& world, const PlayerTypes& types, int tackler, bool intentional,
                        PitchRandom* chance);
  // Whether the tackle of `tackler` charges `opponent` (the geometry above).
  static bool charges(const World& world, const PlayerTypes& types, int tackler, int opponent);

  static constexpr double kDetectProbability = 0.5;
  static constexpr double kRedCardProbability = 0.0;
};

} // namespace pitch
