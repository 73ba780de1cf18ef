// The series tool end to end with the crude test team on real pitches: two
// matches of A against B run at once; a series of A and B against an
// opponent in pairs; and a series spread as jobs with GNU parallel (on this
// machine only), then collected into one summary.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#if !defined(SERIES_BINARY) || !defined(CRUDE_TEAM_BINARY) || !defined(PITCH_BINARY)
#error "the series tests run the series, crude_team and pitch programs of this build"
#endif

namespace {

// Runs the built series program through the shell in temporary folders and judges it by its exit
// status and the files it leaves: game logs, match records, results.csv and summary.txt. The tests
// build their commands from the shared kTeam and kShort and send the output to files. The job test
// depends on its order: print the jobs, run them, then collect their folders. A file that cannot
// be read comes back as empty text, so a search in it finds nothing.
std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Leaving the scope deletes the logs too, also when an ASSERT returns early, so failure messages
// must carry the log text themselves.
struct TempDir {
  TempDir() {
    char text[] = "/tmp/series_run_XXXXXX";
    path = ::mkdtemp(text) != nullptr ? text : "";
  }
  ~TempDir() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

// Runs a shell command; its exit status (-1 when it did not exit).
int run(const std::string& cmd) {
  // system returns a wait status, not the exit code: on Linux exit code 1 arrives as 256.
  // WEXITSTATUS has a meaning only when WIFEXITED holds.
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Without {unum} one command starts a whole side. The tests put this text in single quotes, so the
// shell passes it on as one argument with the placeholders intact.
const std::string kTeam = std::string(CRUDE_TEAM_BINARY) + " -port {port} -t {team}";
// 60 cycles of 10 ms make a half of about 0.6 s. The leading blank lets this be appended to a
// command.
const std::string kShort =
    std::string(" --half-cycles 60 --step-ms 10 --pitch ") + PITCH_BINARY;

} // namespace

TEST(SeriesRun, PlaysMatchesWithSwappedSidesAndWritesTheSummary) {
  TempDir dir;
  ASSERT_FALSE(dir.path.empty());
  const std::string out = dir.path + "/out";
  // The quote opened after -b closes only after -dash-scale 0.5, which therefore belongs to B's
  // command and not to series.
  const std::string cmd = std::string(SERIES_BINARY) + " -a '" + kTeam + "' -b '" + kTeam +
                          " -dash-scale 0.5' -n 2 -j 2 --seed 77" + kShort + " --out " + out +
                          " > " + dir.path + "/progress.txt 2>&1";
  EXPECT_EQ(run(cmd), 0) << readFile(dir.path + "/progress.txt");

  // Match 1: A on the left with seed 77; match 2: A on the right with 78.
  const std::string log1 = readFile(out + "/match-001/match.rcg");
  const std::string log2 = readFile(out + "/match-002/match.rcg");
  EXPECT_NE(log1.find("(random_seed 77)"), std::string::npos);
  EXPECT_NE(log2.find("(random_seed 78)"), std::string::npos);
  // A team line names the left team first, so the swapped names show the swapped sides.
  EXPECT_NE(log1.find("\n(team 1 TeamA TeamB "), std::string::npos);
  EXPECT_NE(log2.find("\n(team 1 TeamB TeamA "), std::string::npos);
  EXPECT_NE(log1.find("(result "), std::string::npos);
  EXPECT_NE(log2.find("(result "), std::string::npos);
  EXPECT_NE(readFile(out + "/match-002/match.txt").find("\nleft B\nright A\n"), std::string::npos);

  const std::string csv = readFile(out + "/results.csv");
  EXPECT_EQ(csv.rfind("match,pair,seed,left,right,goals_left,goals_right,counted,", 0), 0u);
  // The empty second field is the pair, which a match without an opponent does not have.
  EXPECT_NE(csv.find("\n1,,77,A,B,"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\n2,,78,B,A,"), std::string::npos) << csv;
  const std::string summary = readFile(out + "/summary.txt");
  EXPECT_NE(summary.find("matches played 2 of 2"), std::string::npos) << summary;
  EXPECT_NE(summary.find("mean goal difference A-B: "), std::string::npos);
  // Matches this short may go either way, so the words after this are left open.
  EXPECT_NE(summary.find("verdict: A is "), std::string::npos);
  EXPECT_NE(summary.find("passes completed / intercepted"), std::string::npos);
  const std::string progress = readFile(dir.path + "/progress.txt");
  EXPECT_NE(progress.find("[  1/2] seed 77: A (left) "), std::string::npos) << progress;
  EXPECT_NE(progress.find("[  2/2] seed 78: A (right) "), std::string::npos) << progress;
}

TEST(SeriesRun, ComparesTwoSidesAgainstTheSameOpponentInPairs) {
  TempDir dir;
  ASSERT_FALSE(dir.path.empty());
  const std::string out = dir.path + "/out";
  const std::string cmd = std::string(SERIES_BINARY) + " -a '" + kTeam + "' -b '" + kTeam +
                          " -dash-scale 0.5' --opponent '" + kTeam +
                          "' -n 2 -j 2 --seed 5" + kShort + " --out " + out + " > " +
                          dir.path + "/progress.txt 2>&1";
  EXPECT_EQ(run(cmd), 0) << readFile(dir.path + "/progress.txt");

  // Four matches: pair 1 (seed 5) with ours on the left, pair 2 (seed 6)
  // with ours on the right; A first, then B.
  const char* const teams[] = {"TeamA Opponent", "TeamB Opponent", "Opponent TeamA",
                               "Opponent TeamB"};
  // For example, i = 2 is match-003, the first of pair 2: seed 5 + 1, with the opponent on the
  // left.
  for (int i = 0; i < 4; ++i) {
    const std::string log = readFile(out + "/match-00" + std::to_string(i + 1) + "/match.rcg");
    EXPECT_NE(log.find(std::string("(random_seed ") + (i < 2 ? "5)" : "6)")), std::string::npos)
        << "match " << i + 1;
    EXPECT_NE(log.find(std::string("\n(team 1 ") + teams[i] + " "), std::string::npos)
        << "match " << i + 1;
  }
  const std::string summary = readFile(out + "/summary.txt");
  // With an opponent -n 2 counts pairs, so four matches give 2 of 2.
  EXPECT_NE(summary.find("pairs played 2 of 2"), std::string::npos) << summary;
  EXPECT_NE(summary.find("A against O: goals "), std::string::npos);
  EXPECT_NE(summary.find("paired, A's goal difference minus B's: mean "), std::string::npos);
  EXPECT_NE(summary.find("O against B"), std::string::npos);
}

TEST(SeriesRun, JobsSpreadWithParallelAndCollectedGiveTheSeries) {
  if (run("command -v parallel > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "GNU parallel is not installed (the Debian package parallel)";
  TempDir dir;
  ASSERT_FALSE(dir.path.empty());
  const std::string out = dir.path + "/out";
  const std::string jobs = dir.path + "/jobs.txt";
  const std::string series = std::string(SERIES_BINARY) + " -a '" + kTeam + "' -b '" + kTeam +
                             " -dash-scale 0.5' -n 3 --seed 30" + kShort + " --out " + out;
  // Only standard output goes to the file, because parallel runs each of its lines as a command.
  ASSERT_EQ(run(series + " --print-jobs > " + jobs), 0);
  const std::string text = readFile(jobs);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
  EXPECT_NE(text.find(" --job 3 "), std::string::npos) << text;

  // Every job writes its own match folder; `:` is this machine.
  ASSERT_EQ(run("parallel --will-cite --sshlogin : -j 2 < " + jobs + " > " + dir.path +
                "/parallel.txt 2>&1"),
            0)
      << readFile(dir.path + "/parallel.txt");
  for (int i = 1; i <= 3; ++i)
    EXPECT_TRUE(std::filesystem::exists(out + "/match-00" + std::to_string(i) + "/match.txt"));
  EXPECT_FALSE(std::filesystem::exists(out + "/summary.txt")); // jobs write no summary

  const std::string summary = dir.path + "/summary";
  // No -n or team command is given here, so the planned 3 in the summary must come from the
  // collected records.
  ASSERT_EQ(run(std::string(SERIES_BINARY) + " --out " + summary + " --collect " + out + " > " +
                dir.path + "/collected.txt 2>&1"),
            0)
      << readFile(dir.path + "/collected.txt");
  const std::string collected = readFile(summary + "/summary.txt");
  EXPECT_NE(collected.find("matches played 3 of 3"), std::string::npos) << collected;
  EXPECT_NE(collected.find("verdict: A is "), std::string::npos);
  const std::string csv = readFile(summary + "/results.csv");
  EXPECT_NE(csv.find("\n1,,30,A,B,"), std::string::npos) << csv;
  // Match 3 has seed 30 + 2, and A is on the left again after changing sides in match 2.
  EXPECT_NE(csv.find("\n3,,32,A,B,"), std::string::npos) << csv;
}
