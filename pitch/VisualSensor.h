#pragma once

#include "pitch/SeenList.h"
#include "pitch/Vec2.h"
#include "pitch/World.h"

// VisualSensor: the server's visual model for protocol 9.35 clients. From
// the true state it works out which landmarks, ball, players and lines one
// player sees with its current view width, with the quantised distances,
// rounded directions, change values and facing directions, and the
// probabilities with which detail is dropped. Pure apart from the noise of
// a pointing arm; allocation free.
namespace pitch {

class PitchRandom;

class VisualSensor {
public:
  static constexpr double kMaxObservation = 125.096;
  static constexpr double kVisibleDistance = 3.0;

  // Half of the view cone in degrees for a width.
  static double halfCone(ViewWidth w);
  // Printed distance: Q(exp(Q(ln(d + 1e-10), q)), 0.1).
  static double quantizeDistance(double d, double q);
  // Relative direction of `target` for an observer at `self` looking along `headDir`.
  static double relativeDir(const Vec2& self, double body, double neck, const Vec2& target);

  static void observe(const World& world, int observer, PitchRandom& random, SeenList& out);

private:
  static void addObject(const World& world, const PlayerState& me, SeenKind kind, int index,
                        const Vec2& pos, const Vec2& vel, double q, SeenList& out);
  static void addLines(const PlayerState& me, SeenList& out);
  static void fillPlayer(const World& world, const PlayerState& me, const PlayerState& other,
                         PitchRandom& random, SeenEntry& e);
};

} // namespace pitch
