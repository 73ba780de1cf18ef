// series: plays a series of matches between two player programs, on the
// practice pitch or the real server, and says whether the first is better or
// worse than the second, directly or against a common opponent (see Series
// and SeriesOptions); prints the series as one command per match, or
// collects the matches played anywhere into one summary.

#include "tools/series/JobList.h"
#include "tools/series/Series.h"
#include "tools/series/SeriesCollect.h"
#include "tools/series/SeriesOptions.h"
#include "tools/series/SeriesReport.h"

#include <climits>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t g_stop = 0;

void onSignal(int) {
  g_stop = 1;
}

std::string selfPath() {
  char self[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return "series";
  self[n] = '\0';
  return self;
}

// The pitch built next to this program: <build>/tools/series -> <build>/pitch/pitch.
std::string defaultPitch() {
  std::string dir = selfPath();
  dir = dir.substr(0, dir.rfind('/'));
  dir = dir.substr(0, dir.rfind('/'));
  return dir + "/pitch/pitch";
}

int collect(const series::SeriesOptions& options) {
  std::vector<series::Played> played;
  series::SeriesSetup setup;
  if (!series::collectMatches(options.collect, played, setup, stderr)) {
    std::fputs("series: no match to collect\n", stderr);
    return 1;
  }
  series::SeriesTally tally(!setup.commands[2].empty());
  for (const series::Played& p : played)
    tally.add(p);
  const std::string summary = series::summaryText(played, tally, setup, 0);
  std::fputs(summary.c_str(), stdout);
  if (!options.outDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(options.outDir, ec);
    std::ofstream(options.outDir + "/summary.txt") << summary;
    std::ofstream(options.outDir + "/results.csv") << series::resultsCsv(played);
  }
  return 0;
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
  if (!options.collect.empty()) return collect(options);

  const std::string program = options.realServer() ? options.server
                              : options.pitch.empty() ? defaultPitch()
                                                      : options.pitch;
  if (::access(program.c_str(), X_OK) != 0) {
    std::fprintf(stderr, "series: no %s program at %s (%s)\n",
                 options.realServer() ? "server" : "pitch", program.c_str(),
                 options.realServer() ? "build it, see ../shared/sparring"
                                      : "build it, or give --pitch");
    return 1;
  }
  if (options.printJobs) {
    // Jobs run anywhere: the folder, the seed and the programs are fixed.
    char cwd[PATH_MAX];
    if (::getcwd(cwd, sizeof cwd) == nullptr) {
      std::fputs("series: cannot tell the current folder\n", stderr);
      return 1;
    }
    series::Series plan(options, program, nullptr);
    series::SeriesOptions fixed = plan.options();
    fixed.outDir = std::filesystem::absolute(plan.outDir()).lexically_normal().string();
    if (!options.realServer()) fixed.pitch = program;
    for (const std::string& job : series::jobCommands(
             fixed, static_cast<int>(plan.plans().size()), selfPath(), cwd))
      std::printf("%s\n", job.c_str());
    return 0;
  }
  // Team commands that fail must not take the series with them.
  std::signal(SIGPIPE, SIG_IGN);
  // Ctrl-C stops the matches running, whose processes are in groups of their own.
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  series::Series s(options, program, stdout);
  return s.run(&g_stop) ? 0 : 1;
}
