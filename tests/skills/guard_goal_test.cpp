// The goalkeeper's guard positions on constructed states with the default
// parameters ("goal_width" 14.02; the runs turn by "player_when_to_turn"):
// the rectangle in front of the goal, the guard line and keeping to a line.
#include "SkillCommands.h"
#include "SkillFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// --- defendGoalRect ---------------------------------------------------------------

TEST(DefendGoalRect, RunsToWhereTheLineFromGoalToBallLeavesTheRectangle) {
  struct Case {
    const char* name;
    VecPosition posBall;
    VecPosition posGuard;
  };
  const Case cases[] = {
      {"ball straight ahead", {-30, 0}, {-40.95, 0}},
      // 11.55 of 22.5 m towards the ball: y = 5 * 0.51333.
      {"ball a little aside", {-30, 5}, {-40.95, 2.566667}},
      // The line crosses y = 10.08 after 0.336 of the way.
      {"ball far out on a wing", {-40, 30}, {-48.3, 10.08}},
      // There it would be at x = -49.98: never further back than -49.
      {"ball far out, near the goal line", {-45, -30}, {-49, -10.08}},
      // No line from the goal into the field: at the ball's y on the back of
      // the rectangle, never at the centre spot.
      {"ball on the goal line", {-52.5, 20}, {-49, 10.08}},
      {"ball on the goal's centre", {-52.5, 0}, {-49, 0}},
      {"ball behind the goal line", {-54, 3}, {-49, 3}},
  };
  for (const Case& c : cases) {
    SkillFixture f(1);
    f.placeAgent({-51.5, 0}, 0);
    f.place(OBJECT_BALL, c.posBall);
    const SoccerCommand com = f.skills.defendGoalRect();
    EXPECT_TRUE(std::isfinite(com.m_dPower) && std::isfinite(com.m_dAngle)) << c.name;
    const SoccerCommand expected =
        f.skills.moveToPos(c.posGuard, f.ps.getPlayerWhenToTurnAngle(), 0.0, false);
    EXPECT_EQ(com.m_commandType, expected.m_commandType) << c.name;
    EXPECT_NEAR(com.m_dPower, expected.m_dPower, 1e-4) << c.name;
    EXPECT_NEAR(com.m_dAngle, expected.m_dAngle, 1e-4) << c.name;
  }
}

TEST(DefendGoalRect, FacesTheBallOnceWithinHalfAMetreOfItsPoint) {
  struct Case {
    VecPosition posAgent;
    bool bThere;
  };
  for (const Case& c :
       {Case{{-40.95, 0.3}, true}, Case{{-41.3, 0.3}, true}, Case{{-40.95, 0.6}, false}}) {
    SkillFixture f(1);
    f.placeAgent(c.posAgent, -90);
    f.place(OBJECT_BALL, {-20, 0});
    const SoccerCommand com = f.skills.defendGoalRect();
    if (c.bThere)
      EXPECT_TRUE(sameCommand(com, f.skills.turnBodyToObject(OBJECT_BALL))) << c.posAgent;
    else
      EXPECT_TRUE(sameCommand(
          com, f.skills.moveToPos({-40.95, 0}, f.ps.getPlayerWhenToTurnAngle(), 0.0, false)))
          << c.posAgent;
  }
}

// --- defendGoalLine ---------------------------------------------------------------

TEST(DefendGoalLine, GuardsTheBisectorOnTheLineAndRunsThereForwardsOrBackwards) {
  struct Case {
    const char* name;
    VecPosition posAgent;
    VecPosition posBall;
    double dDist;
    double dWidth;
    VecPosition posGuard;
    bool bBackwards;
  };
  const Case cases[] = {
      {"ball straight ahead, agent behind the line",
       {-51, 0},
       {-30, 0},
       3,
       14.02,
       {-49.5, 0},
       false},
      {"ball straight ahead, agent in front", {-45, 0}, {-30, 0}, 3, 14.02, {-49.5, 0}, true},
      // The posts are seen from (-30, 10) under an angle whose bisector
      // crosses x = -49.5 at y = 1.9908.
      {"ball aside", {-45, 0}, {-30, 10}, 3, 14.02, {-49.5, 1.990755}, true},
      {"ball aside, narrow width", {-45, 0}, {-30, 10}, 3, 2, {-49.5, 1}, true},
      {"ball aside, negative side, narrow width", {-45, 0}, {-30, -10}, 3, 2, {-49.5, -1}, true},
      // Balls level with or behind the guard line: at the ball's y, within
      // the goal, never NaN nor the centre spot.
      {"ball nearer the goal line than the agent",
       {-40, 0},
       {-49.5, 3},
       3,
       14.02,
       {-49.5, 3},
       true},
      {"ball on the guard line ahead of the agent",
       {-55, 0},
       {-49.5, 3},
       3,
       14.02,
       {-49.5, 3},
       false},
      {"ball on the goal line", {-45, 0}, {-52.5, 3}, 3, 14.02, {-52.5, 3}, true},
      {"ball behind the goal line, wide", {-50, 0}, {-53, 10}, 3, 14.02, {-52.5, 7.01}, true},
  };
  for (const Case& c : cases) {
    SkillFixture f(1);
    f.placeAgent(c.posAgent, 0);
    f.place(OBJECT_BALL, c.posBall);
    const SoccerCommand com = f.skills.defendGoalLine(c.dDist, c.dWidth);
    EXPECT_TRUE(std::isfinite(com.m_dPower) && std::isfinite(com.m_dAngle)) << c.name;
    const SoccerCommand expected = f.skills.moveToPos(c.posGuard, 30.0, -1.0, c.bBackwards);
    EXPECT_EQ(com.m_commandType, expected.m_commandType) << c.name;
    EXPECT_NEAR(com.m_dPower, expected.m_dPower, 1e-4) << c.name;
    EXPECT_NEAR(com.m_dAngle, expected.m_dAngle, 1e-4) << c.name;
  }
}

TEST(DefendGoalLine, OnTheLineKeepsToItWithTheToleranceOfTheBallsPlace) {
  struct Case {
    const char* name;
    VecPosition posAgent;
    double angBody;
    VecPosition posBall;
    CommandT expected;
  };
  const Case cases[] = {
      // In the penalty area 1.5 m off the line still counts as on it, and
      // a body along the line within 7 degrees needs nothing.
      {"ball in the area, 1 m in front, along the line", {-48.5, 0}, 90, {-40, 0}, CMD_ILLEGAL},
      // Beyond the tolerance: the back turned to the guard point first.
      {"ball in the area, 2 m in front", {-47.5, 0}, 90, {-40, 0}, CMD_TURN},
      // Outside it only 0.5 m counts, and the body must be within 2 degrees.
      {"ball outside, 0.4 m in front, along the line", {-49.1, 0}, 90, {-30, 0}, CMD_ILLEGAL},
      {"ball outside, 0.4 m in front, body off by 5", {-49.1, 0}, 95, {-30, 0}, CMD_TURN},
      {"ball in the area, body off by 5", {-49.1, 0}, 95, {-40, 0}, CMD_ILLEGAL},
      {"ball outside, 0.8 m in front", {-48.7, 0}, 90, {-30, 0}, CMD_TURN},
  };
  for (const Case& c : cases) {
    SkillFixture f(1);
    f.placeAgent(c.posAgent, c.angBody);
    f.place(OBJECT_BALL, c.posBall);
    EXPECT_EQ(f.skills.defendGoalLine(3, 14.02).m_commandType, c.expected) << c.name;
  }
}

// --- moveToPosAlongLine -------------------------------------------------------------

TEST(MoveToPosAlongLine, TurnsAlongTheLineThenDashesBackToThePoint) {
  struct Case {
    const char* name;
    VecPosition posAgent;
    double angBody;
    double dBallX;
    int iSign;
    double angFace; // the direction turned to; 0: no turn
    bool bDash;     // else nothing
  };
  const Case cases[] = {
      {"aligned and on the point", {-50, 0}, 90, -30, 1, 0, false},
      {"across the line", {-50, 0}, 0, -30, 1, 90, false},
      {"aligned, 2 m along the line", {-50, 2}, 90, -30, 1, 0, true},
      // 0.5 m along the line: more than the 0.3 allowed with the ball near
      // the goal, less than the 0.6 with the ball far; at exactly -26.25
      // neither tolerance holds.
      {"0.5 m along, ball near", {-50, 0.5}, 90, -27, 1, 0, true},
      {"0.5 m along, ball far", {-50, 0.5}, 90, -26, 1, 0, false},
      {"0.5 m along, ball at -26.25", {-50, 0.5}, 90, -26.25, 1, 0, false},
      // 2 m off the line (more than 0.5): tilted by 12 degrees back to it,
      // the way the sign gives.
      {"in front of the line", {-48, 0}, 90, -30, 1, 102, false},
      {"in front of the line, other sign", {-48, 0}, 90, -30, -1, 78, false},
      {"behind the line", {-52, 0}, 90, -30, 1, 78, false},
  };
  for (const Case& c : cases) {
    SkillFixture f(1);
    f.placeAgent(c.posAgent, c.angBody);
    f.place(OBJECT_BALL, {c.dBallX, 0});
    const SoccerCommand com = f.skills.moveToPosAlongLine({-50, 0}, 90, 0.5, c.iSign, 2.0, 12.0);
    if (c.angFace != 0) {
      EXPECT_TRUE(sameCommand(
          com, f.skills.turnBodyToPoint(c.posAgent + VecPosition(1.0, c.angFace, POLAR), 1)))
          << c.name;
    } else if (c.bDash) {
      EXPECT_TRUE(sameCommand(com, f.skills.dashToPoint({-50, 0}))) << c.name;
    } else {
      EXPECT_EQ(com.m_commandType, CMD_ILLEGAL) << c.name;
    }
  }
}

} // namespace
