// Passing: direct, leading and through passes, the point of a through pass
// and the end speed of a pass, on constructed states with the default
// parameters ("pass_end_speed" 1.2, "fast_pass_end_speed" 1.8,
// "clear_ball_opp_max_dist" 30, ball_decay 0.94). The agent stands at the
// origin with the ball 0.5 m ahead unless a case says otherwise.
#include "SkillCommands.h"
#include "SkillFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Collects what is written to standard error while it lives.
class ErrorCapture {
public:
  ErrorCapture() : m_old(std::cerr.rdbuf(m_os.rdbuf())) {}
  ~ErrorCapture() { std::cerr.rdbuf(m_old); }
  ErrorCapture(const ErrorCapture&) = delete;
  ErrorCapture& operator=(const ErrorCapture&) = delete;
  std::string text() const { return m_os.str(); }

private:
  std::ostringstream m_os;
  std::streambuf* m_old;
};

void placeAgentWithBall(SkillFixture& f) {
  f.placeAgent({0, 0}, 0);
  f.place(OBJECT_BALL, {0.5, 0});
}

TEST(DirectPass, KicksWithThePassTypesEndSpeed) {
  struct Case {
    int type;
    double dEndSpeed; // 0: no pass
  };
  const Case cases[] = {{PASS_NORMAL, 1.2}, {PASS_FAST, 1.8}, {0, 0}, {3, 0}};
  for (const Case& c : cases) {
    SkillFixture f;
    placeAgentWithBall(f);
    const VecPosition target(15, 8);
    const SoccerCommand com = f.skills.directPass(target, static_cast<PassT>(c.type));
    if (c.dEndSpeed == 0) {
      EXPECT_EQ(com.m_commandType, CMD_ILLEGAL) << c.type;
      continue;
    }
    EXPECT_TRUE(sameCommand(com, f.skills.kickTo(target, c.dEndSpeed))) << c.type;
  }
}

TEST(LeadingPass, PlaysAheadOfTheTeammateTowardsTheirGoal) {
  SkillFixture f;
  placeAgentWithBall(f);
  f.placePlayer(OBJECT_TEAMMATE_9, {10, 5}, 90);
  EXPECT_TRUE(
      sameCommand(f.skills.leadingPass(OBJECT_TEAMMATE_9, 3.0), f.skills.kickTo({13, 5}, 1.2)));
}

TEST(EndSpeedForPass, ArrivesWithTheTeammateWithinItsBounds) {
  struct Case {
    const char* name;
    VecPosition teammate;
    double angBody;
    VecPosition posPass;
    double dPassEndSpeed;
    double expected;
  };
  const Case cases[] = {
      // 5 cycles for the teammate, 10.7 m for the ball: 1.78 on arrival.
      {"a fast pass is capped", {10, 0}, 90, {10, 5}, 1.2, 1.2},
      {"capped by a lower pass end speed", {10, 0}, 90, {10, 5}, 0.5, 0.5},
      // 10 cycles, 2.5 m: 0.18 on arrival.
      {"a slow pass is raised", {13, 0}, 180, {3, 0}, 1.2, 0.6},
      // 6 cycles, 7.5 m: first speed 1.45, 1.00 on arrival.
      {"in between", {14, 0}, 180, {8, 0}, 1.2, 1.0011},
      // 12 cycles, 19.5 m: 1.06 on arrival, but the teammate is far.
      {"a teammate more than ten cycles away", {32, 0}, 180, {20, 0}, 1.2, 0.6},
      // 12 cycles, 29.5 m: the first speed is capped at 2.7, 1.29 on arrival.
      {"far, but fast on arrival", {42, 0}, 180, {30, 0}, 1.2, 1.2},
  };
  for (const Case& c : cases) {
    SkillFixture f;
    placeAgentWithBall(f);
    f.ps.setPassEndSpeed(c.dPassEndSpeed);
    f.placePlayer(OBJECT_TEAMMATE_9, c.teammate, c.angBody);
    EXPECT_NEAR(f.skills.getEndSpeedForPass(OBJECT_TEAMMATE_9, c.posPass), c.expected, 1e-4)
        << c.name;
  }
}

// A teammate already at the point needs no cycles; the ball arrives no
// earlier than next cycle, so it is played as for one cycle, without asking
// for the first term of a series with no terms (an unknown speed).
TEST(EndSpeedForPass, ATeammateAlreadyThereGetsTheBallAsFastAsAPassMayArrive) {
  SkillFixture f;
  placeAgentWithBall(f);
  f.placePlayer(OBJECT_TEAMMATE_9, {10, 0}, 180);
  ASSERT_EQ(f.wm.predictNrCyclesToPoint(OBJECT_TEAMMATE_9, {10, 0.5}, 7.0), 0);
  ErrorCapture err;
  EXPECT_DOUBLE_EQ(f.skills.getEndSpeedForPass(OBJECT_TEAMMATE_9, {10, 0.5}), 1.2);
  EXPECT_EQ(err.text(), "");
}

TEST(ShootPositionOnLine, ThePointOfTheLineInTheWidestGap) {
  struct Case {
    const char* name;
    VecPosition p1;
    VecPosition p2;
    bool bOpponent;
    VecPosition opponent;
    double dMinY; // the point's y lies within [dMinY, dMaxY]
    double dMaxY;
  };
  const Case cases[] = {
      // No opponent: the middle of the directions.
      {"an open line", {20.5, -10}, {20.5, 10}, false, {}, -1e-9, 1e-9},
      // An opponent in the upper part: the lower part (its end, where the
      // gap beside the bound is valued as continuing beyond it).
      {"an opponent near the line", {20.5, -10}, {20.5, 10}, true, {20.5, 5}, -10.000001, -1.0},
      // Behind the ball, the directions 166 and -143 degrees: the gap is
      // looked for the short way round, across 180, where the opponent at
      // -166 degrees stands (not on the other 291 degrees, which hold no
      // opponent and whose middle direction meets the line 1 m from it).
      {"a line behind the ball", {-19.5, 5}, {-19.5, -15}, true, {-19.5, -5}, 0.0, 5.000001},
  };
  for (const Case& c : cases) {
    SkillFixture f;
    placeAgentWithBall(f);
    if (c.bOpponent) f.placePlayer(OBJECT_OPPONENT_3, c.opponent, 0);
    double angGap = -1.0;
    const VecPosition pos = f.skills.getShootPositionOnLine(c.p1, c.p2, &angGap);
    ASSERT_TRUE(BasicPlayer::isKnownPoint(pos)) << c.name;
    EXPECT_NEAR(pos.getX(), c.p1.getX(), 1e-9) << c.name;
    EXPECT_GE(pos.getY(), c.dMinY) << c.name;
    EXPECT_LE(pos.getY(), c.dMaxY) << c.name;
    EXPECT_GT(angGap, 0.0) << c.name;
  }
}

TEST(ShootPositionOnLine, AnOpenLineGivesHalfItsOpeningAsTheGap) {
  SkillFixture f;
  placeAgentWithBall(f);
  double angGap = -1.0;
  f.skills.getShootPositionOnLine({20.5, -20}, {20.5, 20}, &angGap);
  EXPECT_NEAR(angGap, 45.0, 1e-9);
}

// With the ball on the line's own extension the direction runs along the
// line: there is no crossing point (not the origin).
TEST(ShootPositionOnLine, NoPointWhenTheDirectionRunsAlongTheLine) {
  SkillFixture f;
  f.placeAgent({1, 0.5}, 45);
  f.place(OBJECT_BALL, {1, 1});
  f.placePlayer(OBJECT_TEAMMATE_9, {6, 6}, 0);
  const VecPosition pos = f.skills.getShootPositionOnLine({6, 6}, {11, 11}, nullptr);
  EXPECT_FALSE(BasicPlayer::isKnownPoint(pos)) << pos;
  double angGap = 0.0;
  EXPECT_EQ(f.skills.throughPass(OBJECT_TEAMMATE_9, {11, 11}, &angGap).m_commandType, CMD_ILLEGAL);
}

TEST(ThroughPass, KicksToThePointInTheGapWithTheTeammatesEndSpeed) {
  SkillFixture f;
  placeAgentWithBall(f);
  f.placePlayer(OBJECT_TEAMMATE_9, {15, -5}, 90);
  f.placePlayer(OBJECT_OPPONENT_3, {18, 2}, 180);
  double angGap = 0.0;
  const SoccerCommand com = f.skills.throughPass(OBJECT_TEAMMATE_9, {15, 15}, &angGap);
  double angGapPoint = 0.0;
  const VecPosition pos =
      f.skills.getThroughPassShootingPoint(OBJECT_TEAMMATE_9, {15, 15}, &angGapPoint);
  EXPECT_NEAR(pos.getX(), 15.0, 1e-9);
  EXPECT_DOUBLE_EQ(angGap, angGapPoint);
  EXPECT_TRUE(
      sameCommand(com, f.skills.kickTo(pos, f.skills.getEndSpeedForPass(OBJECT_TEAMMATE_9, pos))));
}

} // namespace
