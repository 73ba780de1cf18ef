// tracebench [--traces DIR] [--check SIGNATURE]: replays the recorded server
// traffic through message handling, update and decision, and prints the
// speed, the think time per cycle and the signature of every command
// decided. With --check it ends with status 1 when the signature differs.
#include "tools/tracebench/BenchRunner.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace {

const char* const USAGE = "usage: tracebench [--traces DIR] [--check SIGNATURE]\n";

} // namespace

int main(int argc, char* argv[]) {
  const char* strEnv = std::getenv("SOCCER_TRACES_DIR");
  std::string strTraces = strEnv != nullptr && *strEnv != '\0' ? strEnv : TRACEBENCH_TRACES_DIR;
  const char* strCheck = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--traces") == 0 && i + 1 < argc)
      strTraces = argv[++i];
    else if (std::strcmp(argv[i], "--check") == 0 && i + 1 < argc)
      strCheck = argv[++i];
    else if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) {
      std::cout << USAGE;
      return 0;
    } else {
      std::cerr << USAGE;
      return 1;
    }
  }

  const std::vector<std::string> recordings = findRecordings(strTraces);
  if (recordings.empty()) {
    std::cerr << "(tracebench) no recordings in " << strTraces << "\n";
    return 1;
  }
  BenchResult r;
  if (!runBench(recordings, &r)) return 1;

  char strSignature[17];
  std::snprintf(strSignature, sizeof(strSignature), "%016" PRIx64, r.iSignature);
  std::printf("recordings: %d, cycles decided: %d, commands: %d\n", r.iNrRecordings, r.iNrCycles,
              r.iNrCommands);
  std::printf("cycles per second: %.0f\n", r.dSeconds > 0.0 ? r.iNrCycles / r.dSeconds : 0.0);
  std::printf("think time per cycle: median %.1f us, 99th percentile %.1f us, maximum %.1f us\n",
              r.dThinkMedian, r.dThinkP99, r.dThinkMax);
  std::printf("signature: %s\n", strSignature);
  if (strCheck != nullptr && std::strcmp(strCheck, strSignature) != 0) {
    std::fprintf(stderr,
                 "(tracebench) the signature %s differs from the recorded %s: behaviour changed\n",
                 strSignature, strCheck);
    return 1;
  }
  return 0;
}
