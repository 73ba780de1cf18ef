#pragma once

#include "pitch/PlayerType.h"
#include "pitch/World.h"

// BallActions: the physics of the commands that act on the ball: kick,
// goalkeeper catch and tackle. They only work out reachability and the ball's
// acceleration (with the reference's noise when a noise source is given);
// whether the play mode allows the command and what the referee makes of it
// is the caller's business.
namespace pitch {

class PitchRandom;

enum class CatchOutcome { OutOfReach, Caught, Missed };

class BallActions {
public:
  static double kickableDistance(const PlayerType& type);
  static bool kickable(const PlayerState& p, const PlayerType& type, const BallState& ball);
  // Acceleration of a kick; zero vector when the ball is not kickable.
  static Vec2 kickAccel(const PlayerState& p, const PlayerType& type, const BallState& ball,
                        double power, double dir, PitchRandom* noise);

  // Catch reach and success; on success the goalkeeper is moved next to the
  // ball, on a miss the ball's velocity is reversed along the catch direction.
  static CatchOutcome tryCatch(PlayerState& p, const PlayerType& type, BallState& ball, double dir,
                               PitchRandom* chance);

  // Failure probability of a tackle (>= 1: out of reach); an intentional
  // foul tackle uses the foul exponent, which reaches further.
  static double tackleFailProbability(const PlayerState& p, const BallState& ball,
                                      bool foul = false);
  // Acceleration of a successful tackle.
  static Vec2 tackleAccel(const PlayerState& p, const PlayerType& type, const BallState& ball,
                          double power, double failProbability, PitchRandom* noise);

private:
  static Vec2 kickNoise(const PlayerType& type, double power, double posRate, const BallState& ball,
                        PitchRandom& noise);
};

} // namespace pitch
