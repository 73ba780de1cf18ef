/*
 * Checks who is chosen to stop an opposing ball carrier, who covers behind him and where each of
 * them should stand. The tests fill a PressSituation by hand, with the own goal at (-52.5, 0), and
 * call the choosing functions directly, with no world model or server. Players are known by index,
 * and -1 means nobody.
 */
#include "decision/PressAssignment.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Placed {
  int index;
  VecPosition pos;
};

// Only the listed indices are placed and marked as able to block; the other slots keep their
// defaults, so an empty list must give -1. Slots go by index, so the order of the list cannot
// settle a tie.
PressSituation situation(VecPosition carrier, const std::vector<Placed>& ours) {
  PressSituation s;
  s.ownGoal = VecPosition(-52.5, 0);
  s.carrier = carrier;
  for (const Placed& p : ours) {
    s.ours[p.index] = p.pos;
    s.oursBlocks[p.index] = true;
  }
  return s;
}

TEST(PressAssignment, TheOneWhoFirstStandsOnTheCarriersWayToGoalBlocks) {
  struct Case {
    const char* name;
    VecPosition carrier;
    std::vector<Placed> ours;
    int expected;
  } cases[] = {
      {"the centre back ahead, not the midfielder just behind the ball",
       VecPosition(-20, 0),
       {{2, VecPosition(-38, 6)}, {6, VecPosition(-17, 1)}},
       2},
      {"of two ahead, the one nearer the way, though farther from the ball",
       VecPosition(-20, 0),
       {{2, VecPosition(-30, 12)}, {3, VecPosition(-36, 1)}},
       3},
      {"a dribbler out wide is met by the full back on his side",
       VecPosition(-25, -25),
       {{1, VecPosition(-38, -20)}, {2, VecPosition(-38, 6)}, {3, VecPosition(-38, 14)}},
       1},
      {"a tie goes to the lower index",
       VecPosition(-20, 0),
       {{4, VecPosition(-36, 5)}, {3, VecPosition(-36, -5)}},
       3},
      {"nobody who may block", VecPosition(-20, 0), {}, -1},
  };
  // In the second case index 2 is about 15.6 m from the ball and index 3 about 16.0 m, yet 3 is
  // expected: he is 1 m off the line to the goal, the other 12 m.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(chooseBlocker(situation(c.carrier, c.ours)), c.expected);
  }
}

TEST(PressAssignment, TheBlockPointRunsToTheGoalAndStopsShortOfIt) {
  PressSituation s = situation(VecPosition(-20, 0), {});
  EXPECT_NEAR(blockPointAfter(s, 0).getX(), -21.0, 1e-9); // a metre in front of the ball
  // Ten cycles take the carrier 6 m, from -20 to -26, and the blocker stands a metre ahead of him.
  // The numbers rest on the default pace and block distance.
  EXPECT_NEAR(blockPointAfter(s, 10).getX(), -27.0, 1e-9);
  // The carrier's way ends dStopShort from the goal.
  EXPECT_NEAR(blockPointAfter(s, 1000).getX(), -52.5 + s.dStopShort - s.dBlockDist, 1e-9);
  EXPECT_NEAR(blockPointAfter(s, 1000).getY(), 0.0, 1e-9);
}

TEST(PressAssignment, SomebodyBehindTheLookAheadStillCountsHisWholeWay) {
  // Both start behind the carrier, about 67 m and 50 m away. Neither arrives within iLookAhead,
  // but their cycle counts must still rank them.
  PressSituation s = situation(VecPosition(-20, 0), {{5, VecPosition(40, 30)}, {6, VecPosition(30, 0)}});
  int iCycles = 0;
  EXPECT_EQ(chooseBlocker(s, &iCycles), 6);
  EXPECT_GT(iCycles, s.iLookAhead);
  EXPECT_LT(cyclesToBlock(s, 6), cyclesToBlock(s, 5));
}

TEST(PressAssignment, TheCovererWaitsOnTheWayBehindTheFirstLine) {
  struct Case {
    const char* name;
    VecPosition carrier;
    std::vector<Placed> ours;
    VecPosition point;
    int expected;
  } cases[] = {
      {"the centre back in the middle, not the full back level with him",
       VecPosition(-20, 0),
       {{1, VecPosition(-28, -20)}, {2, VecPosition(-30, 3)}},
       VecPosition(-27, 0),
       2},
      {"the way from out wide leads to the goal's middle",
       VecPosition(-52.5, 30),
       {{2, VecPosition(-50, 20)}, {3, VecPosition(-40, 30)}},
       VecPosition(-52.5, 23),
       2},
      {"close to the goal he waits halfway, not behind the line",
       VecPosition(-44.5, 0),
       {{2, VecPosition(-51, 0)}, {3, VecPosition(-47.5, 1)}},
       VecPosition(-48.5, 0),
       3},
      {"nobody who may cover", VecPosition(-20, 0), {}, VecPosition(-27, 0), -1},
  };
  // The cover point lies 7 m down the carrier's way, but no farther than half of it. In the third
  // case 8 m remain, so it is 4 m on, at -48.5, where index 3 is nearer; at the full 7 m index 2
  // would be.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PressSituation s = situation(c.carrier, c.ours);
    EXPECT_NEAR(coverPoint(s, 7.0).getX(), c.point.getX(), 1e-9);
    EXPECT_NEAR(coverPoint(s, 7.0).getY(), c.point.getY(), 1e-9);
    EXPECT_EQ(chooseCoverer(s, 7.0), c.expected);
  }
}

} // namespace
