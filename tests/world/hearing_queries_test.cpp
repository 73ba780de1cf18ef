// Heard player positions, the relative position recomputed from a global
// one, and the two set queries the hearing relies on.
#include "WorldFixture.h"
#include "support/WorldModelProbe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The agent: teammate 2 at the centre spot, looking along +x, seen now.
std::unique_ptr<WorldFixture> makeModel() {
  auto f = std::make_unique<WorldFixture>(SIDE_LEFT, 2, 100);
  AgentObject* agent = static_cast<AgentObject*>(f->wm.getObjectPtrFromType(OBJECT_TEAMMATE_2));
  agent->setGlobalPosition(VecPosition(0, 0), Time(100, 0));
  agent->setBodyAngleRelToNeck(0.0);
  agent->setGlobalNeckAngle(0.0);
  agent->setTimeLastSeen(Time(100, 0));
  return f;
}

TEST(WorldQueries, ClosestInSetByGlobalPosition) {
  auto f = makeModel();
  WorldModel& wm = f->wm;
  double dDist = 0.0;
  EXPECT_EQ(wm.getClosestInSetTo(OBJECT_SET_OPPONENTS, VecPosition(0, 0), &dDist), OBJECT_ILLEGAL);
  EXPECT_DOUBLE_EQ(dDist, 1000.0);

  f->place(OBJECT_OPPONENT_4, VecPosition(10, 0));
  f->place(OBJECT_OPPONENT_3, VecPosition(-10, 0));   // as near as 4: the lower value wins
  f->place(OBJECT_OPPONENT_9, VecPosition(3, 4), 20); // nearest, but seen too long ago
  EXPECT_EQ(wm.getClosestInSetTo(OBJECT_SET_OPPONENTS, VecPosition(0, 0), &dDist),
            OBJECT_OPPONENT_3);
  EXPECT_DOUBLE_EQ(dDist, 10.0);
  EXPECT_EQ(wm.getClosestInSetTo(OBJECT_SET_OPPONENTS, VecPosition(0, 0), &dDist, 0.5),
            OBJECT_OPPONENT_9);
  EXPECT_DOUBLE_EQ(dDist, 5.0);
  // By object: the object itself does not count.
  EXPECT_EQ(wm.getClosestInSetTo(OBJECT_SET_OPPONENTS, OBJECT_OPPONENT_3, &dDist),
            OBJECT_OPPONENT_4);
  EXPECT_DOUBLE_EQ(dDist, 20.0);
  EXPECT_EQ(wm.getClosestInSetTo(OBJECT_SET_PLAYERS, OBJECT_OPPONENT_4), OBJECT_TEAMMATE_2);
}

TEST(WorldQueries, FirstEmptySpotRespectsTheAgentAndTheRange) {
  auto f = makeModel();
  WorldModel& wm = f->wm;
  f->place(OBJECT_TEAMMATE_1, VecPosition(-50, 0));
  EXPECT_EQ(WorldModelProbe(wm).getFirstEmptySpotInSet(OBJECT_SET_TEAMMATES), OBJECT_TEAMMATE_3);
  EXPECT_EQ(WorldModelProbe(wm).getFirstEmptySpotInSet(OBJECT_SET_OPPONENTS), OBJECT_OPPONENT_1);

  // An unnumbered teammate between 4 and 9, with 5 seen well.
  f->place(OBJECT_TEAMMATE_5, VecPosition(0, 10));
  WorldModelProbe(wm).processSeeEntries(
      "(see 100 ((p \"Alpha\" 4) 1 1) ((p \"Alpha\") 30 10) ((p \"Alpha\" 9) 3 3))", Time(100, 0));
  ASSERT_EQ(WorldModelProbe(wm).getNrUnknownPlayers(), 1);
  EXPECT_EQ(WorldModelProbe(wm).getFirstEmptySpotInSet(OBJECT_SET_TEAMMATES, 0), OBJECT_TEAMMATE_6);
  EXPECT_EQ(WorldModelProbe(wm).getFirstEmptySpotInSet(OBJECT_SET_OPPONENTS, 0), OBJECT_ILLEGAL);
  // An index naming no unknown player admits nobody.
  EXPECT_EQ(WorldModelProbe(wm).getFirstEmptySpotInSet(OBJECT_SET_TEAMMATES, 1), OBJECT_ILLEGAL);
  EXPECT_EQ(WorldModelProbe(wm).getFirstEmptySpotInSet(OBJECT_SET_TEAMMATES, -7), OBJECT_ILLEGAL);
}

TEST(WorldUpdate, RelativePositionFollowsTheGlobalOneAndTheNeck) {
  auto f = makeModel();
  WorldModel& wm = f->wm;
  AgentObject* agent = static_cast<AgentObject*>(wm.getObjectPtrFromType(OBJECT_TEAMMATE_2));
  agent->setGlobalPosition(VecPosition(-10, 5), Time(100, 0));
  agent->setGlobalNeckAngle(-90.0);
  // Flags by their fixed place: the top centre flag (0, -34) lies ahead.
  ASSERT_TRUE(wm.updateObjectRelativeFromGlobal(OBJECT_FLAG_C_T));
  EXPECT_NEAR(wm.getRelativePosition(OBJECT_FLAG_C_T).getX(), 39.0, 1e-9);
  EXPECT_NEAR(wm.getRelativePosition(OBJECT_FLAG_C_T).getY(), 10.0, 1e-9);
  // Others by their estimate, stamped with its time.
  f->place(OBJECT_OPPONENT_6, VecPosition(-10, 15), 3);
  ASSERT_TRUE(wm.updateObjectRelativeFromGlobal(OBJECT_OPPONENT_6));
  EXPECT_NEAR(wm.getRelativeDistance(OBJECT_OPPONENT_6), 10.0, 1e-9);
  EXPECT_NEAR(std::fabs(wm.getRelativeAngle(OBJECT_OPPONENT_6)), 180.0, 1e-9);
  EXPECT_EQ(wm.getObjectPtrFromType(OBJECT_OPPONENT_6)->getTimeRelativePosition(), Time(97, 0));
  EXPECT_FALSE(wm.updateObjectRelativeFromGlobal(OBJECT_UNKNOWN));
}

TEST(Hearing, APerfectReportReplacesOnlyWhatIsKnownLessWell) {
  const struct {
    const char* strName;
    ObjectT o;
    int iAgeBefore; // -1: never seen
    bool bKnownBefore;
    double dConf;
    bool bStored;
  } cases[] = {
      {"unseen teammate", OBJECT_TEAMMATE_7, -1, false, 0.9, true},
      {"seen now", OBJECT_TEAMMATE_7, 0, true, 0.9, false},
      {"seen long ago", OBJECT_OPPONENT_3, 20, true, 0.9, true},
      {"seen now but as a copy", OBJECT_OPPONENT_3, 0, false, 0.9, true},
      {"the ball", OBJECT_BALL, -1, false, 0.9, false},
      {"the agent", OBJECT_TEAMMATE_2, -1, false, 0.9, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.strName);
    auto f = makeModel();
    WorldModel& wm = f->wm;
    if (c.iAgeBefore >= 0) {
      f->place(c.o, VecPosition(30, 30), c.iAgeBefore);
      WorldModelProbe(wm).setIsKnownPlayer(c.o, c.bKnownBefore);
    }
    EXPECT_EQ(WorldModelProbe(wm).processPerfectHearInfo(c.o, VecPosition(10, -20), c.dConf, true),
              c.bStored);
    if (!c.bStored) continue;
    EXPECT_EQ(wm.getGlobalPosition(c.o), VecPosition(10, -20));
    EXPECT_EQ(wm.getTimeLastSeen(c.o), Time(90, 0));
    EXPECT_EQ(wm.getGlobalVelocity(c.o), VecPosition(0, 0));
    EXPECT_TRUE(wm.isKnownPlayer(c.o));
    EXPECT_TRUE(static_cast<const PlayerObject*>(wm.getObjectPtrFromType(c.o))->getIsGoalie());
    EXPECT_NEAR(wm.getRelativeDistance(c.o), std::hypot(10.0, 20.0), 1e-9);
  }
}

TEST(Hearing, AnUnsureReportFindsItsPlayerOrAFreeRecord) {
  auto f = makeModel();
  WorldModel& wm = f->wm;
  f->place(OBJECT_TEAMMATE_4, VecPosition(20, 10), 5);
  // Near teammate 4 (within 6 m), and more recent than its sighting.
  EXPECT_TRUE(WorldModelProbe(wm).processUnsureHearInfo(OBJECT_TEAMMATE_UNKNOWN,
                                                        VecPosition(22, 12), 0.97));
  EXPECT_EQ(wm.getGlobalPosition(OBJECT_TEAMMATE_4), VecPosition(22, 12));
  EXPECT_TRUE(wm.isKnownPlayer(OBJECT_TEAMMATE_4));
  // Near the agent: nothing new.
  EXPECT_FALSE(
      WorldModelProbe(wm).processUnsureHearInfo(OBJECT_TEAMMATE_UNKNOWN, VecPosition(1, 1), 0.97));
  // Far from everyone: the first free record, not marked known.
  EXPECT_TRUE(WorldModelProbe(wm).processUnsureHearInfo(OBJECT_TEAMMATE_UNKNOWN,
                                                        VecPosition(-30, 0), 0.97));
  EXPECT_EQ(wm.getGlobalPosition(OBJECT_TEAMMATE_1), VecPosition(-30, 0));
  EXPECT_FALSE(wm.isKnownPlayer(OBJECT_TEAMMATE_1));
  EXPECT_TRUE(WorldModelProbe(wm).processUnsureHearInfo(OBJECT_OPPONENT_UNKNOWN,
                                                        VecPosition(-30, 0), 0.97));
  EXPECT_EQ(wm.getGlobalPosition(OBJECT_OPPONENT_1), VecPosition(-30, 0));
  // Only players of a known team without a number are unsure.
  EXPECT_FALSE(
      WorldModelProbe(wm).processUnsureHearInfo(OBJECT_TEAMMATE_8, VecPosition(-30, 0), 0.97));
  EXPECT_FALSE(
      WorldModelProbe(wm).processUnsureHearInfo(OBJECT_PLAYER_UNKNOWN, VecPosition(-30, 0), 0.97));
}

} // namespace
