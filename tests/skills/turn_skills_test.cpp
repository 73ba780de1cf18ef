// Turning the body and the neck and searching the ball, with the default
// parameters: inertia_moment 5, moments within +-180, neck within +-90,
// player_decay 0.4.
#include "SkillFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(TurnBody, FacesThePointFromWhereTheAgentDriftsTo) {
  struct Case {
    const char* name;
    double angBody;
    VecPosition vel;
    VecPosition point;
    int iCycles;
    double expected;
  };
  const Case cases[] = {
      {"ahead to the left at rest", 0, {0, 0}, {10, 10}, 1, 45},
      {"across the back of the circle", -170, {0, 0}, {-10, 1.7632698}, 1, -20},
      // From (0.5, 0) after one cycle the point lies at 45 degrees; the
      // inertia of speed 0.5 asks 3.5 times that.
      {"inertia at speed 0.5", 0, {0.5, 0}, {10.5, 10}, 1, 157.5},
      // Two cycles of drift: 0.5 then 0.2.
      {"two cycles of look-ahead", 0, {0.5, 0}, {10.7, 10}, 2, 157.5},
      {"no look-ahead", 0, {0.1, 0}, {10, 10}, 0, 67.5},
      {"more than the moment allows is the moment", 0, {1.0, 0}, {0, 10}, 1, 180},
      {"to the right beyond the moment", 0, {1.0, 0}, {1, -10}, 1, -180},
  };
  for (const Case& c : cases) {
    SkillFixture f;
    f.placeAgent({0, 0}, c.angBody, 0, c.vel);
    const SoccerCommand com = f.skills.turnBodyToPoint(c.point, c.iCycles);
    EXPECT_EQ(com.m_commandType, CMD_TURN) << c.name;
    EXPECT_NEAR(com.m_dAngle, c.expected, 1e-4) << c.name;
  }
}

TEST(TurnBody, APointStraightBehindAtRestIsAHalfTurn) {
  for (double angBody : {0.0, 90.0, -135.0, 180.0}) {
    SkillFixture f;
    f.placeAgent({3, 4}, angBody);
    const VecPosition behind = VecPosition(3, 4) + VecPosition(10, angBody + 180.0, POLAR);
    EXPECT_NEAR(std::fabs(f.skills.turnBodyToPoint(behind, 1).m_dAngle), 180.0, 1e-9) << angBody;
    // The back faces it already.
    EXPECT_NEAR(f.skills.turnBackToPoint(behind, 1).m_dAngle, 0.0, 1e-9) << angBody;
  }
}

TEST(TurnBody, TheBackFacesThePoint) {
  SkillFixture f;
  f.placeAgent({0, 0}, 0);
  EXPECT_NEAR(std::fabs(f.skills.turnBackToPoint({10, 0}, 1).m_dAngle), 180.0, 1e-9);
  EXPECT_NEAR(f.skills.turnBackToPoint({0, 10}, 1).m_dAngle, -90.0, 1e-9);
  EXPECT_NEAR(f.skills.turnBackToPoint({-10, -10}, 1).m_dAngle, 45.0, 1e-9);
}

TEST(TurnBody, ToAnObjectWhereItWillBeNextCycle) {
  SkillFixture f;
  f.placeAgent({0, 0}, 0);
  f.place(OBJECT_BALL, {5, 0}, 0, {0, 1});
  // The ball rolls to (5, 1).
  EXPECT_NEAR(f.skills.turnBodyToObject(OBJECT_BALL).m_dAngle, std::atan2(1.0, 5.0) * 180 / M_PI,
              1e-9);
}

TEST(TurnNeck, AlignsTheNeckWithTheBody) {
  SkillFixture f;
  f.placeAgent({0, 0}, 20, 40);
  const SoccerCommand com = f.skills.alignNeckWithBody();
  EXPECT_EQ(com.m_commandType, CMD_TURNNECK);
  EXPECT_NEAR(com.m_dAngle, -40.0, 1e-9);
}

TEST(TurnNeck, PointsAtThePointAfterTheBodyCommandWithinTheRange) {
  struct Case {
    const char* name;
    double angNeckRel; // the neck now, relative to the body
    SoccerCommand com; // this cycle's body command
    VecPosition point;
    double expected;    // the turn_neck argument
    double expectedRel; // where the neck ends relative to the body
  };
  const Case cases[] = {
      {"no body command", 0, SoccerCommand(), {0, 10}, 90, 90},
      {"from a turned neck", 30, SoccerCommand(), {10, 17.320508}, 30, 60},
      // The neck turns with the body; 30 degrees of body turn remain.
      {"after a body turn", 0, SoccerCommand(CMD_TURN, 60.0), {0, 10}, 30, 30},
      {"beyond the range stops at its end", -20, SoccerCommand(), {-10, 10}, 110, 90},
      {"beyond the other end", 10, SoccerCommand(), {-10, -10}, -100, -90},
  };
  for (const Case& c : cases) {
    SkillFixture f;
    f.placeAgent({0, 0}, 0, c.angNeckRel);
    const SoccerCommand com = f.skills.turnNeckToPoint(c.point, c.com);
    EXPECT_EQ(com.m_commandType, CMD_TURNNECK) << c.name;
    // A cycle without a command still drifts the body a little.
    EXPECT_NEAR(com.m_dAngle, c.expected, 1e-3) << c.name;
    EXPECT_NEAR(c.angNeckRel + com.m_dAngle, c.expectedRel, 1e-3) << c.name;
  }
}

TEST(TurnNeck, ToAnObjectWhereItWillBeNextCycle) {
  SkillFixture f;
  f.placeAgent({0, 0}, 0);
  f.place(OBJECT_BALL, {10, -1}, 0, {0, 11});
  // The ball rolls to (10, 10) while the agent stands.
  EXPECT_NEAR(f.skills.turnNeckToObject(OBJECT_BALL, SoccerCommand()).m_dAngle, 45.0, 1e-3);
}

TEST(SearchBall, ANewSearchTurnsTowardsWhereTheBallWasSeen) {
  struct Case {
    const char* name;
    double angBody;
    VecPosition ball;
    double expected;
  };
  const Case cases[] = {
      // 90 % of the widest view, 162 degrees, counter-clockwise when the
      // ball lies within half a turn counter-clockwise of the body.
      {"ball to the left", 0, {0, 10}, 162},
      {"ball to the right", 0, {0, -10}, -162},
      {"ball to the left of a body at 150", 150, {-10, 0}, 162},
      {"ball to the right of a body at 150", 150, {0, 10}, -162},
  };
  for (const Case& c : cases) {
    SkillFixture f;
    f.placeAgent({0, 0}, c.angBody);
    f.place(OBJECT_BALL, c.ball, 30);
    f.setSeeNow(true);
    const SoccerCommand com = f.skills.searchBall();
    EXPECT_EQ(com.m_commandType, CMD_TURN) << c.name;
    EXPECT_NEAR(com.m_dAngle, c.expected, 1e-9) << c.name;
  }
}

TEST(SearchBall, TheInertiaIsMadeUpForWithinTheMoment) {
  SkillFixture f;
  f.placeAgent({0, 0}, 0, 0, {0.1, 0});
  f.place(OBJECT_BALL, {0, 10}, 30);
  f.setSeeNow(true);
  EXPECT_NEAR(f.skills.searchBall().m_dAngle, 180.0, 1e-9);
}

TEST(SearchBall, WithoutNewVisualInformationTurnsOneDegree) {
  SkillFixture f;
  f.placeAgent({0, 0}, 0);
  f.place(OBJECT_BALL, {0, -10}, 30);
  for (int i = 0; i < 5; ++i) {
    f.setSeeNow(false);
    EXPECT_NEAR(f.skills.searchBall().m_dAngle, 1.0, 1e-9) << i;
    f.advance(1);
  }
}

TEST(SearchBall, ARunningSearchKeepsItsDirectionAndANewOneChoosesAgain) {
  SkillFixture f;
  f.placeAgent({0, 0}, 0);
  f.place(OBJECT_BALL, {0, 10}, 30);
  f.setSeeNow(true);
  EXPECT_GT(f.skills.searchBall().m_dAngle, 0.0);

  // The ball's last place is now on the right, but the search goes on.
  f.place(OBJECT_BALL, {0, -10}, 30);
  for (int i = 0; i < 4; ++i) {
    f.advance(i == 0 ? 1 : 3);
    f.setSeeNow(true);
    EXPECT_NEAR(f.skills.searchBall().m_dAngle, 162.0, 1e-9) << i;
  }
  // More than three cycles without a search: a new one, to the right.
  f.advance(4);
  f.setSeeNow(true);
  EXPECT_NEAR(f.skills.searchBall().m_dAngle, -162.0, 1e-9);
}

TEST(SearchBall, EachPlayerKeepsItsOwnDirection) {
  SkillFixture f;
  f.placeAgent({0, 0}, 0);
  f.place(OBJECT_BALL, {0, 10}, 30);
  f.setSeeNow(true);
  BasicPlayer other(nullptr, &f.wm, &f.ss, &f.ps);
  EXPECT_NEAR(f.skills.searchBall().m_dAngle, 162.0, 1e-9);

  f.place(OBJECT_BALL, {0, -10}, 30);
  f.advance(1);
  f.setSeeNow(true);
  // The first player's search runs on; the second starts its own.
  EXPECT_NEAR(other.searchBall().m_dAngle, -162.0, 1e-9);
  EXPECT_NEAR(f.skills.searchBall().m_dAngle, 162.0, 1e-9);
}

} // namespace
