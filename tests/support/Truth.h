#ifndef TESTS_SUPPORT_TRUTH_H
#define TESTS_SUPPORT_TRUTH_H

#include "geometry/VecPosition.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// The true state of the recorded matches (truth.csv: cycle, object, x, y,
// vx, vy, body, neck in the server's frame; neck relative to the body), and
// the statistics the tests compare estimates with it by.
struct TrueState {
  VecPosition pos;
  VecPosition vel;
  double dBody = 0.0;
  double dNeck = 0.0; // global: body plus the neck relative to it
};

// cycle -> object ("ball", "l2", "r3") -> state
using Truth = std::map<int, std::map<std::string, TrueState>>;

inline Truth readTruth(const std::string& strPath) {
  Truth truth;
  std::ifstream in(strPath);
  std::string line;
  std::getline(in, line); // header
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::stringstream ss(line);
    std::string cell;
    while (std::getline(ss, cell, ','))
      f.push_back(cell);
    if (f.size() < 6) continue;
    TrueState st;
    st.pos = VecPosition(std::atof(f[2].c_str()), std::atof(f[3].c_str()));
    st.vel = VecPosition(std::atof(f[4].c_str()), std::atof(f[5].c_str()));
    if (f.size() >= 8 && !f[6].empty()) {
      st.dBody = std::atof(f[6].c_str());
      st.dNeck = VecPosition::normalizeAngle(st.dBody + std::atof(f[7].c_str()));
    }
    truth[std::atoi(f[0].c_str())][f[1]] = st;
  }
  return truth;
}

// The model of a right-side team plays from left to right: the field turned
// by 180 degrees.
inline TrueState mirrored(const TrueState& st) {
  TrueState m;
  m.pos = -st.pos;
  m.vel = -st.vel;
  m.dBody = VecPosition::normalizeAngle(st.dBody + 180.0);
  m.dNeck = VecPosition::normalizeAngle(st.dNeck + 180.0);
  return m;
}

// The value below which a share `q` (0..1) of the values lies.
inline double quantile(std::vector<double> values, double q) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t i = static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(i, values.size() - 1)];
}

inline double angleError(double a, double b) {
  const double d = VecPosition::normalizeAngle(a - b);
  return d < 0 ? -d : d;
}

#endif
