// The console as a person uses it: the player program in console mode on a
// pseudo-terminal, against the practice pitch.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

bool waitForExit(pid_t pid, int iSeconds, int* status) {
  const auto end = Clock::now() + std::chrono::seconds(iSeconds);
  while (Clock::now() < end) {
    if (::waitpid(pid, status, WNOHANG) == pid) return true;
    ::usleep(20000);
  }
  return false;
}

// Reads `fd` into `text` until `needle` appears at or after `iFrom` (or the
// time is up); returns whether it did.
bool readUntil(int fd, std::string& text, std::size_t iFrom, const std::string& needle,
               int iSeconds) {
  const auto end = Clock::now() + std::chrono::seconds(iSeconds);
  while (text.find(needle, iFrom) == std::string::npos) {
    if (Clock::now() >= end) return false;
    pollfd pfd{fd, POLLIN, 0};
    if (::poll(&pfd, 1, 50) <= 0) continue;
    char buf[4096];
    const ssize_t n = ::read(fd, buf, sizeof(buf));
    if (n <= 0) return false;
    text.append(buf, static_cast<std::size_t>(n));
  }
  return true;
}

// A player in console mode on a terminal of its own, with the pitch.
struct ConsoleSession {
  ConsoleSession() {
    char strTemplate[] = "/tmp/console_pty_XXXXXX";
    dir = ::mkdtemp(strTemplate) != nullptr ? strTemplate : "/tmp";
    const std::string log = dir + "/match.rcg";
    int out[2];
    if (::pipe(out) != 0) return;
    // The system picks the port; the pitch names it once it serves, so the
    // player starts only when its registration can arrive.
    pitch = ::fork();
    if (pitch == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      ::close(out[0]);
      ::close(out[1]);
      ::execl(PITCH_BINARY, PITCH_BINARY, "--port", "0", "--step-ms", "20", "--no-noise",
              "--kickoff-wait", "40", "--log", log.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(out[1]);
    pitchOutput = out[0];
    const std::string serving = "pitch: serving on 127.0.0.1:";
    if (pitch < 0 || !::readUntil(pitchOutput, pitchText, 0, " ms per cycle", 10)) return;
    const std::size_t at = pitchText.find(serving);
    if (at == std::string::npos) return;
    const std::string port = std::to_string(std::atoi(pitchText.c_str() + at + serving.size()));
    player = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    if (player == 0) {
      if (::chdir(PROJECT_ROOT_DIR) != 0) ::_exit(127);
      ::execl(PLAYER_BINARY, PLAYER_BINARY, "-m", "1", "-port", port.c_str(), "-team", "Alpha",
              "-n", "2", static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  ~ConsoleSession() {
    int status = 0;
    if (player > 0 && ::waitpid(player, &status, WNOHANG) == 0) {
      ::kill(player, SIGKILL);
      ::waitpid(player, &status, 0);
    }
    if (pitch > 0) {
      ::kill(pitch, SIGTERM);
      if (!waitForExit(pitch, 5, &status)) {
        ::kill(pitch, SIGKILL);
        ::waitpid(pitch, &status, 0);
      }
    }
    if (terminal >= 0) ::close(terminal);
    if (pitchOutput >= 0) ::close(pitchOutput);
    std::system(("rm -rf " + dir).c_str());
  }

  void type(const std::string& line) {
    const std::string text = line + "\n";
    ASSERT_EQ(::write(terminal, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }

  // Reads the terminal until `needle` appears after what was read before.
  bool readUntil(const std::string& needle, int iSeconds = 10) {
    return ::readUntil(terminal, output, output.size(), needle, iSeconds);
  }

  // Shows the world model until a dump satisfies `wanted` (or the time is
  // up): the console answers after each update, so asking again waits a cycle.
  bool worldUntil(const std::function<bool(const std::string&)>& wanted, int iSeconds = 10) {
    const auto end = Clock::now() + std::chrono::seconds(iSeconds);
    while (Clock::now() < end) {
      const std::size_t iFrom = output.size();
      type("w");
      if (!::readUntil(terminal, output, iFrom, "playmode:", iSeconds) ||
          !::readUntil(terminal, output, output.find("playmode:", iFrom), "=====", iSeconds))
        return false;
      if (wanted(output.substr(iFrom))) return true;
    }
    return false;
  }
  bool worldUntil(const std::string& needle) {
    return worldUntil([&needle](const std::string& dump) {
      return dump.find(needle) != std::string::npos;
    });
  }

  std::string dir;
  pid_t pitch = -1;
  int pitchOutput = -1;
  std::string pitchText;
  pid_t player = -1;
  int terminal = -1;
  std::string output;
};

int kicksShown(const std::string& output) {
  std::smatch m;
  int iKicks = -1;
  std::string rest = output;
  const std::regex kicks("kicks: (\\d+)");
  while (std::regex_search(rest, m, kicks)) {
    iKicks = std::stoi(m[1]);
    rest = m.suffix();
  }
  return iKicks;
}

TEST(ConsoleOnATerminal, RunsASkillAndARawCommandAgainstThePitch) {
  ConsoleSession s;
  ASSERT_GT(s.player, 0) << s.pitchText;
  ASSERT_TRUE(s.worldUntil("side: l")) << s.output; // registered

  // A raw command in the server's own form: the player steps up to the ball.
  s.type("(move -0.4 0)");
  ASSERT_TRUE(s.readUntil("after fgets: (move -0.4 0)")) << s.output;
  ASSERT_TRUE(s.worldUntil("playmode:")) << s.output;
  EXPECT_EQ(kicksShown(s.output), 0) << s.output;

  // After the kick-off the skill kicks the ball at the player's feet towards
  // (10, 0); the world model counts the kick the pitch performed, once.
  ASSERT_TRUE(s.worldUntil("playmode: kick_off_l")) << s.output;
  s.type("ka 10 0 1");
  ASSERT_TRUE(s.readUntil("after fgets: ka 10 0 1")) << s.output;
  ASSERT_TRUE(s.worldUntil([](const std::string& dump) { return kicksShown(dump) > 0; }))
      << s.output;
  EXPECT_EQ(kicksShown(s.output), 1) << s.output;
  EXPECT_NE(s.output.find("Agent: "), std::string::npos);

  // Quit ends the player cleanly.
  s.type("q");
  int status = -1;
  ASSERT_TRUE(waitForExit(s.player, 10, &status)) << s.output;
  s.player = -1;
  EXPECT_TRUE(WIFEXITED(status)) << s.output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << s.output;
}

} // namespace
