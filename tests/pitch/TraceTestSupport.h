#pragma once

// Helpers shared by the pitch tests that read the recorded traces: where the
// traces are, reading a client's lines and the truth table.

#include "support/TracePath.h"
#include "support/Truth.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace pitchtest {

using ::tracesDir;

struct TraceLine {
  double ms = 0.0;
  bool recv = false;
  std::string text;
};

inline std::vector<TraceLine> readClientTrace(const std::string& path) {
  std::vector<TraceLine> lines;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t a = line.find(' ');
    if (a == std::string::npos) continue;
    const std::size_t b = line.find(' ', a + 1);
    TraceLine t;
    t.ms = std::atof(line.substr(0, a).c_str());
    t.recv = line.compare(a + 1, 4, "recv") == 0;
    t.text = b == std::string::npos ? std::string() : line.substr(b + 1);
    lines.push_back(t);
  }
  return lines;
}

using ::readTruth;
using ::Truth;
using ::TruthRow;

// Splits "(see 12 (A) (B))" into its top-level inner groups "(A)", "(B)".
inline std::vector<std::string> splitGroups(const std::string& msg) {
  std::vector<std::string> groups;
  int depth = 0;
  std::size_t start = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < msg.size(); ++i) {
    const char c = msg[i];
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '(') {
      if (depth == 1) start = i;
      ++depth;
    } else if (c == ')') {
      --depth;
      if (depth == 1) groups.push_back(msg.substr(start, i - start + 1));
    }
  }
  return groups;
}

} // namespace pitchtest
