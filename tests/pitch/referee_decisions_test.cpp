// The referee's calls that stop play, produced by scripted players: offside
// (the line, the active area, the cancelling second kick, set plays without
// offside), the free kick fault, tackle fouls with their probability and
// the cards, and the back pass; each with its 30-cycle stoppage and the free
// kick that follows.

#include "pitch/RefereeScene.h"

#include "pitch/FoulReferee.h"
#include "pitch/PitchRandom.h"
#include "pitch/PlayerTypes.h"

using namespace pitch;
using namespace pitchtest;

namespace {

class RefereeDecisions : public RefereeScene {
protected:
  // Left attacks to the right: l2 at the ball on the half-way line, the
  // right goalkeeper at 50, r2 at 30 (the second-last defender), r3 at 20.
  void attack(double l3x, double l3y) {
    startPlay();
    place(11, 50.0, 0.0, 180.0);
    place(12, 30.0, 5.0, 180.0);
    place(13, 20.0, -10.0, 180.0);
    place(1, 10.0, 0.0, 0.0);
    place(2, l3x, l3y, 180.0);
    ball(10.6, 0.0);
  }
};

} // namespace

TEST_F(RefereeDecisions, OffsidePassStopsPlayThenFreeKickForTheDefenders) {
  attack(35.0, 10.0);
  ASSERT_TRUE(send(1, "(kick 60 20)"));
  steps(1);
  EXPECT_EQ(mode(), PlayMode::PlayOn);
  // The ball reaches l3, who was beyond r2 when it was played.
  ball(34.6, 10.0);
  ASSERT_TRUE(send(2, "(kick 20 0)"));
  ASSERT_EQ(mode(), PlayMode::OffsideL);
  EXPECT_TRUE(heard("offside_l"));
  // The free kick is taken where l3 stood, on the line of the second-last
  // defender (x 30), at rest.
  EXPECT_NEAR(world().ball.pos.x, 30.0, 1e-9);
  EXPECT_NEAR(world().ball.pos.y, 10.0, 1e-9);
  const int t = world().time;
  steps(30);
  EXPECT_EQ(mode(), PlayMode::OffsideL);
  EXPECT_EQ(world().time, t);
  // The offenders have had to leave the kick margin around the spot.
  EXPECT_GE((world().players[2].pos - world().ball.pos).length(), 9.15);
  steps(1);
  EXPECT_EQ(mode(), PlayMode::FreeKickR);
  EXPECT_TRUE(heard("free_kick_r"));
  EXPECT_EQ(world().time, t + 1);
  EXPECT_NEAR(world().ball.pos.x, 30.0, 1e-9);
}

TEST_F(RefereeDecisions, OffsideLineAndActiveArea) {
  struct Case {
    const char* what;
    double l3x, l3y; // where l3 stands at the pass
    double bx, by;   // where the ball then is when l3 tries to kick it
    bool offside;
  } cases[] = {
      {"behind the second-last defender", 25.0, 10.0, 24.6, 10.0, false},
      {"beyond it, kicks the ball", 35.0, 10.0, 34.6, 10.0, true},
      {"beyond it, misses within the active area", 35.0, 10.0, 37.0, 10.0, true},
      {"beyond it, misses outside the active area", 35.0, 10.0, 38.0, 10.0, false},
      {"in his own half", -5.0, 10.0, -5.4, 10.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    attack(c.l3x, c.l3y);
    ASSERT_TRUE(send(1, "(kick 60 20)"));
    steps(1);
    ball(c.bx, c.by);
    ASSERT_TRUE(send(2, "(kick 20 0)"));
    EXPECT_EQ(mode() == PlayMode::OffsideL, c.offside);
  }
}

TEST_F(RefereeDecisions, OffsideSpotInAGoalAreaMovesToItsCorner) {
  attack(51.0, 3.0);
  place(11, 52.0, -10.0, 180.0);
  place(12, 49.0, 20.0, 180.0); // second-last defender at 49
  ASSERT_TRUE(send(1, "(kick 60 0)"));
  steps(1);
  ball(50.6, 3.0);
  ASSERT_TRUE(send(2, "(kick 20 0)"));
  ASSERT_EQ(mode(), PlayMode::OffsideL);
  EXPECT_NEAR(world().ball.pos.x, 47.0, 1e-9);
  EXPECT_NEAR(world().ball.pos.y, 9.16, 1e-9);
}

TEST_F(RefereeDecisions, NoOffsideAfterTwoKicksInOneCycleOrFromAKickIn) {
  // r3 plays the ball in the same cycle as l2: the marks are gone.
  attack(35.0, 10.0);
  place(13, 11.0, 0.5, 180.0);
  ASSERT_TRUE(send(1, "(kick 60 20)"));
  ASSERT_TRUE(send(13, "(kick 10 0)"));
  steps(1);
  ball(34.6, 10.0);
  ASSERT_TRUE(send(2, "(kick 20 0)"));
  EXPECT_EQ(mode(), PlayMode::PlayOn);

  // A kick-in for the left: l2 throws it to l3, who is beyond the line.
  attack(35.0, 10.0);
  place(13, 10.0, 33.5, 90.0);
  ball(10.0, 33.9);
  ASSERT_TRUE(send(13, "(kick 50 0)"));
  steps(2);
  ASSERT_EQ(mode(), PlayMode::KickInL);
  place(1, world().ball.pos.x - 0.6, world().ball.pos.y, 0.0);
  ASSERT_TRUE(send(1, "(kick 60 0)"));
  EXPECT_EQ(mode(), PlayMode::PlayOn);
  steps(1);
  ball(34.6, 10.0);
  ASSERT_TRUE(send(2, "(kick 20 0)"));
  EXPECT_EQ(mode(), PlayMode::PlayOn);
}

TEST_F(RefereeDecisions, FreeKickFaultWhenTheTakerPlaysAgainAfterDashing) {
  struct Case {
    const char* what;
    bool dash;       // the taker dashes before playing again
    bool otherTouch; // somebody else plays the ball in between
    bool faultsOn;   // the referee calls free kick faults at all
    bool fault;
  } cases[] = {
      {"again without dashing", false, false, true, false},
      {"again after dashing", true, false, true, true},
      {"after dashing, somebody else played it", true, true, true, false},
      {"again after dashing, with the faults switched off", true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PitchOptions options = ScriptedPitch::quiet();
    options.freeKickFaults = c.faultsOn;
    // r2 kicks the ball over the touch line: a kick-in for the left.
    startPlay(3, options);
    place(12, 10.0, 33.0, 90.0);
    ball(10.0, 33.5);
    ASSERT_TRUE(send(12, "(kick 50 0)"));
    steps(2);
    ASSERT_EQ(mode(), PlayMode::KickInL);
    const Vec2 spot = world().ball.pos;
    place(1, spot.x - 0.6, spot.y, 0.0);
    ASSERT_TRUE(send(1, "(kick 10 0)"));
    ASSERT_EQ(mode(), PlayMode::PlayOn);
    steps(1);
    if (c.dash) {
      ASSERT_TRUE(send(1, "(dash 30)"));
      steps(1);
    }
    if (c.otherTouch) {
      place(13, world().ball.pos.x + 0.6, world().ball.pos.y, 180.0);
      ASSERT_TRUE(send(13, "(kick 5 0)"));
      steps(1);
    }
    place(1, world().ball.pos.x - 0.6, world().ball.pos.y, 0.0);
    ASSERT_TRUE(send(1, "(kick 10 0)"));
    EXPECT_EQ(mode() == PlayMode::FreeKickFaultL, c.fault);
    if (!c.fault) continue;
    EXPECT_TRUE(heard("free_kick_fault_l"));
    steps(31);
    EXPECT_EQ(mode(), PlayMode::FreeKickR);
  }
}

TEST_F(RefereeDecisions, TackleFromBehindIsAFoul) {
  // r2 dribbles towards the left goal; l2 tackles it from behind.
  struct Case {
    const char* what;
    double x; // where the duel is
    bool r2Dashes;
    PlayMode stop; // PlayOn: no foul
    PlayMode after;
  } cases[] = {
      {"midfield", 0.0, true, PlayMode::FoulChargeL, PlayMode::FreeKickR},
      {"the dribbler did not dash", 0.0, false, PlayMode::PlayOn, PlayMode::PlayOn},
      {"in the fouling team's penalty area", -40.0, true, PlayMode::FoulChargeL,
       PlayMode::IndirectFreeKickR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startPlay();
    place(12, c.x, 0.0, 180.0);
    place(1, c.x + 0.7, 0.0, 180.0);
    ball(c.x - 0.5, 0.0);
    if (c.r2Dashes) {
      ASSERT_TRUE(send(12, "(dash 50)"));
    }
    ASSERT_TRUE(send(1, "(tackle 100)"));
    EXPECT_EQ(mode(), c.stop);
    if (c.stop == PlayMode::PlayOn) continue;
    EXPECT_TRUE(heard("foul_charge_l"));
    EXPECT_NEAR(world().ball.pos.x, c.x + 0.7, 1e-9); // at the tackler
    steps(31);
    EXPECT_EQ(mode(), c.after);
  }
}

TEST_F(RefereeDecisions, IntentionalFoulsBringCardsAndTheSecondSendsOff) {
  startPlay();
  for (int card = 1; card <= 2; ++card) {
    SCOPED_TRACE(card);
    place(12, 0.0, 0.0, 90.0);
    place(1, 0.8, 0.0, 180.0);
    ball(-0.2, 0.0);
    ASSERT_TRUE(send(1, "(tackle 100 on)"));
    ASSERT_EQ(mode(), PlayMode::FoulChargeL);
    steps(40);
  }
  EXPECT_TRUE(heard("yellow_card_l_2"));
  EXPECT_TRUE(heard("red_card_l_2"));
  // Sent off: off the field, unseen, ignored, and no way back in.
  const PlayerState& l2 = world().players[1];
  EXPECT_TRUE(l2.discarded);
  EXPECT_NEAR(l2.pos.y, -37.0, 1e-9);
  ASSERT_TRUE(send(1, "(move 0 0)(dash 100)(say \"hi\")"));
  EXPECT_EQ(l2.count.say, 0);
  steps(1);
  EXPECT_NEAR(l2.pos.y, -37.0, 1e-9);
  JoinError e = JoinError::None;
  EXPECT_EQ(pitch->sim().rejoin("Alpha", 2, e), -1);
  EXPECT_EQ(e, JoinError::RedCarded);
  EXPECT_EQ(pitch->stateInShow(world().time, "l 2"), "0xc0101");
}

TEST(FoulReferee, ChargeGeometryAndDetectionProbability) {
  PlayerTypes types;
  World w;
  for (int s : {1, 12}) {
    w.players[s].enabled = true;
  }
  PlayerState& tackler = w.players[1];
  PlayerState& opp = w.players[12];
  struct Case {
    const char* what;
    Vec2 opp;
    double oppBody;
    int dashAgo;
    bool charged;
  } cases[] = {
      {"from behind", {0.7, 0.0}, 0.0, 0, true},
      {"dashed last cycle", {0.7, 0.0}, 0.0, 1, true},
      {"dashed two cycles ago", {0.7, 0.0}, 0.0, 2, false},
      {"facing the tackler", {0.7, 0.0}, 180.0, 0, false},
      {"beside the line", {0.7, 0.7}, 0.0, 0, false},
      {"farther than the ball", {1.3, 0.2}, 0.0, 0, false},
  };
  w.time = 50;
  tackler.pos = {0.0, 0.0};
  tackler.body = 0.0;
  w.ball.pos = {1.2, 0.0};
  for (const Case& c : cases) {
    opp.pos = c.opp;
    opp.body = c.oppBody;
    opp.dashTime = w.time - c.dashAgo;
    EXPECT_EQ(FoulReferee::charges(w, types, 1, 12), c.charged) << c.what;
  }
  // Seen one time in two.
  opp.pos = {0.7, 0.0};
  opp.body = 0.0;
  opp.dashTime = w.time;
  PitchRandom random(7);
  int fouls = 0;
  const int trials = 4000;
  for (int i = 0; i < trials; ++i) {
    if (FoulReferee::judge(w, types, 1, false, &random) == FoulCall::Foul) ++fouls;
  }
  EXPECT_NEAR(fouls / static_cast<double>(trials), 0.5, 0.03);
}

TEST_F(RefereeDecisions, BackPassCaughtByTheGoalkeeper) {
  startPlay();
  place(0, -48.0, 2.0, 0.0);
  place(1, -40.0, 2.0, 180.0);
  ball(-40.6, 2.0);
  ASSERT_TRUE(send(1, "(kick 40 0)"));
  for (int i = 0; i < 20 && world().ball.pos.x > -46.8; ++i)
    steps(1);
  ASSERT_TRUE(send(0, "(catch 0)"));
  ASSERT_EQ(mode(), PlayMode::BackPassL);
  EXPECT_TRUE(heard("back_pass_l"));
  // The indirect free kick comes out of the goal area, to its corner.
  EXPECT_NEAR(world().ball.pos.x, -47.0, 1e-9);
  EXPECT_NEAR(world().ball.pos.y, 9.16, 1e-9);
  steps(31);
  EXPECT_EQ(mode(), PlayMode::IndirectFreeKickR);
  EXPECT_TRUE(heard("indirect_free_kick_r"));
}
