// The update cycle over recorded traffic: time per cycle (median and 99th
// percentile) and the allocations a cycle makes once warmed up.
#include "AllocationCount.h"
#include "runtime/SenseHandler.h"
#include "support/PlayerRig.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Recorded lines are cut down to the messages that were received, and each pass of the benchmark
// replays them in order through a fresh rig. Parsing a message feeds the world model, and only the
// updateAll call that may follow is timed by hand. The results leave as counters, since the
// library's own timer is paused during the replay.
std::vector<std::string> readReceived(const std::string& strFile) {
  std::vector<std::string> lines;
  std::ifstream in(strFile);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t at = line.find(" recv ");
    // Skips the six characters of " recv ", so "7 recv (a)" yields "(a)".
    if (at != std::string::npos) lines.push_back(line.substr(at + 6));
  }
  return lines;
}

void BM_UpdateCycleOverRecording(benchmark::State& state) {
  const char* strEnv = std::getenv("SOCCER_TRACES_DIR");
  const std::string dir = strEnv != nullptr ? strEnv : TRACES_DEFAULT_DIR;
  const std::vector<std::string> lines = readReceived(dir + "/versus1/p6.txt");
  if (lines.empty()) {
    state.SkipWithError("no recording");
    return;
  }
  std::vector<double> times;
  // Room for four passes, one more than the three registered, so the vector never regrows.
  times.reserve(lines.size() * 4);
  long iAllocs = 0;
  long iCycles = 0;
  for (auto _ : state) {
    state.PauseTiming();
    PlayerRig rig(5, PlayerRig::Formation::BuiltIn, "Bravo");
    WorldModel& wm = rig.wm;
    SenseHandler sense(nullptr, &wm, &rig.ss, &rig.ps, nullptr);
    // Restarts with each pass because the rig is new and has to warm up again.
    std::size_t i = 0;
    for (const std::string& line : lines) {
      sense.analyzeMessage(line.c_str());
      if (!wm.getInbox().waitForNewInformation(0)) continue;
      const long iBefore = allocationCount();
      const auto start = std::chrono::steady_clock::now();
      wm.updateAll();
      const auto end = std::chrono::steady_clock::now();
      // The first hundred updates warm up.
      if (++i > 100) {
        // Read before push_back, so the benchmark's own bookkeeping stays out of the count.
        iAllocs += allocationCount() - iBefore;
        ++iCycles;
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
      }
    }
    state.ResumeTiming();
  }
  std::sort(times.begin(), times.end());
  state.counters["median_us"] = times[times.size() / 2];
  // The index is rounded down: 1000 times give 989.01, hence element 989.
  state.counters["p99_us"] = times[static_cast<std::size_t>(0.99 * (times.size() - 1))];
  // The floor of 1 avoids dividing by zero when no cycle was counted.
  state.counters["allocs_per_update"] = static_cast<double>(iAllocs) / std::max(1L, iCycles);
  state.counters["updates"] = static_cast<double>(iCycles);
}
BENCHMARK(BM_UpdateCycleOverRecording)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
