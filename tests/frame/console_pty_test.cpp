// The console as a person uses it: the player program in console mode on a
// pseudo-terminal, against the practice pitch.
#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <pty.h>
#include <regex>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

int freeUdpPort() {
  const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  socklen_t len = sizeof(addr);
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
    return -1;
  ::close(fd);
  return ntohs(addr.sin_port);
}

bool waitForExit(pid_t pid, int iSeconds, int* status) {
  const auto end = Clock::now() + std::chrono::seconds(iSeconds);
  while (Clock::now() < end) {
    if (::waitpid(pid, status, WNOHANG) == pid) return true;
    ::usleep(20000);
  }
  return false;
}

// A player in console mode on a terminal of its own, with the pitch.
struct ConsoleSession {
  ConsoleSession() {
    char strTemplate[] = "/tmp/console_pty_XXXXXX";
    dir = ::mkdtemp(strTemplate) != nullptr ? strTemplate : "/tmp";
    const std::string port = std::to_string(freeUdpPort());
    const std::string log = dir + "/match.rcg";
    pitch = ::fork();
    if (pitch == 0) {
      ::execl(PITCH_BINARY, PITCH_BINARY, "--port", port.c_str(), "--step-ms", "20", "--no-noise",
              "--kickoff-wait", "40", "--log", log.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::usleep(300000); // the pitch opens its port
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
    std::system(("rm -rf " + dir).c_str());
  }

  void type(const std::string& line) {
    const std::string text = line + "\n";
    ASSERT_EQ(::write(terminal, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }

  // Reads the terminal until `needle` appears after what was read before
  // (or the time is up); returns whether it did.
  bool readUntil(const std::string& needle, int iSeconds = 10) {
    const auto end = Clock::now() + std::chrono::seconds(iSeconds);
    const std::size_t iFrom = output.size();
    while (Clock::now() < end) {
      if (output.find(needle, iFrom) != std::string::npos) return true;
      pollfd pfd{terminal, POLLIN, 0};
      if (::poll(&pfd, 1, 50) <= 0) continue;
      char buf[4096];
      const ssize_t n = ::read(terminal, buf, sizeof(buf));
      if (n <= 0) return false;
      output.append(buf, static_cast<std::size_t>(n));
    }
    return output.find(needle, iFrom) != std::string::npos;
  }

  std::string dir;
  pid_t pitch = -1;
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
  ASSERT_GT(s.player, 0);
  ::usleep(500000); // registration

  // A raw command in the server's own form: the player steps up to the ball.
  s.type("(move -0.4 0)");
  ASSERT_TRUE(s.readUntil("after fgets: (move -0.4 0)")) << s.output;
  s.type("w");
  ASSERT_TRUE(s.readUntil("playmode:")) << s.output;
  EXPECT_EQ(kicksShown(s.output), 0) << s.output;

  // After the kick-off the skill kicks the ball at the player's feet towards
  // (10, 0); the world model counts the kick the pitch performed.
  ::sleep(2);
  s.type("ka 10 0 1");
  ASSERT_TRUE(s.readUntil("after fgets: ka 10 0 1")) << s.output;
  ::usleep(500000);
  s.type("w");
  ASSERT_TRUE(s.readUntil("playmode:")) << s.output;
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
