#ifndef DECISION_RATING_FEATURES_H
#define DECISION_RATING_FEATURES_H

#include "geometry/VecPosition.h"
#include "soccer/SoccerCommand.h"

class WorldModel;

// The inputs of the three rating networks, computed from positions alone so
// that the player and the tool that trains the networks compute them with
// the same code. Every call writes all inputs of its network afresh, in
// metres and unscaled; the networks' own factors scale them.
//
// A pass or shot is seen along its line from the ball to the target:
// "along" is the distance from the ball to the point of that line nearest
// to the opponent, negative when the opponent stands behind the ball as
// seen along the pass; "across" is the opponent's distance to that point.
class RatingFeatures {
public:
  static constexpr int DIRECT_PASS_INPUTS = 4;
  static constexpr int LEADING_PASS_INPUTS = 5;
  static constexpr int SHOT_INPUTS = 4;

  // The along and across distances of an opponent. With the target on the
  // ball there is no line: the opponent's foot is the ball itself.
  static void lineFeatures(VecPosition posBall, VecPosition posTarget, VecPosition posOpp,
                           float* fAlong, float* fAcross);
  // along, across, ball to teammate, ball move in the next cycle.
  static void writeDirectPass(float* in, VecPosition posBall, VecPosition posTeam,
                              VecPosition posOpp, double dBallMove);
  // along, across (on the line from the ball to the pass point), ball to
  // pass point, teammate to pass point, ball move in the next cycle.
  static void writeLeadingPass(float* in, VecPosition posBall, VecPosition posTeam,
                               VecPosition posPass, VecPosition posOpp, double dBallMove);
  // along, across of the goalkeeper, ball to shot point, ball move in the
  // next cycle.
  static void writeShot(float* in, VecPosition posBall, VecPosition posShot, VecPosition posGoalie,
                        double dBallMove);
  // How far the ball moves in the next cycle after `kick` (any command: a
  // command that does not kick lets the ball roll on).
  static double getBallMoveAfterKick(const WorldModel& wm, const SoccerCommand& kick);
};

#endif
