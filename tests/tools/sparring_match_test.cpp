// One short match of the team against helios-base on the real soccer server,
// both from ../shared/sparring (built by its build.sh, which test.sh runs):
// both teams connect, the game log runs through both halves, and every one
// of our players ends with its statistics.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A file that cannot be opened gives an empty string, so a missing log shows up as a failed search
// in the checks below.
std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

} // namespace

TEST(SparringMatch, OurTeamPlaysHeliosBaseOnTheRealServer) {
  const std::string sparring = PROJECT_ROOT_DIR "/../shared/sparring";
  if (!std::filesystem::exists(sparring + "/build.sh"))
    GTEST_SKIP() << sparring << " is missing: no real server and no sparring team to play";
  const char* home = std::getenv("SPARRING_HOME");
  // A set SPARRING_HOME is taken as it is; the fixed folder serves when the variable is unset.
  const std::string built = home != nullptr ? home : "/var/cache/soccer-sparring";
  const std::string server = built + "/src/rcssserver/build/rcssserver";
  const std::string helios = built + "/src/helios-base/build/bin";
  if (::access(server.c_str(), X_OK) != 0 || ::access((helios + "/start.sh").c_str(), X_OK) != 0)
    GTEST_SKIP() << "the real server and helios-base are not built in " << built
                 << ": run " << sparring << "/build.sh (test.sh does)";

  char text[] = "/tmp/sparring_match_XXXXXX";
  ASSERT_NE(::mkdtemp(text), nullptr);
  const std::string dir = text;
  // Each team's command ends up inside single quotes in cmd, so the shell started by std::system
  // hands its spaces, && and {...} fields on as one argument.
  const std::string ours = std::string(PROJECT_ROOT_DIR) + "/start.sh -b " + PLAYER_BINARY +
                           " -H {host} -p {port} -t {team} -o {dir}";
  const std::string theirs =
      "cd " + helios + " && ./start.sh -h {host} -p {port} -P {coach_port} -t {team}";
  const std::string cmd = std::string(SERIES_BINARY) + " --server " + server + " -a '" + ours +
                          "' -b '" + theirs +
                          "' --name-a Ours --name-b Helios -n 1 --half-cycles 100 --step-ms 20"
                          " --out " + dir + "/series > " + dir + "/progress.txt 2>&1";
  const int status = std::system(cmd.c_str());
  // std::system returns a wait status, and WEXITSTATUS has a meaning just for a process that
  // exited by itself, so this check must come first.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << readFile(dir + "/progress.txt");

  const std::string match = dir + "/series/match-001";
  const std::string log = readFile(match + "/match.rcg");
  // Searching from the end finds the last team line, and the leading newline ties the match to the
  // start of a line.
  const std::size_t team = log.rfind("\n(team ");
  ASSERT_NE(team, std::string::npos) << "no game log in " << match;
  const std::string teams = log.substr(team, log.find('\n', team + 1) - team);
  EXPECT_NE(teams.find(" Ours Helios "), std::string::npos) << teams;
  const std::size_t show = log.rfind("\n(show ");
  ASSERT_NE(show, std::string::npos);
  // "\n(show " is 7 characters long, so atoi starts at the cycle number. Two halves of 100 cycles
  // must reach at least 200.
  EXPECT_GE(std::atoi(log.c_str() + show + 7), 200);
  for (int unum = 1; unum <= 11; ++unum) {
    // The newline after the number in the searched text keeps player 1 from matching a line about
    // player 11.
    const std::string out = readFile(match + "/A/player" + std::to_string(unum) + ".log");
    EXPECT_NE(out.find("Shutting down player " + std::to_string(unum) + "\n"), std::string::npos)
        << "player " << unum << ":\n"
        << out.substr(out.size() > 2000 ? out.size() - 2000 : 0);
  }
  // A failed ASSERT returns before this point and leaves the folder in place. With an error_code
  // the removal reports a failure there instead of throwing.
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
