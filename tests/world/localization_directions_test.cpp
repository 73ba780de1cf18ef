// Self-localisation from low-quality views: the practice pitch's visual
// sensor reports the landmarks and lines of a true pose by direction only.
#include "WorldFixture.h"
#include "support/PitchView.h"
#include "support/WorldModelProbe.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

SelfLocalization& localizationOf(WorldFixture& f) {
  return WorldModelProbe(f.wm).localization();
}

AgentObject* agentOf(WorldFixture& f) {
  return static_cast<AgentObject*>(f.wm.getObjectPtrFromType(f.wm.getAgentObjectType()));
}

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

VecPosition modelPos(SideT side, VecPosition posServer) {
  return side == SIDE_RIGHT ? VecPosition(-posServer.getX(), -posServer.getY()) : posServer;
}
double modelAngle(SideT side, double angServer) {
  return side == SIDE_RIGHT ? VecPosition::normalizeAngle(angServer + 180.0) : angServer;
}

// A hand-made visual message of the model's current cycle.
void seeEntries(WorldFixture& f, const std::string& strEntries) {
  f.see(("(see " + std::to_string(f.wm.getCurrentCycle()) + " " + strEntries + ")").c_str());
}

struct DirectionsCase {
  const char* name;
  SideT side;
  VecPosition posServer;
  double angNeckServer;
  pitch::ViewWidth width;
  double dMaxPosError;
};

TEST(CalculateStateAgent, DirectionsOnlyGivePositionAndNeck) {
  const DirectionsCase cases[] = {
      {"normal view, mid field", SIDE_LEFT, {-10, 5}, 37, pitch::ViewWidth::Normal, 0.5},
      {"wide view looking back", SIDE_LEFT, {30, -20}, -120, pitch::ViewWidth::Wide, 0.5},
      {"narrow view, far flags", SIDE_LEFT, {-20, 0}, 0, pitch::ViewWidth::Narrow, 0.8},
      {"right side, turned field", SIDE_RIGHT, {10, -5}, 100, pitch::ViewWidth::Normal, 0.5},
      // Seen from outside the field a line's perpendicular points the other
      // way: the line must not pull the neck half a turn round.
      {"beyond the bottom line looking in",
       SIDE_RIGHT,
       {23.6, 36.7},
       -174.5,
       pitch::ViewWidth::Wide,
       0.5},
      {"behind the own goal", SIDE_LEFT, {-55, 3}, 10, pitch::ViewWidth::Normal, 0.5},
  };
  for (const DirectionsCase& c : cases) {
    SCOPED_TRACE(c.name);
    WorldFixture f(c.side);
    const VecPosition posTrue = modelPos(c.side, c.posServer);
    const double angTrue = modelAngle(c.side, c.angNeckServer);
    // The model holds a position a metre off and a neck 25 degrees off.
    holdAgent(f, posTrue + VecPosition(0.6, -0.8), angTrue + 25.0);
    ASSERT_GE(PitchView::showDirectionsOnly(f.wm, c.posServer, c.angNeckServer, c.width), 3);
    ASSERT_EQ(WorldModelProbe(f.wm).getClosestRelativeInSet(OBJECT_SET_FLAGS),
              OBJECT_ILLEGAL); // no distances

    VecPosition pos;
    VecPosition vel;
    double angNeck = UnknownAngleValue;
    EXPECT_TRUE(WorldModelProbe(f.wm).calculateStateAgent(&pos, &vel, &angNeck));
    EXPECT_LT(pos.getDistanceTo(posTrue), c.dMaxPosError);
    EXPECT_LT(angleError(angNeck, angTrue), 0.5);
    // The particles wait for the next view with distances around the fix.
    for (int i = 0; i < SelfLocalization::MAX_PARTICLES; ++i)
      EXPECT_LT(localizationOf(f).getParticlesAgent()[i].getDistanceTo(pos), 2.0);
  }
}

TEST(CalculateStateAgent, TwoDirectionsTurnTheNeckOnly) {
  // Two flags give the neck from the position held; the position stays.
  WorldFixture f;
  holdAgent(f, VecPosition(0, 0), -30.0, VecPosition(0.3, 0));
  const double angTrue = 10.0;
  const VecPosition flagC = PitchView::serverFlagPosition(OBJECT_FLAG_P_R_C);
  const VecPosition flagB = PitchView::serverFlagPosition(OBJECT_FLAG_P_R_B);
  const int iDirC = static_cast<int>(std::rint(flagC.getDirection() - angTrue));
  const int iDirB = static_cast<int>(std::rint(flagB.getDirection() - angTrue));
  seeEntries(f,
             "((f p r c) " + std::to_string(iDirC) + ") ((f p r b) " + std::to_string(iDirB) + ")");
  VecPosition pos;
  VecPosition vel;
  double angNeck = UnknownAngleValue;
  EXPECT_TRUE(WorldModelProbe(f.wm).calculateStateAgent(&pos, &vel, &angNeck));
  EXPECT_EQ(pos, VecPosition(0, 0));
  EXPECT_LT(angleError(angNeck, angTrue), 0.5);
  // The body sense's speed turned by the neck now known.
  EXPECT_NEAR(vel.getDirection(), angNeck, 1e-6);
  EXPECT_NEAR(vel.getMagnitude(), 0.3, 1e-9);
}

TEST(CalculateStateAgent, ALineAloneGivesTheNeck) {
  // (l r) 90: the agent looks straight at the right side line.
  WorldFixture f;
  holdAgent(f, VecPosition(10, 3), 40.0);
  seeEntries(f, "((l r) 90)");
  VecPosition pos;
  VecPosition vel;
  double angNeck = UnknownAngleValue;
  EXPECT_TRUE(WorldModelProbe(f.wm).calculateStateAgent(&pos, &vel, &angNeck));
  EXPECT_EQ(pos, VecPosition(10, 3));
  EXPECT_LT(angleError(angNeck, 0.0), 1e-9);
}

TEST(CalculateStateAgent, DirectionsOfAnOlderMessageAreNotUsed) {
  // The directions belong to the message they came with; the next cycle's
  // empty view keeps the held state.
  WorldFixture f;
  holdAgent(f, VecPosition(-10, 5), 0.0);
  PitchView::showDirectionsOnly(f.wm, VecPosition(-10, 5), 37.0, pitch::ViewWidth::Normal);
  f.wm.getInbox().access()->setTimeLastSenseMessage(f.wm.getCurrentTime() + 1);
  f.wm.applySensoryInput();
  PitchView::hideAll(f.wm);
  VecPosition pos;
  VecPosition vel;
  double angNeck = UnknownAngleValue;
  EXPECT_FALSE(WorldModelProbe(f.wm).calculateStateAgent(&pos, &vel, &angNeck));
  EXPECT_DOUBLE_EQ(angNeck, 0.0);
}

} // namespace
