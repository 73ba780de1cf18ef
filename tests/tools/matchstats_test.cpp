#include "tools/matchstats/MatchStats.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// A show record with the ball and two players a side: left 1 and 2, right 1
// and 2, each at (x, y) with its kick counter.
struct Scene {
  double bx, by;
  double p[4][2];
  int kicks[4];
};

std::string show(int t, const Scene& s) {
  std::string line;
  char buf[256];
  std::snprintf(buf, sizeof buf, "(show %d ((b) %g %g 0 0)", t, s.bx, s.by);
  line += buf;
  for (int i = 0; i < 4; ++i) {
    std::snprintf(buf, sizeof buf,
                  " ((%c %d) 0 0x1 %g %g 0 0 0 0 (v h 90) (s 8000 1 1 130600) (c %d 0 0 0 0 0 0 "
                  "0 0 0 0))",
                  i < 2 ? 'l' : 'r', i % 2 + 1, s.p[i][0], s.p[i][1], s.kicks[i]);
    line += buf;
  }
  return line + ")";
}

struct Log {
  matchstats::MatchStats stats;
  Log() {
    stats.readLine("(server_param (ball_size 0.085)(goal_width 14.02))");
    stats.readLine("(player_type (id 0)(player_speed_max 1.05)(player_size 0.3)(kickable_margin "
                   "0.7)(kick_rand 0.1))");
    stats.readLine("(playmode 1 play_on)");
    stats.readLine("(team 1 Home Away 0 0)");
  }
};

TEST(MatchStats, PassesKicksAndTheBallAtTheFeet) {
  Log log;
  Scene s{0, 0, {{-0.5, 0}, {10, 0}, {30, 0}, {40, 0}}, {0, 0, 0, 0}};
  log.stats.readLine(show(1, s)); // left 1 has the ball
  s.kicks[0] = 1;
  s.bx = 5;
  log.stats.readLine(show(2, s)); // it kicked; the ball rolls
  s.bx = 9.2;
  log.stats.readLine(show(3, s)); // left 2 has it
  s.kicks[1] = 1;
  s.bx = 20;
  log.stats.readLine(show(4, s)); // a completed pass; on to the right
  s.bx = 29.5;
  log.stats.readLine(show(5, s));
  s.kicks[2] = 1;
  s.kicks[3] = 7; // a kick at the air: the ball was not within its reach
  s.bx = 25;
  log.stats.readLine(show(6, s));
  log.stats.readLine("(team 6 Home Away 0 1)");

  EXPECT_EQ(log.stats.playCycles(), 6);
  EXPECT_EQ(log.stats.kickableCycles(), 3); // cycles 1, 3 and 5
  EXPECT_EQ(log.stats.team(0).kicks, 2);
  EXPECT_EQ(log.stats.team(0).passes, 1);
  EXPECT_EQ(log.stats.team(0).passesIntercepted, 1);
  EXPECT_EQ(log.stats.team(1).kicks, 1);
  EXPECT_EQ(log.stats.team(1).passes, 0);
  EXPECT_EQ(log.stats.team(1).goals, 1);
  EXPECT_EQ(log.stats.team(0).name, "Home");
}

TEST(MatchStats, AKickOffStartsTheChainAnewAndStoppagesAreNotPlay) {
  Log log;
  Scene s{0, 0, {{-0.5, 0}, {10, 0}, {30, 0}, {40, 0}}, {0, 0, 0, 0}};
  log.stats.readLine(show(1, s));
  s.kicks[0] = 1;
  log.stats.readLine(show(2, s));
  log.stats.readLine("(playmode 2 goal_l_1)");
  s.p[1][0] = 0.5;
  log.stats.readLine(show(2, s)); // stoppage: not counted as play
  log.stats.readLine("(playmode 3 play_on)");
  s.kicks[1] = 1;
  log.stats.readLine(show(3, s));
  EXPECT_EQ(log.stats.team(0).kicks, 2);
  EXPECT_EQ(log.stats.team(0).passes, 0);
  EXPECT_EQ(log.stats.playCycles(), 3);
}

} // namespace
