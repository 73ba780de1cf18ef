#include "tools/tracebench/BenchRunner.h"

#include "decision/Player.h"
#include "tools/tracebench/SignatureQueue.h"
#include "tools/replay/ReplayRunner.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

using Clock = std::chrono::steady_clock;

double percentile(const std::vector<double>& sorted, double dShare) {
  if (sorted.empty()) return 0.0;
  const std::size_t i = static_cast<std::size_t>(dShare * static_cast<double>(sorted.size() - 1));
  return sorted[i];
}

// One recording: replay, and decide after every update. Returns the
// recording's signature; the think times are appended.
bool benchRecording(const std::string& strFile, std::vector<double>* thinkTimes,
                    BenchResult* result, std::uint64_t* iSignature) {
  std::ifstream in(strFile);
  char strTeam[64] = "";
  if (!in || !findTeamName(in, strTeam, sizeof(strTeam))) {
    std::cerr << "(tracebench) cannot read a recording with a team name: " << strFile << "\n";
    return false;
  }
  in.clear();
  in.seekg(0);

  ReplayRunner runner(strTeam);
  // The recordings' clients sent commands the server refused, and the
  // message handling reports each on standard error; the bench reports
  // figures, not those, so standard error is quiet while it replays.
  std::ostream silent(nullptr);
  runner.setErrorEcho(silent);
  std::streambuf* const errBuf = std::cerr.rdbuf(nullptr);
  WorldModel& wm = runner.getWorldModel();
  SignatureQueue queue(&runner.getServerSettings());
  // Built as the first slot, so that it does not wait its turn to register;
  // its own slot is known once the server's reply has been read.
  Player player(&queue, &wm, &runner.getServerSettings(), &runner.getPlayerSettings(),
                &runner.getFormations(), strTeam, 9.35, -1);
  bool bSlotSet = false;

  std::string line;
  while (std::getline(in, line)) {
    const Clock::time_point start = Clock::now();
    if (!runner.processLine(line.c_str())) continue;
    if (!bSlotSet && wm.getPlayerNumber() >= 1 && wm.getPlayerNumber() <= 11) {
      runner.getFormations().setPlayerInFormation(wm.getPlayerNumber() - 1);
      bSlotSet = true;
    }
    queue.setCycle(wm.getCurrentCycle());
    player.decide();
    thinkTimes->push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    ++result->iNrCycles;
  }
  std::cerr.rdbuf(errBuf);
  std::cerr.clear();
  result->iNrCommands += queue.getNrCommands();
  *iSignature = queue.getSignature();
  return true;
}

} // namespace

std::vector<std::string> findRecordings(const std::string& strTracesDir) {
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(strTracesDir, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    const std::filesystem::path& path = entry.path();
    if (path.extension() == ".txt" && path.parent_path() != std::filesystem::path(strTracesDir))
      files.push_back(path.string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool runBench(const std::vector<std::string>& recordings, BenchResult* result) {
  *result = BenchResult();
  std::vector<double> thinkTimes;
  thinkTimes.reserve(100000);
  std::uint64_t iChain = 0xcbf29ce484222325ULL;
  const Clock::time_point start = Clock::now();
  for (const std::string& strFile : recordings) {
    std::uint64_t iSignature = 0;
    if (!benchRecording(strFile, &thinkTimes, result, &iSignature)) return false;
    iChain = (iChain ^ iSignature) * 0x100000001b3ULL;
    ++result->iNrRecordings;
  }
  result->dSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::sort(thinkTimes.begin(), thinkTimes.end());
  result->dThinkMedian = percentile(thinkTimes, 0.5);
  result->dThinkP99 = percentile(thinkTimes, 0.99);
  result->dThinkMax = thinkTimes.empty() ? 0.0 : thinkTimes.back();
  result->iSignature = iChain;
  return true;
}
