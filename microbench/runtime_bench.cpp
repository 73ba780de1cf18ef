// The runtime's per-cycle path with its threads: a scripted server on
// loopback plays a recording's datagrams cycle by cycle into the player's
// socket, and the player reads them, updates its world model, decides (a
// fixed decision, so that the runtime's cost is what is measured) and sends
// its command datagram at its send moment. The figures are the processor
// time the player's threads spend per cycle (the whole process less the
// scripted server's thread), the time from the body sense's sending to the
// command's arrival, and the cycles that brought no command.
#include "runtime/ActHandler.h"
#include "runtime/Connection.h"
#include "runtime/OneThreadLoop.h"
#include "runtime/SendTimer.h"
#include "runtime/SenseHandler.h"
#include "support/PlayerRig.h"
#include "support/UdpPeer.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A cycle of the step the bench gives the server (milliseconds): short, so
// that the send moments of cycles without a visual message come soon.
constexpr int BENCH_STEP_MS = 2;

struct Recording {
  std::vector<std::string> preamble;            // up to the first body sense
  std::vector<std::vector<std::string>> cycles; // each from a body sense on
};

// The datagrams the server sent, with the cycle length set to the bench's.
Recording readRecording(const std::string& strFile) {
  Recording rec;
  std::ifstream in(strFile);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t at = line.find(" recv ");
    if (at == std::string::npos) continue;
    std::string text = line.substr(at + 6);
    const std::size_t step = text.find("(simulator_step ");
    if (step != std::string::npos) {
      const std::size_t end = text.find(')', step);
      text.replace(step, end - step, "(simulator_step " + std::to_string(BENCH_STEP_MS));
    }
    if (text.compare(0, 12, "(sense_body ") == 0)
      rec.cycles.emplace_back();
    if (rec.cycles.empty())
      rec.preamble.push_back(text);
    else
      rec.cycles.back().push_back(text);
  }
  return rec;
}

// The body sense with the counts of the commands the scripted server has
// received: the player holds back its commands while the server has not
// performed the ones before.
std::string withCounts(const std::string& strSense, int iDashes, int iTurnNecks) {
  std::string s = strSense;
  auto set = [&s](const char* strName, int n) {
    const std::size_t at = s.find(strName);
    if (at == std::string::npos) return;
    const std::size_t from = at + std::char_traits<char>::length(strName);
    const std::size_t end = s.find(')', from);
    s.replace(from, end - from, std::to_string(n));
  };
  set("(dash ", iDashes);
  set("(turn_neck ", iTurnNecks);
  return s;
}

double cpuSeconds(int who) {
  rusage ru{};
  getrusage(who, &ru);
  return static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
         static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) * 1e-6;
}

// The objects main() builds and its threads: the message thread, the send
// timer, and a main loop that decides a dash and a neck turn every update
// and sends at once after a visual message of the cycle, as the player's
// does.
struct ThreadedRuntime : PlayerRig {
  ThreadedRuntime()
      : PlayerRig(8, Formation::TeamFile, "Bravo"), connection("127.0.0.1", initPort.getPort(), 3300),
        act(&connection, &wm, &ss), timer([this] { act.sendCommandsAtSendMoment(); }),
        sense(&connection, &wm, &ss, &ps, &timer) {
    ps.setServerTimeOut(2);
    sense.setErrorEcho(silent);
    act.setSendMoment(&timer);
    messages = std::thread(sense_callback, &sense);
    mainLoop = std::thread([this] {
      while (!bDone && wm.waitForNewInformation()) {
        if (!wm.updateAll()) continue;
        act.putCommandInQueue(SoccerCommand(CMD_DASH, 50.0));
        act.putCommandInQueue(SoccerCommand(CMD_TURNNECK, 10.0));
        if (wm.getTimeLastSeeMessage() == wm.getCurrentTime()) act.sendCommands();
      }
    });
  }
  ~ThreadedRuntime() {
    bDone = true;
    mainLoop.join();
    timer.stop();
    sense.stop();
    messages.join();
  }

  std::ostream silent{nullptr};
  UdpPeer initPort;
  UdpPeer server;
  Connection connection;
  ActHandler act;
  SendTimer timer;
  SenseHandler sense;
  std::atomic<bool> bDone{false};
  std::thread messages;
  std::thread mainLoop;
};

// The same on one thread (runtime_one_thread): the loop reads, decides and
// sends; the pass is the same fixed decision.
struct OneThreadRuntime : PlayerRig {
  OneThreadRuntime()
      : PlayerRig(8, Formation::TeamFile, "Bravo"), connection("127.0.0.1", initPort.getPort(), 3300),
        act(&connection, &wm, &ss), loop(&connection, &act, &wm, &ps),
        sense(&connection, &wm, &ss, &ps, &loop) {
    ps.setServerTimeOut(2);
    sense.setErrorEcho(silent);
    act.setSendMoment(&loop);
    mainLoop = std::thread([this] {
      loop.run(&sense, [this] {
        if (bDone) return false;
        if (!wm.updateAll()) return true;
        act.putCommandInQueue(SoccerCommand(CMD_DASH, 50.0));
        act.putCommandInQueue(SoccerCommand(CMD_TURNNECK, 10.0));
        if (wm.getTimeLastSeeMessage() == wm.getCurrentTime()) act.sendCommands();
        return true;
      });
    });
  }
  ~OneThreadRuntime() {
    bDone = true;
    mainLoop.join();
  }

  std::ostream silent{nullptr};
  UdpPeer initPort;
  UdpPeer server;
  Connection connection;
  ActHandler act;
  OneThreadLoop loop;
  SenseHandler sense;
  std::atomic<bool> bDone{false};
  std::thread mainLoop;
};

template <class Runtime>
void BM_RuntimeCycle(benchmark::State& state) {
  const char* strEnv = std::getenv("SOCCER_TRACES_DIR");
  const std::string dir = strEnv != nullptr ? strEnv : TRACES_DEFAULT_DIR;
  const Recording rec = readRecording(dir + "/versus1/p9.txt");
  if (rec.cycles.empty()) {
    state.SkipWithError("no recording");
    return;
  }
  // The recording's refused commands and odd messages are reported on
  // standard error; the bench reports figures, not those.
  std::streambuf* const errBuf = std::cerr.rdbuf(nullptr);
  std::vector<double> latencies;
  double dCpu = 0.0;
  double dWall = 0.0;
  long iCycles = 0;
  long iMissed = 0;
  for (auto _ : state) {
    Runtime rt;
    rt.connection.sendMessage("(init Bravo (version 9.35))");
    rt.initPort.receive();
    const sockaddr_in player = rt.initPort.getLastSender();
    for (const std::string& text : rec.preamble)
      rt.server.sendTo(player, text);
    int iDashes = 0;
    int iTurnNecks = 0;
    const double dCpuStart = cpuSeconds(RUSAGE_SELF) - cpuSeconds(RUSAGE_THREAD);
    const Clock::time_point wallStart = Clock::now();
    for (const std::vector<std::string>& cycle : rec.cycles) {
      const Clock::time_point sent = Clock::now();
      rt.server.sendTo(player, withCounts(cycle.front(), iDashes, iTurnNecks));
      for (std::size_t i = 1; i < cycle.size(); ++i)
        rt.server.sendTo(player, cycle[i]);
      const std::string command = rt.server.receive(200);
      if (command.empty()) {
        ++iMissed;
        continue;
      }
      latencies.push_back(std::chrono::duration<double, std::micro>(Clock::now() - sent).count());
      if (command.find("(dash ") != std::string::npos) ++iDashes;
      if (command.find("(turn_neck ") != std::string::npos) ++iTurnNecks;
    }
    dCpu += cpuSeconds(RUSAGE_SELF) - cpuSeconds(RUSAGE_THREAD) - dCpuStart;
    dWall += std::chrono::duration<double>(Clock::now() - wallStart).count();
    iCycles += static_cast<long>(rec.cycles.size());
    // Wakes the main loop for its end.
    rt.bDone = true;
    rt.server.sendTo(player, withCounts(rec.cycles.back().front(), iDashes, iTurnNecks));
  }
  std::cerr.rdbuf(errBuf);
  std::sort(latencies.begin(), latencies.end());
  auto at = [&latencies](double dShare) {
    return latencies.empty()
               ? 0.0
               : latencies[static_cast<std::size_t>(dShare * static_cast<double>(latencies.size() - 1))];
  };
  const double dCycles = static_cast<double>(std::max(1L, iCycles));
  state.counters["cpu_us_per_cycle"] = 1e6 * dCpu / dCycles;
  state.counters["wall_us_per_cycle"] = 1e6 * dWall / dCycles;
  state.counters["latency_median_us"] = at(0.5);
  state.counters["latency_p99_us"] = at(0.99);
  state.counters["cycles_without_command"] = static_cast<double>(iMissed);
}

BENCHMARK_TEMPLATE(BM_RuntimeCycle, ThreadedRuntime)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_TEMPLATE(BM_RuntimeCycle, OneThreadRuntime)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
