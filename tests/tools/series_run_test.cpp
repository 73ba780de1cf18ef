// The series tool end to end: two short matches of the crude test team
// against itself on real pitches, run at once; each has its own seed and
// game log, side A changes sides, and the summary and the CSV hold both.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#if defined(SERIES_BINARY) && defined(CRUDE_TEAM_BINARY) && defined(PITCH_BINARY)

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

} // namespace

TEST(SeriesRun, PlaysMatchesWithSwappedSidesAndWritesTheSummary) {
  char dir[] = "/tmp/series_run_XXXXXX";
  ASSERT_NE(::mkdtemp(dir), nullptr);
  const std::string out = std::string(dir) + "/out";
  const std::string team = std::string(CRUDE_TEAM_BINARY) + " -port {port} -t {team}";
  const std::string cmd = std::string(SERIES_BINARY) + " -a '" + team + "' -b '" + team +
                          " -dash-scale 0.5' -n 2 -j 2 --half-cycles 60 --step-ms 10" +
                          " --seed 77 --pitch " + PITCH_BINARY + " --out " + out + " > " + dir +
                          "/progress.txt 2>&1";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << readFile(std::string(dir) + "/progress.txt");

  // Match 1: A on the left with seed 77; match 2: A on the right with 78.
  const std::string log1 = readFile(out + "/match-001/match.rcg");
  const std::string log2 = readFile(out + "/match-002/match.rcg");
  EXPECT_NE(log1.find("(random_seed 77)"), std::string::npos);
  EXPECT_NE(log2.find("(random_seed 78)"), std::string::npos);
  EXPECT_NE(log1.find("\n(team 1 TeamA TeamB "), std::string::npos);
  EXPECT_NE(log2.find("\n(team 1 TeamB TeamA "), std::string::npos);
  EXPECT_NE(log1.find("(result "), std::string::npos);
  EXPECT_NE(log2.find("(result "), std::string::npos);

  const std::string csv = readFile(out + "/results.csv");
  EXPECT_EQ(csv.rfind("match,seed,a_side,goals_a,goals_b,counted,", 0), 0u);
  EXPECT_NE(csv.find("\n1,77,left,"), std::string::npos);
  EXPECT_NE(csv.find("\n2,78,right,"), std::string::npos);
  const std::string summary = readFile(out + "/summary.txt");
  EXPECT_NE(summary.find("matches played 2 of 2"), std::string::npos) << summary;
  EXPECT_NE(summary.find("mean goal difference A-B: "), std::string::npos);
  EXPECT_NE(summary.find("verdict: A is "), std::string::npos);
  const std::string progress = readFile(std::string(dir) + "/progress.txt");
  EXPECT_NE(progress.find("[  1/2] seed 77: A (left) "), std::string::npos) << progress;
  EXPECT_NE(progress.find("[  2/2] seed 78: A (right) "), std::string::npos) << progress;

  std::filesystem::remove_all(dir);
}

#endif
