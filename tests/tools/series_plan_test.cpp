// The parts of a series that pair matches, keep their records, tally them,
// collect them from folders and spread them as jobs; and the real server's
// command line.

#include "tools/series/JobList.h"
#include "tools/series/MatchPlan.h"
#include "tools/series/MatchRecord.h"
#include "tools/series/RealServer.h"
#include "tools/series/SeriesCollect.h"
#include "tools/series/SeriesOptions.h"
#include "tools/series/SeriesTally.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

using namespace series;

namespace {

// Checks the series tool's building blocks on hand-made data, without playing a match. Plans from
// planMatches are wrapped in records with invented scores, which are then tallied, written and
// read back, collected from folders, or settled against the team names in their result. Other
// tests parse options, build the command lines of jobs and of the real server, and probe UDP
// ports. Record files go into temporary folders that vanish at the end of the test.
struct TempDir {
  TempDir() {
    char text[] = "/tmp/series_plan_XXXXXX";
    // mkdtemp replaces the X's in place, so text must be a writable array. On failure the path is
    // empty and the destructor removes nothing.
    path = ::mkdtemp(text) != nullptr ? text : "";
  }
  ~TempDir() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

// Builds a match as if played to its end; the score is left then right, whichever role stands
// there. counted is set here, so the tally takes the match without settle.
Played played(const MatchPlan& plan, int goalsLeft, int goalsRight) {
  Played p;
  p.record.plan = plan;
  p.record.setup.names[0] = "TeamA";
  p.record.setup.names[1] = "TeamB";
  p.record.setup.names[2] = "Opponent";
  p.record.result.complete = true;
  // nameOf looks the role up in setup.names, so the names above must be filled in first.
  p.record.result.leftTeam = p.record.nameOf(plan.left);
  p.record.result.rightTeam = p.record.nameOf(plan.right);
  p.record.result.goalsLeft = goalsLeft;
  p.record.result.goalsRight = goalsRight;
  p.counted = true;
  return p;
}

} // namespace

TEST(MatchPlan, SwapsSidesOrPairsTheMatchesAgainstTheOpponent) {
  const std::vector<MatchPlan> direct = planMatches(3, false, 100, "out");
  ASSERT_EQ(direct.size(), 3u);
  EXPECT_EQ(direct[0].left, Role::A);
  EXPECT_EQ(direct[1].left, Role::B);
  EXPECT_EQ(direct[2].seed, 102u);
  // Plan indices count from 0 but folders from 1, so index 1 gets match-002.
  EXPECT_EQ(direct[1].dir, "out/match-002");
  EXPECT_EQ(direct[0].pair, -1);

  // Pairs: A then B against O, same seed and sides; ours change sides by pair.
  struct Expected {
    int pair;
    std::uint32_t seed;
    Role left, right;
  };
  const Expected expected[] = {{0, 100, Role::A, Role::O},
                               {0, 100, Role::B, Role::O},
                               {1, 101, Role::O, Role::A},
                               {1, 101, Role::O, Role::B}};
  // With an opponent the first argument counts pairs, so 2 gives four matches, and the seed grows
  // by one per pair instead of per match.
  const std::vector<MatchPlan> pairs = planMatches(2, true, 100, "out");
  ASSERT_EQ(pairs.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(pairs[i].pair, expected[i].pair) << i;
    EXPECT_EQ(pairs[i].seed, expected[i].seed) << i;
    EXPECT_EQ(pairs[i].left, expected[i].left) << i;
    EXPECT_EQ(pairs[i].right, expected[i].right) << i;
  }
  EXPECT_EQ(pairs[3].ours(), Role::B);
}

TEST(SeriesTally, ComparesOursPairByPairAgainstTheOpponent) {
  const std::vector<MatchPlan> plans = planMatches(3, true, 1, "out");
  // In paired mode verdictStats holds one entry per complete pair: A's goal difference minus B's.
  SeriesTally tally(true);
  // Pair 1: A loses 0-2, B 0-5 (A +3). Pair 2 (ours on the right): A 1-1,
  // B 0-1 (A +1). Pair 3: only A's match counts, so the pair does not.
  tally.add(played(plans[0], 0, 2));
  tally.add(played(plans[1], 0, 5));
  tally.add(played(plans[2], 1, 1));
  // Scores go in as left then right, and plans[3] has O on the left, so 1-0 is a defeat for B.
  // Taken as B's win, the pair would give -1.
  tally.add(played(plans[3], 1, 0));
  tally.add(played(plans[4], 0, 3));
  // The 9-9 would show: if this uncounted match slipped in, B's goals against would be 15 instead
  // of 6.
  Played lost = played(plans[5], 9, 9);
  lost.counted = false;
  tally.add(lost);
  // If this 0-0 replaced the first result, pair 1 would turn from +3 to -2; if it were added, B
  // would have three matches.
  tally.add(played(plans[1], 0, 0)); // a match met twice counts once

  EXPECT_EQ(tally.verdictStats().matches(), 2);
  EXPECT_DOUBLE_EQ(tally.verdictStats().meanDifference(), 2.0);
  EXPECT_EQ(tally.verdictStats().wins(), 2);
  const SeriesStats& a = tally.againstOpponent(Role::A);
  EXPECT_EQ(a.matches(), 3);
  EXPECT_EQ(a.goalsFor(), 1);
  EXPECT_EQ(a.goalsAgainst(), 6);
  const SeriesStats& b = tally.againstOpponent(Role::B);
  EXPECT_EQ(b.matches(), 2);
  EXPECT_EQ(b.goalsAgainst(), 6);
}

TEST(MatchRecord, WritesAndReadsBackAMatchWithItsSeries) {
  TempDir dir;
  MatchRecord r;
  r.plan = planMatches(2, true, 40, dir.path)[3];
  // The record is a text file with one field per line, so a line break inside a command must come
  // back as a space.
  r.setup.commands[0] = "build/player -t {team}\nsecond line";
  r.setup.commands[2] = "cd /x && ./start.sh -p {port}";
  r.setup.names[2] = "Helios";
  r.setup.halfCycles = 1000;
  r.setup.stepMs = 20;
  r.setup.realServer = true;
  r.setup.planned = 4;
  r.result.complete = true;
  r.result.leftTeam = "Helios";
  r.result.goalsLeft = 7;
  r.result.goalsRight = 1;
  r.result.cycles = 2000;
  r.result.wallSeconds = 48.5;
  ASSERT_TRUE(r.write(dir.path + "/match.txt"));

  MatchRecord back;
  std::string error;
  ASSERT_TRUE(back.read(dir.path + "/match.txt", error)) << error;
  EXPECT_EQ(back.plan.index, 3);
  EXPECT_EQ(back.plan.pair, 1);
  EXPECT_EQ(back.plan.seed, 41u);
  EXPECT_EQ(back.plan.left, Role::O);
  EXPECT_EQ(back.plan.right, Role::B);
  EXPECT_EQ(back.setup.commands[0], "build/player -t {team} second line");
  EXPECT_EQ(back.setup.commands[2], r.setup.commands[2]);
  EXPECT_EQ(back.nameOf(Role::O), "Helios");
  EXPECT_TRUE(back.setup.realServer);
  EXPECT_EQ(back.setup.planned, 4);
  EXPECT_TRUE(back.result.complete);
  EXPECT_EQ(back.result.goalsLeft, 7);
  EXPECT_EQ(back.result.cycles, 2000);
  EXPECT_DOUBLE_EQ(back.result.wallSeconds, 48.5);

  // The temporary stream closes at the end of this statement, so the text is written before read
  // opens the file. With only an index given, read must refuse it.
  std::ofstream(dir.path + "/bad.txt") << "series-match 1\nindex 2\n";
  EXPECT_FALSE(back.read(dir.path + "/bad.txt", error));
  EXPECT_NE(error.find("lacks"), std::string::npos);
  EXPECT_FALSE(back.read(dir.path + "/none.txt", error));
}

TEST(SeriesCollect, GathersMatchFoldersFromAnywhereOnceEach) {
  TempDir here, there;
  const std::vector<MatchPlan> plans = planMatches(3, false, 5, "x");
  // Writes one finished match into its own folder below root and returns that folder. The command
  // is a parameter because it tells one series from another.
  auto store = [](const std::string& root, const MatchPlan& plan, const std::string& command) {
    MatchRecord r;
    r.plan = plan;
    r.setup.commands[0] = command;
    r.setup.names[0] = "TeamA";
    r.setup.names[1] = "TeamB";
    r.setup.planned = 3;
    r.result.complete = true;
    r.result.leftTeam = r.nameOf(plan.left);
    r.result.rightTeam = r.nameOf(plan.right);
    r.result.goalsLeft = plan.index;
    const std::string dir = root + "/" + MatchPlan::folderName(plan.index);
    std::filesystem::create_directories(dir);
    r.write(dir + "/match.txt");
    return dir;
  };
  // Match 3 is stored before match 1, yet the collected list must come out in index order.
  store(here.path, plans[2], "a");
  store(here.path, plans[0], "a");
  const std::string alone = store(there.path, plans[1], "a");
  store(there.path + "/again", plans[0], "a");     // match 1 a second time
  store(there.path + "/other", plans[1], "other"); // another series

  std::vector<Played> played;
  SeriesSetup setup;
  std::FILE* quiet = std::fopen("/dev/null", "w");
  // Five records are offered and three must remain: one repeats match 1, another has a different
  // command. alone is itself a match folder, while the other arguments are folders that hold match
  // folders.
  ASSERT_TRUE(collectMatches({here.path, alone, there.path + "/again", there.path + "/other"},
                             played, setup, quiet));
  std::fclose(quiet);
  ASSERT_EQ(played.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(played[i].record.plan.index, i);
    EXPECT_TRUE(played[i].counted);
  }
  EXPECT_EQ(setup.commands[0], "a");
  EXPECT_FALSE(collectMatches({there.path + "/nothing"}, played, setup, nullptr));
}

TEST(JobList, OneSelfContainedCommandPerMatch) {
  SeriesOptions o;
  const char* args[] = {"series", "-a", "./start.sh -p {port} -t {team}", "-b", "b {port}",
                        "--opponent", "o 'quoted' {port}", "-n", "2", "--seed", "9",
                        "--out", "/abs/out", "--server", "/srv/rcssserver"};
  std::string error;
  ASSERT_TRUE(o.parse(sizeof args / sizeof args[0], args, error)) << error;
  // Two pairs against an opponent make four matches, hence four jobs. Each changes to the working
  // folder first, so that a relative ./start.sh is found.
  const std::vector<std::string> jobs = jobCommands(o, 4, "/bin/series", "/work/here");
  ASSERT_EQ(jobs.size(), 4u);
  // rfind at position 0 tests how the text begins. Jobs count from 1, so jobs[2] is --job 3, while
  // -n stays the 2 pairs. A quote inside a quoted argument becomes close, escaped quote, reopen.
  EXPECT_EQ(jobs[2].rfind("cd '/work/here' && '/bin/series' --job 3 -a './start.sh -p {port} "
                          "-t {team}' -b 'b {port}' --opponent 'o '\\''quoted'\\'' {port}' -n 2",
                          0),
            0u)
      << jobs[2];
  EXPECT_NE(jobs[2].find(" --seed 9 "), std::string::npos);
  EXPECT_NE(jobs[2].find(" --server '/srv/rcssserver' --out '/abs/out'"), std::string::npos);
}

TEST(SeriesOptions, TheNewModesAndTheirMistakes) {
  SeriesOptions o;
  std::string error;
  const char* collect[] = {"series", "--out", "sum", "--collect", "d1", "d2"};
  ASSERT_TRUE(o.parse(6, collect, error)) << error;
  // The outer parentheses keep the comma in the braces from splitting the macro's arguments.
  EXPECT_EQ(o.collect, (std::vector<std::string>{"d1", "d2"}));
  EXPECT_EQ(o.outDir, "sum");

  // message is a part of the expected error, so a refusal for another reason does not pass. For
  // instance, --name-o TeamA clashes with A's default name, and 1001 cycles of 20 ms are 20.02 s,
  // not whole seconds.
  struct Bad {
    std::vector<const char*> args;
    const char* message;
  } bad[] = {
      {{"series", "--collect"}, "--collect needs"},
      {{"series", "-a", "x", "-b", "y", "--opponent", "z", "--name-o", "TeamA"}, "different"},
      {{"series", "-a", "x", "-b", "y", "--print-jobs", "--job", "2"}, "not both"},
      {{"series", "-a", "x", "-b", "y", "--job", "0"}, "--job needs"},
      {{"series", "-a", "x", "-b", "y", "--server", "s", "--half-cycles", "1001", "--step-ms",
        "20"},
       "whole seconds"},
  };
  for (const Bad& b : bad) {
    SeriesOptions s;
    std::string e;
    EXPECT_FALSE(s.parse(static_cast<int>(b.args.size()), b.args.data(), e)) << b.message;
    EXPECT_NE(e.find(b.message), std::string::npos) << e;
  }
}

TEST(RealServer, RunsTheSeriesCycleWithTheServersOwnRatios) {
  SeriesOptions o;
  o.halfCycles = 1000;
  o.stepMs = 20;
  ServerPorts ports{7001, 7002, 7003};
  const std::string args = realServerArguments(o, ports);
  // At a 20 ms step, send_step is one and a half steps, recv_step a tenth of one, and half_time
  // 1000 x 20 ms = 20 s. The leading blank requires each option to be a separate argument.
  for (const char* part :
       {" server::port=7001", " server::coach_port=7002", " server::olcoach_port=7003",
        " server::simulator_step=20", " server::sense_body_step=20", " server::send_step=30",
        " server::recv_step=2", " server::half_time=20", " server::nr_extra_halfs=0",
        " server::penalty_shoot_outs=false", " server::auto_mode=true",
        " server::game_log_version=5", " server::game_log_fixed_name=match",
        " server::game_log_dir=.", " server::text_logging=false"}) {
    EXPECT_NE(args.find(part), std::string::npos) << part << " in" << args;
  }
  o.stepMs = 100;
  o.halfCycles = 3000;
  const std::string standard = realServerArguments(o, ports);
  EXPECT_NE(standard.find(" server::send_step=150"), std::string::npos);
  EXPECT_NE(standard.find(" server::recv_step=10"), std::string::npos);
  EXPECT_NE(standard.find(" server::half_time=300"), std::string::npos);
}

TEST(RealServer, FindsThreeFreePortsAndSeesABoundOne) {
  ServerPorts p;
  ASSERT_TRUE(pickFreePorts(p));
  EXPECT_GT(p.player, 0);
  EXPECT_NE(p.player, p.coach);
  EXPECT_NE(p.coach, p.onlineCoach);
  EXPECT_NE(p.player, p.onlineCoach);

  const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  // The zeroed port asks the kernel for a free one; getsockname then overwrites addr with the port
  // chosen, in network byte order.
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len), 0);
  const int port = ntohs(addr.sin_port);
  EXPECT_TRUE(udpPortBound(port));
  ::close(fd);
  EXPECT_FALSE(udpPortBound(port));
}

TEST(Played, TakesTheSidesAsTheRealServerGaveThem) {
  TempDir dir;
  MatchPlan plan = planMatches(1, true, 1, dir.path)[0]; // A left, O right
  Played p = played(plan, 1, 4);
  // O registered first and got the left side.
  p.record.result.leftTeam = "Opponent";
  p.record.result.rightTeam = "TeamA";
  // settle goes by the names in the result, not by the plan, and must turn the planned A-O into
  // O-A.
  settle(p, dir.path);
  EXPECT_TRUE(p.counted);
  EXPECT_EQ(p.record.plan.left, Role::O);
  EXPECT_EQ(p.record.plan.right, Role::A);
  EXPECT_FALSE(p.haveFigures); // no game log in the folder

  // Somebody is none of the record's three names, so the right side has no role and the match must
  // not count.
  Played stranger = played(plan, 0, 0);
  stranger.record.result.rightTeam = "Somebody";
  settle(stranger, dir.path);
  EXPECT_FALSE(stranger.counted);
  Played unfinished = played(plan, 0, 0);
  unfinished.record.result.complete = false;
  settle(unfinished, dir.path);
  EXPECT_FALSE(unfinished.counted);
}
