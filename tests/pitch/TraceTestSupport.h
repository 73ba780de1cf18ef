#pragma once

// Helpers shared by the pitch tests that read the recorded traces: where the
// traces are, reading a client's lines and the truth table.

#include "support/TracePath.h"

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

struct TruthRow {
  double x = 0, y = 0, vx = 0, vy = 0, body = 0, neck = 0;
};

// cycle -> object ("ball", "l1", "r3") -> row
using Truth = std::map<int, std::map<std::string, TruthRow>>;

inline Truth readTruth(const std::string& path) {
  Truth truth;
  std::ifstream in(path);
  std::string line;
  std::getline(in, line); // header
  while (std::getline(in, line)) {
    std::stringstream ss(line);
    std::string field[8];
    for (int i = 0; i < 8; ++i)
      std::getline(ss, field[i], ',');
    TruthRow r;
    r.x = std::atof(field[2].c_str());
    r.y = std::atof(field[3].c_str());
    r.vx = std::atof(field[4].c_str());
    r.vy = std::atof(field[5].c_str());
    r.body = std::atof(field[6].c_str());
    r.neck = std::atof(field[7].c_str());
    truth[std::atoi(field[0].c_str())][field[1]] = r;
  }
  return truth;
}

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
