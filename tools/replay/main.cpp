// replay [--team NAME] TRACE: runs recorded server traffic through the
// player's message handling and world model and prints the model's view of
// the agent and the ball after every update, as CSV.
#include "tools/replay/ReplayRunner.h"

#include <cstring>
#include <iostream>

int main(int argc, char* argv[]) {
  const char* strTeam = nullptr;
  const char* strFile = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--team") == 0 && i + 1 < argc)
      strTeam = argv[++i];
    else if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) {
      std::cout << "usage: replay [--team NAME] TRACE\n";
      return 0;
    } else if (strFile == nullptr && argv[i][0] != '-')
      strFile = argv[i];
    else {
      std::cerr << "usage: replay [--team NAME] TRACE\n";
      return 1;
    }
  }
  if (strFile == nullptr) {
    std::cerr << "usage: replay [--team NAME] TRACE\n";
    return 1;
  }
  return runReplay(strFile, strTeam, std::cout) ? 0 : 1;
}
