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

// The true state of the recorded matches, as truth.csv gives it: cycle,
// object, x, y, vx, vy, body, neck, in the server's frame, the neck relative
// to the body (empty fields read as 0).
struct TruthRow {
  double x = 0, y = 0, vx = 0, vy = 0, body = 0, neck = 0;
};

// cycle -> object ("ball", "l2", "r3") -> row
using Truth = std::map<int, std::map<std::string, TruthRow>>;

inline Truth readTruth(const std::string& strPath) {
  Truth truth;
  std::ifstream in(strPath);
  std::string line;
  std::getline(in, line); // header
  while (std::getline(in, line)) {
    std::stringstream ss(line);
    std::string field[8];
    for (std::string& f : field)
      std::getline(ss, f, ',');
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

// A row as the model of a team of that side holds it: the model plays from
// left to right, so a right-side team sees the field turned by 180 degrees;
// the neck is global (body plus the neck relative to it).
struct TrueState {
  VecPosition pos;
  VecPosition vel;
  double dBody = 0.0;
  double dNeck = 0.0;
};

inline TrueState inModelFrame(const TruthRow& r, bool bRightSide) {
  TrueState st;
  const double dTurn = bRightSide ? 180.0 : 0.0;
  const double dSign = bRightSide ? -1.0 : 1.0;
  st.pos = VecPosition(r.x, r.y) * dSign;
  st.vel = VecPosition(r.vx, r.vy) * dSign;
  st.dBody = VecPosition::normalizeAngle(r.body + dTurn);
  st.dNeck = VecPosition::normalizeAngle(r.body + r.neck + dTurn);
  return st;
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
