/*
 * Turns positions into the float inputs for rating passes and shots. The three write methods let
 * lineFeatures fill the first two slots and append plain distances; the ball move comes in from
 * the caller, who can get it from getBallMoveAfterKick. No state is kept between calls. The slot
 * order is a contract with the trained networks, so reordering makes their weights meaningless.
 */
#include "decision/RatingFeatures.h"

#include "geometry/Line.h"
#include "world/WorldModel.h"

#include <cmath>

namespace {

// Closer than this, the ball and the target make no line.
constexpr double SAME_POINT = 1e-6;

} // namespace

void RatingFeatures::lineFeatures(VecPosition posBall, VecPosition posTarget, VecPosition posOpp,
                                  float* fAlong, float* fAcross) {
  VecPosition posNear = posBall;
  // Ball (0,0), target (10,0) and opponent (4,3) give the foot (4,0): along 4, across 3.
  if (posBall.getDistanceTo(posTarget) > SAME_POINT)
    posNear = Line::makeLineFromTwoPoints(posBall, posTarget).getPointOnLineClosestTo(posOpp);
  double dAlong = posBall.getDistanceTo(posNear);
  // Behind the ball: the directions from the opponent and from the target
  // to the ball differ by more than a right angle.
  const double d1 = (posBall - posOpp).getDirection();
  const double d2 = (posBall - posTarget).getDirection();
  // The difference must be normalized: for that opponent it is about -143 - 180 = -323, which is
  // really 37 and so in front. An opponent at (-3,4) gives 127, hence along -3.
  if (std::fabs(VecPosition::normalizeAngle(d1 - d2)) > 90.0) dAlong = -dAlong;
  *fAlong = static_cast<float>(dAlong);
  *fAcross = static_cast<float>(posOpp.getDistanceTo(posNear));
}

// The caller provides room for DIRECT_PASS_INPUTS floats; nothing here checks it.
void RatingFeatures::writeDirectPass(float* in, VecPosition posBall, VecPosition posTeam,
                                     VecPosition posOpp, double dBallMove) {
  lineFeatures(posBall, posTeam, posOpp, &in[0], &in[1]);
  in[2] = static_cast<float>(posBall.getDistanceTo(posTeam));
  in[3] = static_cast<float>(dBallMove);
}

void RatingFeatures::writeLeadingPass(float* in, VecPosition posBall, VecPosition posTeam,
                                      VecPosition posPass, VecPosition posOpp, double dBallMove) {
  lineFeatures(posBall, posPass, posOpp, &in[0], &in[1]);
  in[2] = static_cast<float>(posBall.getDistanceTo(posPass));
  in[3] = static_cast<float>(posTeam.getDistanceTo(posPass));
  in[4] = static_cast<float>(dBallMove);
}

void RatingFeatures::writeShot(float* in, VecPosition posBall, VecPosition posShot,
                               VecPosition posGoalie, double dBallMove) {
  lineFeatures(posBall, posShot, posGoalie, &in[0], &in[1]);
  in[2] = static_cast<float>(posBall.getDistanceTo(posShot));
  in[3] = static_cast<float>(dBallMove);
}

double RatingFeatures::getBallMoveAfterKick(const WorldModel& wm, const SoccerCommand& kick) {
  return wm.predictBallPosAfterCommand(kick).getDistanceTo(wm.getBallPos());
}
