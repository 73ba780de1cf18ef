#include "ScriptedServer.h"
#include "runtime/ActHandler.h"
#include "runtime/Connection.h"
#include "runtime/SendTimer.h"
#include "runtime/SenseHandler.h"
#include "support/PlayerRig.h"
#include "support/UdpPeer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The player's runtime (message thread, send timer, command queue) against
// a scripted server on loopback; the test thread plays the main loop.
struct Runtime : PlayerRig {
  Runtime()
      : PlayerRig(2, Formation::TeamFile), connection("127.0.0.1", initPort.getPort(), 3300),
        act(&connection, &wm, &ss), timer([this] { act.sendCommandsAtSendMoment(); }),
        sense(&connection, &wm, &ss, &ps, &timer) {
    act.setSendMoment(&timer);
    messages = std::thread(sense_callback, &sense);
  }
  ~Runtime() {
    timer.stop();
    sense.stop();
    messages.join();
  }

  // Registers through the init port; the server answers from its own port.
  void registerAt(int iStepMs) { registerThrough(connection, initPort, server, iStepMs); }

  UdpPeer initPort;
  UdpPeer server;
  Connection connection;
  ActHandler act;
  SendTimer timer;
  SenseHandler sense;
  std::thread messages;
};

// Every cycle the server sends a body sense; the main loop queues a dash and
// the timer sends it, once, inside the cycle, later in cycles that expect a
// visual message than in the cycle that expects none. The moments are
// compared with each other, not with a clock, so a busy machine does not
// change the verdict.
TEST(RuntimeThreads, TimedSendsOneDatagramPerCycleAtThePatternsMoments) {
  Runtime rt;
  rt.ps.setServerTimeOut(1);
  const int iStepMs = 200;
  rt.registerAt(iStepMs);

  std::atomic<bool> bDone{false};
  std::thread mainLoop([&] {
    while (!bDone && rt.wm.waitForNewInformation()) {
      rt.wm.updateAll();
      rt.act.putCommandInQueue(SoccerCommand(CMD_DASH, 50));
    }
  });

  // The first body sense finds no view mode yet (85 %); then the normal
  // view's pattern runs 85, 61, 70, 85, 61, 70, 85 per cent.
  const sockaddr_in player = rt.initPort.getLastSender();
  std::vector<double> measured;
  int iDashes = 0;
  for (int cycle = 1; cycle <= 8; ++cycle) {
    const auto sent = Clock::now();
    rt.server.sendTo(player, scriptedSenseBody(cycle, iDashes));
    const std::string datagram = rt.server.receive(2 * iStepMs);
    const auto arrived = Clock::now();
    EXPECT_EQ(datagram, "(dash 50)") << "cycle " << cycle;
    if (!datagram.empty()) ++iDashes; // the server performs it
    measured.push_back(std::chrono::duration<double, std::milli>(arrived - sent).count() / iStepMs);
    // Nothing more until the next body sense.
    const auto rest = std::chrono::milliseconds(iStepMs) -
                      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent);
    if (rest.count() > 0) {
      EXPECT_EQ(rt.server.receive(static_cast<int>(rest.count())), "") << "cycle " << cycle;
    }
  }
  bDone = true;
  mainLoop.join();

  ASSERT_EQ(measured.size(), 8u);
  // Cycles 3 and 6 expect no visual message (61 %), cycles 2, 5 and 8 one
  // at their end (85 %).
  const double dEarly = std::max(measured[2], measured[5]);
  const double dLate = std::min({measured[1], measured[4], measured[7]});
  EXPECT_LT(dEarly + 0.1, dLate);
  for (double d : measured)
    EXPECT_GT(d, 0.5); // never before the middle of the cycle
}

TEST(RuntimeThreads, ADatagramFromAnotherAddressIsIgnored) {
  UdpPeer stranger("127.0.0.2");
  if (!stranger.isBound()) GTEST_SKIP() << "127.0.0.2 is not available";
  Runtime rt;
  rt.ps.setServerTimeOut(2);
  rt.registerAt(100);
  const sockaddr_in player = rt.initPort.getLastSender();
  rt.server.sendTo(player, scriptedSenseBody(5, 0));
  ASSERT_TRUE(rt.wm.waitForNewInformation());
  rt.wm.updateAll();
  ASSERT_EQ(rt.wm.getCurrentTime(), Time(5, 0));

  stranger.sendTo(player, scriptedSenseBody(99, 0));
  EXPECT_FALSE(rt.wm.waitForNewInformation()); // nothing new within the time-out
  rt.wm.updateAll();
  EXPECT_EQ(rt.wm.getCurrentTime(), Time(5, 0));
  EXPECT_EQ(rt.connection.getServerPort(), rt.server.getPort());
}

TEST(PlayerProgram, HelpPrintsTheOptionListExactly) {
  FILE* pipe = popen(PLAYER_BINARY " -help", "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buf[256];
  while (fgets(buf, sizeof(buf), pipe) != nullptr)
    output += buf;
  const int status = pclose(pipe);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(
      output.rfind("Command options:\n p(layerconf) file     - use file as player conf file\n", 0),
      0u);
  EXPECT_NE(output.find(" t(eam) name           - name of your team\n"), std::string::npos);
}

TEST(PlayerProgram, ShutsDownWithStatisticsWhenTheServerFallsSilent) {
  UdpPeer initPort;
  UdpPeer server;
  PlayerProgramRun run("server_time_out : 1\nruntime_one_thread : 0\n", initPort.getPort(), 3);
  ASSERT_NE(run.pipe, nullptr);
  EXPECT_EQ(initPort.receive(5000), "(init Alpha (version 9.35))");
  server.sendTo(initPort.getLastSender(), "(init l 3 before_kick_off)");
  for (int cycle = 1; cycle <= 3; ++cycle) {
    server.sendTo(initPort.getLastSender(), scriptedSenseBody(cycle, 0));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // Then silence: the player ends after its time-out.
  const std::string output = run.readToEnd();
  const int status = pclose(run.pipe);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_NE(output.find("Shutting down player 3\n   Number of holes: 0 (0.000000)\n"),
            std::string::npos)
      << output;
}

// The referee's time over ends the match, and the player with it: it does
// not wait for the server to fall silent (a time-out of a minute here).
TEST(PlayerProgram, ShutsDownWithStatisticsAtTheRefereesTimeOver) {
  UdpPeer initPort;
  UdpPeer server;
  PlayerProgramRun run("server_time_out : 60\nruntime_one_thread : 0\n", initPort.getPort(), 4);
  ASSERT_NE(run.pipe, nullptr);
  FILE* pipe = run.pipe;
  EXPECT_EQ(initPort.receive(5000), "(init Alpha (version 9.35))");
  server.sendTo(initPort.getLastSender(), "(init l 4 before_kick_off)");
  for (int cycle = 1; cycle <= 3; ++cycle) {
    server.sendTo(initPort.getLastSender(), scriptedSenseBody(cycle, 0));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  server.sendTo(initPort.getLastSender(), "(hear 3 referee time_over)");
  server.sendTo(initPort.getLastSender(), scriptedSenseBody(4, 0));

  // The output ends when the player does; give it ten seconds.
  std::string output;
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  bool ended = false;
  while (!ended && Clock::now() < deadline) {
    pollfd p{fileno(pipe), POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) continue;
    char buf[256];
    const ssize_t n = ::read(fileno(pipe), buf, sizeof buf);
    if (n <= 0) {
      ended = true;
    } else {
      output.append(buf, static_cast<std::size_t>(n));
    }
  }
  if (!ended) std::system(("pkill -f '" + run.strConf + "' > /dev/null 2>&1").c_str());
  const int status = pclose(pipe);
  EXPECT_TRUE(ended) << "the player went on after the time over";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_NE(output.find("Shutting down player 4\n"), std::string::npos) << output;
}

} // namespace
