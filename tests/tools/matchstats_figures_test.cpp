// The figures of play on small hand-made game logs: a scripted match in
// which every touch, restart and goal is placed by the test.

#include "tools/matchstats/MatchStats.h"
#include "tools/matchstats/PlayModeWord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

using matchstats::GoalOrigin;
using matchstats::MatchStats;
using matchstats::ModeKind;
using matchstats::PlayModeWord;
using matchstats::TeamFigures;

struct ScriptPlayer {
  double x = 0.0, y = 0.0;
  unsigned state = 0x1;
  int kicks = 0, dashes = 0, turns = 0, catches = 0, tackles = 0;
};

// A match of 22 players, written record by record into MatchStats. Slot 0
// and 11 are the goalkeepers; everybody stands still unless moved.
class Script {
public:
  Script() {
    stats.readLine("(server_param (ball_size 0.085)(goal_width 14.02)(ball_decay 0.94))");
    stats.readLine("(player_type (id 0)(player_size 0.3)(kickable_margin 0.7))");
    stats.readLine("(team 1 Home Away 0 0)");
    for (int i = 0; i < 22; ++i) {
      const double side = i < 11 ? -1.0 : 1.0;
      players[i].x = side * (5.0 + 3.0 * (i % 11));
      players[i].y = -30.0 + 5.0 * (i % 11);
    }
    players[0] = {-51.0, 0.0, 0x9};
    players[11] = {51.0, 0.0, 0x9};
  }

  void mode(const char* word) { stats.readLine(line("(playmode %d %s)", t + 1, word)); }
  void score(int left, int right) {
    stats.readLine(line("(team %d Home Away %d %d)", t, left, right));
  }

  void record() {
    ++t;
    std::string s = line("(show %d ((b) %g %g %g %g)", t, bx, by, bvx, bvy);
    for (int i = 0; i < 22; ++i) {
      const ScriptPlayer& p = players[i];
      s += line(" ((%c %d) 0 0x%x %g %g 0 0 0 0 (v h 90) (s 8000 1 1 130600) (c %d %d %d %d 0 0 "
                "0 0 %d 0 0))",
                i < 11 ? 'l' : 'r', i % 11 + 1, p.state, p.x, p.y, p.kicks, p.dashes, p.turns,
                p.catches, p.tackles);
    }
    stats.readLine(s + ")");
    for (ScriptPlayer& p : players)
      p.state &= 0x9u; // the bits of one step go with its record
  }

  // The ball rolls for n records.
  void roll(int n) {
    for (int i = 0; i < n; ++i) {
      bx += bvx;
      by += bvy;
      bvx *= 0.94;
      bvy *= 0.94;
      record();
    }
  }

  // `slot` gets the ball at its feet, then kicks it with velocity (vx, vy).
  void kick(int slot, double vx, double vy) {
    bx = players[slot].x + 0.5;
    by = players[slot].y;
    bvx = bvy = 0.0;
    record();
    ++players[slot].kicks;
    players[slot].state |= 0x2;
    bx += vx;
    by += vy;
    bvx = vx * 0.94;
    bvy = vy * 0.94;
    record();
  }

  // The ball rolls up to `slot`, who stops it with a kick.
  void receive(int slot) { kick(slot, 0.0, 0.0); }

  void catchBall(int slot) {
    bx = players[slot].x + 0.8;
    by = players[slot].y;
    bvx = bvy = 0.0;
    record();
    ++players[slot].catches;
    players[slot].state |= 0x10;
    mode(slot < 11 ? "free_kick_l" : "free_kick_r");
    record();
  }

  const TeamFigures& left() const { return stats.team(0); }
  const TeamFigures& right() const { return stats.team(1); }

  MatchStats stats;
  ScriptPlayer players[22];
  double bx = 0.0, by = 0.0, bvx = 0.0, bvy = 0.0;
  int t = 0;

private:
  static std::string line(const char* fmt, ...) __attribute__((format(printf, 1, 2))) {
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    return text;
  }
};

TEST(PlayModeWord, TellsPlayRestartsGoalsAndStoppagesApart) {
  struct Case {
    const char* word;
    ModeKind kind;
    int side;
  };
  const Case cases[] = {
      {"play_on", ModeKind::PlayOn, -1},          {"kick_off_r", ModeKind::KickOff, 1},
      {"kick_in_l", ModeKind::Restart, 0},        {"free_kick_r", ModeKind::Restart, 1},
      {"goal_kick_l", ModeKind::Restart, 0},      {"corner_kick_r", ModeKind::Restart, 1},
      {"indirect_free_kick_l", ModeKind::Restart, 0},
      {"goal_r", ModeKind::Goal, 1},              {"goal_l_3", ModeKind::Goal, 0},
      {"free_kick_fault_l", ModeKind::Stoppage, -1}, {"foul_charge_r", ModeKind::Stoppage, -1},
      {"offside_l", ModeKind::Stoppage, -1},      {"drop_ball", ModeKind::DropBall, -1},
      {"time_over", ModeKind::HalfOver, -1},      {"half_time", ModeKind::HalfOver, -1},
      {"before_kick_off", ModeKind::Stoppage, -1}, {"kick_off", ModeKind::Stoppage, -1},
  };
  for (const Case& c : cases) {
    const PlayModeWord m = PlayModeWord::read(c.word);
    EXPECT_EQ(m.kind, c.kind) << c.word;
    EXPECT_EQ(m.side, c.side) << c.word;
  }
}

TEST(MatchFigures, PassesCompletedInterceptedAndLostAtTheFeet) {
  Script s;
  s.mode("play_on");
  s.kick(5, 1.5, 0.0);  // left 6 passes ...
  s.receive(6);         // ... to left 7: completed
  s.kick(6, 2.0, 0.0);  // left 7 passes ...
  s.receive(15);        // ... and right 5 intercepts, far from the kick
  s.players[16].x = s.players[15].x + 1.0;
  s.players[16].y = s.players[15].y;
  s.kick(15, 0.3, 0.0); // right 5 dribbles, and right 6 takes it at once:
  s.receive(16);        // a teammate's touch, still a completed pass
  s.players[3].x = s.players[16].x + 1.0;
  s.players[3].y = s.players[16].y;
  s.kick(16, 0.2, 0.0); // right 6 dribbles into left 4, 1 m away:
  s.receive(3);         // the ball lost at his feet, no pass
  EXPECT_EQ(s.left().passes, 1);
  EXPECT_EQ(s.left().passesIntercepted, 1);
  EXPECT_EQ(s.right().passes, 1);
  EXPECT_EQ(s.right().passesIntercepted, 0);
  EXPECT_EQ(s.left().kicks, 4);
  EXPECT_EQ(s.right().kicks, 4);
}

TEST(MatchFigures, ShotsOnTargetWideAndSavedWithTheShootersFreedom) {
  Script s;
  s.mode("play_on");
  // Left 10 shoots from (30, 0) at the middle of the goal; right 4 stands
  // 2 m from him; the goalkeeper catches it.
  s.players[9] = {30.0, 0.0, 0x1};
  s.players[14] = {32.0, 0.0, 0x1};
  s.kick(9, 2.5, 0.0);
  s.roll(3);
  s.players[11].x = s.bx + 0.5;
  s.players[11].y = s.by;
  s.catchBall(11);
  EXPECT_EQ(s.left().shots, 1);
  EXPECT_EQ(s.left().shotsOnTarget, 1);
  EXPECT_EQ(s.right().onTargetFaced, 1);
  EXPECT_EQ(s.right().saves, 1);
  ASSERT_EQ(s.right().shooterDistances.size(), 1u);
  EXPECT_NEAR(s.right().shooterDistances[0], 2.0, 1e-6);

  // From the free kick back into play: a shot 2 m wide of the post (a shot,
  // not on target), then a kick that runs out of speed before the line (no
  // shot), then a kick across the field (no shot).
  s.mode("play_on");
  s.players[9] = {35.0, 0.0, 0x1};
  s.kick(9, 2.7, 1.43); // crosses the line at y = 9 m, 2 m outside the post
  s.mode("goal_kick_r");
  s.roll(1);
  s.mode("play_on");
  s.kick(9, 0.6, 0.0);
  s.kick(9, 0.0, 2.0);
  EXPECT_EQ(s.left().shots, 2);
  EXPECT_EQ(s.left().shotsOnTarget, 1);
  EXPECT_EQ(s.right().saves, 1);
}

TEST(MatchFigures, AShooterWhoKicksAgainHasOneShotAndAGoalIsNoSave) {
  Script s;
  s.mode("play_on");
  s.players[20] = {-35.0, 3.0, 0x1};
  s.kick(20, -0.8, 0.0); // right 10 pushes the ball on; too slow to be a shot
  s.kick(20, -2.9, 0.0); // then shoots at the goal of the left
  s.roll(5);
  s.mode("goal_r");
  s.roll(1);
  s.score(0, 1);
  EXPECT_EQ(s.right().shots, 1);
  EXPECT_EQ(s.right().shotsOnTarget, 1);
  EXPECT_EQ(s.left().onTargetFaced, 1);
  EXPECT_EQ(s.left().saves, 0);
  EXPECT_EQ(s.left().goalsConceded, 1);
}

TEST(MatchFigures, PossessionFollowsTheLastTouchAndTheBallIsInThirds) {
  Script s;
  s.mode("play_on");
  s.roll(4); // nobody has touched it: no team's possession
  s.players[2] = {-30.0, 0.0, 0x1};
  s.kick(2, 0.0, 0.0); // left 3 at x = -29.5: the left's own third
  s.roll(3);
  s.players[13] = {0.0, 0.0, 0x1};
  s.kick(13, 0.0, 0.0); // right 3 in the middle
  s.roll(1);
  EXPECT_EQ(s.left().playCycles, 12);
  // Left: from its kick's record to the one before the right's kick.
  EXPECT_EQ(s.left().possessionCycles, 5);
  EXPECT_EQ(s.right().possessionCycles, 2);
  EXPECT_EQ(s.left().thirdCycles[0], 5);  // records 5 to 9 at x = -29.5
  EXPECT_EQ(s.right().thirdCycles[2], 5); // the same ball in the right's attacking third
  EXPECT_EQ(s.left().thirdCycles[1], 7);
  EXPECT_NEAR(s.left().possessionShare(), 5.0 / 12.0, 1e-12);
  // While the left has the ball the right defends: its four rearmost
  // outfield players (x = 26, 29, 32, 35) stand 60 m behind the ball at
  // x = -29.5, and 30 m behind it at x = 0.5.
  ASSERT_EQ(s.right().backLineGaps.size(), 5u);
  EXPECT_NEAR(s.right().backLineGaps[0], 60.0, 1e-4);
  EXPECT_NEAR(s.right().backLineGaps[4], 30.0, 1e-4);
  EXPECT_EQ(s.left().backLineGaps.size(), 2u);
}

TEST(MatchFigures, KickOffsAreKeptWhenTheBallIsStillOursFiftyCyclesLater) {
  Script s;
  // Kick-off of the left: two passes among the left, then the ball rests
  // with left 6 beyond the 50 cycles: kept.
  s.mode("kick_off_l");
  s.record();
  s.mode("play_on");
  s.players[9] = {-0.5, 0.0, 0x1};
  s.kick(9, -1.0, 0.0);
  s.receive(5);
  s.roll(60);
  // Kick-off of the right: the left intercepts and holds it: lost.
  s.mode("kick_off_r");
  s.record();
  s.mode("play_on");
  s.players[19] = {0.5, 0.0, 0x1};
  s.kick(19, 1.0, 0.0);
  s.receive(7);
  s.roll(60);
  EXPECT_EQ(s.left().kickOffs, 1);
  EXPECT_EQ(s.left().kickOffsKept, 1);
  EXPECT_EQ(s.right().kickOffs, 1);
  EXPECT_EQ(s.right().kickOffsKept, 0);
}

TEST(MatchFigures, RestartsInTheOwnThirdAndWhereGoalsBegan) {
  Script s;
  // 1. Goal kick of the left in its own third, lost to right 9 at x = -30,
  //    who scores: an own restart lost, and the restart not kept.
  s.mode("goal_kick_l");
  s.bx = -47.0;
  s.record();
  s.mode("play_on");
  s.kick(0, 1.5, 0.0);
  s.players[19] = {-30.0, 1.0, 0x1};
  s.receive(19);
  s.kick(19, -2.8, 0.0);
  s.roll(4);
  s.mode("goal_r");
  s.record();
  // 2. Kick-off of the left, lost in midfield, a goal: an own kick-off lost.
  s.mode("kick_off_l");
  s.record();
  s.mode("play_on");
  s.players[9] = {-0.5, 0.0, 0x1};
  s.kick(9, -1.0, 0.0);
  s.players[18] = {-5.0, 0.0, 0x1};
  s.receive(18);
  s.players[18] = {-30.0, 0.0, 0x1};
  s.kick(18, -2.8, 0.0);
  s.roll(4);
  s.mode("goal_r");
  s.record();
  // 3. Kick-off of the left; right 9 wins it, left 4 wins it back, then
  //    right 8 takes it off him in the left's own third and scores: the
  //    ball lost in play in the own third.
  s.mode("kick_off_l");
  s.record();
  s.mode("play_on");
  s.kick(9, -1.0, 0.0);
  s.players[18] = {-4.0, 0.0, 0x1};
  s.receive(18);
  s.players[3] = {-25.0, 5.0, 0x1};
  s.kick(18, -2.0, 0.5);
  s.receive(3);
  s.players[17] = {-24.0, 5.0, 0x1};
  s.receive(17);
  s.players[17] = {-30.0, 0.0, 0x1};
  s.kick(17, -2.8, 0.0);
  s.roll(4);
  s.mode("goal_r");
  s.record();
  // 4. Kick-off of the left, who passes back into his own goal: own goal.
  s.mode("kick_off_l");
  s.record();
  s.mode("play_on");
  s.kick(9, -1.0, 0.0);
  s.players[1] = {-40.0, 0.0, 0x1};
  s.receive(1);
  s.kick(1, -2.5, 0.0);
  s.roll(4);
  s.mode("goal_r");
  s.record();
  // 5. Kick-off of the right, straight through: the opponent's kick-off.
  s.mode("kick_off_l");
  s.record();
  s.mode("kick_off_r");
  s.record();
  s.mode("play_on");
  s.players[19] = {0.5, 0.0, 0x1};
  s.kick(19, -2.9, 0.0);
  s.players[19] = {-30.0, 0.0, 0x1};
  s.receive(19);
  s.kick(19, -2.8, 0.0);
  s.roll(4);
  s.mode("goal_r");
  s.record();
  s.score(0, 5);

  const TeamFigures& l = s.left();
  ASSERT_EQ(l.conceded.size(), 5u);
  const GoalOrigin expected[] = {matchstats::kOriginOwnRestartLost,
                                 matchstats::kOriginOwnKickOffLost,
                                 matchstats::kOriginLostInOwnThird, matchstats::kOriginOwnGoal,
                                 matchstats::kOriginOpponentKickOff};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(l.conceded[i].origin, expected[i]) << "goal " << i + 1;
  EXPECT_EQ(l.concededBy[matchstats::kOriginOwnKickOffLost], 1);
  EXPECT_EQ(l.ownThirdRestarts, 1);
  EXPECT_EQ(l.ownThirdRestartsKept, 0);
  // Three kick-offs of the left were decided by goals against, one by an
  // own goal; the one cut short by the right's kick-off is left out.
  EXPECT_EQ(l.kickOffs, 3);
  EXPECT_EQ(l.kickOffsKept, 0);
  EXPECT_EQ(s.right().conceded.size(), 0u);
}

TEST(MatchFigures, ABallContestedInOneStepStaysWithTheTeamThatHadIt) {
  Script s;
  // The left kicks off and loses the ball to right 9 in midfield; later
  // left 4 and right 8 kick it in the same step, right 8 plays on and
  // scores: the goal began with the lost kick-off.
  s.mode("kick_off_l");
  s.record();
  s.mode("play_on");
  s.players[9] = {-0.5, 0.0, 0x1};
  s.kick(9, -1.0, 0.0);
  s.players[18] = {-5.0, 0.0, 0x1};
  s.receive(18);
  s.players[18] = {-30.0, 0.0, 0x1};
  s.players[3] = {-30.0, 1.0, 0x1};
  s.bx = -29.5;
  s.by = 0.5;
  s.bvx = s.bvy = 0.0;
  s.record();
  ++s.players[18].kicks;
  ++s.players[3].kicks;
  s.bx -= 2.0;
  s.bvx = -1.9;
  s.record();
  s.players[18].x = -32.0;
  s.kick(18, -2.8, 0.0);
  s.roll(4);
  s.mode("goal_r");
  s.record();
  ASSERT_EQ(s.left().conceded.size(), 1u);
  EXPECT_EQ(s.left().conceded[0].origin, matchstats::kOriginOwnKickOffLost);
  EXPECT_EQ(s.left().kicks, 2); // the contested kick is still a kick
  EXPECT_EQ(s.left().passesIntercepted, 1);
}

TEST(MatchFigures, RunningTurningAndTheGoalkeepersPlace) {
  Script s;
  s.mode("play_on");
  s.bx = -40.0; // within 40 m of the left goal, far from the right one
  s.players[0].x = -49.5;
  s.record();
  for (int i = 0; i < 10; ++i) {
    // Left 2 dashes 0.5 m a cycle; left 3 turns every other cycle.
    s.players[1].x += 0.5;
    ++s.players[1].dashes;
    if (i % 2 == 0) ++s.players[2].turns;
    s.players[0].x = i < 5 ? -49.5 : -45.5;
    s.record();
  }
  const TeamFigures& l = s.left();
  EXPECT_EQ(l.outfieldCycles, 100); // ten outfield players, ten steps
  EXPECT_EQ(l.dashCycles, 10);
  EXPECT_EQ(l.turnCycles, 5);
  EXPECT_NEAR(l.distanceRun, 5.0, 1e-9);
  EXPECT_NEAR(l.runPer1000(), 50.0, 1e-9);
  ASSERT_EQ(l.keeperDistances.size(), 11u);
  EXPECT_NEAR(TeamFigures::median(l.keeperDistances), 3.0, 1e-6); // six at 3 m, five at 7 m
  EXPECT_TRUE(s.right().keeperDistances.empty());
}

TEST(TeamFigures, SumsMatchesAndTakesTheMedianOfAllSamples) {
  TeamFigures a, b;
  a.name = "A";
  a.matches = b.matches = 1;
  a.passes = 3;
  b.passes = 5;
  b.passesIntercepted = 2;
  a.keeperDistances = {1.0f, 2.0f};
  b.keeperDistances = {10.0f, 11.0f, 12.0f};
  a.concededBy[matchstats::kOriginOwnGoal] = 1;
  b.concededBy[matchstats::kOriginOwnGoal] = 2;
  a.add(b);
  EXPECT_EQ(a.matches, 2);
  EXPECT_EQ(a.passes, 8);
  EXPECT_NEAR(a.passShare(), 0.8, 1e-12);
  EXPECT_DOUBLE_EQ(TeamFigures::median(a.keeperDistances), 10.0);
  EXPECT_DOUBLE_EQ(TeamFigures::median({1.0f, 2.0f, 4.0f, 8.0f}), 3.0);
  EXPECT_EQ(a.concededBy[matchstats::kOriginOwnGoal], 3);
  EXPECT_EQ(a.name, "A");
}

} // namespace
