// The goalkeeper's whole decision in a closed loop on the practice pitch with
// noise on (see PitchRig): shots at the goal from 14 to 24 m at the speed
// strong teams shoot with, from a ball lying still, first-time after a
// square pass across the area, and after a dribble in front of it, as the
// goals against strong teams come. The figures are printed and recorded as
// test properties; each kind of shot has the share of saves that a
// goalkeeper on his guard point and going for the ball's way reaches, well
// above what one left behind by the ball saves.
#include "PlayerPitchRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <random>
#include <vector>

namespace {

enum class Lead { Still, SquarePass, Dribble };

const std::uint32_t SEEDS[] = {1, 2, 3, 4, 5, 6};
constexpr int SHOTS = 40;
constexpr int SETTLE_CYCLES = 20;
constexpr int PASS_CYCLES = 5;
constexpr int DRIBBLE_CYCLES = 30;
constexpr int SHOT_CYCLES = 25;
// What strong teams shoot with, from what the game logs show of helios-base:
// about 2.8 m a cycle towards a point 4 to 6.5 m off the goal's centre.
constexpr double SHOT_SPEED = 2.8;

struct Figures {
  int iShots = 0;
  int iSaved = 0;
  std::vector<double> offGuard; // m from the guard point while the ball is dribbled
};

// A dribble across the front of the area (x -40 to -25, |y| < 18): the ball
// pushed 1.2 m a cycle every third cycle, its way turning at random.
void dribble(PlayerPitchRig& rig, std::mt19937& random, Figures& fig) {
  std::uniform_real_distribution<double> turn(-180.0, 180.0);
  double ang = turn(random);
  for (int i = 0; i < DRIBBLE_CYCLES; ++i) {
    if (i % 3 == 0) {
      const pitch::Vec2 b = rig.truthBall().pos;
      ang += 0.3 * turn(random);
      pitch::Vec2 v = pitch::Vec2::polar(1.2, ang);
      if (b.x + 8 * v.x < -40 || b.x + 8 * v.x > -25) v.x = -v.x;
      if (std::fabs(b.y + 8 * v.y) > 18) v.y = -v.y;
      ang = v.dirDeg();
      rig.placeBall(b.x, b.y, v.x, v.y);
    }
    rig.runCycle([&rig] { rig.player.generateAction(); });
    const pitch::Vec2 keeper = rig.truthAgent().pos;
    const VecPosition posGuard = rig.player.getGoalGuardPoint(
        rig.player.goalieGuardDistance(), rig.ss.getGoalWidth() - 1.0);
    fig.offGuard.push_back(VecPosition(keeper.x, keeper.y).getDistanceTo(posGuard));
  }
}

Figures shots(std::uint32_t iSeed, Lead lead) {
  Figures fig;
  PlayerPitchRig rig(iSeed, 0, true);
  if (!rig.isReady()) return fig;
  std::mt19937 random(iSeed);
  std::uniform_real_distribution<double> distance(14.0, 24.0);
  std::uniform_real_distribution<double> angle(-45.0, 45.0);
  std::uniform_real_distribution<double> aim(4.0, 6.5);
  std::uniform_int_distribution<int> side(0, 1);
  const auto decide = [&rig] { rig.player.generateAction(); };
  for (int k = 0; k < SHOTS; ++k) {
    // Step 1: the ball where the play starts, the goalkeeper rested on his
    // line, some cycles to find his place.
    pitch::Vec2 spot = pitch::Vec2(-52.5, 0) + pitch::Vec2::polar(distance(random), angle(random));
    rig.startPlay();
    rig.placeAgent(-51.5, 0, 0);
    rig.refillStamina();
    const double dAcross = spot.y > 0 ? -1.6 : 1.6;
    if (lead == Lead::SquarePass) spot.y -= dAcross * 0.94 * 4.5; // it ends near the spot
    rig.placeBall(spot.x, spot.y);
    for (int i = 0; i < SETTLE_CYCLES; ++i)
      rig.runCycle(decide);

    // Step 2: what comes before the shot; the shot from where the ball is.
    if (lead == Lead::SquarePass) {
      rig.placeBall(spot.x, spot.y, 0.0, dAcross);
      for (int i = 0; i < PASS_CYCLES; ++i)
        rig.runCycle(decide);
    } else if (lead == Lead::Dribble) {
      dribble(rig, random, fig);
    }
    const pitch::Vec2 from = rig.truthBall().pos;
    const pitch::Vec2 target(-52.5, (side(random) == 0 ? -1.0 : 1.0) * aim(random));
    const pitch::Vec2 vel = pitch::Vec2::polar(SHOT_SPEED, (target - from).dirDeg());
    rig.placeBall(from.x, from.y, vel.x, vel.y);
    ++fig.iShots;
    for (int i = 0; i < SHOT_CYCLES && rig.truthMode() == pitch::PlayMode::PlayOn; ++i)
      rig.runCycle(decide);
    // Saved: caught, or kept from crossing the goal line.
    if (rig.truthMode() != pitch::PlayMode::AfterGoalR) ++fig.iSaved;
  }
  return fig;
}

TEST(GoalieClosedLoop, SavesShotsFromAStillBallAfterASquarePassAndAfterADribble) {
  struct Kind {
    Lead lead;
    const char* name;
    double dMinShare;
  } kinds[] = {{Lead::Still, "still ball", 0.6},
               {Lead::SquarePass, "first time after a square pass", 0.4},
               {Lead::Dribble, "after a dribble", 0.45}};
  for (const Kind& kind : kinds) {
    Figures all;
    for (std::uint32_t iSeed : SEEDS) {
      const Figures f = shots(iSeed, kind.lead);
      all.iShots += f.iShots;
      all.iSaved += f.iSaved;
      all.offGuard.insert(all.offGuard.end(), f.offGuard.begin(), f.offGuard.end());
    }
    std::cout << "goalkeeper, " << kind.name << ": saved " << all.iSaved << " of " << all.iShots;
    if (!all.offGuard.empty()) {
      std::sort(all.offGuard.begin(), all.offGuard.end());
      std::cout << "; from his guard point while the ball was dribbled: median "
                << all.offGuard[all.offGuard.size() / 2] << " m";
    }
    std::cout << "\n";
    RecordProperty(kind.name, all.iSaved);
    ASSERT_EQ(all.iShots, static_cast<int>(std::size(SEEDS)) * SHOTS);
    EXPECT_GE(all.iSaved, kind.dMinShare * all.iShots) << kind.name;
  }
}

} // namespace
