// The whole decision of a central defender in a closed loop on the practice
// pitch with noise on (see PitchRig): an opponent dribbles at the goal,
// pushing the ball a step ahead of him every cycle it is at his feet, and
// the defender, the only one of his team near, closes him down. Coming
// within 1.5 m of him is asked of every duel; how often the defender also
// plays the ball off him (a scripted dribbler never loses it by himself) is
// printed and recorded.
#include "PlayerPitchRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iostream>

namespace {

constexpr int CYCLES = 40;
// The dribbler's pace, the ball's lead and the push that keeps it there, and
// how far from him the ball is still his.
constexpr double DRIBBLE_STEP = 0.6;
constexpr double BALL_LEAD = 0.6;
constexpr double DRIBBLE_PUSH = 0.6;
constexpr double DRIBBLER_REACH = 1.5;

struct Start {
  double dDefenderX, dDefenderY; // relative to the dribbler
};

// True when the defender played the ball off the dribbler within the cycles.
bool duel(std::uint32_t iSeed, const Start& start, double* dClosest) {
  PlayerPitchRig rig(iSeed, 2);
  if (!rig.isReady()) return false;
  const pitch::Vec2 from(-20, 5);
  const int iDribbler = rig.addStandingPlayer("Bravo", from.x, from.y);
  rig.placeAgent(from.x + start.dDefenderX, from.y + start.dDefenderY, 0.0);
  rig.placeBall(from.x - BALL_LEAD, from.y);
  rig.startPlay();
  const pitch::Vec2 way = (pitch::Vec2(-52.5, 0) - from) * (1.0 / (pitch::Vec2(-52.5, 0) - from).dist(pitch::Vec2()));
  bool bLost = false;
  *dClosest = 1e9;
  for (int i = 0; i < CYCLES && rig.truthMode() == pitch::PlayMode::PlayOn; ++i) {
    pitch::PlayerState& dribbler = rig.truthPlayer(iDribbler);
    // The dribbler pushes the ball on while it is at his feet; once someone
    // has played it away from him he has lost it.
    if (rig.truthBall().pos.dist(dribbler.pos) > DRIBBLER_REACH) bLost = true;
    dribbler.pos = dribbler.pos + way * DRIBBLE_STEP;
    if (!bLost) rig.pushBall(way.x * DRIBBLE_PUSH, way.y * DRIBBLE_PUSH);
    rig.runCycle([&rig] { rig.player.generateAction(); });
    *dClosest = std::min(*dClosest, rig.truthAgent().pos.dist(rig.truthPlayer(iDribbler).pos));
  }
  return bLost;
}

TEST(PressClosedLoop, TheNearestDefenderClosesDownADribbler) {
  const Start starts[] = {{-6, 4}, {-8, 0}, {-6, -4}, {-10, 6}, {-4, -7}};
  int iWon = 0;
  int iDuels = 0;
  double dWorstClosest = 0.0;
  for (std::uint32_t iSeed : {1u, 2u, 3u}) {
    for (const Start& s : starts) {
      double dClosest = 0.0;
      const bool bWon = duel(iSeed, s, &dClosest);
      ++iDuels;
      iWon += bWon ? 1 : 0;
      dWorstClosest = std::max(dWorstClosest, dClosest);
    }
  }
  std::cout << "defender against a dribbler: took the ball in " << iWon << " of " << iDuels
            << " duels; came within " << dWorstClosest << " m of him in every duel\n";
  RecordProperty("duels_won", iWon);
  EXPECT_LE(dWorstClosest, 1.5);
}

} // namespace
