#pragma once

#include "pitch/Vec2.h"

// Movement: one step of the server's motion model for a ball or a player:
// acceleration capped and added (speed capped only when there was an
// acceleration), random noise proportional to the speed, bounce off the goal
// posts, move, decay. Pure function of its inputs and the noise source.
namespace pitch {

class PitchRandom;

struct MovingBody {
  Vec2 pos;
  Vec2 vel;
  Vec2 accel;
};

struct MotionParams {
  double accelMax = 1.0;
  double speedMax = 1.05;
  double rand = 0.1;
  double decay = 0.4;
  double size = 0.3;
};

class Movement {
public:
  // Returns true when the body hit a goal post.
  static bool step(MovingBody& body, const MotionParams& params, PitchRandom* noise);
  // Applies the capped acceleration to the velocity (first part of a step).
  static void accelerate(MovingBody& body, const MotionParams& params);
  // Adds the speed-proportional noise to the velocity.
  static void addNoise(Vec2& vel, double rand, PitchRandom& noise);
  // Pushes a body out of (or bounces it off) the goal posts; true if it hit one.
  static bool bounceOffPosts(MovingBody& body, double size);
};

} // namespace pitch
