// Getting to the ball, on constructed states with the default parameters:
// player_speed_max 1.2, dash_power_rate 0.006, player_decay 0.4, the
// kickable distance 1.085 (player_size 0.3, ball_size 0.085,
// kickable_margin 0.7), catchable_area_l 2.0, ball_decay 0.94,
// "player_when_to_turn" 20 and "player_when_to_intercept" 40. A full dash
// from a standstill moves the agent 0.6, 1.44, 2.376, 3.35, 4.34, ...
// metres (each cycle's step tends to 1.0). The agent stands at the origin
// with its body along 0 unless a case says otherwise.
#include "SkillCommands.h"
#include "SkillFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

bool logged(const LogCapture& log, const char* strText) {
  return log.text().find(strText) != std::string::npos;
}

// Which of the close interception's simulated ways answers.
enum class Close { Illegal, DashToBall, Turn, FullDash };

TEST(InterceptClose, TheFirstWayThatReachesTheBallAnswers) {
  struct Case {
    const char* name;
    VecPosition ball;
    VecPosition velBall;
    Close expected;
  };
  const Case cases[] = {
      // Off the body line by 0.7, more than the circle's 0.5: one dash at it
      // ends 0.76 from it.
      {"one dash at the ball", {0.9, 0.7}, {0, 0}, Close::DashToBall},
      // Straight beside the body: a turn, then 0.6 m towards it.
      {"a turn, then a dash", {0, 1.5}, {0, 0}, Close::Turn},
      // Two full dashes cover 1.44 m, three 2.376 m.
      {"two dashes", {2.3, 0}, {0, 0}, Close::FullDash},
      {"three dashes", {3.2, 0}, {0, 0}, Close::FullDash},
      {"more than three cycles", {4.5, 0}, {0, 0}, Close::Illegal},
      // Straight behind: no way of three commands gets there.
      {"behind the body", {-2.0, 0}, {0, 0}, Close::Illegal},
      // 8.8 m away, beyond the reach gate of 8.72 m, although rolling at
      // the agent it would be 1.18 m away after three cycles.
      {"beyond the reach gate", {8.8, 0}, {-2.7, 0}, Close::Illegal},
  };
  for (const Case& c : cases) {
    SkillFixture f;
    f.placeAgent({0, 0}, 0);
    f.place(OBJECT_BALL, c.ball, 0, c.velBall);
    const SoccerCommand com = f.skills.interceptClose();
    const VecPosition posBall1 = f.wm.predictPosAfterNrCycles(OBJECT_BALL, 1, 100);
    const VecPosition posBall2 = f.wm.predictPosAfterNrCycles(OBJECT_BALL, 2, 100);
    switch (c.expected) {
    case Close::Illegal:
      EXPECT_EQ(com.m_commandType, CMD_ILLEGAL) << c.name;
      break;
    case Close::FullDash:
      EXPECT_TRUE(sameCommand(com, SoccerCommand(CMD_DASH, 100.0))) << c.name;
      break;
    case Close::DashToBall:
      EXPECT_TRUE(sameCommand(com, f.skills.dashToPoint(posBall1))) << c.name;
      break;
    case Close::Turn:
      EXPECT_TRUE(sameCommand(com, f.skills.turnBodyToPoint(posBall2, 2))) << c.name;
      break;
    }
  }
}

// The agent drifts on by 0.5 to (0.5, 0); the circle 0.50 round the ball at
// (1.4, 0) crosses the body line at 0.90 and 1.90. From the nearer crossing
// the ball lies ahead, so that one is run to, with a dash of 66.4 (the
// further one would take 100); the check used 66.
TEST(InterceptClose, ADashAlongTheBodyToTheNearCrossingKeepsItsFractionalPower) {
  SkillFixture f;
  f.placeAgent({0, 0}, 0, 0, {0.5, 0});
  f.place(OBJECT_BALL, {1.4, 0});
  const double dRadius = 0.3 + 0.085 + 0.7 / 6.0;
  const VecPosition posNear(1.4 - dRadius, 0);
  const double dPower =
      f.wm.getMotionModel().getPowerForDash(posNear, 0.0, VecPosition(0.5, 0), 1.0);
  ASSERT_NEAR(dPower, (1.4 - dRadius - 0.5) / 0.006, 1e-9);
  ASSERT_NE(dPower, std::trunc(dPower));
  const SoccerCommand com = f.skills.interceptClose();
  EXPECT_EQ(com.m_commandType, CMD_DASH);
  EXPECT_DOUBLE_EQ(com.m_dPower, dPower);
}

TEST(InterceptCloseGoalie, CatchesWithinTwoCycles) {
  struct Case {
    const char* name;
    VecPosition ball;
    Close expected;
  };
  const Case cases[] = {
      // Two dashes at the ball (1.44 m) leave it 1.77 m away.
      {"two dashes", {2.9, 1.0}, Close::DashToBall},
      // Beside the body: a turn and a dash leave it 1.8 m away.
      {"a turn, then a dash", {0, 2.4}, Close::Turn},
      {"too far", {0, 12}, Close::Illegal},
  };
  for (const Case& c : cases) {
    SkillFixture f;
    f.placeAgent({0, 0}, 0);
    f.place(OBJECT_BALL, c.ball);
    const SoccerCommand com = f.skills.interceptCloseGoalie();
    switch (c.expected) {
    case Close::DashToBall:
      EXPECT_TRUE(sameCommand(com, f.skills.dashToPoint(c.ball))) << c.name;
      break;
    case Close::Turn:
      EXPECT_TRUE(sameCommand(com, f.skills.turnBodyToPoint(c.ball, 2))) << c.name;
      break;
    default:
      EXPECT_EQ(com.m_commandType, CMD_ILLEGAL) << c.name;
      break;
    }
  }
}

// The goalkeeper drifts at 0.5 along its body; the point of the body line
// nearest the ball is (0.9, 0), 2 m from it. The dash is measured from where
// the goalkeeper is: it ends on that point. Measured from the drifted
// position, the drift would count twice and the dash would brake (-16.7),
// ending at (0.4, 0).
TEST(InterceptCloseGoalie, ADashAlongTheBodyEndsAtThePointNearestTheBall) {
  SkillFixture f;
  f.placeAgent({0, 0}, 0, 0, {0.5, 0});
  f.place(OBJECT_BALL, {0.9, 1.9});
  const SoccerCommand com = f.skills.interceptCloseGoalie();
  ASSERT_EQ(com.m_commandType, CMD_DASH);
  EXPECT_NEAR(com.m_dPower, 0.4 / 0.006, 1e-9);
  EXPECT_NEAR(f.wm.predictAgentPosAfterCommand(com).getDistanceTo(VecPosition(0.9, 0)), 0.0, 1e-9);
}

// --- the far search ---------------------------------------------------------------------

TEST(InterceptionPointBall, TheFirstCycleTheAgentIsAtTheBall) {
  struct Case {
    const char* name;
    VecPosition ball;
    VecPosition velBall;
    int iCycles;
  };
  const Case cases[] = {
      // 8.915 m to run: nine dashes give 8.33 m, ten 9.33 m.
      {"at rest ahead", {10, 0}, {0, 0}, 10},
      // The same after one turn.
      {"at rest behind", {-10, 0}, {0, 0}, 11},
      // Within reach after one cycle of rolling, no dash needed.
      {"rolling to the agent", {1.8, 0}, {-1.0, 0}, 0},
      {"within reach", {0.5, 0.5}, {0, 0}, 0},
  };
  for (const Case& c : cases) {
    SkillFixture f;
    f.placeAgent({0, 0}, 0);
    f.place(OBJECT_BALL, c.ball, 0, c.velBall);
    int iCycles = -7;
    const VecPosition pos = f.skills.getInterceptionPointBall(&iCycles, false);
    EXPECT_EQ(iCycles, c.iCycles) << c.name;
    EXPECT_NEAR(pos.getDistanceTo(f.wm.predictPosAfterNrCycles(OBJECT_BALL, c.iCycles + 1, 100)),
                0.0, 1e-9)
        << c.name;
  }
}

// Running fast, the inertia lets each turn turn only a little.
TEST(InterceptionPointBall, LogsWhenSeveralTurnsAreNeeded) {
  SkillFixture f;
  f.placeAgent({0, 0}, 0, 0, {1.0, 0});
  f.place(OBJECT_BALL, {-10, 0});
  LogCapture log({502});
  int iCycles = -7;
  f.skills.getInterceptionPointBall(&iCycles, false);
  EXPECT_TRUE(logged(log, "nr of turns needed: 3")) << log.text();
  EXPECT_GT(iCycles, 10);
}

TEST(InterceptionPointBall, ABallOutOfReachGivesItsPlaceAfterTheLongestSearch) {
  SkillFixture f;
  f.placeAgent({0, 0}, 0);
  f.place(OBJECT_BALL, {10, 0}, 0, {2.7, 0});
  int iCycles = 0;
  const VecPosition pos = f.skills.getInterceptionPointBall(&iCycles, false);
  EXPECT_EQ(iCycles, -1);
  EXPECT_NEAR(pos.getDistanceTo(f.wm.predictPosAfterNrCycles(OBJECT_BALL, 41, 100)), 0.0, 1e-9);
  // The field player still runs there.
  EXPECT_TRUE(sameCommand(f.skills.intercept(false),
                          f.skills.moveToPos(pos, f.ps.getPlayerWhenToTurnAngle(), 3.0, false)));
}

// A search that tries no cycle at all finds no point: not the origin.
TEST(InterceptionPointBall, ASearchOfNoCyclesHasNoPoint) {
  SkillFixture f;
  f.ps.setPlayerWhenToIntercept(-1);
  f.placeAgent({10, 10}, 0);
  f.place(OBJECT_BALL, {20, 10});
  int iCycles = 0;
  EXPECT_FALSE(BasicPlayer::isKnownPoint(f.skills.getInterceptionPointBall(&iCycles, false)));
  EXPECT_EQ(iCycles, -1);
  EXPECT_EQ(f.skills.intercept(false).m_commandType, CMD_ILLEGAL);
}

TEST(InterceptionPointBall, TheGoalkeeperOnlyGoesForABallThatStaysInItsArea) {
  struct Case {
    const char* name;
    VecPosition ball;
    VecPosition velBall;
    bool bPoint;
  };
  const Case cases[] = {
      // Near now, but after 45 cycles 24 m further, out of the area.
      {"rolling out", {-45, 0}, {1.5, 0}, false},
      {"rolling in", {-40, 5}, {-0.8, 0}, true},
  };
  for (const Case& c : cases) {
    SkillFixture f(1);
    f.placeAgent({-50, 0}, 0);
    f.place(OBJECT_BALL, c.ball, 0, c.velBall);
    int iCycles = -7;
    const VecPosition pos = f.skills.getInterceptionPointBall(&iCycles, true);
    if (!c.bPoint) {
      // No point: the goalkeeper guards its goal instead of running to the
      // centre of the field.
      EXPECT_EQ(iCycles, -1) << c.name;
      EXPECT_FALSE(BasicPlayer::isKnownPoint(pos)) << c.name << " " << pos;
      EXPECT_EQ(f.skills.intercept(true).m_commandType, CMD_ILLEGAL) << c.name;
      continue;
    }
    EXPECT_GE(iCycles, 0) << c.name;
    EXPECT_TRUE(f.wm.isInOwnPenaltyArea(pos)) << c.name;
  }
}

// The catchable area is the goalkeeper's reach: a ball 1.8 m away needs no
// step, for the field player it does.
TEST(InterceptionPointBall, TheGoalkeeperReachesAsFarAsItCatches) {
  SkillFixture f(1);
  f.placeAgent({-50, 0}, 0);
  f.place(OBJECT_BALL, {-48.2, 0});
  int iGoalie = -7;
  int iField = -7;
  f.skills.getInterceptionPointBall(&iGoalie, true);
  f.skills.getInterceptionPointBall(&iField, false);
  EXPECT_EQ(iGoalie, 0);
  EXPECT_EQ(iField, 2);
}

TEST(Intercept, TheCloseWayFirstThenTheRunToTheFarPoint) {
  struct Case {
    const char* name;
    VecPosition ball;
    bool bClose;
  };
  // The far ball, 11.7 m away, takes a turn and twelve dashes.
  const Case cases[] = {{"close", {2.3, 0}, true}, {"far", {10, 6}, false}};
  for (const Case& c : cases) {
    SkillFixture f;
    f.placeAgent({0, 0}, 0);
    f.place(OBJECT_BALL, c.ball);
    LogCapture log({502});
    const SoccerCommand com = f.skills.intercept(false);
    if (c.bClose) {
      EXPECT_TRUE(sameCommand(com, f.skills.interceptClose())) << c.name;
      EXPECT_TRUE(logged(log, "intercept in two cycles")) << log.text();
      continue;
    }
    int iCycles = 0;
    const VecPosition pos = f.skills.getInterceptionPointBall(&iCycles, false);
    EXPECT_TRUE(
        sameCommand(com, f.skills.moveToPos(pos, f.ps.getPlayerWhenToTurnAngle(), 3.0, false)))
        << c.name;
    EXPECT_EQ(com.m_commandType, CMD_TURN) << c.name;
    EXPECT_TRUE(logged(log, "intercept ball in 13 cycles")) << log.text();
  }
}

} // namespace
