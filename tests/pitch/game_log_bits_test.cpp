// The state bits of the game log's show records as the server writes them,
// produced by scripted clients: a failed kick, a catch out of reach, a ball
// running into a player against a player running into the ball, and the
// tackle's bits for as long as the tackle freezes the tackler and in the
// record of the step that frees him.

#include "pitch/ScriptedPitch.h"

#include <gtest/gtest.h>

using namespace pitch;
using namespace pitchtest;

namespace {

class GameLogBits : public ::testing::Test {
protected:
  // Alpha l1 (goalkeeper), l2; Bravo r1 (goalkeeper), r2; play on after a
  // kick-off by l2, everybody apart from each other and from the ball.
  void SetUp() override {
    pitch.joinTeams(2);
    ASSERT_TRUE(pitch.stepUntil(PlayMode::KickOffL, 5));
    pitch.player(1).pos = {-0.5, 0.0};
    ASSERT_TRUE(pitch.send(1, "(kick 5 90)"));
    ASSERT_EQ(pitch.world().mode, PlayMode::PlayOn);
    pitch.steps(1);
    const Vec2 spots[4] = {{-45, 0}, {-20, 20}, {45, 0}, {20, -20}};
    const int slots[4] = {0, 1, 11, 12};
    for (int k = 0; k < 4; ++k) {
      PlayerState& p = pitch.player(slots[k]);
      p.pos = spots[k];
      p.vel = {};
      p.body = p.bodyNext = 0.0;
    }
    ball({0, 10}, {});
  }
  void ball(const Vec2& pos, const Vec2& vel) {
    pitch.world().ball.pos = pos;
    pitch.world().ball.vel = vel;
  }
  int now() { return pitch.world().time; }

  ScriptedPitch pitch;
};

} // namespace

TEST_F(GameLogBits, FailedKickShowsKickAndKickFault) {
  const int kicks = pitch.player(1).count.kick;
  ASSERT_TRUE(pitch.send(1, "(kick 50 0)"));
  pitch.steps(1);
  EXPECT_EQ(pitch.stateInShow(now(), "l 2"), "0x7");
  EXPECT_EQ(pitch.player(1).count.kick, kicks);
  pitch.steps(1);
  EXPECT_EQ(pitch.stateInShow(now(), "l 2"), "0x1");
}

TEST_F(GameLogBits, CatchOutOfReachShowsCatchAndCatchFault) {
  ASSERT_TRUE(pitch.send(0, "(catch 0)"));
  pitch.steps(1);
  EXPECT_EQ(pitch.stateInShow(now(), "l 1"), "0x39");
  EXPECT_EQ(pitch.player(0).count.catchCount, 0);
}

TEST_F(GameLogBits, BallIntoPlayerAndPlayerIntoBallAreTold) {
  // A rolling ball reaches r2 standing still.
  PlayerState& r2 = pitch.player(12);
  r2.pos = {19.2, -20.0};
  ball({17.0, -20.0}, {2.0, 0.0});
  pitch.steps(1);
  EXPECT_EQ(pitch.stateInShow(now(), "r 2"), "0x441");

  // l2 dashes into a ball at rest.
  PlayerState& l2 = pitch.player(1);
  l2.pos = {9.0, 20.0};
  ball({9.8, 20.0}, {});
  ASSERT_TRUE(pitch.send(1, "(dash 100)"));
  pitch.steps(1);
  EXPECT_EQ(pitch.stateInShow(now(), "l 2"), "0x481");
}

TEST_F(GameLogBits, TackleBitLastsWhileTheTacklerIsFrozen) {
  // A tackle that cannot reach the ball shows the tackle and its fault, one
  // that takes the ball the tackle alone: in every record of the nine frozen
  // cycles that follow it and in the one of the step that frees the tackler
  // (the server logs ten).
  struct Case {
    const char* what;
    bool reaches;
    const char* bits;
  } cases[] = {
      {"failed", false, "0x3001"},
      {"taking the ball", true, "0x1001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerState& r2 = pitch.player(12);
    ball(c.reaches ? r2.pos + Vec2(1.0, 0.0) : Vec2(0.0, 10.0), {});
    const int t = now();
    ASSERT_TRUE(pitch.send(12, "(tackle 50)"));
    pitch.steps(10);
    EXPECT_EQ(r2.tackleFreeze, 0);
    for (int k = 1; k <= 10; ++k)
      EXPECT_EQ(pitch.stateInShow(t + k, "r 2"), c.bits) << k;
    pitch.steps(1);
    EXPECT_EQ(pitch.stateInShow(t + 11, "r 2"), "0x1");
  }
}
