#ifndef WORLD_BALL_ESTIMATION_H
#define WORLD_BALL_ESTIMATION_H

#include "geometry/VecPosition.h"
#include "soccer/Time.h"
#include "world/BallFilter.h"

#include <cstdint>

class WorldModel;

// The ball's estimate beyond one sighting: the ball filter, carried on with
// the ball at every body sense and fed with every sighting, and what the
// play mode allows the ball to be doing. It reads the ball's record and the
// agent's state through the world model's front; of its own it keeps the
// filter and the time its particles stand for.
class BallEstimation {
public:
  const BallFilter& getBallFilter() const { return m_ballFilter; }
  void setRandomSeed(std::uint64_t iSeed) { m_ballFilter.setRandomSeed(iSeed); }
  // The ball was moved in a way the sightings before do not tell.
  void invalidate() { m_ballFilter.invalidate(); }
  // The agent at `posAgent` ran into the ball: it bounces back a little,
  // and the filter starts over.
  bool updateBallForCollision(WorldModel& wm, VecPosition posAgent);

  // The ball filter one cycle on, with the agent's kick (zero vector: none)
  // of kick power `dPower`.
  void predictBallFilter(const WorldModel& wm, VecPosition accelKick, double dPower);
  // The ball's state from the sightings since it was last disturbed:
  // replaces `posBall` and `velBall` (the state from the last sighting alone)
  // and returns true when the filter agrees with the last sighting; false
  // (both untouched) when it started over from it or when the ball lies
  // within the visible distance, where the sighting alone is better.
  // `dPosVariance`: how far the agent's own position may be off.
  bool refineBallWithFilter(const WorldModel& wm, double dPosVariance, VecPosition* posBall,
                            VecPosition* velBall);
  // Steps 5 and 6 of the ball's estimate: what the ball can be doing in the
  // play mode (an opponent holding it, the top speed, a dead ball) and where
  // the rules put a dead ball.
  static void constrainBallState(const WorldModel& wm, VecPosition* posBall, VecPosition* velBall);
  // No catch in this or the last cycle and the play mode lets the ball roll.
  static bool isBallFree(const WorldModel& wm);

private:
  BallFilter m_ballFilter;
  Time m_timeBallFilter{-1, 0}; // the time its particles stand for
};

#endif
