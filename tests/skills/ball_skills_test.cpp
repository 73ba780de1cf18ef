// Stopping, placing and accelerating the ball, keeping it from an opponent,
// catching and tackling, with the default parameters: kick_power_rate
// 0.027, kickable_margin 0.7, player_size 0.3, ball_size 0.085,
// ball_accel_max and ball_speed_max 2.7, powers within +-100.
#include "SkillCommands.h"
#include "SkillFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The distance from the body's centre at which kickBallCloseToBody puts the
// ball: player size + ball size + a sixth of the kickable margin.
const double CLOSE_TO_BODY = 0.3 + 0.085 + 0.7 / 6.0;

// Where the ball will be next cycle after the kick, as the world model
// predicts it.
VecPosition ballAfter(SkillFixture& f, const SoccerCommand& com) {
  // The predicted step is the ball's whole new velocity, before any decay: from (0.6, 0) with
  // velocity (1, 1) the answer is (1.6, 1). The tests rely on this when they read a velocity as
  // the difference of two positions.
  return f.wm.predictBallPosAfterCommand(com);
}

TEST(FreezeBall, KicksAgainstTheBallsMotionSoThatItStops) {
  struct Case {
    const char* name;
    double angBody;
    VecPosition ball;
    VecPosition vel;
    double expectedAngle;
  };
  // The expected angle is the direction opposite to the ball's velocity, minus the body angle. In
  // the second case the ball moves towards 180, so the kick goes towards 0 globally, which is 0 -
  // 90 = -90 for a body turned to 90.
  const Case cases[] = {
      {"rolling diagonally", 0, {0.6, 0}, {0.5, 0.5}, -135},
      {"rolling towards a turned body", 90, {0, 0.6}, {-0.3, 0}, -90},
      {"rolling behind the body", 0, {-0.7, 0.2}, {0, -0.4}, 90},
  };
  for (const Case& c : cases) {
    SkillFixture f;
    f.placeAgent({0, 0}, c.angBody);
    f.place(OBJECT_BALL, c.ball, 0, c.vel);
    const SoccerCommand com = f.skills.freezeBall();
    // An ASSERT ends the whole test, not just this case: power and angle mean nothing unless the
    // command is a kick.
    ASSERT_EQ(com.m_commandType, CMD_KICK) << c.name;
    EXPECT_NEAR(com.m_dAngle, c.expectedAngle, 1e-9) << c.name;
    EXPECT_LE(com.m_dPower, 100.0) << c.name;
    // The ball stays where it is.
    EXPECT_NEAR(ballAfter(f, com).getDistanceTo(c.ball), 0.0, 1e-9) << c.name;
  }
}

TEST(FreezeBall, TooFastABallGetsTheMaximalPowerStraightAgainstIt) {
  SkillFixture f;
  f.placeAgent({0, 0}, 0);
  // Behind the body near the edge of the kickable area the kick is weak:
  // speed 2 needs 131 power.
  f.place(OBJECT_BALL, {-0.9, 0}, 0, {2.0, 0});
  // The capture has to exist before the skill runs, or the line searched for below would be
  // missed.
  LogCapture log({552});
  const SoccerCommand com = f.skills.freezeBall();
  EXPECT_DOUBLE_EQ(com.m_dPower, 100.0);
  // The absolute value accepts both 180 and -180, which are the same direction.
  EXPECT_NEAR(std::fabs(com.m_dAngle), 180.0, 1e-9);
  EXPECT_NE(log.text().find("100: freeze ball has to much power"), std::string::npos) << log.text();
}

TEST(KickBallCloseToBody, TheBallArrivesBesideTheBodyAfterItsOwnMotion) {
  struct Case {
    const char* name;
    double angBody;
    double ang; // relative to the body
    VecPosition ball;
    VecPosition vel;
  };
  const Case cases[] = {
      {"a ball at rest to the side", 30, 90, {0.6, 0.2}, {0, 0}},
      {"a rolling ball, ahead to the other side", 0, -45, {0.5, -0.5}, {0.3, 0.1}},
      {"over the body to its back", 180, 180, {-0.6, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    SkillFixture f;
    f.placeAgent({0, 0}, c.angBody);
    f.place(OBJECT_BALL, c.ball, 0, c.vel);
    const SoccerCommand com = f.skills.kickBallCloseToBody(c.ang);
    ASSERT_EQ(com.m_commandType, CMD_KICK) << c.name;
    EXPECT_LE(com.m_dPower, 100.0) << c.name;
    // Polar positions are global, so the body angle is added to the relative one: 30 + 90 = 120
    // degrees in the first case, about 0.502 m from the centre.
    const VecPosition target(CLOSE_TO_BODY, c.angBody + c.ang, POLAR);
    // This holds only if the kick also makes up for the ball's own motion. In the second case the
    // ball must move by about (-0.145, 0.145) while rolling with (0.3, 0.1), so the kick has to
    // add about (-0.445, 0.045).
    EXPECT_NEAR(ballAfter(f, com).getDistanceTo(target), 0.0, 1e-9) << c.name;
  }
}

TEST(KickBallCloseToBody, AStillBallTooFarGetsFullPowerTowardsTheTarget) {
  SkillFixture f;
  f.placeAgent({0, 0}, 0);
  // 1.0 m behind the body, to be put 0.5 m in front: 1.5 m needs 105 power.
  f.place(OBJECT_BALL, {-1.0, 0});
  LogCapture log({101});
  const SoccerCommand com = f.skills.kickBallCloseToBody(0);
  EXPECT_EQ(com.m_commandType, CMD_KICK);
  EXPECT_DOUBLE_EQ(com.m_dPower, 100.0);
  EXPECT_NEAR(com.m_dAngle, 0.0, 1e-9);
  EXPECT_NE(log.text().find("kickBallCloseToBody: ball has no speed, but far away"),
            std::string::npos)
      << log.text();
}

TEST(KickBallCloseToBody, AFastBallThatCannotBeTurnedIsStopped) {
  SkillFixture f;
  f.placeAgent({0, 0}, 0);
  f.place(OBJECT_BALL, {0.6, 0}, 0, {2.0, 0});
  LogCapture log({500});
  // The target lies 1.1 m behind the ball, which rolls forward at 2. The kick would have to change
  // the velocity by about 3.1, more than the 2.7 that ball_accel_max allows.
  const SoccerCommand com = f.skills.kickBallCloseToBody(180);
  // Asked on the same unchanged state, freezeBall gives the reference, so the two commands can be
  // compared without a tolerance.
  const SoccerCommand freeze = f.skills.freezeBall();
  EXPECT_EQ(com.m_commandType, CMD_KICK);
  EXPECT_DOUBLE_EQ(com.m_dPower, freeze.m_dPower);
  EXPECT_DOUBLE_EQ(com.m_dAngle, freeze.m_dAngle);
  EXPECT_NE(log.text().find("kickBallCloseToBody: cannot compensate for ball speed, freeze"),
            std::string::npos)
      << log.text();
}

TEST(KickBallToKickableArea, TheBallArrivesAtTheKickableMargin) {
  SkillFixture f;
  f.placeAgent({0, 0}, 0);
  f.place(OBJECT_BALL, {0.6, 0});
  const SoccerCommand com = f.skills.kickBallToKickableArea(180);
  // The margin of 0.7 is measured here from the body's centre, without adding the player and ball
  // sizes.
  EXPECT_NEAR(ballAfter(f, com).getDistanceTo(VecPosition(-0.7, 0)), 0.0, 1e-9);
}

TEST(AccelerateBall, ReachesTheVelocityWithinOneKick) {
  SkillFixture f;
  f.placeAgent({0, 0}, 40);
  f.place(OBJECT_BALL, {0.6, 0}, 0, {0.2, -0.1});
  const SoccerCommand com = f.skills.accelerateBallToVelocity({1, 1});
  EXPECT_LE(com.m_dPower, 100.0);
  // The velocity {1, 1} is the wanted result, not what the kick adds: with the ball already moving
  // at (0.2, -0.1), the kick supplies (0.8, 1.1).
  EXPECT_NEAR(ballAfter(f, com).getDistanceTo(VecPosition(1.6, 1)), 0.0, 1e-9);
}

TEST(AccelerateBall, BeyondOneKickKeepsTheBallOnTheWantedLine) {
  struct Case {
    const char* name;
    double angBody;
    VecPosition ball;
    VecPosition vel;
    VecPosition wanted;
  };
  const Case cases[] = {
      // More acceleration than a kick gives.
      {"across the ball's motion", 0, {0.6, 0}, {0, 1.0}, {3, 0}},
      // Within the acceleration limit, but the ball lies where kicks are weak.
      {"a weak kick from behind", 0, {-0.9, 0}, {0, 0}, {2, 0}},
      {"a turned body", 90, {0.2, -0.6}, {0.5, 0.2}, {-2.5, -1.5}},
  };
  for (const Case& c : cases) {
    SkillFixture f;
    f.placeAgent({0, 0}, c.angBody);
    f.place(OBJECT_BALL, c.ball, 0, c.vel);
    const SoccerCommand com = f.skills.accelerateBallToVelocity(c.wanted);
    // At full power the sideways motion is cancelled first and the rest goes along the line. In
    // the first case a kick gives about 2.49; 1.0 of it stops the sideways roll, which leaves
    // about 2.28 along x instead of 3.
    EXPECT_DOUBLE_EQ(com.m_dPower, 100.0) << c.name;
    // The ball's new velocity points along the wanted one.
    const VecPosition velNew = ballAfter(f, com) - c.ball;
    // Rotating by minus the wanted direction lays that direction on the x-axis, so y is the
    // sideways error.
    EXPECT_NEAR(VecPosition(velNew).rotate(-c.wanted.getDirection()).getY(), 0.0, 1e-9) << c.name;
    // A zero sideways error would also fit a ball going the opposite way; the positive dot product
    // rules that out.
    EXPECT_GT(velNew.getX() * c.wanted.getX() + velNew.getY() * c.wanted.getY(), 0.0) << c.name;
  }
}

TEST(OutplayCloseOpponent, KicksTheBallAwayFromAnOpponentAboutToReachIt) {
  SkillFixture f;
  f.placeAgent({0, 0}, 0);
  f.place(OBJECT_BALL, {0.6, 0}, 0, {0.3, 0});
  // Running towards the ball, it will be at (0.3, 0.3), at 45 degrees.
  f.placePlayer(OBJECT_OPPONENT_1, {1.5, 0.3}, 180);
  testing::internal::CaptureStdout();
  const SoccerCommand com = f.skills.outplayCloseOpponent(OBJECT_OPPONENT_1);
  const std::string strOut = testing::internal::GetCapturedStdout();
  // Straight away from the opponent at 45 degrees is 45 - 180 = -135.
  const SoccerCommand away = f.skills.kickBallToKickableArea(-135);
  EXPECT_EQ(com.m_commandType, CMD_KICK);
  EXPECT_NEAR(com.m_dPower, away.m_dPower, 1e-9);
  EXPECT_NEAR(com.m_dAngle, away.m_dAngle, 1e-9);
  EXPECT_NE(strOut.find("100  angTo: 45"), std::string::npos) << strOut;
  // The second skill is captured too, and its text dropped, to keep printed output out of the
  // test's own.
  testing::internal::CaptureStdout();
  EXPECT_TRUE(sameCommand(f.skills.kickBallFromCloseOpponent(OBJECT_OPPONENT_1), com));
  testing::internal::GetCapturedStdout();
}

TEST(OutplayCloseOpponent, OtherwiseStopsAMovingBallOrDoesNothing) {
  struct Case {
    const char* name;
    double angOpponentBody;
    int iOpponentAge;
    VecPosition velBall;
    CommandT expected;
  };
  // The first two cases differ only in ball speed: 0.3 is worth stopping, 0.05 is not. The third
  // turns the opponent towards the ball again, but with information of age 10.
  const Case cases[] = {
      {"the opponent runs away, the ball rolls", 0, 0, {0.3, 0}, CMD_KICK},
      {"the opponent runs away, the ball lies", 0, 0, {0.05, 0}, CMD_ILLEGAL},
      {"the opponent not known well enough", 180, 10, {0.05, 0}, CMD_ILLEGAL},
  };
  for (const Case& c : cases) {
    SkillFixture f;
    f.placeAgent({0, 0}, 0);
    f.place(OBJECT_BALL, {0.6, 0}, 0, c.velBall);
    f.placePlayer(OBJECT_OPPONENT_1, {1.5, 0.3}, c.angOpponentBody, c.iOpponentAge);
    const SoccerCommand com = f.skills.outplayCloseOpponent(OBJECT_OPPONENT_1);
    EXPECT_EQ(com.m_commandType, c.expected) << c.name;
    // Unlike outplayCloseOpponent, this skill does not fall back on stopping the ball, so it gives
    // no command even in the first case.
    EXPECT_TRUE(f.skills.kickBallFromCloseOpponent(OBJECT_OPPONENT_1).isIllegal()) << c.name;
    if (c.expected == CMD_KICK) {
      EXPECT_DOUBLE_EQ(com.m_dAngle, f.skills.freezeBall().m_dAngle) << c.name;
    }
  }
}

TEST(CatchBall, TowardsTheBallRelativeToTheBody) {
  SkillFixture f;
  f.placeAgent({10, 5}, 0, 20);
  f.place(OBJECT_BALL, VecPosition(10, 5) + VecPosition(1.0, 30, POLAR));
  const SoccerCommand com = f.skills.catchBall();
  EXPECT_EQ(com.m_commandType, CMD_CATCH);
  // The angle is the ball's global 30 minus the body's 0. The 20 given to placeAgent must not
  // enter it: 30 - 20 = 10 would fail.
  EXPECT_NEAR(com.m_dAngle, 30.0, 1e-9);
}

TEST(Tackle, PowersByKindWithWholeHalves) {
  struct Case {
    int iMax;
    int iMin;
    int kind;
    double expected;
  };
  // Halves are cut towards zero, so 99 gives 49 and -99 gives -49, not -50. The kinds 0 and 5
  // match no named kind and still yield a tackle command, with power 0.
  const Case cases[] = {
      {100, -100, TACKLE_FORWARD_FULL, 100},
      {100, -100, TACKLE_FORWARD_HALF, 50},
      {100, -100, TACKLE_BACKWARD_FULL, -100},
      {100, -100, TACKLE_BACKWARD_HALF, -50},
      {99, -99, TACKLE_FORWARD_HALF, 49},
      {99, -99, TACKLE_BACKWARD_HALF, -49},
      {100, -100, 0, 0},
      {100, -100, 5, 0},
  };
  for (const Case& c : cases) {
    SkillFixture f;
    f.ss.setMaxPower(c.iMax);
    f.ss.setMinPower(c.iMin);
    const SoccerCommand com = f.skills.tackle(static_cast<TackleT>(c.kind));
    EXPECT_EQ(com.m_commandType, CMD_TACKLE);
    EXPECT_DOUBLE_EQ(com.m_dPower, c.expected) << c.kind << " " << c.iMin;
  }
}

} // namespace
