#include "ScriptedServer.h"
#include "runtime/ActHandler.h"
#include "runtime/Connection.h"
#include "runtime/OneThreadLoop.h"
#include "runtime/SenseHandler.h"
#include "support/PlayerRig.h"
#include "support/UdpPeer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The player's runtime on one thread against a scripted server on
// loopback: the loop runs on a thread of the test, and its pass updates the
// model, queues a dash and sends after a visual message of the cycle, as the
// main loop's pass does.
struct OneThreadRuntime : PlayerRig {
  OneThreadRuntime()
      : PlayerRig(2, Formation::TeamFile), connection("127.0.0.1", initPort.getPort(), 3300),
        act(&connection, &wm, &ss), loop(&connection, &act, &wm, &ps),
        sense(&connection, &wm, &ss, &ps, &loop) {
    act.setSendMoment(&loop);
    ps.setServerTimeOut(2);
  }
  ~OneThreadRuntime() { stop(); }

  void start() {
    player = std::thread([this] {
      loop.run(&sense, [this] {
        ++iPasses;
        if (bDone) return false;
        if (wm.updateAll()) {
          act.putCommandInQueue(SoccerCommand(CMD_DASH, 50));
          if (wm.getTimeLastSeeMessage() == wm.getCurrentTime()) act.sendCommands();
        }
        return true;
      });
      bEnded = true;
    });
  }
  // Ends the loop with one more body sense for its last pass.
  void stop() {
    if (!player.joinable()) return;
    bDone = true;
    server.sendTo(initPort.getLastSender(), scriptedSenseBody(99, 0));
    player.join();
  }

  void registerAt(int iStepMs) { registerThrough(connection, initPort, server, iStepMs); }

  UdpPeer initPort;
  UdpPeer server;
  Connection connection;
  ActHandler act;
  OneThreadLoop loop;
  SenseHandler sense;
  std::atomic<bool> bDone{false};
  std::atomic<bool> bEnded{false};
  std::atomic<int> iPasses{0};
  std::thread player;
};

// As with the message thread and the send timer: one datagram per cycle,
// later in cycles that expect a visual message than in the one that expects
// none. The moments are compared with each other, not with a clock.
TEST(OneThreadLoop, SendsOneDatagramPerCycleAtThePatternsMoments) {
  OneThreadRuntime rt;
  const int iStepMs = 200;
  rt.registerAt(iStepMs);
  rt.start();

  const sockaddr_in player = rt.initPort.getLastSender();
  std::vector<double> measured;
  int iDashes = 0;
  for (int cycle = 1; cycle <= 8; ++cycle) {
    const auto sent = Clock::now();
    rt.server.sendTo(player, scriptedSenseBody(cycle, iDashes));
    const std::string datagram = rt.server.receive(2 * iStepMs);
    const auto arrived = Clock::now();
    EXPECT_EQ(datagram, "(dash 50)") << "cycle " << cycle;
    if (!datagram.empty()) ++iDashes;
    measured.push_back(std::chrono::duration<double, std::milli>(arrived - sent).count() / iStepMs);
    const auto rest = std::chrono::milliseconds(iStepMs) -
                      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent);
    if (rest.count() > 0) {
      EXPECT_EQ(rt.server.receive(static_cast<int>(rest.count())), "") << "cycle " << cycle;
    }
  }
  rt.stop();
  EXPECT_TRUE(rt.bEnded);

  ASSERT_EQ(measured.size(), 8u);
  const double dEarly = std::max(measured[2], measured[5]);
  const double dLate = std::min({measured[1], measured[4], measured[7]});
  EXPECT_LT(dEarly + 0.1, dLate);
  for (double d : measured)
    EXPECT_GT(d, 0.5);
}

// After a visual message of the cycle the pass sends at once: with cycles
// of five seconds the moment would come after more than four.
TEST(OneThreadLoop, SendsRightAfterAVisualMessageOfTheCycle) {
  OneThreadRuntime rt;
  rt.registerAt(5000);
  rt.start();
  const sockaddr_in player = rt.initPort.getLastSender();
  rt.server.sendTo(player, scriptedSenseBody(1, 0));
  rt.server.sendTo(player, "(see 1 ((b) 10 0) ((f c) 20 5))");
  EXPECT_EQ(rt.server.receive(2000), "(dash 50)");
  rt.stop();
}

// Silence for the server's time-out ends the loop by itself.
TEST(OneThreadLoop, EndsWhenTheServerFallsSilent) {
  OneThreadRuntime rt;
  rt.ps.setServerTimeOut(1);
  rt.registerAt(100);
  rt.start();
  rt.server.sendTo(rt.initPort.getLastSender(), scriptedSenseBody(1, 0));
  rt.player.join(); // returns after about a second
  EXPECT_TRUE(rt.bEnded);
  EXPECT_GE(rt.iPasses.load(), 1);
}

// The program with the setting: it plays, and ends with its statistics.
TEST(OneThreadLoop, ThePlayerProgramPlaysOnOneThreadWithTheSetting) {
  UdpPeer initPort;
  UdpPeer server;
  PlayerProgramRun run("server_time_out : 1\nruntime_one_thread : 1\n", initPort.getPort(), 3);
  ASSERT_NE(run.pipe, nullptr);
  EXPECT_EQ(initPort.receive(5000), "(init Alpha (version 9.35))");
  server.sendTo(initPort.getLastSender(), "(init l 3 before_kick_off)");
  int iCommands = 0;
  for (int cycle = 1; cycle <= 3; ++cycle) {
    server.sendTo(initPort.getLastSender(), scriptedSenseBody(cycle, 0));
    if (!server.receive(1000).empty()) ++iCommands;
  }
  const std::string output = run.readToEnd();
  const int status = pclose(run.pipe);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_GE(iCommands, 1);
  EXPECT_NE(output.find("Shutting down player 3\n"), std::string::npos) << output;
  EXPECT_NE(output.find("   Sends of player 3: "), std::string::npos) << output;
}

// The player program's first commands with a parameter file: in cycles of
// five seconds a visual message in cycles 1 and 2, none in cycle 3, which
// the pattern does not expect one in. The scripted server counts what it
// receives into its body senses, as the server does, so that nothing is held
// back. Returns whether a command other than the ball-status say (which goes
// out directly) came within a second and a half of cycle 3's body sense (the
// send moment is three seconds later); the player's time-out, three seconds,
// outlasts every wait of the script.
bool commandComesEarlyInCycle3(const char* strSettings) {
  UdpPeer initPort;
  UdpPeer server;
  PlayerProgramRun run(strSettings, initPort.getPort(), 3);
  if (run.pipe == nullptr) return false;
  const char* const names[] = {"kick", "dash", "turn", "say", "turn_neck", "catch", "move",
                               "change_view"};
  int counts[8] = {};
  auto sense = [&](int iCycle) {
    std::string s = "(sense_body " + std::to_string(iCycle) +
                    " (view_mode high normal) (stamina 8000 1) (speed 0 0) (head_angle 0)";
    for (int i = 0; i < 8; ++i)
      s += std::string(" (") + names[i] + " " + std::to_string(counts[i]) + ")";
    return s + ")";
  };
  // Every datagram until the deadline; true if one was a command queued.
  auto collect = [&](int iMilliseconds) {
    bool bQueued = false;
    const auto deadline = Clock::now() + std::chrono::milliseconds(iMilliseconds);
    while (Clock::now() < deadline) {
      const int iLeft = static_cast<int>(
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
      const std::string datagram = server.receive(std::max(iLeft, 1));
      if (datagram.empty()) continue;
      for (int i = 0; i < 8; ++i)
        if (datagram.find(std::string("(") + names[i] + " ") != std::string::npos) ++counts[i];
      if (datagram.rfind("(say ", 0) != 0) bQueued = true;
    }
    return bQueued;
  };
  bool bEarly = false;
  if (initPort.receive(5000) == "(init Alpha (version 9.35))") {
    const sockaddr_in player = initPort.getLastSender();
    server.sendTo(player, "(init l 3 before_kick_off)");
    server.sendTo(player, "(server_param (simulator_step 5000))");
    for (int cycle = 1; cycle <= 2; ++cycle) {
      server.sendTo(player, sense(cycle));
      server.sendTo(player, "(see " + std::to_string(cycle) + " ((f c) 20 5))");
      collect(500);
    }
    server.sendTo(player, sense(3));
    bEarly = collect(1500);
  }
  // Silence ends the player after its time-out.
  run.readToEnd();
  pclose(run.pipe);
  return bEarly;
}

TEST(SendEarlyNoSee, ACycleThatExpectsNoVisualMessageSendsAsSoonAsDecided) {
  EXPECT_TRUE(commandComesEarlyInCycle3("server_time_out : 3\nsend_early_no_see : 1\n"));
  EXPECT_TRUE(commandComesEarlyInCycle3(
      "server_time_out : 3\nsend_early_no_see : 1\nruntime_one_thread : 1\n"));
}

TEST(SendEarlyNoSee, WithoutTheSettingTheCycleWaitsForItsSendMoment) {
  EXPECT_FALSE(commandComesEarlyInCycle3("server_time_out : 3\n"));
}

} // namespace
