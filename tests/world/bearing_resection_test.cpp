// Position and neck from the directions of known landmarks.
#include "soccer/SoccerTypes.h"
#include "world/BearingResection.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

double angleError(double a, double b) {
  return std::fabs(VecPosition::normalizeAngle(a - b));
}

// Every flag and goal within the half cone of the neck, as the server
// reports it: the direction relative to the neck, rounded to whole degrees
// when asked. Returns how many were added.
int seeFlags(BearingResection& r, VecPosition pos, double angNeck, double dHalfCone,
             bool bRounded) {
  int iNr = 0;
  for (int i = OBJECT_GOAL_L; i <= OBJECT_FLAG_C; ++i) {
    const ObjectT o = static_cast<ObjectT>(i);
    if (!SoccerTypes::isFlag(o)) continue;
    const VecPosition flag = SoccerTypes::getGlobalPositionFlag(o, SIDE_LEFT, 14.02);
    const double dDir = VecPosition::normalizeAngle((flag - pos).getDirection() - angNeck);
    if (std::fabs(dDir) >= dHalfCone) continue;
    r.addLandmark(flag, bRounded ? std::rint(dDir) : dDir);
    ++iNr;
  }
  return iNr;
}

struct Pose {
  const char* name;
  VecPosition pos;
  double angNeck;
  double dHalfCone;
  double dMaxPosError; // from directions rounded to whole degrees
};

const Pose kPoses[] = {
    {"mid field, normal view", {-10, 5}, 37, 45, 0.5},
    {"own half, looking back", {-30, 20}, -150, 45, 0.5},
    {"near a corner, wide view", {48, -30}, 160, 90, 0.5},
    {"outside the field behind the goal", {-55, 3}, 10, 45, 0.5},
    // Far landmarks in a narrow cone tell the depth poorly.
    {"narrow view up the field", {-1, 2}, 0, 22.5, 1.0},
};

TEST(BearingResection, ExactDirectionsGiveThePoseFromAWrongStart) {
  for (const Pose& p : kPoses) {
    SCOPED_TRACE(p.name);
    BearingResection r;
    ASSERT_GE(seeFlags(r, p.pos, p.angNeck, p.dHalfCone, false), 3);
    // Believed 1.5 m off with a loose belief; the neck start 8 degrees off.
    r.setPrior(p.pos + VecPosition(1.2, -0.9), 100.0);
    BearingResection::Result result;
    ASSERT_TRUE(r.solve(p.angNeck + 8.0, &result));
    EXPECT_LT(result.pos.getDistanceTo(p.pos), 0.02);
    EXPECT_LT(angleError(result.angNeck, p.angNeck), 0.02);
  }
}

TEST(BearingResection, RoundedDirectionsStayCloseToThePose) {
  for (const Pose& p : kPoses) {
    SCOPED_TRACE(p.name);
    BearingResection r;
    seeFlags(r, p.pos, p.angNeck, p.dHalfCone, true);
    // Held 1 m off, known to about that.
    r.setPrior(p.pos + VecPosition(0.6, 0.8), 1.0);
    BearingResection::Result result;
    ASSERT_TRUE(r.solve(p.angNeck - 5.0, &result));
    // Half a degree of rounding is 0.4 m across at 50 m.
    EXPECT_LT(result.pos.getDistanceTo(p.pos), p.dMaxPosError);
    EXPECT_LT(angleError(result.angNeck, p.angNeck), 0.5);
    EXPECT_GT(result.dPosVariance, 0.0);
  }
}

TEST(BearingResection, SpreadGrowsWhenTheLandmarksLieInANarrowFarCone) {
  // Near flags all around fix the position well; far flags in a narrow cone
  // leave the depth to the belief held before.
  const VecPosition pos(-40, 0);
  BearingResection wide;
  seeFlags(wide, pos, 180, 90, true);
  wide.setPrior(pos, 4.0);
  BearingResection narrow;
  ASSERT_GE(seeFlags(narrow, pos, 0, 22.5, true), 3);
  narrow.setPrior(pos, 4.0);
  BearingResection::Result resWide;
  BearingResection::Result resNarrow;
  ASSERT_TRUE(wide.solve(180, &resWide));
  ASSERT_TRUE(narrow.solve(0, &resNarrow));
  EXPECT_LT(resWide.dPosVariance, 0.01);
  EXPECT_GT(resNarrow.dPosVariance, 10.0 * resWide.dPosVariance);
  EXPECT_LT(resNarrow.dPosVariance, 4.0); // never less sure than before
}

TEST(BearingResection, NeckGivenPosition) {
  BearingResection none;
  double ang = 123.0;
  EXPECT_FALSE(none.neckGivenPosition(VecPosition(0, 0), &ang));
  EXPECT_EQ(ang, 123.0);

  // From the true position, rounded directions give the neck to half a degree.
  BearingResection flags;
  seeFlags(flags, VecPosition(12, -7), -63.4, 45, true);
  ASSERT_TRUE(flags.neckGivenPosition(VecPosition(12, -7), &ang));
  EXPECT_LT(angleError(ang, -63.4), 0.5);

  // Readings of the neck alone: their circular mean, also across +-180.
  BearingResection lines;
  lines.addNeckReading(179.0);
  lines.addNeckReading(-178.0);
  ASSERT_TRUE(lines.neckGivenPosition(VecPosition(0, 0), &ang));
  EXPECT_LT(angleError(ang, -179.5), 1e-9);
}

TEST(BearingResection, NeedsALandmarkOrANeckReading) {
  BearingResection r;
  r.setPrior(VecPosition(3, 4), 1.0);
  BearingResection::Result result;
  result.angNeck = 42.0;
  EXPECT_FALSE(r.solve(0.0, &result));
  EXPECT_EQ(result.angNeck, 42.0);

  // A neck reading alone turns the neck and leaves the position held.
  r.addNeckReading(30.0);
  ASSERT_TRUE(r.solve(0.0, &result));
  EXPECT_NEAR(result.angNeck, 30.0, 1e-6);
  EXPECT_NEAR(result.pos.getX(), 3.0, 1e-9);
  EXPECT_NEAR(result.pos.getY(), 4.0, 1e-9);
}

} // namespace
