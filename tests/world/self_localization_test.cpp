// SelfLocalization on its own: observations made by hand from a true pose,
// rounded as the server rounds them, without a world model around it.
#include "base/Unknown.h"
#include "pitch/VisualSensor.h"
#include "soccer/SoccerTypes.h"
#include "world/InverseQuantize.h"
#include "world/SelfLocalization.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

double angleError(double a, double b) {
  return std::fabs(VecPosition::normalizeAngle(a - b));
}

// What an agent at `pos` with neck `angNeck` (left side, so the own frame is
// the server's) reports of the given flags, in ObjectT order as the model
// collects them, and the state it held before: `posHeld`, the neck from a
// line only when `bLine`.
SelfLocalization::Observation observe(VecPosition pos, double angNeck, const ObjectT* flags,
                                      int iNrFlags, VecPosition posHeld, bool bLine = true) {
  SelfLocalization::Observation obs;
  obs.time = Time(100, 0);
  ObjectT sorted[SelfLocalization::MAX_FLAGS];
  std::copy(flags, flags + iNrFlags, sorted);
  std::sort(sorted, sorted + iNrFlags);
  for (int i = 0; i < iNrFlags; ++i) {
    FlagSighting& s = obs.flags[obs.iNrFlags++];
    s.obj = sorted[i];
    s.posGlobal = SoccerTypes::getGlobalPositionFlag(sorted[i], SIDE_LEFT, 14.02);
    const VecPosition to = s.posGlobal - pos;
    s.dDist = pitch::VisualSensor::quantizeDistance(to.getMagnitude(), 0.01);
    s.dDir = std::rint(VecPosition::normalizeAngle(to.getDirection() - angNeck));
    InverseQuantize::getMinMaxDistQuantizeValue(s.dDist, &s.dMinDist, &s.dMaxDist, 0.01, 0.1);
  }
  obs.bLine = bLine;
  obs.angNeckFromLine = angNeck;
  obs.posHeld = posHeld;
  obs.angNeckHeld = bLine ? 0.0 : angNeck;
  obs.side = SIDE_LEFT;
  return obs;
}

const ObjectT kFlagsAhead[] = {OBJECT_FLAG_C,     OBJECT_FLAG_C_T,   OBJECT_FLAG_P_R_T,
                               OBJECT_FLAG_P_R_C, OBJECT_FLAG_P_R_B, OBJECT_FLAG_T_R_10,
                               OBJECT_FLAG_G_R_T, OBJECT_FLAG_G_R_B, OBJECT_GOAL_R};
constexpr int kNrFlagsAhead = sizeof(kFlagsAhead) / sizeof(kFlagsAhead[0]);

TEST(SelfLocalization, FindsTheTruePositionFromFlagsAlone) {
  const VecPosition posTrue(10, -5);
  SelfLocalization loc;
  loc.initParticlesAgent(VecPosition(-30, 20)); // believed far off
  const SelfLocalization::Observation obs =
      observe(posTrue, 0, kFlagsAhead, kNrFlagsAhead, VecPosition(-30, 20));
  VecPosition pos;
  VecPosition vel;
  double angNeck = UnknownAngleValue;
  loc.calculateStateAgent(obs, &pos, &vel, &angNeck);
  EXPECT_LT(pos.getDistanceTo(posTrue), 0.3);
  EXPECT_LT(angleError(angNeck, 0), 0.5);
  // The particles start over around the estimate, and the spread says how
  // well it is known.
  for (int i = 0; i < SelfLocalization::MAX_PARTICLES; ++i)
    EXPECT_LT(loc.getParticlesAgent()[i].getDistanceTo(posTrue), 0.6);
  EXPECT_LT(loc.getPosVariance(), 0.3 * 0.3);
}

TEST(SelfLocalization, NothingInViewKeepsTheHeldState) {
  SelfLocalization loc;
  loc.initParticlesAgent(VecPosition(3, 4));
  SelfLocalization::Observation obs = observe(VecPosition(3, 4), 0, nullptr, 0, VecPosition(3, 4));
  obs.bLine = false;
  obs.angNeckHeld = 25.0;
  VecPosition pos;
  VecPosition vel;
  double angNeck = UnknownAngleValue;
  EXPECT_FALSE(loc.calculateStateAgent(obs, &pos, &vel, &angNeck));
  EXPECT_EQ(pos, VecPosition(3, 4));
  EXPECT_DOUBLE_EQ(angNeck, 25.0);
  EXPECT_EQ(loc.getParticlesAgent()[0], VecPosition(3, 4));
}

TEST(SelfLocalization, ThreeDirectionsFixPositionAndNeck) {
  // A low-quality view: no distances, the landmarks by direction only.
  const VecPosition posTrue(-12, 8);
  const double angTrue = 30;
  SelfLocalization loc;
  SelfLocalization::Observation obs =
      observe(posTrue, angTrue, nullptr, 0, posTrue + VecPosition(1, -1), false);
  obs.angNeckHeld = angTrue + 3; // the neck held is a little off
  BearingSightings& seen = loc.getBearings();
  seen.clear(obs.time);
  const ObjectT landmarks[] = {OBJECT_FLAG_C, OBJECT_FLAG_C_T, OBJECT_FLAG_P_R_T,
                               OBJECT_FLAG_T_R_10};
  for (ObjectT o : landmarks) {
    const VecPosition to = SoccerTypes::getGlobalPositionFlag(o, SIDE_LEFT, 14.02) - posTrue;
    seen.add(o, std::rint(VecPosition::normalizeAngle(to.getDirection() - angTrue)));
  }
  VecPosition pos;
  VecPosition vel;
  double angNeck = UnknownAngleValue;
  EXPECT_TRUE(loc.calculateStateAgent(obs, &pos, &vel, &angNeck));
  EXPECT_LT(pos.getDistanceTo(posTrue), 1.0);
  EXPECT_LT(angleError(angNeck, angTrue), 1.5);

  // Directions of an older message are not news of this one.
  seen.clear(Time(99, 0));
  seen.add(OBJECT_FLAG_C, 10);
  EXPECT_FALSE(loc.calculateStateAgent(obs, &pos, &vel, &angNeck));
}

TEST(SelfLocalization, ACopyGoesOnAsTheOriginal) {
  SelfLocalization a;
  a.setRandomSeed(42);
  const SelfLocalization::Observation obs =
      observe(VecPosition(0, 0), 0, kFlagsAhead, kNrFlagsAhead, VecPosition(0, 0));
  a.initParticlesAgent(obs, 0.0);
  SelfLocalization b = a;
  a.resampleParticlesAgent(5);
  b.resampleParticlesAgent(5);
  for (int i = 0; i < SelfLocalization::MAX_PARTICLES; ++i)
    EXPECT_EQ(a.getParticlesAgent()[i], b.getParticlesAgent()[i]) << i;
  EXPECT_EQ(a.drawUniform(), b.drawUniform());
}

TEST(SelfLocalization, SeedsRepeatTheirDraws) {
  SelfLocalization a;
  SelfLocalization b;
  a.setRandomSeed(7);
  b.setRandomSeed(7);
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(a.drawUniform(), b.drawUniform());
  b.setRandomSeed(8);
  EXPECT_NE(a.drawUniform(), b.drawUniform());
}

TEST(SelfLocalization, CarriedForwardThePositionGrowsLessCertain) {
  SelfLocalization loc;
  const SelfLocalization::Observation obs =
      observe(VecPosition(10, -5), 0, kFlagsAhead, kNrFlagsAhead, VecPosition(10, -5));
  loc.initParticlesAgent(VecPosition(10, -5));
  VecPosition pos;
  VecPosition vel;
  double angNeck = 0;
  ASSERT_TRUE(loc.calculateStateAgent(obs, &pos, &vel, &angNeck));
  const double dFixed = loc.getPosVariance();
  loc.updateParticlesAgent(VecPosition(1, 0), true);
  EXPECT_GT(loc.getPosVariance(), dFixed);
  // A visual message's shift replaces the body sense's guess, it adds no
  // uncertainty of its own.
  const double dCarried = loc.getPosVariance();
  loc.updateParticlesAgent(VecPosition(0.5, 0), false);
  EXPECT_EQ(loc.getPosVariance(), dCarried);
}

} // namespace
