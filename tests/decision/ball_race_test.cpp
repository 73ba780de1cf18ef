#include "decision/BallRace.h"

#include <gtest/gtest.h>

namespace {

TEST(RollingBall, RollsDecaysAndCrossesALineOnlyWhenItGetsThere) {
  const RollingBall ball{VecPosition(-30, 0), VecPosition(-2, 1), 0.5};
  // 2 + 1 + 0.5 = 3.5 times the velocity's direction after three cycles.
  EXPECT_NEAR(ball.after(3).getX(), -30 - 3.5, 1e-12);
  EXPECT_NEAR(ball.after(3).getY(), 1.75, 1e-12);
  EXPECT_EQ(ball.after(0).getX(), -30);

  struct Case {
    VecPosition vel;
    double decay;
    bool crosses;
    double y;
  };
  const Case cases[] = {
      {VecPosition(-2.5, 0.5), 0.94, true, 4.5},   // 41.7 m of roll for 22.5 m
      {VecPosition(-1.0, 0.0), 0.94, false, 0.0},  // 16.7 m of roll: stops short
      {VecPosition(2.0, 0.0), 0.94, false, 0.0},   // away from the line
      {VecPosition(0.0, 2.0), 0.94, false, 0.0},   // along it
      {VecPosition(-1.4, -1.4), 0.94, true, -22.5}, // 23.3 m of roll for 22.5 m
  };
  for (const Case& c : cases) {
    const RollingBall b{VecPosition(-30, 0), c.vel, c.decay};
    double dY = 99.0;
    EXPECT_EQ(b.crossesLineX(-52.5, &dY), c.crosses) << c.vel;
    if (c.crosses) {
      EXPECT_NEAR(dY, c.y, 1e-9) << c.vel;
    }
  }
}

TEST(BallRace, FirstCycleWithinReachCountsTheDelayAndTheBallsWay) {
  const RollingBall still{VecPosition(10, 0), VecPosition(0, 0), 0.94};
  // 10 m at 1 m a cycle with 1 m of reach: 9 cycles, one more to turn first.
  EXPECT_EQ(cyclesToReachBall(still, VecPosition(0, 0), 1.0, 1.0, 0, 50), 9);
  EXPECT_EQ(cyclesToReachBall(still, VecPosition(0, 0), 1.0, 1.0, 1, 50), 10);
  // Already within reach: none.
  EXPECT_EQ(cyclesToReachBall(still, VecPosition(9.5, 0), 1.0, 1.0, 3, 50), 0);
  // Out of time.
  EXPECT_EQ(cyclesToReachBall(still, VecPosition(-40, 0), 1.0, 1.0, 0, 20), 21);
  // A ball rolling towards the player meets him sooner; one rolling away later.
  const RollingBall towards{VecPosition(10, 0), VecPosition(-1, 0), 0.94};
  const RollingBall away{VecPosition(10, 0), VecPosition(1, 0), 0.94};
  EXPECT_LT(cyclesToReachBall(towards, VecPosition(0, 0), 1.0, 1.0, 0, 50), 9);
  EXPECT_GT(cyclesToReachBall(away, VecPosition(0, 0), 1.0, 1.0, 0, 50), 9);
}

} // namespace
