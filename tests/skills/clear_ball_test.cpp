// Clearing the ball on constructed states with the default parameters
// ("clear_ball_dist" 5, "clear_ball_opp_max_dist" 30, "ball_speed_max" 2.7).
// The agent stands half a metre behind the ball, facing along x. Where the
// ball is aimed is read from the clearing's log line.
#include "SkillCommands.h"
#include "SkillFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr int LOG_CLEAR = 560;

void placeAgentWithBall(SkillFixture& f, VecPosition posBall) {
  f.placeAgent(posBall - VecPosition(0.5, 0), 0);
  f.place(OBJECT_BALL, posBall);
}

// The point of the last clearing log line; the unknown point without one.
VecPosition loggedPoint(const std::string& strLog) {
  // Other levels may be on as well: only the clearing's own line counts.
  const std::size_t iLine = strLog.rfind("angLeft ");
  const std::size_t i = iLine == std::string::npos ? iLine : strLog.find("point (", iLine);
  double x = UnknownDoubleValue;
  double y = UnknownDoubleValue;
  if (i == std::string::npos || std::sscanf(strLog.c_str() + i, "point (%lf,%lf)", &x, &y) != 2)
    return VecPosition(UnknownDoubleValue, UnknownDoubleValue);
  return VecPosition(x, y);
}

TEST(ClearBall, KicksThroughTheWidestGapToTheTypesSegmentWithItsEndSpeed) {
  struct Case {
    const char* name;
    ClearBallT type;
    SideT side;
    VecPosition posBall;
    VecPosition posTarget;
    double dEndSpeed;
  };
  const Case cases[] = {
      {"offensive, whole width", CLEAR_BALL_OFFENSIVE, SIDE_ILLEGAL, {-30, 0}, {31, 0}, 0.25},
      {"defensive, whole width", CLEAR_BALL_DEFENSIVE, SIDE_ILLEGAL, {-30, 0}, {0, 0}, 0.5},
      // The middle of the angle from y = 0 to y = 29 on the half-way line.
      {"defensive, right half", CLEAR_BALL_DEFENSIVE, SIDE_RIGHT, {-30, 0}, {0, 12.129613}, 0.5},
      {"defensive, left half", CLEAR_BALL_DEFENSIVE, SIDE_LEFT, {-30, 0}, {0, -12.129613}, 0.5},
      // From y = 15 to y = 26 on x = 31.
      {"wing, right side, far from their goal",
       CLEAR_BALL_OFFENSIVE_SIDE,
       SIDE_RIGHT,
       {-30, 0},
       {31, 20.351234},
       2.7},
      {"wing, near their goal", CLEAR_BALL_OFFENSIVE_SIDE, SIDE_ILLEGAL, {25, 0}, {31, 0}, 1.2},
      // From (34, 0) to (47.5, 0) seen from (40, 5).
      {"goal, ball on the positive side",
       CLEAR_BALL_GOAL,
       SIDE_ILLEGAL,
       {40, 5},
       {40.267093, 0},
       2.7},
      {"goal, ball on the negative side",
       CLEAR_BALL_GOAL,
       SIDE_ILLEGAL,
       {40, -5},
       {40.267093, 0},
       2.7},
      // A ball beyond the segment is played back to it, not away from it.
      {"offensive, ball beyond the segment",
       CLEAR_BALL_OFFENSIVE,
       SIDE_ILLEGAL,
       {40, 0},
       {31, 0},
       0.25},
      // A ball on the segment's line meets it nowhere ahead: it goes along
      // the gap as far as the far end, never to its own spot.
      {"defensive, ball on the half-way line",
       CLEAR_BALL_DEFENSIVE,
       SIDE_ILLEGAL,
       {0, 0},
       {29, 0},
       0.5},
  };
  for (const Case& c : cases) {
    SkillFixture f;
    placeAgentWithBall(f, c.posBall);
    LogCapture log({LOG_CLEAR});
    double angGap = -1;
    const SoccerCommand com = f.skills.clearBall(c.type, c.side, &angGap);
    const VecPosition posShoot = loggedPoint(log.text());
    EXPECT_NEAR(posShoot.getX(), c.posTarget.getX(), 1e-5) << c.name;
    EXPECT_NEAR(posShoot.getY(), c.posTarget.getY(), 1e-5) << c.name;
    EXPECT_GT(angGap, 0) << c.name;
    EXPECT_EQ(com.m_commandType, CMD_KICK) << c.name;
    // The logged point has six decimals: the kick agrees up to that.
    const SoccerCommand expected = f.skills.kickTo(c.posTarget, c.dEndSpeed);
    EXPECT_NEAR(com.m_dPower, expected.m_dPower, 1e-4) << c.name;
    EXPECT_NEAR(com.m_dAngle, expected.m_dAngle, 1e-4) << c.name;
  }
}

TEST(ClearBall, AnOpponentInTheMiddleSendsTheBallToAnEndOfTheSegment) {
  SkillFixture f;
  placeAgentWithBall(f, {-30, 0});
  f.placePlayer(OBJECT_OPPONENT_9, {-20, 0}, 180);
  LogCapture log({LOG_CLEAR});
  double angGap = -1;
  f.skills.clearBall(CLEAR_BALL_DEFENSIVE, SIDE_ILLEGAL, &angGap);
  const VecPosition posShoot = loggedPoint(log.text());
  EXPECT_NEAR(posShoot.getX(), 0, 1e-5);
  EXPECT_NEAR(posShoot.getY(), -29, 1e-5);
  // Half of the gap from the opponent to the segment's end, mirrored beyond
  // the end: the whole angle from the opponent to the end.
  EXPECT_NEAR(angGap, 44.028978, 1e-5);
}

TEST(ClearBall, NothingForAnUnknownTypeOrAGoalClearanceFromTheCentreLine) {
  struct Case {
    const char* name;
    int type;
    VecPosition posBall;
  };
  const Case cases[] = {
      {"type 0", 0, {-30, 0}},
      {"type 5", 5, {-30, 0}},
      {"goal clearance with the ball at y = 0", CLEAR_BALL_GOAL, {40, 0}},
  };
  for (const Case& c : cases) {
    for (SideT side : {SIDE_LEFT, SIDE_RIGHT, SIDE_ILLEGAL}) {
      SkillFixture f;
      placeAgentWithBall(f, c.posBall);
      EXPECT_EQ(f.skills.clearBall(static_cast<ClearBallT>(c.type), side, nullptr).m_commandType,
                CMD_ILLEGAL)
          << c.name << ", side " << side;
    }
  }
}

TEST(ClearBall, TheSideHasNoEffectOnAGoalClearance) {
  SkillFixture f;
  placeAgentWithBall(f, {40, 5});
  const SoccerCommand whole = f.skills.clearBall(CLEAR_BALL_GOAL, SIDE_ILLEGAL);
  EXPECT_TRUE(sameCommand(f.skills.clearBall(CLEAR_BALL_GOAL, SIDE_LEFT), whole));
  EXPECT_TRUE(sameCommand(f.skills.clearBall(CLEAR_BALL_GOAL, SIDE_RIGHT), whole));
}

} // namespace
