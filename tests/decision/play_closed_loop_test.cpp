// The whole decision in a closed loop on the practice pitch with noise on:
// the player chooses its mode each update, the skills of that mode run and
// their commands reach the pitch (see PitchRig).
#include "PlayerPitchRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace {

TEST(PlayClosedLoop, AForwardAloneTakesTheBallUpTheField) {
  for (std::uint32_t iSeed : {11u, 12u, 13u}) {
    PlayerPitchRig rig(iSeed, 9);
    ASSERT_TRUE(rig.isReady());
    rig.placeAgent(-5, 0, 0);
    rig.placeBall(0, 4);
    rig.startPlay();
    double dMaxBallX = -100.0;
    int iKickable = 0;
    const double dKickable = rig.ss.getMaximalKickDist();
    for (int i = 0; i < 200; ++i) {
      rig.runCycle([&rig] { rig.player.generateAction(); });
      dMaxBallX = std::max(dMaxBallX, rig.truthBall().pos.x);
      if (rig.truthBall().pos.dist(rig.truthAgent().pos) < dKickable) ++iKickable;
    }
    // Through the interception to the ball, then with it towards the goal:
    // 40 m in 200 cycles, the ball at the feet for a good part of them.
    std::cout << "seed " << iSeed << ": ball up to x = " << dMaxBallX << ", at the feet in "
              << iKickable << " of 200 cycles\n";
    EXPECT_GT(dMaxBallX, 40.0) << "seed " << iSeed;
    EXPECT_GT(iKickable, 40) << "seed " << iSeed;
  }
}

} // namespace
