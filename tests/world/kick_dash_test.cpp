// The server's kick, turn and dash physics turned around, with the default
// parameters: kick_power_rate 0.027, kickable_margin 0.7, player_size 0.3,
// ball_size 0.085, ball_decay 0.94, inertia_moment 5, moments and powers
// within +-180 and +-100, dash_power_rate 0.006, player_speed_max 1.2.
#include "WorldFixture.h"

#include "geometry/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(KickPower, RateFallsWithTheBallsAngleAndDistance) {
  struct Case {
    const char* name;
    double angBodyRelNeck; // the body's direction relative to the neck
    double angBallToBody;  // the ball's direction relative to the body
    double dDistFromEdge;  // beyond player size + ball size
    double expectedRate;
  };
  const Case cases[] = {
      {"at the body's edge straight ahead", 0, 0, 0.0, 0.027},
      {"behind at the kickable margin", 0, 180, 0.7, 0.0135},
      {"beside, half the margin out", 0, -90, 0.35, 0.027 * 0.75},
      // The angle counts from the body, not from the neck.
      {"straight ahead of a turned body", 90, 0, 0.0, 0.027},
      {"ahead of the neck, beside the body", -90, 90, 0.0, 0.027 * 0.875},
  };
  const SideT sides[] = {SIDE_LEFT, SIDE_RIGHT};
  for (SideT side : sides)
    for (const Case& c : cases) {
      WorldFixture f(side, 5, 100);
      const VecPosition posAgent(12, -7);
      const double angNeck = 30.0;
      f.placeAgent(posAgent, angNeck);
      AgentObject* agent = static_cast<AgentObject*>(f.wm.getObjectPtrFromType(OBJECT_TEAMMATE_5));
      agent->setBodyAngleRelToNeck(c.angBodyRelNeck);
      agent->setGlobalNeckAngle(angNeck);
      const double dDist = 0.385 + c.dDistFromEdge;
      const double angBall = angNeck + c.angBodyRelNeck + c.angBallToBody;
      f.place(OBJECT_BALL, posAgent + VecPosition(dDist, angBall, POLAR));
      f.updateRelative();
      EXPECT_NEAR(f.wm.getActualKickPowerRate(), c.expectedRate, 1e-12) << c.name;
      EXPECT_NEAR(f.wm.getKickPowerForSpeed(1.0), 1.0 / c.expectedRate, 1e-6) << c.name;
    }
}

TEST(BallSpeeds, FirstAndEndSpeedsOverCycles) {
  WorldFixture f;
  const WorldModel& wm = f.wm;
  const double d3 = std::pow(0.94, 3);
  EXPECT_NEAR(wm.getKickModel().getEndSpeedFromFirstSpeed(2.0, 3), 2.0 * d3, 1e-12);
  EXPECT_NEAR(wm.getKickModel().getFirstSpeedFromEndSpeed(2.0 * d3, 3), 2.0, 1e-12);
  EXPECT_DOUBLE_EQ(wm.getKickModel().getEndSpeedFromFirstSpeed(1.7, 0), 1.7);
  // The speed that covers 10 m in 5 cycles does cover it.
  const double dFirst = wm.getKickModel().getFirstSpeedFromDist(10.0, 5);
  EXPECT_NEAR(Geometry::getSumGeomSeries(dFirst, 0.94, 5), 10.0, 1e-9);
}

TEST(BallSpeeds, KickSpeedToTravelADistance) {
  WorldFixture f;
  const WorldModel& wm = f.wm;
  // To stop there: the distance times (1 - decay).
  EXPECT_NEAR(wm.getKickModel().getKickSpeedToTravel(20.0, 0.0), 20.0 * 0.06, 1e-12);
  EXPECT_NEAR(wm.getKickModel().getKickSpeedToTravel(20.0, 0.00009), 20.0 * 0.06, 1e-12);
  // To arrive with 0.5 after 10 m: worked back from the end, the ball needs
  // log(1 + 10 * (1/0.94 - 1) / 0.5) / log(1/0.94) = 13.3, i.e. 13 cycles.
  const double dSpeed = wm.getKickModel().getKickSpeedToTravel(10.0, 0.5);
  EXPECT_NEAR(dSpeed, 0.5 / std::pow(0.94, 13), 1e-12);
  EXPECT_NEAR(Geometry::getSumGeomSeries(dSpeed, 0.94, 13), 10.0, 0.5);
}

TEST(Turn, InertiaAndTheMomentRange) {
  struct Case {
    double angWanted;
    double dSpeed;
    double expectedSent;
  };
  const Case cases[] = {
      {90, 0.0, 90},   {-45, 0.1, -67.5}, {90, 0.2, 180},
      {100, 0.2, 180}, {-100, 0.2, -180}, {0, 1.0, 0},
  };
  WorldFixture f;
  for (const Case& c : cases) {
    const double dSent = f.wm.getMotionModel().getAngleForTurn(c.angWanted, c.dSpeed);
    EXPECT_DOUBLE_EQ(dSent, c.expectedSent) << c.angWanted << " at " << c.dSpeed;
    // What is sent within the range turns the body by what was wanted.
    if (std::fabs(c.expectedSent) < 180) {
      EXPECT_NEAR(f.wm.getMotionModel().getActualTurnAngle(dSent, c.dSpeed), c.angWanted, 1e-12);
    }
  }
  EXPECT_DOUBLE_EQ(f.wm.getMotionModel().getActualTurnAngle(180, 0.2), 90);
}

TEST(Dash, PowerTowardsATargetAlongTheBody) {
  struct Case {
    const char* name;
    VecPosition posRel;
    double angBody;
    VecPosition vel;
    double dEffort;
    double expectedPower;
  };
  const Case cases[] = {
      {"far ahead: full power", VecPosition(10, 0), 0, VecPosition(0, 0), 1.0, 100},
      // Only one cycle's top speed (1.2) of the way counts.
      {"far ahead, already fast", VecPosition(10, 0), 0, VecPosition(1.0, 0), 1.0, 0.2 / 0.006},
      {"close ahead", VecPosition(0.3, 0), 0, VecPosition(0, 0), 1.0, 50},
      {"close ahead, already moving", VecPosition(0.3, 0), 0, VecPosition(0.12, 0), 1.0, 30},
      {"moving too fast", VecPosition(0.3, 0), 0, VecPosition(0.6, 0), 1.0, -50},
      {"behind: backwards, at most the minimum", VecPosition(-5, 0), 0, VecPosition(0, 0), 1.0,
       -100},
      {"along a turned body", VecPosition(0, 0.24), 90, VecPosition(0, 0), 1.0, 40},
      {"square to the body", VecPosition(0, 0.24), 0, VecPosition(0, 0), 1.0, 0},
      {"tired", VecPosition(0.3, 0), 0, VecPosition(0, 0), 0.5, 100},
      {"no effort at all", VecPosition(0.3, 0), 0, VecPosition(0, 0), 0.0, 0},
  };
  WorldFixture f;
  for (const Case& c : cases)
    EXPECT_NEAR(f.wm.getMotionModel().getPowerForDash(c.posRel, c.angBody, c.vel, c.dEffort),
                c.expectedPower, 1e-9)
        << c.name;
}

} // namespace
