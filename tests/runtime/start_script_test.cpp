/*
 * Runs the start script through a shell and checks the exit status and the messages for its help
 * option and for arguments it refuses.
 */
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace {

struct ScriptRun {
  // Stays -1 when the pipe cannot be opened, a value that none of the tests expects.
  int status = -1;
  std::string output;
};

ScriptRun run(const std::string& cmd) {
  ScriptRun r;
  // popen hands over standard output alone, so the error stream is joined to it and a refusal is
  // found on either.
  FILE* pipe = popen((cmd + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return r;
  char buf[256];
  while (fgets(buf, sizeof(buf), pipe) != nullptr)
    r.output += buf;
  r.status = WEXITSTATUS(pclose(pipe));
  return r;
}

TEST(StartScript, PrintsItsUsage) {
  const ScriptRun help = run(PROJECT_ROOT_DIR "/start.sh -h");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.output.rfind("usage: start.sh [-H host] [-p port] [-t team]", 0), 0u)
      << help.output;
  EXPECT_NE(help.output.find("-n count"), std::string::npos);
}

TEST(StartScript, RefusesWhatItCannotStart) {
  const ScriptRun count = run(PROJECT_ROOT_DIR "/start.sh -n 12");
  EXPECT_EQ(count.status, 1);
  EXPECT_NE(count.output.find("count must be a number from 1 to 11"), std::string::npos);
  const ScriptRun option = run(PROJECT_ROOT_DIR "/start.sh -x");
  EXPECT_EQ(option.status, 1);
  const ScriptRun binary = run(PROJECT_ROOT_DIR "/start.sh -b /nonexistent/player");
  EXPECT_EQ(binary.status, 1);
  EXPECT_NE(binary.output.find("no player program"), std::string::npos);
  // /bin/true exists, so this run gets past the check for the player program and reaches the one
  // for the parameter file.
  const ScriptRun params = run(PROJECT_ROOT_DIR "/start.sh -b /bin/true -c /nonexistent/player.conf");
  EXPECT_EQ(params.status, 1);
  EXPECT_NE(params.output.find("cannot read the parameter file"), std::string::npos)
      << params.output;
}

} // namespace
