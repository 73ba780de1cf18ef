// matchstats: the figures of play of one or more game logs (see MatchStats).

#include "tools/matchstats/MatchStats.h"

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: matchstats GAMELOG...\n", stderr);
    return 1;
  }
  int status = 0;
  for (int i = 1; i < argc; ++i) {
    matchstats::MatchStats stats;
    if (!stats.readFile(argv[i])) {
      std::fprintf(stderr, "matchstats: cannot read %s\n", argv[i]);
      status = 1;
      continue;
    }
    std::printf("%s\n%s", argv[i], stats.report().c_str());
  }
  return status;
}
