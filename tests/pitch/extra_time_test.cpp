// After a drawn match: the extra halves, then the penalty shoot-out, played
// by scripted players: the whole sequence of a shoot-out whose kicker order
// wraps past the eleventh kicker and ends with a winner, and each way a kick
// can be scored, missed or spoilt by a foul.

#include "pitch/RefereeScene.h"

#include <cmath>

using namespace pitch;
using namespace pitchtest;

namespace {

int count(const std::vector<std::string>& words, const std::string& word) {
  int n = 0;
  for (const std::string& w : words)
    n += w == word ? 1 : 0;
  return n;
}

class ExtraTime : public RefereeScene {
protected:
  PitchOptions shortMatch() {
    PitchOptions o = ScriptedPitch::quiet();
    o.halfCycles = 20; // extra halves of 6
    return o;
  }
};

} // namespace

TEST_F(ExtraTime, DrawGoesToExtraHalvesThenToTheShootOut) {
  startPlay(2, shortMatch());
  ASSERT_TRUE(pitch->stepUntil(PlayMode::BeforeKickOff, 40)); // half time at 20
  ASSERT_TRUE(pitch->stepUntil(PlayMode::KickOffR, 20));
  // A tired player: extra time restores his capacity, not his stamina.
  PlayerState& l2 = world().players[1];
  l2.energy.stamina = 1000;
  l2.energy.capacity = 500;
  ASSERT_TRUE(pitch->stepUntil(PlayMode::BeforeKickOff, 40));
  EXPECT_EQ(world().time, 40);
  EXPECT_TRUE(heard("time_extended"));
  EXPECT_FALSE(heard("time_up"));
  // Extra halves: left kicks off the first, right the second; the players
  // do not recover at their kick-offs.
  ASSERT_TRUE(pitch->stepUntil(PlayMode::KickOffL, 10));
  EXPECT_EQ(world().time, 40);
  EXPECT_LT(l2.energy.stamina, 2000);
  EXPECT_GT(l2.energy.capacity, 130000);
  ASSERT_TRUE(pitch->stepUntil(PlayMode::BeforeKickOff, 20));
  EXPECT_EQ(world().time, 46);
  ASSERT_TRUE(pitch->stepUntil(PlayMode::KickOffR, 20));
  ASSERT_TRUE(pitch->stepUntilAny({PlayMode::PenaltyOnfieldL, PlayMode::PenaltyOnfieldR}, 20));
  EXPECT_EQ(world().time, 52);
  EXPECT_LT(l2.energy.stamina, 4000); // 45 a step since, never a full recovery
  const std::vector<std::string> words = pitch->refereeWords(0);
  EXPECT_EQ(count(words, "half_time"), 2);
  EXPECT_EQ(count(words, "kick_off_l"), 2);
  EXPECT_EQ(count(words, "kick_off_r"), 2);
  EXPECT_EQ(count(words, "time_extended"), 1);
}

TEST_F(ExtraTime, AGoalInExtraTimeDecidesTheMatch) {
  startPlay(2, shortMatch());
  ASSERT_TRUE(pitch->stepUntil(PlayMode::KickOffL, 80)); // first extra half
  ASSERT_EQ(world().time, 40);
  world().score[1] = 1;
  ASSERT_TRUE(pitch->stepUntil(PlayMode::TimeOver, 40));
  EXPECT_EQ(world().time, 52);
  EXPECT_TRUE(heard("time_up"));
  EXPECT_FALSE(heard("penalty_onfield_l") || heard("penalty_onfield_r"));
}

TEST_F(ExtraTime, WithoutExtraTimeOrShootOutADrawEndsTheMatch) {
  PitchOptions o = shortMatch();
  o.extraHalves = 0;
  o.shootOutAfterDraw = false;
  startPlay(2, o);
  ASSERT_TRUE(pitch->stepUntil(PlayMode::TimeOver, 60));
  EXPECT_EQ(world().time, 40);
  EXPECT_TRUE(heard("time_up"));
  EXPECT_FALSE(heard("time_extended"));
}

namespace {

// A shoot-out from the start, with scripted kickers: each team's players
// kick in the order 10, 9, ..., 1, 11, 10, ... as the team's own rule has it.
class ShootOut : public RefereeScene {
protected:
  void start(int perTeam, int extraKicks, int regularKicks = 5) {
    PitchOptions o = ScriptedPitch::quiet();
    o.startWithShootOut = true;
    o.penNrKicks = regularKicks;
    o.penExtraKicks = extraKicks;
    pitch = std::make_unique<ScriptedPitch>(o);
    pitch->joinTeams(perTeam);
    ASSERT_TRUE(pitch->stepUntilAny({PlayMode::PenaltyOnfieldL, PlayMode::PenaltyOnfieldR}, 5));
    goal = mode() == PlayMode::PenaltyOnfieldL ? -52.5 : 52.5;
  }
  // Steps to the next setup; returns the kicking side (0: the shoot-out is over).
  int nextSetup() {
    for (int i = 0; i < 400; ++i) {
      if (mode() == PlayMode::PenaltySetupL) return 1;
      if (mode() == PlayMode::PenaltySetupR) return -1;
      if (mode() == PlayMode::TimeOver) return 0;
      steps(1);
    }
    return 0;
  }
  // The kicker and the defending goalkeeper take their places, everybody
  // else waits off the field; on to ready.
  void setUp(int kicker, int keeper) {
    for (int i = 0; i < World::kPlayers; ++i) {
      const PlayerState& p = world().players[i];
      if (p.enabled) place(i, World::waitingSpot(p.side, p.unum).x, -37.0, 0.0);
    }
    const double dir = goal < 0 ? 180.0 : 0.0;
    const Vec2 mark = world().ball.pos;
    place(kicker, mark.x - (goal < 0 ? -0.6 : 0.6), 0.0, dir);
    if (keeper >= 0) place(keeper, goal - (goal < 0 ? -1.0 : 1.0), 25.0, dir + 180.0);
    ASSERT_TRUE(pitch->stepUntilAny({PlayMode::PenaltyReadyL, PlayMode::PenaltyReadyR}, 80));
  }
  // The kicker dribbles into the goal: a kick every cycle from behind the ball.
  void dribbleIn(int kicker) {
    const double dir = goal < 0 ? 180.0 : 0.0;
    for (int i = 0; i < 60 && PlayModes::isPenalty(mode()) && !scoredOrMissed(); ++i) {
      const Vec2 b = world().ball.pos;
      place(kicker, b.x - (goal < 0 ? -0.5 : 0.5), b.y, dir);
      ASSERT_TRUE(send(kicker, "(kick 100 0)"));
      steps(1);
    }
  }
  bool scoredOrMissed() {
    const PlayMode m = mode();
    return m == PlayMode::PenaltyScoreL || m == PlayMode::PenaltyScoreR ||
           m == PlayMode::PenaltyMissL || m == PlayMode::PenaltyMissR;
  }
  int slot(int side, int unum) { return World::slot(side, unum); }

  double goal = 0.0;
};

} // namespace

TEST_F(ShootOut, WrapsTheKickerOrderAndEndsWithAWinner) {
  start(11, 10);
  int kicks[2] = {0, 0};
  int first = 0;
  int winner = 0;
  while (int side = nextSetup()) {
    const int team = World::teamIndex(side);
    if (first == 0) first = side;
    static const int kOrder[11] = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 11};
    const int kicker = slot(side, kOrder[kicks[team] % 11]);
    ++kicks[team];
    setUp(kicker, slot(-side, 1));
    // Everybody misses (kicks it over the side line) until the twelfth
    // round, where the first team scores and the other misses again.
    const bool score = kicks[team] == 12 && side == first;
    if (score) {
      dribbleIn(kicker);
    } else {
      ASSERT_TRUE(send(kicker, "(kick 100 90)"));
      for (int i = 0; i < 100 && !scoredOrMissed(); ++i)
        steps(1);
    }
    ASSERT_TRUE(scoredOrMissed()) << "kick " << kicks[team] << " of side " << side;
    EXPECT_EQ(PlayModes::side(mode()), side);
    EXPECT_EQ(mode() == PlayMode::PenaltyScoreL || mode() == PlayMode::PenaltyScoreR, score);
    winner = first;
    ASSERT_LE(kicks[team], 12);
  }
  EXPECT_EQ(kicks[0], 12);
  EXPECT_EQ(kicks[1], 12);
  EXPECT_EQ(mode(), PlayMode::TimeOver);
  const std::vector<std::string> words = pitch->refereeWords(0);
  EXPECT_EQ(count(words, "penalty_foul_l") + count(words, "penalty_foul_r"), 0);
  EXPECT_EQ(count(words, "penalty_setup_l"), 12);
  EXPECT_EQ(count(words, "penalty_ready_r"), 12);
  EXPECT_EQ(count(words, "penalty_taken_l"), 12);
  EXPECT_EQ(count(words, winner > 0 ? "penalty_winner_l" : "penalty_winner_r"), 1);
  EXPECT_EQ(words.back(), "time_over");
  // The game log's team line carries the shoot-out: goals and misses per team.
  const std::string last = winner > 0 ? " 1 11 0 12)" : " 0 12 1 11)";
  EXPECT_NE(pitch->logText().find(" Alpha Bravo 0 0" + last), std::string::npos);
}

TEST_F(ShootOut, TheNumberOfRegularKicksIsAnOption) {
  // Three regular kicks each and no extra ones: all missed, a draw after
  // three kicks each (five would be the default).
  start(11, 0, 3);
  int kicks[2] = {0, 0};
  while (int side = nextSetup()) {
    const int team = World::teamIndex(side);
    ++kicks[team];
    ASSERT_LE(kicks[team], 3);
    const int kicker = slot(side, kicks[team] + 1);
    setUp(kicker, slot(-side, 1));
    ASSERT_TRUE(send(kicker, "(kick 100 90)"));
    for (int i = 0; i < 100 && !scoredOrMissed(); ++i)
      steps(1);
    ASSERT_TRUE(scoredOrMissed());
  }
  EXPECT_EQ(kicks[0], 3);
  EXPECT_EQ(kicks[1], 3);
  EXPECT_EQ(count(pitch->refereeWords(0), "penalty_draw"), 1);
}

TEST_F(ShootOut, EitherGoalkeeperCatchesInTheAreaOfTheGoalInUse) {
  // The two kicks of the first round: one goalkeeper defends his own goal,
  // the other his opponents'. Both catch the ball in that goal's area.
  start(3, 5);
  for (int kick = 0; kick < 2; ++kick) {
    SCOPED_TRACE(kick);
    const int side = nextSetup();
    ASSERT_NE(side, 0);
    const int kicker = slot(side, 2);
    const int keeper = slot(-side, 1);
    setUp(kicker, keeper);
    ASSERT_TRUE(send(kicker, "(kick 20 0)"));
    steps(1);
    const double in = goal < 0 ? 1.0 : -1.0; // towards the field
    ball(goal + 8.0 * in, 0.0, -0.5 * in, 0.0);
    place(keeper, goal + 7.0 * in, 0.0, goal < 0 ? 0.0 : 180.0);
    ASSERT_TRUE(send(keeper, "(catch 0)"));
    for (int i = 0; i < 200 && !scoredOrMissed(); ++i)
      steps(1);
    EXPECT_TRUE(mode() == PlayMode::PenaltyMissL || mode() == PlayMode::PenaltyMissR);
  }
  const std::vector<std::string> words = pitch->refereeWords(0);
  EXPECT_EQ(count(words, "penalty_foul_l") + count(words, "penalty_foul_r"), 0);
}

TEST_F(ShootOut, ScoresMissesAndFouls) {
  enum class Act { Score, Wait, Repeat, KeeperOut, KeeperCatch, Intruder };
  struct Case {
    const char* what;
    Act act;
    bool scored;
    bool foul;
  } cases[] = {
      {"dribbled into the goal", Act::Score, true, false},
      {"no kick within the ready wait", Act::Wait, false, false},
      {"a player kicks twice before his team mates", Act::Repeat, false, true},
      {"the goalkeeper too far out at the kick", Act::KeeperOut, true, true},
      {"the goalkeeper catches it", Act::KeeperCatch, false, false},
      {"a defender plays the ball", Act::Intruder, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(3, 5);
    int side = nextSetup();
    ASSERT_NE(side, 0);
    if (c.act == Act::Repeat) {
      // The first kicker's kick, missed; then the other team's kick.
      setUp(slot(side, 2), slot(-side, 1));
      ASSERT_TRUE(send(slot(side, 2), "(kick 100 90)"));
      ASSERT_EQ(nextSetup(), -side);
      setUp(slot(-side, 2), slot(side, 1));
      ASSERT_TRUE(send(slot(-side, 2), "(kick 100 90)"));
      ASSERT_EQ(nextSetup(), side);
    }
    const int kicker = slot(side, 2);
    const int keeper = slot(-side, 1);
    setUp(kicker, keeper);
    const int scoredBefore = world().penScored[World::teamIndex(side)];
    switch (c.act) {
    case Act::Score:
    case Act::Repeat:
      dribbleIn(kicker);
      break;
    case Act::Wait:
      steps(11);
      break;
    case Act::KeeperOut:
      place(keeper, goal - (goal < 0 ? -15.0 : 15.0), 0.0, 0.0);
      ASSERT_TRUE(send(kicker, "(kick 20 0)"));
      break;
    case Act::KeeperCatch: {
      // The ball rolls on towards the goal; the goalkeeper meets it in his area.
      ASSERT_TRUE(send(kicker, "(kick 20 0)"));
      steps(1);
      const double in = goal < 0 ? 1.0 : -1.0; // towards the field
      ball(goal + 8.0 * in, 0.0, -0.5 * in, 0.0);
      place(keeper, goal + 7.0 * in, 0.0, goal < 0 ? 0.0 : 180.0);
      ASSERT_TRUE(send(keeper, "(catch 0)"));
      break;
    }
    case Act::Intruder: {
      ASSERT_TRUE(send(kicker, "(kick 20 0)"));
      steps(1);
      const int defender = slot(-side, 3);
      const Vec2 b = world().ball.pos;
      place(defender, b.x + (goal < 0 ? -0.5 : 0.5), b.y, goal < 0 ? 0.0 : 180.0);
      ASSERT_TRUE(send(defender, "(kick 50 0)"));
      break;
    }
    }
    for (int i = 0; i < 200 && !scoredOrMissed(); ++i)
      steps(1);
    ASSERT_TRUE(scoredOrMissed());
    EXPECT_EQ(world().penScored[World::teamIndex(side)] - scoredBefore, c.scored ? 1 : 0);
    const std::vector<std::string> words = pitch->refereeWords(0);
    const int fouls = count(words, "penalty_foul_l") + count(words, "penalty_foul_r");
    EXPECT_EQ(fouls, c.foul ? 1 : 0);
  }
}
