// Kicking the ball to a point with an end speed, and turning with the ball,
// on constructed states with the default parameters (kick_power_rate 0.027,
// kickable_margin 0.7, player_size 0.3, ball_size 0.085, ball_decay 0.94,
// ball_speed_max and ball_accel_max 2.7, player_when_to_kick 0.85). The
// agent stands at the origin with its body along 0 unless a case says
// otherwise.
#include "SkillCommands.h"
#include "SkillFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

bool logged(const LogCapture& log, const char* strText) {
  return log.text().find(strText) != std::string::npos;
}

// The ball's velocity after the kick, as the world model predicts it.
VecPosition velocityAfter(SkillFixture& f, const SoccerCommand& com) {
  return f.wm.predictBallPosAfterCommand(com) - f.wm.getBallPos();
}

// The velocity kickTo asks of the ball for the target and end speed.
VecPosition wantedVelocity(SkillFixture& f, VecPosition posTarget, double dEndSpeed) {
  const VecPosition posTraj = posTarget - f.wm.getBallPos();
  return VecPosition(f.wm.getKickModel().getKickSpeedToTravel(posTraj.getMagnitude(), dEndSpeed),
                     posTraj.getDirection(), POLAR);
}

// Which of the kicks kickTo chooses from.
enum class Kick { Accelerate, Freeze, Reposition };

SoccerCommand expectedKick(SkillFixture& f, Kick kick, VecPosition velDes) {
  switch (kick) {
  case Kick::Accelerate:
    return f.skills.accelerateBallToVelocity(velDes);
  case Kick::Freeze:
    return f.skills.freezeBall();
  case Kick::Reposition:
    break;
  }
  return f.skills.kickBallCloseToBody(0.0);
}

TEST(KickTo, ChoosesTheKickByWhatOneKickCanGive) {
  struct Case {
    const char* name;
    VecPosition ball;
    VecPosition velBall;
    VecPosition target;
    double dEndSpeed;
    Kick expected;
    const char* strLog;
  };
  const Case cases[] = {
      // 15 m ending with 1.0 needs 1.98, about 76 power.
      {"within one kick",
       {0.5, 0},
       {0, 0},
       {15.5, 5},
       1.0,
       Kick::Accelerate,
       "point good and can reach point"},
      // Behind the body the kick is weak: 2.24 for 20 m needs 117 power.
      {"within the speed limit but too strong a kick",
       {-0.5, 0},
       {0, 0},
       {-20.5, 0},
       1.0,
       Kick::Reposition,
       "point good, but reposition ball since need"},
      // 60 m is beyond any first speed; one full kick still gives 2.59.
      {"too far, one kick gives enough",
       {0.5, 0},
       {0, 0},
       {60.5, 0},
       1.0,
       Kick::Accelerate,
       "too far, but can acccelerate ball good to"},
      // The ball rolls against the way: a full kick leaves only 1.39.
      {"too far, the ball rolls against the way",
       {0.5, 0},
       {-1.2, 0},
       {60.5, 0},
       1.0,
       Kick::Freeze,
       "point too far, freeze ball"},
      // Behind the body a full kick gives only 1.91, at 71 % of the rate.
      {"too far, the ball lies where kicks are weak",
       {-0.5, 0},
       {0, 0},
       {-60.5, 0},
       1.0,
       Kick::Reposition,
       "point too far, reposition ball (k_r = 0.70"},
  };
  for (const Case& c : cases) {
    SkillFixture f;
    f.placeAgent({0, 0}, 0);
    f.place(OBJECT_BALL, c.ball, 0, c.velBall);
    const VecPosition velDes = wantedVelocity(f, c.target, c.dEndSpeed);
    LogCapture log({101});
    const SoccerCommand com = f.skills.kickTo(c.target, c.dEndSpeed);
    EXPECT_TRUE(sameCommand(com, expectedKick(f, c.expected, velDes))) << c.name;
    EXPECT_TRUE(logged(log, c.strLog)) << c.name << "\n" << log.text();
  }
}

TEST(KickTo, AReachableTargetIsHitWithTheEndSpeed) {
  SkillFixture f;
  f.placeAgent({0, 0}, 30);
  f.place(OBJECT_BALL, {0.3, 0.4});
  const VecPosition target(12.3, 9.4);
  const double dEndSpeed = 0.8;
  const VecPosition vel = velocityAfter(f, f.skills.kickTo(target, dEndSpeed));

  // Straight at the target. Rolling (noise-free) a ball loses (1 - decay)
  // of its speed per metre, so it passes the target with its speed less
  // 0.06 times 15 m. The cycles to the target are counted whole, which
  // makes the first speed up to 3 % higher or lower (here 1.79 for 1.70).
  const VecPosition posTraj = target - f.wm.getBallPos();
  EXPECT_NEAR(VecPosition::normalizeAngle(vel.getDirection() - posTraj.getDirection()), 0.0, 1e-9);
  EXPECT_NEAR(vel.getMagnitude() - (1.0 - 0.94) * posTraj.getMagnitude(), dEndSpeed, 0.1);
}

TEST(KickTo, TheOwnSetPieceIsAlwaysKickedAtOnce) {
  struct Case {
    PlayModeT pm;
    VecPosition target;
  };
  // 80 m is beyond any first speed; it would otherwise be prepared.
  const Case cases[] = {{PM_FREE_KICK_LEFT, {80, 0}},
                        {PM_KICK_IN_LEFT, {80, 0}},
                        {PM_FREE_KICK_LEFT, {-80, 0}},
                        {PM_KICK_IN_LEFT, {10, 3}},
                        {PM_KICK_OFF_LEFT, {80, 0}},
                        {PM_CORNER_KICK_LEFT, {80, 0}},
                        {PM_INDIRECT_FREE_KICK_LEFT, {80, 0}}};
  for (const Case& c : cases) {
    SkillFixture f;
    f.setPlayMode(c.pm);
    f.placeAgent({0, 0}, 0);
    f.place(OBJECT_BALL, {-0.5, 0});
    LogCapture log({101});
    const SoccerCommand com = f.skills.kickTo(c.target, 1.0);
    EXPECT_TRUE(
        sameCommand(com, f.skills.accelerateBallToVelocity(wantedVelocity(f, c.target, 1.0))))
        << c.pm << " " << c.target;
    EXPECT_TRUE(logged(log, "kick in or free kick, accelerate ball")) << log.text();
  }
  // The opponents' set piece is no reason, nor the own goal kick, which
  // starts play only when the ball leaves the penalty area.
  for (PlayModeT pm : {PM_FREE_KICK_RIGHT, PM_GOAL_KICK_LEFT}) {
    SkillFixture f;
    f.setPlayMode(pm);
    f.placeAgent({0, 0}, 0);
    f.place(OBJECT_BALL, {-0.5, 0});
    EXPECT_TRUE(sameCommand(f.skills.kickTo({80, 0}, 1.0), f.skills.kickBallCloseToBody(0.0)))
        << pm;
  }
}

// A first speed of exactly "ball_speed_max" is within the limit.
TEST(KickTo, AFirstSpeedOfExactlyTheLimitIsReachable) {
  for (const bool bAtLimit : {true, false}) {
    SkillFixture f;
    f.placeAgent({0, 0}, 0);
    f.place(OBJECT_BALL, {0.5, 0});
    const VecPosition target(15.5, 0);
    const double dSpeed = wantedVelocity(f, target, 1.0).getMagnitude();
    f.ss.setBallSpeedMax(bAtLimit ? dSpeed : std::nextafter(dSpeed, 0.0));
    LogCapture log({101});
    f.skills.kickTo(target, 1.0);
    EXPECT_EQ(logged(log, "point good and can reach point"), bAtLimit) << log.text();
    EXPECT_EQ(logged(log, "too far"), !bAtLimit) << log.text();
  }
}

// Numbers that the arithmetic keeps exact: no body and ball size, the ball
// at the agent's centre (the full kick power rate, 1/32), a decay of 0.5
// and an end speed of 0, so 6.5625 m need a first speed of 3.28125 and a
// power of exactly 105.
TEST(KickTo, APowerOfExactlyOnePointOFiveTimesTheMaximumStillKicks) {
  for (const double dDist : {6.5625, 6.6}) {
    SkillFixture f;
    ServerSettings& ss = f.ss;
    ss.setPlayerSize(0.0);
    ss.setBallSize(0.0);
    ss.setKickPowerRate(1.0 / 32.0);
    ss.setBallDecay(0.5);
    ss.setBallSpeedMax(5.0);
    f.placeAgent({0, 0}, 0);
    f.place(OBJECT_BALL, {0, 0});
    ASSERT_DOUBLE_EQ(f.wm.getKickPowerForSpeed(wantedVelocity(f, {6.5625, 0}, 0).getMagnitude()),
                     105.0);
    LogCapture log({101});
    const SoccerCommand com = f.skills.kickTo({dDist, 0}, 0.0);
    if (dDist == 6.5625) {
      EXPECT_TRUE(logged(log, "point good and can reach point")) << log.text();
      EXPECT_TRUE(
          sameCommand(com, f.skills.accelerateBallToVelocity(wantedVelocity(f, {dDist, 0}, 0.0))));
    } else {
      EXPECT_TRUE(logged(log, "point good, but reposition ball since need 105.6")) << log.text();
    }
  }
}

TEST(KickTo, LogsWhatItDecidesOn) {
  SkillFixture f;
  f.placeAgent({1, 2}, 90, 30);
  f.place(OBJECT_BALL, {1, 2.5}, 0, {0.1, 0});
  LogCapture log({101});
  f.skills.kickTo({10, 20}, 1.0);
  EXPECT_TRUE(logged(log, "ball (1.000000,2.500000), agent (1.000000,2.000000), to "
                          "(10.000000,20.000000) ang 90.000000 120.000000"))
      << log.text();
  EXPECT_TRUE(logged(log, "rel pos body (0.500000,0.000000), velocity ball: (0.100000,0.000000) "
                          "kick_dist: 1.085000  (0.300000,0.085000,0.700000)"))
      << log.text();
}

// --- turning with the ball ---------------------------------------------------------------

enum class Turn { Turn, KickAway, Freeze, KickBeside };

TEST(TurnWithBallTo, TurnsWhenTheBallStaysAndOtherwiseMovesIt) {
  struct Case {
    const char* name;
    VecPosition ball;
    VecPosition velBall;
    bool bOpponent;
    VecPosition opponent;
    Turn expected;
    const char* strLog;
  };
  const Case cases[] = {
      {"the ball stays well within reach",
       {0.5, 0},
       {0, 0},
       false,
       {},
       Turn::Turn,
       "turnWithBall: turn since ball will be kickable in t+1"},
      // 0.95 is beyond 80 % of the kickable distance but within 90 %.
      {"a ball at rest a little further",
       {0.95, 0},
       {0, 0},
       false,
       {},
       Turn::Turn,
       "turnWithBall: turn since ball will be kickable in t+1"},
      {"an opponent close on the ball's side",
       {0.5, 0},
       {0, 0},
       true,
       {1.5, 0.5},
       Turn::KickAway,
       "turnWithBall: kick ball away from opp at ang 18.43"},
      {"an opponent close on the other side",
       {0.5, 0},
       {0, 0},
       true,
       {-1.5, 0.5},
       Turn::Turn,
       "turnWithBall: turn since"},
      {"an opponent on the ball's side but not close",
       {0.5, 0},
       {0, 0},
       true,
       {3.0, 0},
       Turn::Turn,
       "turnWithBall: turn since"},
      {"a rolling ball about to leave",
       {0.7, 0},
       {0.35, 0},
       false,
       {},
       Turn::Freeze,
       "turnWithBall: freeze ball"},
      {"a ball at rest at the edge",
       {1.0, 0},
       {0, 0},
       false,
       {},
       Turn::KickBeside,
       "turnWithBall: kick ball close to desired turn angle"},
  };
  const double angDesired = 90.0;
  for (const Case& c : cases) {
    SkillFixture f;
    f.placeAgent({0, 0}, 0);
    f.place(OBJECT_BALL, c.ball, 0, c.velBall);
    if (c.bOpponent) f.placePlayer(OBJECT_OPPONENT_4, c.opponent, 0);
    LogCapture log({101});
    const SoccerCommand com = f.skills.turnWithBallTo(angDesired);
    SoccerCommand expected;
    switch (c.expected) {
    case Turn::Turn:
      expected = f.skills.turnBodyToPoint(VecPosition(1.0, angDesired, POLAR), 1);
      break;
    case Turn::KickAway:
      expected = f.skills.kickBallCloseToBody(
          VecPosition::normalizeAngle(c.opponent.getDirection() + 180.0));
      break;
    case Turn::Freeze:
      expected = f.skills.freezeBall();
      break;
    case Turn::KickBeside:
      expected = f.skills.kickBallCloseToBody(angDesired);
      break;
    }
    EXPECT_TRUE(sameCommand(com, expected)) << c.name;
    EXPECT_TRUE(logged(log, c.strLog)) << c.name << "\n" << log.text();
  }
}

} // namespace
