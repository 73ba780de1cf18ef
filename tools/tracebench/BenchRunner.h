#ifndef TOOLS_TRACEBENCH_BENCH_RUNNER_H
#define TOOLS_TRACEBENCH_BENCH_RUNNER_H

#include <cstdint>
#include <string>
#include <vector>

// The player's behaviour and speed on the recorded server traffic: each
// recording is replayed through the message handling and the world model
// (ReplayRunner), and after every update the player decides as its main
// loop does, into a SignatureQueue instead of a socket. No network, no
// timers: the recorded commands are what the model learns it sent, so every
// run sees the same states and decides the same commands.
struct BenchResult {
  int iNrRecordings = 0;
  int iNrCycles = 0;
  int iNrCommands = 0;
  double dSeconds = 0.0;
  // Update and decision of one cycle, in microseconds.
  double dThinkMedian = 0.0;
  double dThinkP99 = 0.0;
  double dThinkMax = 0.0;
  std::uint64_t iSignature = 0;
};

// The recordings of a traces folder, in a fixed order: every "*.txt" of its
// sub-folders, sorted by path.
std::vector<std::string> findRecordings(const std::string& strTracesDir);

// Runs every recording; false (with a message) when one cannot be read.
// The signature chains the recordings' signatures in the order given.
bool runBench(const std::vector<std::string>& recordings, BenchResult* result);

#endif
