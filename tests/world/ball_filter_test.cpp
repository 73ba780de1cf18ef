// The ball filter on sightings rounded as the server rounds them.
#include "BallViewSupport.h"
#include "world/UniformRandom.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The ball as the server moves it: the random push in proportion to the
// speed, the move, the decay.
struct TrueBall {
  VecPosition pos;
  VecPosition vel;
  UniformRandom random{17};

  void step() {
    const double r = 0.05 * vel.getMagnitude() * random.next();
    vel += VecPosition(r, 360.0 * random.next() - 180.0, POLAR);
    pos += vel;
    vel *= 0.94;
  }
};

const BallFilter::Motion kMotion;

TEST(BallFilter, BallAtRestSeenFromAMovingAgent) {
  // The agent walks past a resting ball; every cell of distances is wide
  // (a tenth of the distance), but where consecutive cells overlap the
  // ball can lie only in a small part of them.
  const VecPosition posBall(12, 4);
  BallFilter filter;
  double dSumSingle = 0.0;
  int iNr = 0;
  VecPosition posAgent(-12, -2);
  const VecPosition velAgent(0.6, 0.15);
  for (int t = 0; t < 20; ++t) {
    posAgent += velAgent;
    const double angNeck = (posBall - posAgent).getDirection() + 7.0;
    const BallReport r = reportBall(posBall, VecPosition(0, 0), posAgent, angNeck, velAgent);
    filter.predict(kMotion, VecPosition(0, 0), 0.0);
    const bool bAgreed = filter.update(sightingOf(r, posAgent, angNeck, velAgent, true), false,
                                       VecPosition(0, 0), 1.0);
    EXPECT_EQ(bAgreed, t > 0) << t; // the first sighting starts the filter
    dSumSingle += positionOf(r, posAgent, angNeck).getDistanceTo(posBall);
    ++iNr;
  }
  const double dSingle = dSumSingle / iNr;
  EXPECT_GT(dSingle, 0.4); // one report alone is this far off on average
  EXPECT_LT(filter.getPosition().getDistanceTo(posBall), 0.2);
  EXPECT_LT(filter.getVelocity().getMagnitude(), 0.05);
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

TEST(BallFilter, RollingBallIsFollowed) {
  // A ball rolling past a standing agent, over many runs of the server's
  // random push: the filter ends closer to the ball than the last report
  // alone, and knows its velocity.
  std::vector<double> filterErrors;
  std::vector<double> singleErrors;
  for (int iRun = 1; iRun <= 21; ++iRun) {
    TrueBall ball;
    ball.random.seed(7919 * iRun);
    ball.pos = VecPosition(0, 0);
    ball.vel = VecPosition(1.6, 0.6);
    const VecPosition posAgent(-15, -5);
    BallFilter filter;
    filter.setRandomSeed(iRun);
    VecPosition posSingle;
    for (int t = 0; t < 12; ++t) {
      ball.step();
      filter.predict(kMotion, VecPosition(0, 0), 0.0);
      const double angNeck = (ball.pos - posAgent).getDirection();
      const BallReport r = reportBall(ball.pos, ball.vel, posAgent, angNeck, VecPosition(0, 0));
      const bool bAgreed = filter.update(sightingOf(r, posAgent, angNeck, VecPosition(0, 0), true),
                                         false, VecPosition(0, 0), 1.0);
      EXPECT_EQ(bAgreed, t > 0) << iRun << " " << t;
      posSingle = positionOf(r, posAgent, angNeck);
    }
    filterErrors.push_back(filter.getPosition().getDistanceTo(ball.pos));
    singleErrors.push_back(posSingle.getDistanceTo(ball.pos));
    EXPECT_LT(filter.getVelocity().getDistanceTo(ball.vel), 0.1) << iRun;
  }
  EXPECT_LT(median(filterErrors), 0.6 * median(singleErrors));
  EXPECT_LT(median(filterErrors), 0.3);
}

TEST(BallFilter, AKickBySomeoneElseStartsOverFromTheSighting) {
  const VecPosition posAgent(0, 0);
  VecPosition posBall(10, 0);
  BallFilter filter;
  for (int t = 0; t < 5; ++t) {
    filter.predict(kMotion, VecPosition(0, 0), 0.0);
    const BallReport r = reportBall(posBall, VecPosition(0, 0), posAgent, 0.0, VecPosition(0, 0));
    filter.update(sightingOf(r, posAgent, 0.0, VecPosition(0, 0), true), false, VecPosition(0, 0),
                  1.0);
  }
  // Kicked across the line of sight: 1.5 m a cycle.
  const VecPosition velKicked(0.0, 1.5);
  posBall += velKicked;
  filter.predict(kMotion, VecPosition(0, 0), 0.0);
  const BallReport r = reportBall(posBall, velKicked * 0.94, posAgent, 0.0, VecPosition(0, 0));
  const BallFilter::Sighting s = sightingOf(r, posAgent, 0.0, VecPosition(0, 0), true);
  EXPECT_FALSE(filter.update(s, false, VecPosition(0, 0), 1.0));
  EXPECT_EQ(filter.getNrAgreeing(), 0);
  // The new start lies inside what the sighting allows, and moves as it says.
  const VecPosition pos = filter.getPosition();
  EXPECT_GE(pos.getMagnitude(), s.dMinDist);
  EXPECT_LE(pos.getMagnitude(), s.dMaxDist);
  EXPECT_GE(pos.getDirection(), s.dMinDir);
  EXPECT_LE(pos.getDirection(), s.dMaxDir);
  EXPECT_LT(filter.getVelocity().getDistanceTo(velKicked * 0.94), 0.15);
}

TEST(BallFilter, TheAgentsOwnKickIsFollowed) {
  // The ball at the agent's feet is kicked straight ahead; with the kick in
  // the prediction the sightings agree, without it they do not.
  const VecPosition posAgent(0, 0);
  const VecPosition accel(2.0, 0.0);
  for (const bool bKickKnown : {true, false}) {
    SCOPED_TRACE(bKickKnown ? "kick known" : "kick unknown");
    BallFilter filter;
    TrueBall ball;
    ball.pos = VecPosition(0.7, 0.0);
    const BallReport r0 = reportBall(ball.pos, ball.vel, posAgent, 0.0, VecPosition(0, 0));
    filter.update(sightingOf(r0, posAgent, 0.0, VecPosition(0, 0), true), false, VecPosition(0, 0),
                  0.1);
    ball.vel += accel;
    ball.step();
    filter.predict(kMotion, bKickKnown ? accel : VecPosition(0, 0), bKickKnown ? 0.2 : 0.0);
    const BallReport r = reportBall(ball.pos, ball.vel, posAgent, 0.0, VecPosition(0, 0));
    EXPECT_EQ(filter.update(sightingOf(r, posAgent, 0.0, VecPosition(0, 0), true), false,
                            VecPosition(0, 0), 0.1),
              bKickKnown);
  }
}

TEST(BallFilter, StartsOverWhenInvalidatedAndHoldsADeadBallStill) {
  BallFilter filter;
  EXPECT_FALSE(filter.isValid());
  const BallReport r = reportBall(VecPosition(5, 5), VecPosition(0.5, 0), VecPosition(0, 0), 45.0,
                                  VecPosition(0, 0));
  const BallFilter::Sighting s = sightingOf(r, VecPosition(0, 0), 45.0, VecPosition(0, 0), true);
  EXPECT_FALSE(filter.update(s, false, VecPosition(0, 0), 1.0));
  EXPECT_TRUE(filter.isValid());
  EXPECT_TRUE(filter.update(s, false, VecPosition(0, 0), 1.0));
  filter.invalidate();
  EXPECT_FALSE(filter.update(s, false, VecPosition(0, 0), 1.0));

  // A dead ball does not move, whatever the change information said.
  const BallFilter::Sighting still = sightingOf(
      reportBall(VecPosition(5, 5), VecPosition(0, 0), VecPosition(0, 0), 45.0, VecPosition(0, 0)),
      VecPosition(0, 0), 45.0, VecPosition(0, 0), true);
  filter.update(still, true, VecPosition(0, 0), 1.0);
  EXPECT_EQ(filter.getVelocity(), VecPosition(0, 0));
  filter.predict(kMotion, VecPosition(0, 0), 0.0);
  EXPECT_TRUE(filter.update(still, true, VecPosition(0, 0), 1.0));
  EXPECT_EQ(filter.getVelocity(), VecPosition(0, 0));
}

TEST(BallFilter, SeededRunsRepeat) {
  auto run = [](std::uint64_t iSeed) {
    BallFilter filter;
    filter.setRandomSeed(iSeed);
    const BallReport r = reportBall(VecPosition(20, -3), VecPosition(1, 0), VecPosition(0, 0), 0.0,
                                    VecPosition(0, 0));
    filter.update(sightingOf(r, VecPosition(0, 0), 0.0, VecPosition(0, 0), true), false,
                  VecPosition(0, 0), 1.0);
    return filter.getPosition();
  };
  EXPECT_EQ(run(5), run(5));
  EXPECT_NE(run(5), run(6));
}

} // namespace
