// Counting members of a set in areas, the nearest, second nearest and
// furthest members, visibility, and who reaches a moving object first; on
// either side of the field, whose own frame is the same.
#include "WorldFixture.h"
#include "support/WorldModelProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

constexpr SideT BothSides[] = {SIDE_LEFT, SIDE_RIGHT};

// The agent is teammate 5, at `posAgent`, looking along +x, seen now; a
// visual message arrived in this cycle (100).
std::unique_ptr<WorldFixture> makeModel(SideT side, VecPosition posAgent = VecPosition(-40, -30)) {
  auto f = std::make_unique<WorldFixture>(side, 5, 100);
  f->wm.getInbox().access()->setTimeLastSeeMessage(Time(100, 0));
  f->wm.applySensoryInput();
  f->placeAgent(posAgent);
  return f;
}

struct Placement {
  ObjectT o;
  VecPosition pos;
  int age;
};

void placeAll(WorldFixture& f, const Placement* placements, int iNr) {
  for (int i = 0; i < iNr; ++i)
    f.place(placements[i].o, placements[i].pos, placements[i].age);
  f.updateRelative();
}

// --- counting --------------------------------------------------------------------------

TEST(SetCounting, RectangleCircleAndConeLeaveTheirBordersOut) {
  const Placement placements[] = {
      {OBJECT_OPPONENT_1, VecPosition(0, 0), 0},     // in every area
      {OBJECT_OPPONENT_2, VecPosition(10, 0), 0},    // on the rectangle's border
      {OBJECT_OPPONENT_3, VecPosition(5, -10), 0},   // on the rectangle's border
      {OBJECT_OPPONENT_4, VecPosition(3, 4), 0},     // on the circle's rim
      {OBJECT_OPPONENT_5, VecPosition(2, 2), 12},    // confidence 0.88: just admitted
      {OBJECT_OPPONENT_6, VecPosition(1, 1), 13},    // 0.87: not counted anywhere
      {OBJECT_OPPONENT_7, VecPosition(10, 4), 0},    // in the cone
      {OBJECT_OPPONENT_8, VecPosition(10, 6), 0},    // beside the cone
      {OBJECT_OPPONENT_9, VecPosition(19.9, 1), 0},  // in the cone's far end
      {OBJECT_OPPONENT_10, VecPosition(20, 0.5), 0}, // beyond the cone's length
      {OBJECT_OPPONENT_11, VecPosition(-2, 0.1), 0}, // behind the cone's start
  };
  for (SideT side : BothSides) {
    auto f = makeModel(side);
    placeAll(*f, placements, 11);
    const WorldModel& wm = f->wm;
    const Rect rect(VecPosition(-10, -10), VecPosition(10, 10));
    // 1, 4, 5 and 11 inside; 2, 3, 7 and 8 on the border (x or y = 10).
    EXPECT_EQ(WorldModelProbe(wm).getNrInSetInRectangle(OBJECT_SET_OPPONENTS, &rect), 4) << side;
    EXPECT_EQ(WorldModelProbe(wm).getNrInSetInRectangle(OBJECT_SET_OPPONENTS), 10) << side;
    EXPECT_EQ(WorldModelProbe(wm).getNrInSetInRectangle(OBJECT_SET_TEAMMATES), 1)
        << side; // the agent
    // 1, 5 and 11 inside; 4 on the rim.
    EXPECT_EQ(wm.getNrInSetInCircle(OBJECT_SET_OPPONENTS, Circle(VecPosition(0, 0), 5)), 3) << side;
    // The cone along +x from the origin, growing 0.5 m per metre: 2, 7 and
    // 9. Opponent 1 stands on its apex, where the cone has no width.
    EXPECT_EQ(wm.getNrInSetInCone(OBJECT_SET_OPPONENTS, 0.5, VecPosition(0, 0), VecPosition(20, 0)),
              3)
        << side;
  }
}

// --- nearest and furthest ------------------------------------------------------------------

TEST(SetRanking, NearestSecondAndFurthestToAnObject) {
  for (SideT side : BothSides) {
    auto f = makeModel(side);
    f->place(OBJECT_BALL, VecPosition(0, 0));
    f->place(OBJECT_TEAMMATE_7, VecPosition(3, 0));
    f->place(OBJECT_TEAMMATE_3, VecPosition(0, -3)); // as near as 7: the lower number wins
    f->place(OBJECT_TEAMMATE_9, VecPosition(0, 8));
    f->place(OBJECT_TEAMMATE_2, VecPosition(1, 1), 13); // too old to count
    const WorldModel& wm = f->wm;
    const double dAgent = VecPosition(-40, -30).getMagnitude();

    double d = 0.0;
    EXPECT_EQ(wm.getClosestInSetTo(OBJECT_SET_TEAMMATES, OBJECT_BALL, &d), OBJECT_TEAMMATE_3);
    EXPECT_DOUBLE_EQ(d, 3.0);
    EXPECT_EQ(WorldModelProbe(wm).getSecondClosestInSetTo(OBJECT_SET_TEAMMATES, OBJECT_BALL, &d),
              OBJECT_TEAMMATE_7);
    EXPECT_DOUBLE_EQ(d, 3.0);
    EXPECT_EQ(WorldModelProbe(wm).getFurthestInSetTo(OBJECT_SET_TEAMMATES, OBJECT_BALL, &d),
              OBJECT_TEAMMATE_5);
    EXPECT_DOUBLE_EQ(d, dAgent);
    // A lower threshold lets the old sighting in.
    EXPECT_EQ(wm.getClosestInSetTo(OBJECT_SET_TEAMMATES, OBJECT_BALL, &d, 0.5), OBJECT_TEAMMATE_2);
    // The reference object itself is never its own neighbour.
    EXPECT_EQ(wm.getClosestInSetTo(OBJECT_SET_TEAMMATES, OBJECT_TEAMMATE_3, &d), OBJECT_TEAMMATE_7);
    EXPECT_DOUBLE_EQ(d, std::sqrt(18.0));
    EXPECT_EQ(WorldModelProbe(wm).getFurthestInSetTo(OBJECT_SET_TEAMMATES, OBJECT_TEAMMATE_5, &d),
              OBJECT_TEAMMATE_9);
    // Without an out-parameter the answer is the same.
    EXPECT_EQ(WorldModelProbe(wm).getSecondClosestInSetTo(OBJECT_SET_TEAMMATES, OBJECT_BALL),
              OBJECT_TEAMMATE_7);
  }
}

TEST(SetRanking, NothingFoundLeavesTheStartValues) {
  auto f = makeModel(SIDE_LEFT);
  f->place(OBJECT_BALL, VecPosition(0, 0));
  f->place(OBJECT_OPPONENT_4, VecPosition(5, 0));
  const WorldModel& wm = f->wm;
  double d = 0.0;
  EXPECT_EQ(wm.getClosestInSetTo(OBJECT_SET_OPPONENTS, OBJECT_OPPONENT_4, &d), OBJECT_ILLEGAL);
  EXPECT_DOUBLE_EQ(d, 1000.0);
  EXPECT_EQ(WorldModelProbe(wm).getSecondClosestInSetTo(OBJECT_SET_OPPONENTS, OBJECT_BALL, &d),
            OBJECT_ILLEGAL);
  EXPECT_DOUBLE_EQ(d, 1000.0);
  EXPECT_EQ(WorldModelProbe(wm).getFurthestInSetTo(OBJECT_SET_OPPONENTS, OBJECT_OPPONENT_4, &d),
            OBJECT_ILLEGAL);
  EXPECT_DOUBLE_EQ(d, -1000.0);
  EXPECT_EQ(WorldModelProbe(wm).getClosestRelativeInSet(OBJECT_SET_OPPONENTS, &d),
            OBJECT_OPPONENT_4);
  EXPECT_EQ(WorldModelProbe(wm).getSecondClosestRelativeInSet(OBJECT_SET_OPPONENTS, &d),
            OBJECT_ILLEGAL);
  EXPECT_DOUBLE_EQ(d, 1000.0);
  EXPECT_EQ(WorldModelProbe(wm).getFurthestRelativeInSet(OBJECT_SET_FLAGS, &d), OBJECT_ILLEGAL);
  EXPECT_DOUBLE_EQ(d, -1000.0);
}

// What the agent perceives: only what the latest visual message (or this
// cycle) showed counts, and the agent, at perceived distance 0, is not a
// neighbour of itself.
TEST(SetRanking, RelativeVariantsUseThePerceivedDistance) {
  for (SideT side : BothSides) {
    auto f = makeModel(side, VecPosition(0, 0));
    const Placement placements[] = {
        {OBJECT_TEAMMATE_8, VecPosition(6, 0), 0},
        {OBJECT_TEAMMATE_2, VecPosition(0, -4), 0},
        {OBJECT_TEAMMATE_10, VecPosition(-9, 1), 0},
        {OBJECT_TEAMMATE_3, VecPosition(1, 0), 1}, // not seen in the latest message
    };
    placeAll(*f, placements, 4);
    const WorldModel& wm = f->wm;
    double d = 0.0;
    EXPECT_EQ(WorldModelProbe(wm).getClosestRelativeInSet(OBJECT_SET_TEAMMATES, &d),
              OBJECT_TEAMMATE_2)
        << side;
    EXPECT_NEAR(d, 4.0, 1e-9);
    EXPECT_EQ(WorldModelProbe(wm).getSecondClosestRelativeInSet(OBJECT_SET_TEAMMATES, &d),
              OBJECT_TEAMMATE_8);
    EXPECT_NEAR(d, 6.0, 1e-9);
    EXPECT_EQ(WorldModelProbe(wm).getFurthestRelativeInSet(OBJECT_SET_TEAMMATES, &d),
              OBJECT_TEAMMATE_10);
    EXPECT_NEAR(d, std::sqrt(82.0), 1e-9);
  }
}

TEST(SetRanking, NearestToALineSegment) {
  auto f = makeModel(SIDE_RIGHT);
  const Placement placements[] = {
      {OBJECT_OPPONENT_1, VecPosition(5, 3), 0},    {OBJECT_OPPONENT_2, VecPosition(10, -1), 0},
      {OBJECT_OPPONENT_3, VecPosition(25, 0.5), 0}, // nearer, but beyond the end
      {OBJECT_OPPONENT_4, VecPosition(-1, 0.2), 0}, // nearer, but before the start
      {OBJECT_OPPONENT_5, VecPosition(8, 0.1), 13}, // nearest, but not seen well
  };
  placeAll(*f, placements, 5);
  const VecPosition posStart(0, 0);
  const VecPosition posEnd(20, 0);
  const Line line = Line::makeLineFromTwoPoints(posStart, posEnd);
  double dToLine = 0.0;
  double dFromStart = 0.0;
  EXPECT_EQ(
      f->wm.getClosestInSetTo(OBJECT_SET_OPPONENTS, line, posStart, posEnd, &dToLine, &dFromStart),
      OBJECT_OPPONENT_2);
  EXPECT_NEAR(dToLine, 1.0, 1e-9);
  EXPECT_NEAR(dFromStart, 10.0, 1e-9);
  EXPECT_EQ(
      f->wm.getClosestInSetTo(OBJECT_SET_TEAMMATES,
                              Line::makeLineFromTwoPoints(VecPosition(0, 10), VecPosition(5, 10)),
                              VecPosition(0, 10), VecPosition(5, 10), &dToLine, &dFromStart),
      OBJECT_ILLEGAL);
  EXPECT_DOUBLE_EQ(dToLine, 1000.0);
  EXPECT_DOUBLE_EQ(dFromStart, 1000.0);
}

// --- sightings ------------------------------------------------------------------------------

TEST(Sightings, VisibilityAndTheDistanceMovedSince) {
  // No visual message yet (its time is "never", as is the last sighting of
  // a record never seen): a type without a record is still not visible.
  EXPECT_FALSE(WorldModelProbe(WorldFixture().wm).isVisible(OBJECT_TEAMMATE_UNKNOWN));
  auto f = makeModel(SIDE_LEFT);
  f->place(OBJECT_OPPONENT_3, VecPosition(0, 0), 0);
  f->place(OBJECT_OPPONENT_4, VecPosition(0, 0), 5);
  EXPECT_TRUE(WorldModelProbe(f->wm).isVisible(OBJECT_OPPONENT_3));
  EXPECT_FALSE(WorldModelProbe(f->wm).isVisible(OBJECT_OPPONENT_4));
  EXPECT_FALSE(WorldModelProbe(f->wm).isVisible(OBJECT_TEAMMATE_UNKNOWN));
  EXPECT_DOUBLE_EQ(WorldModelProbe(f->wm).getMaxTraveledDistance(OBJECT_OPPONENT_3), 0.0);
  EXPECT_DOUBLE_EQ(WorldModelProbe(f->wm).getMaxTraveledDistance(OBJECT_OPPONENT_4),
                   5 * f->ss.getPlayerSpeedMax());
}

// --- the fastest member -----------------------------------------------------------------------

struct FastestCase {
  const char* name;
  double dCycles2; // exact cycles of teammate 2 to a ball at rest at the origin
  double dCycles3; // of teammate 3, placed on the other axis
  ObjectT expected;
  int expectedCycles;
};

// Every member is compared on its exact time, and only the winner's time is
// rounded (halves to even). Comparing a rounded best with the next member's
// exact time would give 3 in the first case and 2 in the second.
TEST(Fastest, EveryMemberIsComparedOnItsExactTime) {
  const FastestCase cases[] = {
      {"rounding up must not let a slower member win", 2.6, 2.7, OBJECT_TEAMMATE_2, 3},
      {"rounding down must not hide a faster member", 2.4, 2.1, OBJECT_TEAMMATE_3, 2},
      {"a tie goes to the lower number", 4.0, 4.0, OBJECT_TEAMMATE_2, 4},
      {"a half rounds to even", 2.5, 3.5, OBJECT_TEAMMATE_2, 2},
  };
  for (SideT side : BothSides)
    for (const FastestCase& c : cases) {
      auto f = makeModel(side);
      const double dSpeed = f->ss.getPlayerSpeedMax();
      f->place(OBJECT_BALL, VecPosition(0, 0));
      f->place(OBJECT_TEAMMATE_2, VecPosition(c.dCycles2 * dSpeed, 0));
      f->place(OBJECT_TEAMMATE_3, VecPosition(0, -c.dCycles3 * dSpeed));
      int iCycles = -1;
      EXPECT_EQ(f->wm.getFastestInSetTo(OBJECT_SET_TEAMMATES, OBJECT_BALL, &iCycles), c.expected)
          << c.name << " side " << side;
      EXPECT_EQ(iCycles, c.expectedCycles) << c.name;
    }
}

// The ball rolls from the origin at 1 m a cycle along +x and slows by 0.94 a
// cycle (x after i cycles: 0, 1, 1.94, 2.82 ...). Teammate 3 waits on its
// path at x = 6 and needs 4.17, 3.38, 2.65 cycles to the points after 1, 2
// and 3 cycles: at pass 3 it needs 3 <= 3. Teammate 2 runs after it from
// behind.
TEST(Fastest, FollowsTheObjectAsItMoves) {
  for (SideT side : BothSides) {
    auto f = makeModel(side);
    f->place(OBJECT_BALL, VecPosition(0, 0), 0, VecPosition(1, 0));
    f->place(OBJECT_TEAMMATE_2, VecPosition(-3, 0));
    f->place(OBJECT_TEAMMATE_3, VecPosition(6, 0));
    f->place(OBJECT_OPPONENT_6, VecPosition(6, 4));
    int iCycles = -1;
    EXPECT_EQ(f->wm.getFastestInSetTo(OBJECT_SET_TEAMMATES, OBJECT_BALL, &iCycles),
              OBJECT_TEAMMATE_3);
    EXPECT_EQ(iCycles, 3);
    EXPECT_TRUE(WorldModelProbe(f->wm).isBallInOurPossesion());
    // An opponent on the path wins the ball for them.
    f->place(OBJECT_OPPONENT_6, VecPosition(2, 0.2));
    EXPECT_EQ(f->wm.getFastestInSetTo(OBJECT_SET_PLAYERS, OBJECT_BALL, &iCycles),
              OBJECT_OPPONENT_6);
    EXPECT_FALSE(WorldModelProbe(f->wm).isBallInOurPossesion());
    // Nobody to ask.
    EXPECT_EQ(f->wm.getFastestInSetTo(OBJECT_SET_FLAGS, OBJECT_BALL, &iCycles), OBJECT_ILLEGAL);
    EXPECT_EQ(iCycles, 100);
  }
}

struct MovingPointCase {
  const char* name;
  VecPosition vel;
  double dDecay;
  VecPosition posMember;
  int expectedCycles;
};

// Pass i measures against the point after i cycles. Player speed 1.2.
TEST(Fastest, AMovingPointIsMeasuredWhereItIsInThatPass) {
  const MovingPointCase cases[] = {
      // Distances 1.2, 2.2, 3.2, 4.2, 5.2 need 1, 1.83, 2.67, 3.5, 4.33
      // cycles; measured against the point one cycle late it would be 1.
      {"chasing a steady point", VecPosition(1, 0), 1.0, VecPosition(-1.2, 0), 4},
      // Points 0, 4, 6, 7: 8.33, 5, 3.33, 2.5 cycles; 2.5 rounds to 2.
      {"meeting a slowing point", VecPosition(4, 0), 0.5, VecPosition(10, 0), 2},
      {"standing on it", VecPosition(0, 0), 1.0, VecPosition(0.5, 0), 0},
  };
  for (const MovingPointCase& c : cases) {
    auto f = makeModel(SIDE_LEFT);
    f->place(OBJECT_OPPONENT_8, c.posMember);
    int iCycles = -1;
    EXPECT_EQ(
        f->wm.getFastestInSetTo(OBJECT_SET_OPPONENTS, VecPosition(0, 0), c.vel, c.dDecay, &iCycles),
        OBJECT_OPPONENT_8)
        << c.name;
    EXPECT_EQ(iCycles, c.expectedCycles) << c.name;
  }
  auto f = makeModel(SIDE_LEFT);
  int iCycles = -1;
  EXPECT_EQ(f->wm.getFastestInSetTo(OBJECT_SET_OPPONENTS, VecPosition(0, 0), VecPosition(1, 0), 1.0,
                                    &iCycles),
            OBJECT_ILLEGAL);
  EXPECT_EQ(iCycles, 100);
}

} // namespace
