// Running to a point and rationing stamina, with the default parameters:
// dash_power_rate 0.006, player_speed_max 1.2, powers within +-100,
// stamina_max 4000, stamina_inc_max 45, recover_dec_thr 0.3 (the threshold
// is 1200).
#include "SkillFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The expected power is the way along the body, less the current speed, divided by dash_power_rate
// times effort, then clipped to +-100. With speed 0.2 and 0.3 m to go, 0.1 / 0.006 gives 16.67; at
// half effort 0.3 / 0.003 gives 100.
TEST(DashToPoint, ThePowerThatCoversTheWayAlongTheBody) {
  struct Case {
    const char* name;
    VecPosition vel;
    double dEffort;
    VecPosition point;
    double expected;
  };
  const Case cases[] = {
      {"far ahead: full power", {0, 0}, 1.0, {20, 0}, 100},
      {"0.3 ahead", {0, 0}, 1.0, {0.3, 0}, 50},
      {"0.3 ahead, 0.2 covered by the speed", {0.2, 0}, 1.0, {0.3, 0}, 100.0 / 6.0},
      {"0.3 ahead at half effort", {0, 0}, 0.5, {0.3, 0}, 100},
      {"beside: only the part along the body", {0, 0}, 1.0, {0.3, 5}, 50},
      {"behind: backwards", {0, 0}, 1.0, {-0.3, 0}, -50},
      {"far behind", {0, 0}, 1.0, {-20, 0}, -100},
  };
  for (const Case& c : cases) {
    SkillFixture f;
    f.placeAgent({0, 0}, 0, 0, c.vel);
    // Effort is set for each case because it scales what a unit of power yields: the same 0.3 m
    // costs 50 at effort 1.0 and 100 at 0.5.
    f.agent().setStamina(Stamina(4000, c.dEffort, 1.0));
    const SoccerCommand com = f.skills.dashToPoint(c.point);
    EXPECT_EQ(com.m_commandType, CMD_DASH) << c.name;
    EXPECT_NEAR(com.m_dPower, c.expected, 1e-9) << c.name;
  }
}

// The turn angle is 10 throughout. (10, 1) lies 5.7 degrees off the body and is dashed to; beyond
// that angle the agent turns, unless the point is behind and nearer than the back distance.
TEST(MoveToPos, DashesWhenFacingTurnsOtherwiseAndRunsShortWaysBack) {
  struct Case {
    const char* name;
    VecPosition point;
    // A point behind is run to backwards only within this distance, so 1 m against 3 dashes and 5
    // m against 3 turns; 0 rules it out.
    double dDistBack;
    // When set, the back has to face the point instead of the front: a point at 90 degrees needs a
    // turn of -90, and one straight ahead a turn of 180.
    bool bMoveBack;
    CommandT expectedKind;
    double expected; // power or angle
  };
  const Case cases[] = {
      {"ahead within the turn angle", {10, 1}, 3, false, CMD_DASH, 100},
      {"to the side", {0, 10}, 3, false, CMD_TURN, 90},
      {"1 m behind, nearer than the back distance", {-1, 0}, 3, false, CMD_DASH, -100},
      {"5 m behind, beyond the back distance", {-5, 0}, 3, false, CMD_TURN, 180},
      {"behind and no back distance", {-1, 0}, 0, false, CMD_TURN, 180},
      {"moving back, the back faces it", {-5, 0.5}, 0, true, CMD_DASH, -100},
      {"moving back, the point ahead", {5, 0}, 0, true, CMD_TURN, 180},
      {"moving back, the point to the left", {0, 5}, 0, true, CMD_TURN, -90},
  };
  for (const Case& c : cases) {
    SkillFixture f;
    // An older server: no dash aslant stands in for a turn.
    f.ss.setMinDashPower(-100.0);
    f.placeAgent({0, 0}, 0);
    const SoccerCommand com = f.skills.moveToPos(c.point, 10.0, c.dDistBack, c.bMoveBack);
    // A wrong kind ends the test here, since the next line picks power or angle by the expected
    // kind and the comparison would mean nothing.
    ASSERT_EQ(com.m_commandType, c.expectedKind) << c.name;
    const double dValue = c.expectedKind == CMD_DASH ? com.m_dPower : com.m_dAngle;
    // A half turn may come out as 180 or -180, which are the same direction, so only its size is
    // compared.
    if (c.expectedKind == CMD_TURN && c.expected == 180)
      EXPECT_NEAR(std::fabs(dValue), 180, 1e-9) << c.name;
    else
      EXPECT_NEAR(dValue, c.expected, 1e-9) << c.name;
  }
}

TEST(MoveToPos, TheDirectionCountsFromWhereTheAgentDriftsTo) {
  SkillFixture f;
  // Drifting 0.4 sideways, the point 1 m ahead and 0.5 to that side lies
  // 5.7 degrees off the body next cycle, 26.6 now.
  f.placeAgent({0, 0}, 0, 0, {0, 0.4});
  // The drift takes the offset from (1, 0.5) to (1, 0.1), which is under the turn angle of 10
  // passed here.
  EXPECT_EQ(f.skills.moveToPos({1, 0.5}, 10.0).m_commandType, CMD_DASH);
}

// On a server that dashes by direction (side_dash_rate 0.4) a point off the
// body is run to sideways while the way is shorter than rate / (1 - rate)
// (4 m at 30 degrees, 1.3 m at 60), and turned to beyond; with
// "dash_sideways" 0, or on an older server, it is always turned to.
TEST(MoveToPos, AShortWayOffTheBodyIsDashedSidewaysAFarOneTurnedTo) {
  struct Case {
    const char* name;
    VecPosition point;
    bool bByDirection;
    int iSideways;
    CommandT expectedKind;
    double dDir;
  };
  // Serves as the cosine of 30 degrees and the sine of 60: (3 * dCos30, 1.5) is 3 m away at 30
  // degrees, (1, 2 * dCos30) is 2 m away at 60.
  const double dCos30 = std::cos(M_PI / 6);
  const Case cases[] = {
      {"3 m at 30 degrees", {3 * dCos30, 1.5}, true, 1, CMD_DASH, 30},
      {"3 m at -30 degrees", {3 * dCos30, -1.5}, true, 1, CMD_DASH, -30},
      {"5 m at 30 degrees", {5 * dCos30, 2.5}, true, 1, CMD_TURN, 30},
      {"2 m at 60 degrees", {1, 2 * dCos30}, true, 1, CMD_TURN, 60},
      {"1 m at 60 degrees", {0.5, dCos30}, true, 1, CMD_DASH, 60},
      {"2 m behind: backwards (rate 0.7, up to 2.3 m)", {-2, 0}, true, 1, CMD_DASH, 180},
      {"setting off", {3 * dCos30, 1.5}, true, 0, CMD_TURN, 30},
      {"older server", {3 * dCos30, 1.5}, false, 1, CMD_TURN, 30},
  };
  for (const Case& c : cases) {
    SkillFixture f;
    // The minimum dash power tells the two kinds of server apart: 0 stands for dashes by
    // direction, -100 for the older one where a negative power runs backwards.
    f.ss.setMinDashPower(c.bByDirection ? 0.0 : -100.0);
    f.ps.setDashSideways(c.iSideways);
    f.placeAgent({0, 0}, 0);
    const SoccerCommand com = f.skills.moveToPos(c.point, 10.0);
    ASSERT_EQ(com.m_commandType, c.expectedKind) << c.name;
    // One expected value serves both kinds, as the angle holds the dash direction or the turn.
    // Running backwards is thus a dash at 180 with positive power, not a negative power.
    EXPECT_NEAR(com.m_dAngle, c.dDir, 1e-6) << c.name;
    if (c.expectedKind == CMD_DASH) {
      EXPECT_GT(com.m_dPower, 0.0) << c.name;
      // The agent's next position lies on the way to the point.
      const VecPosition posNext = f.wm.predictAgentPosAfterCommand(com);
      // The agent starts at rest at the origin, so the direction of its next position is the
      // direction it moved in.
      EXPECT_NEAR(posNext.getDirection(), c.dDir, 1e-6) << c.name;
    }
  }
}

TEST(Teleport, MovesToThePoint) {
  SkillFixture f;
  const SoccerCommand com = f.skills.teleportToPos({-10, 5.5});
  EXPECT_EQ(com.m_commandType, CMD_MOVE);
  EXPECT_DOUBLE_EQ(com.m_dX, -10);
  EXPECT_DOUBLE_EQ(com.m_dY, 5.5);
}

// Power may use the 45 regained per cycle plus the spare stamina: 30 spare allows 75. Backwards
// each unit costs two, so 100 spare allows (45 + 100) / 2 = 72.5. A request below the allowance is
// kept.
TEST(StaminaRationing, AnInterceptionSpendsDownToTheThreshold) {
  struct Case {
    const char* name;
    ActionT act;
    double dPower;
    // Negative means already below the threshold; a dash is still allowed while the 45 regained
    // outweighs the deficit, as -40 leaves 5.
    double dSpare; // stamina above 1200
    double expected;
  };
  const Case cases[] = {
      {"enough for the net cost of 55", ACT_INTERCEPT, 100, 100, 100},
      {"30 spare: inc + spare", ACT_INTERCEPT, 100, 30, 75},
      {"the other intercepting mode", ACT_RESERVED_7, 100, 30, 75},
      {"backwards costs double, halved", ACT_INTERCEPT, -100, 100, -72.5},
      {"a small dash recovers more than it costs", ACT_INTERCEPT, 10, -20, 10},
      {"below the threshold, still forwards", ACT_INTERCEPT, 40, -40, 5},
      // The formula gives -55 and +27.5: a dash never turns round.
      {"far below the threshold forwards", ACT_INTERCEPT, 100, -100, 0},
      {"far below the threshold backwards", ACT_INTERCEPT, -50, -100, 0},
  };
  for (const Case& c : cases) {
    SkillFixture f;
    // An older server, where a backward dash costs double.
    f.ss.setMinDashPower(-100.0);
    f.placeAgent({0, 0}, 0);
    f.setStamina(1200 + c.dSpare);
    const SoccerCommand com =
        f.skills.adjustDashPowerForStamina(SoccerCommand(CMD_DASH, c.dPower), c.act);
    // A dash cut to nothing stays a dash with power 0 and does not become another command.
    EXPECT_EQ(com.m_commandType, CMD_DASH) << c.name;
    EXPECT_NEAR(com.m_dPower, c.expected, 1e-9) << c.name;
  }
}

// The limits are shares of stamina_max 4000 measured on the stamina above 1200: under 400 the run
// stops wherever the ball is, under 1000 it drops to a quarter of its power if the ball is far.
// Both signs are scaled alike, and exactly 1000 is not yet low.
TEST(StaminaRationing, OtherRunsStopOrSlowDownWhileTheBallIsFar) {
  struct Case {
    const char* name;
    double dPower;
    double dSpare;
    double dBallDist;
    double expected;
  };
  const Case cases[] = {
      {"plenty of stamina", 100, 2000, 40, 100},
      {"less than a tenth of the maximum left", 100, 399, 5, 0},
      {"less than a quarter, the ball far", 100, 800, 40, 25},
      {"less than a quarter, backwards", -100, 800, 40, -25},
      {"less than a quarter, the ball near", 100, 800, 20, 100},
      {"a quarter exactly", 100, 1000, 40, 100},
  };
  for (const Case& c : cases) {
    SkillFixture f;
    f.placeAgent({0, 0}, 0);
    // The agent is at the origin, so x is the ball's distance; 20 counts as near and 40 as far.
    f.place(OBJECT_BALL, {c.dBallDist, 0});
    f.setStamina(1200 + c.dSpare);
    const SoccerCommand com = f.skills.adjustDashPowerForStamina(SoccerCommand(CMD_DASH, c.dPower),
                                                                 ACT_MOVE_TO_STRATEGIC_POSITION);
    EXPECT_NEAR(com.m_dPower, c.expected, 1e-9) << c.name;
  }
}

TEST(StaminaRationing, OnlyDashesAreTouched) {
  SkillFixture f;
  // No stamina at all is the state in which a run would be cut to 0, so the untouched kick shows
  // that the command's type decides.
  f.setStamina(0);
  const SoccerCommand com =
      f.skills.adjustDashPowerForStamina(SoccerCommand(CMD_KICK, 80.0, 10.0), ACT_KICK_BALL);
  EXPECT_EQ(com.m_commandType, CMD_KICK);
  EXPECT_DOUBLE_EQ(com.m_dPower, 80.0);
  EXPECT_DOUBLE_EQ(com.m_dAngle, 10.0);
}

} // namespace
