// The strategic position: the formation's place for the ball, the play mode
// and who holds the ball, and the fixed places of a penalty shoot-out.
#include "WorldFixture.h"

#include "config/ConfigTestFiles.h"
#include "config/FormationBlock.h"
#include "support/WorldModelProbe.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace {

// The formation of the tests' formation block in the play formation. Slot
// 4 (player 5): home (-30, 20), type 3 (attraction 0.5, 0.3; home radius 10;
// preferred distance 6; 3 in front; not behind the ball; x in -44 .. 10).
// Slot 9 (player 10): home (5, 0), type 6 (0.7, 0.3; x in -15 .. 45). Slot 0
// is the goalkeeper.
std::unique_ptr<WorldFixture> makeModel(SideT side, int iNumber = 5,
                                        VecPosition posAgent = VecPosition(-30, 20)) {
  // A folder of this process's own: the tests run as parallel processes and
  // must not read each other's half-written file.
  static const TempDir dir;
  static const std::string strFile = [] {
    const std::string strName = dir.file("formations.conf");
    writeFile(strName, FormationBlock().text());
    return strName;
  }();
  auto f = std::make_unique<WorldFixture>(side, iNumber, 100);
  EXPECT_TRUE(f->formations.readFormations(strFile.c_str()));
  f->placeAgent(posAgent);
  return f;
}

// The play mode of the own team (bUs) or the opponents for a side.
PlayModeT modeOf(SideT side, bool bUs, PlayModeT pmLeft, PlayModeT pmRight) {
  return (side == SIDE_LEFT) == bUs ? pmLeft : pmRight;
}

void expectNear(VecPosition pos, VecPosition expected, const char* name) {
  EXPECT_NEAR(pos.getX(), expected.getX(), 1e-6) << name;
  EXPECT_NEAR(pos.getY(), expected.getY(), 1e-6) << name;
}

constexpr SideT BothSides[] = {SIDE_LEFT, SIDE_RIGHT};

// --- the play modes and the ball --------------------------------------------------------------

struct PlayModeCase {
  const char* name;
  bool bUs;
  PlayModeT pmLeft;
  PlayModeT pmRight;
  VecPosition posBall;
  int iBallAge;
  int iCyclesSinceCatch; // -1: no catch
  int iSlot;
  VecPosition expected;
};

TEST(StrategicPosition, BallAndPlayModeBounds) {
  const PlayModeCase cases[] = {
      // Offside line at the ball (20): x up to 17.
      {"play on", true, PM_PLAY_ON, PM_PLAY_ON, VecPosition(20, 0), 0, -1, -1,
       VecPosition(-20, 20)},
      {"ball not seen well enough: at the centre", true, PM_PLAY_ON, PM_PLAY_ON, VecPosition(20, 0),
       11, -1, -1, VecPosition(-30, 20)},
      // The ball counts at x = -31.25: -30 - 15.6, raised to the minimal x.
      {"our goal kick", true, PM_GOAL_KICK_LEFT, PM_GOAL_KICK_RIGHT, VecPosition(-20, 5), 0, -1, -1,
       VecPosition(-44, 21.5)},
      {"shortly after a catch", true, PM_PLAY_ON, PM_PLAY_ON, VecPosition(-20, 5), 0, 24, -1,
       VecPosition(-44, 21.5)},
      {"long after a catch", true, PM_PLAY_ON, PM_PLAY_ON, VecPosition(-20, 5), 0, 25, -1,
       VecPosition(-40, 21.5)},
      // The ball counts at x = 26.
      {"their goal kick", false, PM_GOAL_KICK_LEFT, PM_GOAL_KICK_RIGHT, VecPosition(47, 5), 0, -1,
       -1, VecPosition(-17, 21.5)},
      {"their free kick in front of their goal", false, PM_FREE_KICK_LEFT, PM_FREE_KICK_RIGHT,
       VecPosition(40, 5), 0, -1, -1, VecPosition(-17, 21.5)},
      {"their free kick elsewhere", false, PM_FREE_KICK_LEFT, PM_FREE_KICK_RIGHT,
       VecPosition(30, 5), 0, -1, -1, VecPosition(-15, 21.5)},
      // Player 10 would stand at 5 + 0.7 * 40 = 33.
      {"before kick-off", true, PM_BEFORE_KICK_OFF, PM_BEFORE_KICK_OFF, VecPosition(40, 0), 0, -1,
       9, VecPosition(-2, 0)},
      // Not 5 + 0.7 * 47 = 37.9 (35 after the goal-kick bound).
      {"their goal kick, an attacker", false, PM_GOAL_KICK_LEFT, PM_GOAL_KICK_RIGHT,
       VecPosition(47, 0), 0, -1, 9, VecPosition(23.2, 0)},
  };
  for (SideT side : BothSides)
    for (const PlayModeCase& c : cases) {
      auto f = makeModel(side);
      f->setPlayMode(modeOf(side, c.bUs, c.pmLeft, c.pmRight));
      f->place(OBJECT_BALL, c.posBall, c.iBallAge);
      if (c.iCyclesSinceCatch >= 0)
        WorldModelProbe(f->wm).setTimeLastCatch(f->wm.getCurrentTime() - c.iCyclesSinceCatch);
      expectNear(f->wm.getStrategicPosition(c.iSlot), c.expected, c.name);
    }
}

// Offside for us: no further than a metre behind the ball. The offside line
// is at 30 (the second-last opponent), so without that bound player 10
// would stand at 5 + 0.7 * 10 = 12.
TEST(StrategicPosition, OffsideForUsStaysBehindTheBall) {
  for (SideT side : BothSides) {
    auto f = makeModel(side);
    f->place(OBJECT_BALL, VecPosition(10, 0));
    f->place(OBJECT_OPPONENT_2, VecPosition(40, 10));
    f->place(OBJECT_OPPONENT_3, VecPosition(30, -10));
    f->setPlayMode(PM_PLAY_ON);
    expectNear(f->wm.getStrategicPosition(9), VecPosition(12, 0), "play on");
    f->setPlayMode(modeOf(side, true, PM_OFFSIDE_LEFT, PM_OFFSIDE_RIGHT));
    expectNear(f->wm.getStrategicPosition(9), VecPosition(9, 0), "offside for us");
  }
}

// At their restart in our half the team stands as for a ball
// "their_restart_drop" metres nearer our goal: the place is the one for the
// ball that much further back, in the same play mode.
TEST(StrategicPosition, TheirRestartInOurHalfIsStoodForFurtherBack) {
  struct Case {
    const char* name;
    bool bUs;
    PlayModeT pmLeft;
    PlayModeT pmRight;
    VecPosition posBall;
    double dDrop; // how much further back the place is taken
  };
  const Case cases[] = {
      {"their kick-in in our half", false, PM_KICK_IN_LEFT, PM_KICK_IN_RIGHT, {-10, 34}, 8},
      {"their free kick in our half", false, PM_FREE_KICK_LEFT, PM_FREE_KICK_RIGHT, {-5, 10}, 8},
      {"their kick-in in their half", false, PM_KICK_IN_LEFT, PM_KICK_IN_RIGHT, {10, 34}, 0},
      {"our kick-in in our half", true, PM_KICK_IN_LEFT, PM_KICK_IN_RIGHT, {-10, 34}, 0},
      {"their corner kick: no further back than the goal line", false, PM_CORNER_KICK_LEFT,
       PM_CORNER_KICK_RIGHT, {-52.5, 34}, 0},
  };
  for (SideT side : BothSides)
    for (const Case& c : cases) {
      auto f = makeModel(side);
      f->setPlayMode(modeOf(side, c.bUs, c.pmLeft, c.pmRight));
      f->ps.setTheirRestartDrop(0);
      f->place(OBJECT_BALL, c.posBall - VecPosition(c.dDrop, 0));
      const VecPosition expected = f->wm.getStrategicPosition(-1);
      f->ps.setTheirRestartDrop(8);
      f->place(OBJECT_BALL, c.posBall);
      expectNear(f->wm.getStrategicPosition(-1), expected, c.name);
    }
}

TEST(StrategicPosition, NeverBeyondMinusTwoBeforeKickOff) {
  const VecPosition balls[] = {VecPosition(40, 0), VecPosition(52, 30), VecPosition(-10, -5),
                               VecPosition(5, 0)};
  const PlayModeT modes[] = {PM_BEFORE_KICK_OFF, PM_GOAL_LEFT, PM_GOAL_RIGHT};
  for (SideT side : BothSides)
    for (PlayModeT pm : modes)
      for (const VecPosition& posBall : balls) {
        auto f = makeModel(side);
        f->setPlayMode(pm);
        f->place(OBJECT_BALL, posBall);
        for (int iSlot = -1; iSlot < 11; ++iSlot)
          EXPECT_LE(f->wm.getStrategicPosition(iSlot).getX(), -2.0)
              << "slot " << iSlot << " ball " << posBall;
      }
}

// --- who holds the ball
// ----------------------------------------------------------------------------

// The agent (player 5) at (-29, 19) beside its home (-30, 20); the ball at
// the centre; opponent 7 at (-27, 20), the nearest to the agent.
TEST(StrategicPosition, MarksOrKeepsAwayFromTheNearestOpponent) {
  struct Case {
    const char* name;
    int iOppAge;          // of every opponent
    bool bTeammateAtBall; // teammate 9 at (0.5, 0)
    VecPosition expected;
  };
  // Opponents hold the ball (opponent 2 beside it): mark opponent 7 from a
  // metre on the own-goal side, 3 m towards the ball.
  VecPosition posMark = VecPosition(0, 0) - VecPosition(-28, 20);
  posMark.setMagnitude(3.0);
  posMark += VecPosition(-28, 20);
  const Case cases[] = {
      {"they hold the ball", 0, false, posMark},
      // We hold it: keep the preferred 6 m from opponent 7.
      {"we hold the ball", 0, true, VecPosition(-33, 20)},
      // Confidence 0.92 lets the opponents into the search (at least the
      // threshold) but is not very good (more than it): nobody holds it.
      {"opponents not seen very well", 8, false, VecPosition(-30, 20)},
  };
  for (SideT side : BothSides)
    for (const Case& c : cases) {
      auto f = makeModel(side, 5, VecPosition(-29, 19));
      f->setPlayMode(PM_PLAY_ON);
      f->place(OBJECT_BALL, VecPosition(0, 0));
      f->place(OBJECT_OPPONENT_7, VecPosition(-27, 20), c.iOppAge);
      f->place(OBJECT_OPPONENT_2, VecPosition(c.bTeammateAtBall ? 3 : 1, 0), c.iOppAge);
      if (c.bTeammateAtBall) f->place(OBJECT_TEAMMATE_9, VecPosition(0.5, 0));
      expectNear(f->wm.getStrategicPosition(), c.expected, c.name);
    }
}

// --- penalty shoot-out
// ------------------------------------------------------------------------------

struct PenaltyCase {
  const char* name;
  SideT side;
  SideT sidePenalty;
  int iNumber;
  int iKicker;
  PlayModeT pm;
  VecPosition posAgent;
  VecPosition expected;
};

// Penalties at the own goal (the side of the penalties is the own side) put
// the mark at (-10, 0), "pen_dist_x" out from that goal line, otherwise at
// (10, 0).
TEST(StrategicPosition, PenaltyShootOutPlaces) {
  const VecPosition posWaitOwnGoal(7, -150, POLAR); // player 5: 20 * 5 + 50, mirrored
  const PenaltyCase cases[] = {
      {"kicker, two metres before the spot", SIDE_LEFT, SIDE_LEFT, 5, 5, PM_PENALTY_SETUP_LEFT,
       VecPosition(0, 0), VecPosition(-8, 0)},
      {"kicker close to the run-up point", SIDE_LEFT, SIDE_LEFT, 5, 5, PM_PENALTY_READY_LEFT,
       VecPosition(-7.7, 0.3), VecPosition(-10, 0)},
      {"kicker already past it", SIDE_LEFT, SIDE_LEFT, 5, 5, PM_PENALTY_READY_LEFT,
       VecPosition(-9, 5), VecPosition(-10, 0)},
      {"kicker at their goal", SIDE_LEFT, SIDE_RIGHT, 5, 5, PM_PENALTY_SETUP_LEFT,
       VecPosition(0, 0), VecPosition(8, 0)},
      {"right side, kicker at the own goal", SIDE_RIGHT, SIDE_RIGHT, 5, 5, PM_PENALTY_READY_RIGHT,
       VecPosition(0, 0), VecPosition(-8, 0)},
      {"right side, kicker at their goal", SIDE_RIGHT, SIDE_LEFT, 5, 5, PM_PENALTY_TAKEN_RIGHT,
       VecPosition(0, 0), VecPosition(8, 0)},
      {"our goalkeeper while we kick", SIDE_LEFT, SIDE_LEFT, 1, 11, PM_PENALTY_SETUP_LEFT,
       VecPosition(0, 0), VecPosition(-54.5, 22.16)},
      {"our goalkeeper kicking", SIDE_LEFT, SIDE_LEFT, 1, 1, PM_PENALTY_SETUP_LEFT,
       VecPosition(0, 0), VecPosition(-8, 0)},
      {"our goalkeeper while they kick", SIDE_LEFT, SIDE_LEFT, 1, 11, PM_PENALTY_SETUP_RIGHT,
       VecPosition(0, 0), VecPosition(-49.5, 0)},
      {"right side, goalkeeper at their goal", SIDE_RIGHT, SIDE_LEFT, 1, 11, PM_PENALTY_SETUP_LEFT,
       VecPosition(0, 0), VecPosition(49.5, 0)},
      {"waiting while we kick", SIDE_LEFT, SIDE_LEFT, 5, 11, PM_PENALTY_SCORE_LEFT,
       VecPosition(0, 0), posWaitOwnGoal},
      {"waiting while they kick at their goal", SIDE_LEFT, SIDE_RIGHT, 5, 11, PM_PENALTY_MISS_RIGHT,
       VecPosition(0, 0), VecPosition(7, 150, POLAR)},
  };
  for (const PenaltyCase& c : cases) {
    auto f = makeModel(c.side, c.iNumber, c.posAgent);
    f->wm.getInbox().access()->setSidePenalty(c.sidePenalty);
    f->wm.applySensoryInput();
    WorldModelProbe(f->wm).setPlayerForPenalty(c.iKicker);
    f->setPlayMode(c.pm);
    expectNear(f->wm.getStrategicPosition(), c.expected, c.name);
  }
}

} // namespace
