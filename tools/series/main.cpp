// series: plays a series of matches between two player programs on the
// practice pitch and says whether the first is better or worse than the
// second (see Series and SeriesOptions).

#include "tools/series/Series.h"
#include "tools/series/SeriesOptions.h"

#include <climits>
#include <csignal>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t g_stop = 0;

void onSignal(int) {
  g_stop = 1;
}

// The pitch built next to this program: <build>/tools/series -> <build>/pitch/pitch.
std::string defaultPitch() {
  char self[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return "pitch";
  self[n] = '\0';
  std::string dir(self);
  dir = dir.substr(0, dir.rfind('/'));
  dir = dir.substr(0, dir.rfind('/'));
  return dir + "/pitch/pitch";
}

} // namespace

int main(int argc, char** argv) {
  series::SeriesOptions options;
  std::string error;
  if (!options.parse(argc, argv, error)) {
    std::fprintf(stderr, "series: %s\n%s", error.c_str(), series::SeriesOptions::usage());
    return 1;
  }
  if (options.help) {
    std::fputs(series::SeriesOptions::usage(), stdout);
    return 0;
  }
  const std::string pitch = options.pitch.empty() ? defaultPitch() : options.pitch;
  if (::access(pitch.c_str(), X_OK) != 0) {
    std::fprintf(stderr, "series: no pitch program at %s (build it, or give --pitch)\n",
                 pitch.c_str());
    return 1;
  }
  // Team commands that fail must not take the series with them.
  std::signal(SIGPIPE, SIG_IGN);
  // Ctrl-C stops the matches running, whose processes are in groups of their own.
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  series::Series s(options, pitch, stdout);
  return s.run(&g_stop) ? 0 : 1;
}
