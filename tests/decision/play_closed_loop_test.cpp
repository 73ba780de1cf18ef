// The whole decision in a closed loop on the practice pitch with noise on:
// the player chooses its mode each update, the skills of that mode run and
// their commands reach the pitch (see PitchRig).
#include "decision/Player.h"
#include "skills/PitchRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace {

// A Player on the rig's world model and queue, in the formation slot of a
// centre forward (number 10 of the team's formations).
struct PlayingRig : PitchRig {
  explicit PlayingRig(std::uint32_t iSeed)
      : PitchRig(iSeed), player(&act, &wm, &ss, &ps, &formations, "Alpha", 9.35, -1) {
    server.receive(2000); // the registration, which the pitch already knows
    formations.setPlayerInFormation(9);
  }
  Player player;
};

TEST(PlayClosedLoop, AForwardAloneTakesTheBallUpTheField) {
  for (std::uint32_t iSeed : {11u, 12u, 13u}) {
    PlayingRig rig(iSeed);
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
