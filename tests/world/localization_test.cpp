// Self-localisation on constructed visual messages: the practice pitch's
// visual sensor reports the flags and lines for a known true pose.
#include "WorldFixture.h"
#include "support/PitchView.h"
#include "support/WorldModelProbe.h"
#include "world/InverseQuantize.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

SelfLocalization& localizationOf(WorldFixture& f) {
  return WorldModelProbe(f.wm).localization();
}

SelfLocalization::Observation landmarksOf(WorldFixture& f) {
  return WorldModelProbe(f.wm).observeLandmarks();
}

AgentObject* agentOf(WorldFixture& f) {
  return static_cast<AgentObject*>(f.wm.getObjectPtrFromType(f.wm.getAgentObjectType()));
}

// The agent as the model holds it before the visual message: a predicted
// position and neck direction, and the body sense's speed relative to the
// neck.
void holdAgent(WorldFixture& f, VecPosition pos, double angNeck,
               VecPosition velRelNeck = VecPosition(0, 0)) {
  AgentObject* agent = agentOf(f);
  agent->setGlobalPosition(pos, f.wm.getCurrentTime());
  agent->setBodyAngleRelToNeck(0.0);
  agent->setGlobalNeckAngle(angNeck);
  agent->setSpeedRelToNeck(velRelNeck);
}

double angleError(double a, double b) {
  return std::fabs(VecPosition::normalizeAngle(a - b));
}

struct PoseCase {
  const char* name;
  SideT side;
  VecPosition posServer; // true position in the server's frame
  double angNeckServer;  // true neck direction in the server's frame
  pitch::ViewWidth width;
  bool bLines;
  double dMaxPosError;
};

// What the model should hold: the right side sees the field turned by 180.
VecPosition modelPos(SideT side, VecPosition posServer) {
  return side == SIDE_RIGHT ? VecPosition(-posServer.getX(), -posServer.getY()) : posServer;
}
double modelAngle(SideT side, double angServer) {
  return side == SIDE_RIGHT ? VecPosition::normalizeAngle(angServer + 180.0) : angServer;
}

TEST(CalculateStateAgent, FindsPositionAndNeckFromScratch) {
  const PoseCase cases[] = {
      {"normal view, mid field", SIDE_LEFT, {-10, 5}, 37, pitch::ViewWidth::Normal, true, 0.3},
      {"wide view looking back", SIDE_LEFT, {30, -20}, -120, pitch::ViewWidth::Wide, true, 0.3},
      {"near the own goal facing it",
       SIDE_LEFT,
       {-45, 25},
       180,
       pitch::ViewWidth::Normal,
       true,
       0.3},
      {"corner, looking into the field",
       SIDE_LEFT,
       {50, 30},
       -135,
       pitch::ViewWidth::Normal,
       true,
       0.3},
      {"narrow view, few flags", SIDE_LEFT, {5, -8}, 80, pitch::ViewWidth::Narrow, true, 0.5},
      {"no line: the held neck is used",
       SIDE_LEFT,
       {-20, 10},
       -60,
       pitch::ViewWidth::Normal,
       false,
       0.3},
      {"right side, turned field", SIDE_RIGHT, {10, -5}, 100, pitch::ViewWidth::Normal, true, 0.3},
      {"outside the field behind a goal",
       SIDE_LEFT,
       {-55, 3},
       10,
       pitch::ViewWidth::Normal,
       true,
       0.3},
  };
  for (const PoseCase& c : cases) {
    SCOPED_TRACE(c.name);
    WorldFixture f(c.side);
    const VecPosition posTrue = modelPos(c.side, c.posServer);
    const double angTrue = modelAngle(c.side, c.angNeckServer);
    // The model believes itself elsewhere; its neck is only known when no
    // line can tell it.
    holdAgent(f, VecPosition(0, 0), c.bLines ? 0.0 : angTrue);
    localizationOf(f).initParticlesAgent(VecPosition(0, 0));
    ASSERT_GT(PitchView::show(f.wm, c.posServer, c.angNeckServer, c.width, c.bLines), 1);

    // Particles spread around the nearest flag may all miss the small area
    // that every flag allows; then the pairs of flags decide. Either way the
    // estimate is close and the particles start over around it.
    VecPosition pos;
    VecPosition vel;
    double angNeck = UnknownAngleValue;
    WorldModelProbe(f.wm).calculateStateAgent(&pos, &vel, &angNeck);
    EXPECT_LT(pos.getDistanceTo(posTrue), c.dMaxPosError);
    EXPECT_LT(angleError(angNeck, angTrue), 0.5);
    for (int i = 0; i < SelfLocalization::MAX_PARTICLES; ++i)
      EXPECT_LT(localizationOf(f).getParticlesAgent()[i].getDistanceTo(posTrue),
                2 * c.dMaxPosError);
  }
}

TEST(CalculateStateAgent, ParticlesThatAgreeAreKept) {
  // Particles held where the agent really is (after a motion of 1.25 m that
  // the body sense reports) survive every flag: the estimate is theirs.
  const VecPosition posTrue(-30, -12);
  WorldFixture f;
  holdAgent(f, VecPosition(-31, -12), 0.0, VecPosition(0.5, 0));
  localizationOf(f).initParticlesAgent(VecPosition(-31.25, -12));
  PitchView::show(f.wm, posTrue, 0, pitch::ViewWidth::Normal);
  VecPosition pos;
  VecPosition vel;
  double angNeck = UnknownAngleValue;
  EXPECT_TRUE(WorldModelProbe(f.wm).calculateStateAgent(&pos, &vel, &angNeck));
  EXPECT_NEAR(pos.getX(), posTrue.getX(), 1e-9);
  EXPECT_NEAR(pos.getY(), posTrue.getY(), 1e-9);
  EXPECT_LT(angleError(angNeck, 0), 0.5);
  // The velocity is the body sense's, turned by the final neck direction.
  EXPECT_NEAR(vel.getMagnitude(), 0.5, 1e-9);
  EXPECT_NEAR(vel.getDirection(), angNeck, 1e-6);
}

TEST(CheckParticles, CentreFlagsTopAndBottom) {
  // Agent at (0, 0), neck 0, only (f c t) and (f c b) reported.
  WorldFixture f;
  holdAgent(f, VecPosition(3, 3), 0.0);
  PitchView::hideAll(f.wm);
  PitchView::showFlag(f.wm, OBJECT_FLAG_C_T, PitchView::landmarkDistance(34), -90);
  PitchView::showFlag(f.wm, OBJECT_FLAG_C_B, PitchView::landmarkDistance(34), 90);
  localizationOf(f).initParticlesAgent(landmarksOf(f), 0.0);
  const int iNr = localizationOf(f).checkParticlesAgent(landmarksOf(f), 0.0);
  ASSERT_GT(iNr, 0);
  double dMin = 0;
  double dMax = 0;
  InverseQuantize::getMinMaxDistQuantizeValue(PitchView::landmarkDistance(34), &dMin, &dMax, 0.01,
                                              0.1);
  const VecPosition flags[] = {VecPosition(0, -34), VecPosition(0, 34)};
  const double dirs[] = {-90, 90};
  for (int i = 0; i < iNr; ++i) {
    const VecPosition p = localizationOf(f).getParticlesAgent()[i];
    for (int k = 0; k < 2; ++k) {
      const double d = p.getDistanceTo(flags[k]);
      EXPECT_GT(d, dMin);
      EXPECT_LT(d, dMax);
      EXPECT_LE(angleError((flags[k] - p).getDirection(), dirs[k]), 1.0);
    }
  }
  const VecPosition mean =
      SelfLocalization::averageParticles(localizationOf(f).getParticlesAgent(), iNr);
  for (const VecPosition& flag : flags) {
    EXPECT_GT(mean.getDistanceTo(flag), dMin);
    EXPECT_LT(mean.getDistanceTo(flag), dMax);
  }
}

struct FilterCase {
  const char* name;
  double dTurnAboutFlag; // degrees the particle is moved around the flag
  double dDistFactor;    // its distance to the flag relative to the true one
  int iKept;
};

TEST(CheckParticles, KeepsOnlyParticlesInsideBothCells) {
  const FilterCase cases[] = {
      {"the true position", 0, 1.0, 100},
      {"0.8 degrees off", 0.8, 1.0, 100},
      {"1.5 degrees off, right distance", 1.5, 1.0, 0},
      {"-1.5 degrees off", -1.5, 1.0, 0},
      {"right direction, distance 1% long", 0, 1.01, 0},
      {"right direction, distance 1% short", 0, 0.99, 0},
  };
  const VecPosition posTrue(-10, 5);
  const VecPosition posFlag = PitchView::serverFlagPosition(OBJECT_FLAG_P_R_C);
  for (const FilterCase& c : cases) {
    SCOPED_TRACE(c.name);
    WorldFixture f;
    PitchView::hideAll(f.wm);
    const VecPosition toAgent = posTrue - posFlag;
    PitchView::showFlag(f.wm, OBJECT_FLAG_P_R_C,
                        PitchView::landmarkDistance(toAgent.getMagnitude()),
                        std::rint((posFlag - posTrue).getDirection()));
    const VecPosition particle =
        posFlag + VecPosition(toAgent.getMagnitude() * c.dDistFactor,
                              toAgent.getDirection() + c.dTurnAboutFlag, POLAR);
    localizationOf(f).initParticlesAgent(particle);
    EXPECT_EQ(localizationOf(f).checkParticlesAgent(landmarksOf(f), 0.0), c.iKept);
  }
}

TEST(CheckParticles, NoFlagKeepsNothing) {
  WorldFixture f;
  PitchView::hideAll(f.wm);
  EXPECT_EQ(localizationOf(f).checkParticlesAgent(landmarksOf(f), 0.0), 0);
}

TEST(CalculateStateAgent, NoFlagKeepsPredictionParticlesAndLineNeck) {
  // A line but no flag: the neck comes from the line; the position and the
  // particles stay as predicted (not (0, 0)), and the update says it failed.
  WorldFixture f;
  holdAgent(f, VecPosition(20, -7), 10.0);
  localizationOf(f).initParticlesAgent(VecPosition(20.2, -7.1));
  PitchView::hideAll(f.wm);
  PitchView::showLines(f.wm, VecPosition(20, -7), 30.0);
  VecPosition pos;
  VecPosition vel;
  double angNeck = UnknownAngleValue;
  EXPECT_FALSE(WorldModelProbe(f.wm).calculateStateAgent(&pos, &vel, &angNeck));
  EXPECT_EQ(pos, VecPosition(20, -7));
  EXPECT_LT(angleError(angNeck, 30.0), 1.0);
  for (int i = 0; i < SelfLocalization::MAX_PARTICLES; ++i)
    EXPECT_EQ(localizationOf(f).getParticlesAgent()[i], VecPosition(20.2, -7.1));
}

TEST(CalculateStateAgent, NothingInViewKeepsTheHeldNeck) {
  WorldFixture f;
  holdAgent(f, VecPosition(-3, 4), -75.0, VecPosition(0.2, 0));
  PitchView::hideAll(f.wm);
  VecPosition pos;
  VecPosition vel;
  double angNeck = UnknownAngleValue;
  EXPECT_FALSE(WorldModelProbe(f.wm).calculateStateAgent(&pos, &vel, &angNeck));
  EXPECT_EQ(pos, VecPosition(-3, 4));
  EXPECT_DOUBLE_EQ(angNeck, -75.0);
  EXPECT_NEAR(vel.getDirection(), -75.0, 1e-6);
}

TEST(CalculateStateAgent, MisleadingLineLetsThePairsDecide) {
  // The line report is 10 degrees off what the flags say: no particle can
  // agree, the pairs of flags give the position and the flags the neck.
  WorldFixture f;
  holdAgent(f, VecPosition(0, 0), 0.0);
  const VecPosition posTrue(12, -6);
  PitchView::show(f.wm, posTrue, 60, pitch::ViewWidth::Normal, false);
  PitchView::showLines(f.wm, posTrue, 70);
  VecPosition pos;
  VecPosition vel;
  double angNeck = 0;
  EXPECT_FALSE(WorldModelProbe(f.wm).calculateStateAgent(&pos, &vel, &angNeck));
  EXPECT_LT(pos.getDistanceTo(posTrue), 0.5);
  EXPECT_LT(angleError(angNeck, 60), 1.0);
  for (int i = 0; i < SelfLocalization::MAX_PARTICLES; ++i)
    EXPECT_EQ(localizationOf(f).getParticlesAgent()[i], pos);
}

TEST(CalculateStateAgent, StandingOnAFlag) {
  // The flag reads distance 0.0: its cell starts at 0 (no logarithm of a
  // non-positive number) and its direction is not used.
  WorldFixture f;
  const VecPosition posTrue = PitchView::serverFlagPosition(OBJECT_FLAG_P_L_C);
  holdAgent(f, VecPosition(0, 0), 0.0);
  ASSERT_GT(PitchView::show(f.wm, posTrue, 20, pitch::ViewWidth::Normal), 2);
  EXPECT_EQ(f.wm.getRelativeDistance(OBJECT_FLAG_P_L_C), 0.0);
  VecPosition pos;
  VecPosition vel;
  double angNeck = 0;
  EXPECT_TRUE(WorldModelProbe(f.wm).calculateStateAgent(&pos, &vel, &angNeck));
  EXPECT_LT(pos.getDistanceTo(posTrue), 0.1);
  EXPECT_LT(angleError(angNeck, 20), 0.5);
  // The true position passes the check although the direction towards a
  // flag underfoot is meaningless.
  localizationOf(f).initParticlesAgent(posTrue);
  EXPECT_EQ(localizationOf(f).checkParticlesAgent(landmarksOf(f), 20.0),
            SelfLocalization::MAX_PARTICLES);
}

TEST(UpdateParticles, TwoVisualMessagesInOneCycleShiftOnce) {
  WorldFixture f;
  localizationOf(f).initParticlesAgent(VecPosition(1, 1));
  // The body sense guesses the coming motion ...
  localizationOf(f).updateParticlesAgent(VecPosition(0.4, 0), true);
  EXPECT_EQ(localizationOf(f).getParticlesAgent()[0], VecPosition(1.4, 1));
  // ... each visual message of the cycle replaces it by the measured one.
  localizationOf(f).updateParticlesAgent(VecPosition(1.0, 0.5), false);
  localizationOf(f).updateParticlesAgent(VecPosition(1.0, 0.5), false);
  for (int i = 0; i < SelfLocalization::MAX_PARTICLES; ++i)
    EXPECT_EQ(localizationOf(f).getParticlesAgent()[i], VecPosition(2, 1.5));
  // The next body sense adds its guess on top.
  localizationOf(f).updateParticlesAgent(VecPosition(0.4, 0.2), true);
  EXPECT_EQ(localizationOf(f).getParticlesAgent()[99], VecPosition(2.4, 1.7));
}

TEST(Particles, AverageAndResample) {
  WorldFixture f;
  const VecPosition ps[] = {VecPosition(0, 0), VecPosition(2, 0), VecPosition(1, 3)};
  EXPECT_EQ(SelfLocalization::averageParticles(ps, 0), VecPosition(-1000, -1000));
  EXPECT_EQ(SelfLocalization::averageParticles(ps, 3), VecPosition(1, 1));
  EXPECT_EQ(SelfLocalization::averageParticles(ps, 2), VecPosition(1, 0));

  // Resampling from the first three fills the rest with copies of them only,
  // and leaves the first three as they were.
  PitchView::show(f.wm, VecPosition(0, 0), 0, pitch::ViewWidth::Normal);
  localizationOf(f).initParticlesAgent(landmarksOf(f), 0.0);
  const VecPosition first[] = {localizationOf(f).getParticlesAgent()[0],
                               localizationOf(f).getParticlesAgent()[1],
                               localizationOf(f).getParticlesAgent()[2]};
  localizationOf(f).resampleParticlesAgent(3);
  int iCount[3] = {0, 0, 0};
  for (int i = 0; i < SelfLocalization::MAX_PARTICLES; ++i) {
    const VecPosition p = localizationOf(f).getParticlesAgent()[i];
    bool bFound = false;
    for (int k = 0; k < 3; ++k)
      if (p == first[k]) {
        ++iCount[k];
        bFound = true;
      }
    EXPECT_TRUE(bFound) << i;
  }
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(localizationOf(f).getParticlesAgent()[k], first[k]);
    EXPECT_GT(iCount[k], 10); // each drawn about a third of the time
  }
}

TEST(Particles, SeededRunsRepeat) {
  auto spread = [](std::uint64_t iSeed) {
    WorldFixture f;
    f.wm.setRandomSeed(iSeed);
    PitchView::show(f.wm, VecPosition(-10, 5), 0, pitch::ViewWidth::Normal);
    localizationOf(f).initParticlesAgent(landmarksOf(f), 0.0);
    return localizationOf(f).getParticlesAgent()[57];
  };
  EXPECT_EQ(spread(7), spread(7));
  EXPECT_NE(spread(7), spread(8));
}

struct PairCase {
  const char* name;
  ObjectT f1;
  ObjectT f2;
  VecPosition posAgent; // where the perceived distances and directions come from
  double dDistScale;    // stretches the second distance (circles that miss)
  VecPosition expected;
};

TEST(CalculatePosAgentWith2Flags, SideFromTheOrderOfDirections) {
  // (f c) at (0, 0) and (f p r c) at (36, 0).
  const PairCase cases[] = {
      {"agent below the baseline", OBJECT_FLAG_C, OBJECT_FLAG_P_R_C, {0, 5}, 1.0, {0, 5}},
      {"agent above the baseline", OBJECT_FLAG_C, OBJECT_FLAG_P_R_C, {0, -5}, 1.0, {0, -5}},
      {"flags swapped, same point", OBJECT_FLAG_P_R_C, OBJECT_FLAG_C, {0, 5}, 1.0, {0, 5}},
      {"flags swapped, other side", OBJECT_FLAG_P_R_C, OBJECT_FLAG_C, {0, -5}, 1.0, {0, -5}},
      // Distances 5 and 50 on a baseline of 36: the circles miss, the point
      // lies on the baseline at a = (36² + 25 - 2500) / 72 from (f c).
      {"circles that do not meet",
       OBJECT_FLAG_C,
       OBJECT_FLAG_P_R_C,
       {0, 5},
       50 / std::sqrt(1321.0),
       {(1296 + 25 - 2500) / 72.0, 0}},
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE(c.name);
    WorldFixture f;
    const ObjectT objs[] = {c.f1, c.f2};
    for (int k = 0; k < 2; ++k) {
      const VecPosition to = PitchView::serverFlagPosition(objs[k]) - c.posAgent;
      const double dScale = k == 1 ? c.dDistScale : 1.0;
      PitchView::showFlag(f.wm, objs[k], to.getMagnitude() * dScale, to.getDirection());
    }
    const VecPosition pos =
        SelfLocalization::calculatePosAgentWith2Flags(landmarksOf(f), c.f1, c.f2);
    EXPECT_NEAR(pos.getX(), c.expected.getX(), 1e-6);
    EXPECT_NEAR(pos.getY(), c.expected.getY(), 1e-6);
  }
}

TEST(CalculatePosAgentWith2Flags, NoBaselineIsUnknown) {
  WorldFixture f;
  PitchView::showFlag(f.wm, OBJECT_FLAG_C, 5, 0);
  EXPECT_EQ(
      SelfLocalization::calculatePosAgentWith2Flags(landmarksOf(f), OBJECT_FLAG_C, OBJECT_FLAG_C)
          .getX(),
      UnknownDoubleValue);
  EXPECT_EQ(
      SelfLocalization::calculatePosAgentWith2Flags(landmarksOf(f), OBJECT_FLAG_C, OBJECT_ILLEGAL)
          .getX(),
      UnknownDoubleValue);
}

TEST(CalculateStateAgent2, FusesAllPairs) {
  WorldFixture f;
  holdAgent(f, VecPosition(0, 0), 0.0, VecPosition(0.3, 0));
  const VecPosition posTrue(-25, 12);
  ASSERT_GT(PitchView::show(f.wm, posTrue, -150, pitch::ViewWidth::Normal), 3);
  VecPosition pos;
  VecPosition vel;
  double angNeck = 0;
  EXPECT_TRUE(SelfLocalization::calculateStateAgent2(landmarksOf(f), &pos, &vel, &angNeck));
  EXPECT_LT(pos.getDistanceTo(posTrue), 0.5);
  EXPECT_LT(angleError(angNeck, -150), 1.0);
  EXPECT_NEAR(vel.getDirection(), angNeck, 1e-6);
}

TEST(CalculateStateAgent2, OneFlagKeepsThePrediction) {
  WorldFixture f;
  holdAgent(f, VecPosition(7, 7), 45.0);
  PitchView::hideAll(f.wm);
  PitchView::showFlag(f.wm, OBJECT_FLAG_C, 9.9, 10);
  VecPosition pos;
  VecPosition vel;
  double angNeck = 45.0;
  EXPECT_FALSE(SelfLocalization::calculateStateAgent2(landmarksOf(f), &pos, &vel, &angNeck));
  EXPECT_EQ(pos, VecPosition(7, 7));
  // The neck from the one flag's direction and the held position.
  EXPECT_DOUBLE_EQ(angNeck, 45.0);
}

TEST(CalculateAngleAgentWithPos, CircularMeanAndNoFlag) {
  WorldFixture f;
  PitchView::hideAll(f.wm);
  EXPECT_EQ(SelfLocalization::calculateAngleAgentWithPos(landmarksOf(f), VecPosition(0, 0)),
            UnknownAngleValue);
  // From (10, 34) one flag puts the neck at 179, the other at -179: the
  // mean is 180, not 0.
  const VecPosition pos(10, 34);
  const double angToC = (VecPosition(0, 0) - pos).getDirection();
  PitchView::showFlag(f.wm, OBJECT_FLAG_C_B, 10, 1.0);
  PitchView::showFlag(f.wm, OBJECT_FLAG_C, 35.4, VecPosition::normalizeAngle(angToC + 179.0));
  EXPECT_LT(angleError(SelfLocalization::calculateAngleAgentWithPos(landmarksOf(f), pos), 180.0),
            1e-6);
}

} // namespace
