// The goalkeeper's run into the path of a shot, on constructed states with
// the default parameters ("goal_width" 14.02). The goalkeeper stands on its
// line 2.5 m in front of the goal unless a case says otherwise.
#include "SkillCommands.h"
#include "SkillFixture.h"

#include <gtest/gtest.h>

namespace {

// The ball at `posBall` rolling towards `posTo` at 2 m per cycle.
void shoot(SkillFixture& f, VecPosition posBall, VecPosition posTo) {
  f.place(OBJECT_BALL, posBall, 0, VecPosition(2.0, (posTo - posBall).getDirection(), POLAR));
}

TEST(InterceptScoringAttempt, RunsAlongItsLineToWhereTheBallCrossesIt) {
  struct Case {
    const char* name;
    VecPosition posAgent;
    double angBody;
    VecPosition posBall;
    VecPosition posTo;
    VecPosition posCross;
    bool bBackwards;
  };
  const Case cases[] = {
      // The shot crosses x = -50 at y = -1.
      {"between the posts, body facing away", {-50, 0}, 90, {-35, 5}, {-52.5, -2}, {-50, -1}, true},
      {"between the posts, body facing it", {-50, 0}, -90, {-35, 5}, {-52.5, -2}, {-50, -1}, false},
      // Crosses x = -50 at y = 12.43, beside the goal, and reaches the
      // post's side (y = 7.51) only behind the goal line: level with the
      // agent on that side.
      {"wide of the goal", {-50, 0}, 90, {-35, 15}, {-52.5, 12}, {-50, 7.51}, false},
      // Reaches y = 7.51 at x = -50.51, between the goal line and the
      // agent: run there forwards, whatever the body.
      {"wide, crossing the post's side behind the agent",
       {-50, 0},
       -90,
       {-45, 20},
       {-52.5, 3},
       {-50.510294, 7.51},
       false},
      // Along the agent's own line: no crossing at all, so the post's side;
      // never the centre spot.
      {"along the agent's line", {-50, 0}, 90, {-50, 20}, {-50, 10}, {-50, 7.51}, false},
  };
  for (const Case& c : cases) {
    SkillFixture f(1);
    f.placeAgent(c.posAgent, c.angBody);
    shoot(f, c.posBall, c.posTo);
    const SoccerCommand com = f.skills.interceptScoringAttempt();
    const SoccerCommand expected = f.skills.moveToPos(c.posCross, 20.0, 14.02, c.bBackwards);
    EXPECT_EQ(com.m_commandType, expected.m_commandType) << c.name;
    EXPECT_NEAR(com.m_dPower, expected.m_dPower, 1e-4) << c.name;
    EXPECT_NEAR(com.m_dAngle, expected.m_dAngle, 1e-4) << c.name;
  }
}

TEST(InterceptScoringAttempt, AtTheCrossingFacesTheBall) {
  SkillFixture f(1);
  f.placeAgent({-50, -0.7}, 90);
  shoot(f, {-35, 5}, {-52.5, -2});
  EXPECT_TRUE(
      sameCommand(f.skills.interceptScoringAttempt(), f.skills.turnBodyToObject(OBJECT_BALL)));
}

TEST(InterceptScoringAttempt, GoesAfterTheBallWhenItsLineIsNoHelp) {
  struct Case {
    const char* name;
    VecPosition posAgent;
    VecPosition posBall;
    VecPosition posTo;
  };
  const Case cases[] = {
      {"more than 8 m from the goal line", {-42, 0}, {-30, 5}, {-52.5, 0}},
      {"ball behind the agent near the goal", {-47, 0}, {-50, 3}, {-52.5, 3}},
  };
  for (const Case& c : cases) {
    SkillFixture f(1);
    f.placeAgent(c.posAgent, 0);
    shoot(f, c.posBall, c.posTo);
    const SoccerCommand com = f.skills.interceptScoringAttempt();
    EXPECT_NE(com.m_commandType, CMD_ILLEGAL) << c.name;
    EXPECT_TRUE(sameCommand(com, f.skills.intercept(true))) << c.name;
  }
}

TEST(InterceptScoringAttempt, CatchesABallWithinReachFirst) {
  SkillFixture f(1);
  f.placeAgent({-50, 0}, 0);
  f.place(OBJECT_BALL, {-49, 0.2}, 0, VecPosition(-0.3, 0));
  const SoccerCommand com = f.skills.interceptScoringAttempt();
  EXPECT_NE(com.m_commandType, CMD_ILLEGAL);
  EXPECT_TRUE(sameCommand(com, f.skills.interceptCloseGoalie()));
}

} // namespace
