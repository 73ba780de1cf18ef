// The pitch program: parses the options, opens the init port and the game
// log, and serves one match; SIGINT and SIGTERM end it early with the log
// closed properly.

#include "pitch/PitchOptions.h"
#include "pitch/PitchServer.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>

namespace {

volatile std::sig_atomic_t g_stop = 0;

void onSignal(int) {
  g_stop = 1;
}

} // namespace

int main(int argc, char** argv) {
  pitch::PitchOptions options;
  std::string error;
  if (!options.parse(argc, argv, error)) {
    std::fprintf(stderr, "pitch: %s\n%s", error.c_str(), pitch::PitchOptions::usage());
    return 1;
  }
  if (options.help) {
    std::fputs(pitch::PitchOptions::usage(), stdout);
    return 0;
  }
  if (!options.seedGiven) {
    options.seed = static_cast<std::uint32_t>(
        std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff);
  }
  static pitch::PitchServer server(options);
  if (!server.open(error)) {
    std::fprintf(stderr, "pitch: %s\n", error.c_str());
    return 1;
  }
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  std::printf("pitch: serving on 127.0.0.1:%d, %d ms per cycle, %d cycles per half\n",
              server.port(), options.stepMs, options.halfCycles);
  std::fflush(stdout);
  server.run(&g_stop);
  // How well everybody kept up: tools that run many matches read this line.
  const pitch::PitchServer::Stats s = server.stats();
  std::printf("pitch: %lld cycles in %.1f s; %lld steps late by over half a cycle (worst %.1f ms);"
              " primary commands refused as second in their cycle: left %d, right %d\n",
              static_cast<long long>(s.steps), s.wallUs / 1e6, static_cast<long long>(s.lateSteps),
              s.maxLateUs / 1e3, s.refused[0], s.refused[1]);
  return 0;
}
