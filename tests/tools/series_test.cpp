// The match series' parts: the statistics and the verdict, the team command
// templates, reading a match's result from its game log and the pitch's
// closing line, the command line, stopping a side's processes, and the crude
// test team's play.

#include "tools/crude/CrudePlayer.h"
#include "tools/series/MatchResult.h"
#include "tools/series/ProcessGroup.h"
#include "tools/series/SeriesOptions.h"
#include "tools/series/SeriesStats.h"
#include "tools/series/TeamCommand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace series;

TEST(SeriesStats, CountsGoalsResultsAndTheInterval) {
  SeriesStats s;
  const int scores[][2] = {{2, 1}, {0, 0}, {1, 3}, {4, 1}};
  for (const auto& m : scores)
    s.add(m[0], m[1]);
  EXPECT_EQ(s.matches(), 4);
  EXPECT_EQ(s.goalsFor(), 7);
  EXPECT_EQ(s.goalsAgainst(), 5);
  EXPECT_EQ(s.wins(), 2);
  EXPECT_EQ(s.draws(), 1);
  EXPECT_EQ(s.losses(), 1);
  // Differences 1, 0, -2, 3: mean 0.5, sample sd sqrt(13/3), t(3) = 3.182.
  EXPECT_DOUBLE_EQ(s.meanDifference(), 0.5);
  EXPECT_NEAR(s.halfWidth(), 3.182 * std::sqrt(13.0 / 3.0) / 2.0, 1e-12);
  EXPECT_EQ(s.verdict(), Verdict::Undecided);
}

TEST(SeriesStats, VerdictNeedsTheWholeIntervalOnOneSide) {
  struct Case {
    std::vector<int> diffs;
    Verdict verdict;
  } cases[] = {
      {{}, Verdict::Undecided},
      {{3}, Verdict::Undecided}, // one match decides nothing
      {{1, 2, 1, 2, 1, 2}, Verdict::Better},
      {{-1, -2, -1, -2, -1, -2}, Verdict::Worse},
      {{1, -1, 2, -2, 0, 1}, Verdict::Undecided},
      {{0, 0, 0}, Verdict::Undecided}, // a certain draw is not better
      {{1, 1, 1}, Verdict::Better},    // a certain win is
  };
  for (const Case& c : cases) {
    SeriesStats s;
    for (int d : c.diffs)
      s.add(d > 0 ? d : 0, d < 0 ? -d : 0);
    EXPECT_EQ(s.verdict(), c.verdict) << c.diffs.size() << " matches, mean " << s.meanDifference();
  }
  EXPECT_STREQ(SeriesStats::verdictText(Verdict::Better), "better");
  EXPECT_STREQ(SeriesStats::verdictText(Verdict::Worse), "worse");
  EXPECT_STREQ(SeriesStats::verdictText(Verdict::Undecided), "not yet decided");
  EXPECT_DOUBLE_EQ(SeriesStats::t95(19), 2.093);
  EXPECT_DOUBLE_EQ(SeriesStats::t95(1000), 1.96);
}

TEST(TeamCommand, FillsThePlaceholders) {
  const TeamCommand perPlayer("build/player -h {host} -port {port} -t {team} -n {unum} > {dir}/p");
  EXPECT_TRUE(perPlayer.perPlayer());
  EXPECT_EQ(perPlayer.expand("127.0.0.1", 6000, "TeamA", "/tmp/m", 7),
            "build/player -h 127.0.0.1 -port 6000 -t TeamA -n 7 > /tmp/m/p");
  const TeamCommand team("./start.sh -p {port} -t {team} -o {dir}/{team}");
  EXPECT_FALSE(team.perPlayer());
  EXPECT_EQ(team.expand("h", 1234, "B", "d", 0), "./start.sh -p 1234 -t B -o d/B");
  const TeamCommand coached("./start.sh -p {port} -P {coach_port}");
  EXPECT_EQ(coached.expand("h", 6000, "B", "d", 0, 6002), "./start.sh -p 6000 -P 6002");
}

TEST(MatchResult, ReadsTheGameLogAndThePitchSummary) {
  MatchResult r;
  const std::string log = "ULG5\n(playmode 1 kick_off_l)\n(team 1 TeamA TeamB 0 0)\n"
                          "(team 300 TeamA TeamB 1 0)\n(playmode 6000 time_over)\n"
                          "(msg 6000 1 \"(result 202601010000 TeamA_2-vs-TeamB_3)\")\n"
                          "(team 6000 TeamA TeamB 2 3)\n";
  ASSERT_TRUE(r.readGameLog(log));
  EXPECT_TRUE(r.complete);
  EXPECT_EQ(r.leftTeam, "TeamA");
  EXPECT_EQ(r.rightTeam, "TeamB");
  EXPECT_EQ(r.goalsLeft, 2);
  EXPECT_EQ(r.goalsRight, 3);

  MatchResult cut;
  ASSERT_TRUE(cut.readGameLog("ULG5\n(team 1 TeamA null 0 0)\n(show 1 ...)\n"));
  EXPECT_FALSE(cut.complete);
  EXPECT_FALSE(MatchResult().readGameLog("ULG5\n"));

  ASSERT_TRUE(r.readPitchSummary(
      "pitch: serving on 127.0.0.1:4000, 10 ms per cycle, 3000 cycles per half\n"
      "pitch: 6240 cycles in 63.2 s; 12 steps late by over half a cycle (worst 25.5 ms); "
      "primary commands refused as second in their cycle: left 3, right 0\n"));
  EXPECT_EQ(r.cycles, 6240);
  EXPECT_DOUBLE_EQ(r.pitchSeconds, 63.2);
  EXPECT_EQ(r.lateSteps, 12);
  EXPECT_DOUBLE_EQ(r.worstLateMs, 25.5);
  EXPECT_EQ(r.refusedLeft, 3);
  EXPECT_EQ(r.refusedRight, 0);
  EXPECT_FALSE(MatchResult().readPitchSummary("pitch: serving on 127.0.0.1:4000\n"));
}

TEST(SeriesOptions, ReadsTheCommandLineAndRefusesMistakes) {
  SeriesOptions o;
  std::string error;
  const char* good[] = {
      "series", "-a",       "x {port}",      "-b",       "y {port}",  "-n",    "6",
      "-j",     "2",        "--half-cycles", "500",      "--step-ms", "5",     "--seed",
      "42",     "--name-a", "New",           "--name-b", "Old",       "--out", "/tmp/s"};
  ASSERT_TRUE(o.parse(sizeof good / sizeof good[0], good, error)) << error;
  EXPECT_EQ(o.matches, 6);
  EXPECT_EQ(o.parallel, 2);
  EXPECT_EQ(o.halfCycles, 500);
  EXPECT_EQ(o.stepMs, 5);
  EXPECT_TRUE(o.seedGiven);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.nameA, "New");
  EXPECT_EQ(o.commandB.text(), "y {port}");

  struct Bad {
    std::vector<const char*> args;
  } bad[] = {
      {{"series", "-a", "x"}},                                 // no side B
      {{"series", "-a", "x", "-b", "y", "-n", "0"}},           // no matches
      {{"series", "-a", "x", "-b", "y", "--step-ms", "fast"}}, // not a number
      {{"series", "-a", "x", "-b", "y", "--name-a", "TeamB"}}, // same names
      {{"series", "-a", "x", "-b", "y", "--opponent", "z", "--name-o", "TeamA"}}, // ours as O
      {{"series", "-a", "x", "-b", "y", "--name-b", "bad name"}},
      {{"series", "-a", "x", "-b", "y", "--bogus", "1"}},
      {{"series", "-a", "x", "-b"}}, // value missing
  };
  for (const Bad& b : bad) {
    SeriesOptions s;
    std::string e;
    EXPECT_FALSE(s.parse(static_cast<int>(b.args.size()), b.args.data(), e)) << b.args.back();
    EXPECT_FALSE(e.empty());
  }
}

// Against an opponent A and B never meet, so one name may serve both; an
// opponent that models the team by its name then meets both alike.
TEST(SeriesOptions, AgainstAnOpponentAAndBMayShareTheirName) {
  const char* args[] = {"series", "-a", "x", "-b", "y", "--opponent", "z", "--name-a", "Ours",
                        "--name-b", "Ours"};
  SeriesOptions o;
  std::string e;
  ASSERT_TRUE(o.parse(static_cast<int>(std::size(args)), args, e)) << e;
  EXPECT_EQ(o.nameA, o.nameB);
}

TEST(CrudePlayer, ChasesKicksAndTakesItsPlace) {
  crude::CrudePlayer p(3, crude::Strength{0.5, 80});
  char out[128];
  EXPECT_EQ(p.onMessage("(init l 4 before_kick_off)", out, sizeof out), 0u);
  ASSERT_TRUE(p.registered());
  auto answer = [&](const char* msg) {
    const std::size_t n = p.onMessage(msg, out, sizeof out);
    return std::string(out, n);
  };
  // Before the kick-off it takes its place, then looks for the ball.
  EXPECT_EQ(answer("(sense_body 0 (view_mode high normal))"), "(move -8.0 0.0)");
  EXPECT_EQ(answer("(sense_body 0 (view_mode high normal))"), "(turn 40)");
  // The ball ahead: run at it with the scaled power; aside: turn to it.
  p.onMessage("(hear 5 referee play_on)", out, sizeof out);
  p.onMessage("(see 5 ((g r) 60 10) ((b) 10 2 0 0))", out, sizeof out);
  EXPECT_EQ(answer("(sense_body 5 (view_mode high normal))"), "(dash 50)");
  p.onMessage("(see 6 ((b) 10 -30 0 0))", out, sizeof out);
  EXPECT_EQ(answer("(sense_body 6 (view_mode high normal))"), "(turn -30)");
  // At the ball: a push towards the far goal, a shot at the near one.
  p.onMessage("(see 7 ((g r) 60 10) ((b) 0.5 2 0 0))", out, sizeof out);
  EXPECT_EQ(answer("(sense_body 7 (view_mode high normal))"), "(kick 24 10)");
  p.onMessage("(see 8 ((g r) 20 -5) ((b) 0.5 2 0 0))", out, sizeof out);
  EXPECT_EQ(answer("(sense_body 8 (view_mode high normal))"), "(kick 80 -5)");
  // After a goal, back to its place.
  p.onMessage("(hear 9 referee goal_r_1)", out, sizeof out);
  EXPECT_EQ(answer("(sense_body 9 (view_mode high normal))"), "(move -8.0 0.0)");
}

TEST(CrudePlayer, AStandingPlayerOnlyTakesItsPlaceAndFacesTheBall) {
  crude::Strength strength;
  strength.standOnly = true;
  crude::CrudePlayer p(0, strength); // the goalkeeper, who would catch
  char out[128];
  p.onMessage("(init r 1 before_kick_off)", out, sizeof out);
  auto answer = [&](const char* msg) {
    const std::size_t n = p.onMessage(msg, out, sizeof out);
    return std::string(out, n);
  };
  EXPECT_EQ(answer("(sense_body 0 (view_mode high normal))"), "(move -50.0 0.0)");
  EXPECT_EQ(answer("(sense_body 0 (view_mode high normal))"), "(turn 40)");
  p.onMessage("(hear 5 referee play_on)", out, sizeof out);
  // At its feet, in reach of a catch, far ahead: never a kick, catch or dash.
  p.onMessage("(see 5 ((g l) 20 -5) ((b) 0.5 2 0 0))", out, sizeof out);
  EXPECT_EQ(answer("(sense_body 5 (view_mode high normal))"), "");
  p.onMessage("(see 6 ((b) 1.5 30 0 0))", out, sizeof out);
  EXPECT_EQ(answer("(sense_body 6 (view_mode high normal))"), "(turn 30)");
  p.onMessage("(see 7 ((b) 10 3 0 0))", out, sizeof out);
  EXPECT_EQ(answer("(sense_body 7 (view_mode high normal))"), "");
}

TEST(ProcessGroup, StopEndsTheCommandAndWhatItStarted) {
  char dir[] = "/tmp/series_group_XXXXXX";
  ASSERT_NE(::mkdtemp(dir), nullptr);
  const std::string pids = std::string(dir) + "/pids";
  ProcessGroup group;
  // A shell that starts a child of its own and waits for it, as a team
  // script does with its players.
  ASSERT_TRUE(group.start("echo $$ > " + pids + "; sleep 30 & echo $! >> " + pids + "; wait",
                          std::string(dir) + "/log"));
  std::vector<long> started;
  for (int i = 0; i < 200 && started.size() < 2; ++i) {
    ::usleep(10000);
    started.clear();
    std::ifstream in(pids);
    long pid = 0;
    while (in >> pid)
      started.push_back(pid);
  }
  ASSERT_EQ(started.size(), 2u);
  EXPECT_TRUE(group.leaderRunning());
  group.stop(2000);
  EXPECT_FALSE(group.leaderRunning());
  // The grandchild went with the group (allow its new parent a moment to reap it).
  bool gone = false;
  for (int i = 0; i < 200 && !gone; ++i) {
    gone = ::kill(static_cast<pid_t>(started[1]), 0) != 0;
    if (!gone) ::usleep(10000);
  }
  EXPECT_TRUE(gone);
  std::filesystem::remove_all(dir);
}
