// Who can feel, kick, tackle, catch or control the ball, and whether it
// rolls into the own goal; on either side of the field.
#include "WorldFixture.h"
#include "support/WorldModelProbe.h"

#include <gtest/gtest.h>

#include <cmath>

#include <memory>

namespace {

constexpr SideT BothSides[] = {SIDE_LEFT, SIDE_RIGHT};

// The agent is teammate 5 at `posAgent` with its body along `angBody`.
std::unique_ptr<WorldFixture> makeModel(SideT side, VecPosition posAgent = VecPosition(0, 0),
                                        double angBody = 0.0) {
  auto f = std::make_unique<WorldFixture>(side, 5, 100);
  f->placeAgent(posAgent, angBody);
  return f;
}

// Places the ball and brings the agent's perception of it up to date.
void placeBall(WorldFixture& f, VecPosition pos, int iAge = 0, VecPosition vel = VecPosition()) {
  f.place(OBJECT_BALL, pos, iAge, vel);
  f.updateRelative();
}

// Default parameters: kickable within 1.085 m, felt within 3.385 m.
TEST(BallReach, FeelableAndKickableByPerceivedDistance) {
  struct Case {
    double dDist;
    bool bFeelable;
    bool bKickable;
  };
  const Case cases[] = {{0.5, true, true},
                        {1.08, true, true},
                        {1.09, true, false},
                        {3.38, true, false},
                        {3.39, false, false}};
  for (SideT side : BothSides)
    for (const Case& c : cases) {
      auto f = makeModel(side, VecPosition(-10, 5), 120.0);
      placeBall(*f, VecPosition(-10, 5) + VecPosition(c.dDist, -60.0, POLAR));
      EXPECT_EQ(WorldModelProbe(f->wm).isBallFeelable(), c.bFeelable) << c.dDist;
      EXPECT_EQ(f->wm.isBallKickable(), c.bKickable) << c.dDist;
    }
}

// Only records seen very well (more than 0.92, i.e. within 7 cycles) count,
// and the agent never does.
TEST(BallReach, KickableByTeammatesOrOpponents) {
  struct Case {
    const char* name;
    ObjectT o;
    VecPosition pos;
    int age;
    bool bTeammates;
    bool bOpponents;
  };
  const Case cases[] = {
      {"teammate at the ball", OBJECT_TEAMMATE_3, VecPosition(11, 0), 0, true, false},
      {"teammate seen 8 cycles ago", OBJECT_TEAMMATE_3, VecPosition(11, 0), 8, false, false},
      {"teammate out of reach", OBJECT_TEAMMATE_11, VecPosition(11.1, 0), 0, false, false},
      {"opponent at the ball", OBJECT_OPPONENT_11, VecPosition(10, 1), 7, false, true},
      {"the agent itself", OBJECT_TEAMMATE_5, VecPosition(10.5, 0), 0, false, false},
  };
  for (SideT side : BothSides)
    for (const Case& c : cases) {
      auto f = makeModel(side, VecPosition(-20, 0));
      placeBall(*f, VecPosition(10, 0));
      f->place(c.o, c.pos, c.age);
      EXPECT_EQ(WorldModelProbe(f->wm).isBallKickableByTeammates(), c.bTeammates) << c.name;
      EXPECT_EQ(f->wm.isBallKickableByOpponents(), c.bOpponents) << c.name;
    }
}

// The nearest of one team must be strictly nearer than the nearest of the
// other and strictly inside the circle.
TEST(BallReach, ControlByTheNearerTeamWithinTheRadius) {
  struct Case {
    const char* name;
    VecPosition posTeammate;
    VecPosition posOpponent;
    double dRadius;
    bool bTeammates;
    bool bOpponents;
  };
  const Case cases[] = {
      {"teammate nearer", VecPosition(3, 0), VecPosition(0, 5), 10, true, false},
      {"teammate nearer, but outside", VecPosition(3, 0), VecPosition(0, 5), 3, false, false},
      {"opponent nearer", VecPosition(0, 6), VecPosition(-4, 0), 10, false, true},
      {"equally near", VecPosition(4, 0), VecPosition(0, -4), 10, false, false},
  };
  for (SideT side : BothSides)
    for (const Case& c : cases) {
      auto f = makeModel(side, VecPosition(-40, 0));
      placeBall(*f, VecPosition(0, 0));
      f->place(OBJECT_TEAMMATE_8, c.posTeammate);
      f->place(OBJECT_OPPONENT_2, c.posOpponent);
      EXPECT_EQ(f->wm.isBallControlledByTeammates(c.dRadius), c.bTeammates) << c.name;
      EXPECT_EQ(f->wm.isBallControlledByOpponents(c.dRadius), c.bOpponents) << c.name;
    }
  // Without opponents a teammate near the ball controls it.
  auto f = makeModel(SIDE_LEFT, VecPosition(1, 1));
  placeBall(*f, VecPosition(0, 0));
  EXPECT_TRUE(f->wm.isBallControlledByTeammates(2));
  EXPECT_FALSE(f->wm.isBallControlledByOpponents(2));
}

// --- tackling -------------------------------------------------------------------------------

// The tackle area in the body's frame, with the default parameters grown by
// the ball's size: from 0.585 m behind to 2.085 m in front, 0.585 m to
// either side.
TEST(Tackle, TheAreaTurnsWithTheBody) {
  struct Case {
    VecPosition posInBody; // the ball in the body's frame
    bool bTackable;
  };
  const Case cases[] = {
      {VecPosition(1.5, 0), true},      {VecPosition(2.05, 0), true},
      {VecPosition(2.12, 0), false},    {VecPosition(-0.55, 0), true},
      {VecPosition(-0.62, 0), false},   {VecPosition(1.0, 0.55), true},
      {VecPosition(1.0, -0.62), false}, {VecPosition(1.9, -0.5), true},
  };
  const double bodyAngles[] = {0.0, 45.0, 90.0, -135.0, 180.0};
  for (SideT side : BothSides)
    for (double angBody : bodyAngles)
      for (const Case& c : cases) {
        const VecPosition posAgent(-20, 10);
        auto f = makeModel(side, posAgent, angBody);
        VecPosition posBall = c.posInBody;
        placeBall(*f, posBall.relativeToGlobal(posAgent, angBody));
        EXPECT_EQ(WorldModelProbe(f->wm).isBallTackable(), c.bTackable)
            << "body " << angBody << " ball " << c.posInBody;
      }
}

// With the body at 45 degrees the box spanned by two opposite corners of
// the tackle area is neither inside nor around the turned area.
TEST(Tackle, NotTheBoxSpannedByTwoCorners) {
  struct Case {
    const char* name;
    VecPosition posBall; // global, the agent at the origin
    bool bTackable;
  };
  const Case cases[] = {
      // In the box from (0, -0.83) to (1.06, 1.89), but 1.13 m to the
      // body's right.
      {"in the box, beside the area", VecPosition(0.9, -0.7), false},
      // 1.8 m straight ahead: in the area, right of the box.
      {"in the area, beyond the box", VecPosition(1.8, 45.0, POLAR), true},
  };
  for (const Case& c : cases) {
    auto f = makeModel(SIDE_LEFT, VecPosition(0, 0), 45.0);
    placeBall(*f, c.posBall);
    EXPECT_EQ(WorldModelProbe(f->wm).isBallTackable(), c.bTackable) << c.name;
  }
}

TEST(Tackle, NotBeforeTheTackleCyclesHavePassed) {
  auto f = makeModel(SIDE_LEFT);
  placeBall(*f, VecPosition(1, 0));
  const int iTackleCycles = f->ss.getTackleCycles();
  WorldModelProbe(f->wm).setTimeLastTackle(f->wm.getCurrentTime() - iTackleCycles);
  EXPECT_FALSE(WorldModelProbe(f->wm).isBallTackable());
  WorldModelProbe(f->wm).setTimeLastTackle(f->wm.getCurrentTime() - (iTackleCycles + 1));
  EXPECT_TRUE(WorldModelProbe(f->wm).isBallTackable());
}

// The server's chance of a tackle taking the ball: 1 - (x / reach)^6 -
// (y / 1)^6 with the default parameters (reach 2 m ahead, 0.5 m behind,
// width 1 m), turning with the body; none while the last tackle freezes.
TEST(Tackle, TheChanceFallsOffTowardsTheEdgeOfReach) {
  struct Case {
    VecPosition posInBody;
    double dChance;
  };
  const Case cases[] = {
      {VecPosition(1.0, 0), 1.0 - std::pow(0.5, 6)},
      {VecPosition(1.5, 0.5), 1.0 - std::pow(0.75, 6) - std::pow(0.5, 6)},
      {VecPosition(1.8, 0), 1.0 - std::pow(0.9, 6)},
      {VecPosition(-0.25, 0), 1.0 - std::pow(0.5, 6)},
      {VecPosition(2.5, 0), 0.0},
      {VecPosition(0.5, 1.2), 0.0},
  };
  for (double angBody : {0.0, 70.0, -160.0})
    for (const Case& c : cases) {
      const VecPosition posAgent(-20, 10);
      auto f = makeModel(SIDE_LEFT, posAgent, angBody);
      VecPosition posBall = c.posInBody;
      placeBall(*f, posBall.relativeToGlobal(posAgent, angBody));
      EXPECT_NEAR(f->wm.getTackleSuccessProbability(), c.dChance, 1e-9)
          << "body " << angBody << " ball " << c.posInBody;
    }
  auto f = makeModel(SIDE_LEFT);
  placeBall(*f, VecPosition(1, 0));
  WorldModelProbe(f->wm).setTimeLastTackle(f->wm.getCurrentTime() - f->ss.getTackleCycles());
  EXPECT_EQ(f->wm.getTackleSuccessProbability(), 0.0);
}

// --- catching -----------------------------------------------------------------------------------

TEST(Catch, InTheOwnPenaltyAreaWithinReachAfterTheBan) {
  struct Case {
    const char* name;
    VecPosition posBall;
    int iCyclesSinceCatch; // -1: never caught
    bool bCatchable;
  };
  const Case cases[] = {
      {"never caught", VecPosition(-44, 1.9), -1, true},
      {"ban over", VecPosition(-44, 1.9), 6, true},
      {"still banned", VecPosition(-44, 1.9), 5, false},
      {"out of reach", VecPosition(-44, 2.1), -1, false},
      {"outside the area", VecPosition(-35.5, 0), -1, false},
  };
  for (SideT side : BothSides)
    for (const Case& c : cases) {
      auto f = makeModel(side, c.posBall.getX() < -36 ? VecPosition(-44, 0) : VecPosition(-35, 1));
      placeBall(*f, c.posBall);
      if (c.iCyclesSinceCatch >= 0)
        WorldModelProbe(f->wm).setTimeLastCatch(f->wm.getCurrentTime() - c.iCyclesSinceCatch);
      EXPECT_EQ(f->wm.isBallCatchable(), c.bCatchable) << c.name;
      EXPECT_EQ(f->wm.isBallInOwnPenaltyArea(), c.posBall.getX() < -36) << c.name;
    }
}

// --- heading to the own goal
// ----------------------------------------------------------------------

// Ball decay 0.94: a ball at speed v rolls v * (1 - 0.94^n) / 0.06 in n
// cycles. From x = -36 the goal line is 16.5 m away: at 1.50 it is crossed
// after 18 cycles, at 1.45 only after 19, beyond the look-ahead.
TEST(HeadingToGoal, CrossesTheGoalNearTheGoalSoon) {
  struct Case {
    const char* name;
    VecPosition pos;
    VecPosition vel;
    int age;
    bool bHeading;
  };
  const Case cases[] = {
      {"straight at the goal", VecPosition(-45, 0), VecPosition(-2, 0), 0, true},
      {"already behind the line", VecPosition(-53, 0), VecPosition(0, 0), 0, true},
      {"at the post, slack included", VecPosition(-45, 0), VecPosition(-2, 2.6), 0, true},
      {"wide of the goal", VecPosition(-45, 0), VecPosition(-2, 3), 0, false},
      {"too slow", VecPosition(-45, 0), VecPosition(-0.4, 0), 0, false},
      {"too far out", VecPosition(-30, 0), VecPosition(-3, 0), 0, false},
      {"not seen well", VecPosition(-45, 0), VecPosition(-2, 0), 12, false},
      {"crossing after 18 cycles", VecPosition(-36, 0), VecPosition(-1.50, 0), 0, true},
      {"crossing after 19 cycles", VecPosition(-36, 0), VecPosition(-1.45, 0), 0, false},
      {"rolling away", VecPosition(-45, 0), VecPosition(2, 0), 0, false},
  };
  for (SideT side : BothSides)
    for (const Case& c : cases) {
      auto f = makeModel(side, VecPosition(-20, 0));
      placeBall(*f, c.pos, c.age, c.vel);
      EXPECT_EQ(WorldModelProbe(f->wm).isBallHeadingToGoal(), c.bHeading)
          << c.name << " side " << side;
    }
}

} // namespace
