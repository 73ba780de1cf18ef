/*
 * Keeps the goal difference of each added match and works out mean, interval and verdict from that
 * list when asked.
 */
#include "tools/series/SeriesStats.h"

#include <cmath>

namespace series {

void SeriesStats::add(int goalsA, int goalsB) {
  m_diffs.push_back(goalsA - goalsB);
  m_for += goalsA;
  m_against += goalsB;
  if (goalsA > goalsB) {
    ++m_wins;
  } else if (goalsA == goalsB) {
    ++m_draws;
  } else {
    ++m_losses;
  }
}

double SeriesStats::meanDifference() const {
  if (m_diffs.empty()) return 0.0;
  double sum = 0.0;
  for (int d : m_diffs)
    sum += d;
  return sum / static_cast<double>(m_diffs.size());
}

// Uses the sample deviation (n - 1). Differences 1, 2, 3 have mean 2 and deviation 1, so the half
// width is 4.303 * 1 / sqrt(3) = 2.484.
double SeriesStats::halfWidth() const {
  const int n = matches();
  if (n < 2) return 0.0;
  const double mean = meanDifference();
  double squares = 0.0;
  for (int d : m_diffs)
    squares += (d - mean) * (d - mean);
  const double sd = std::sqrt(squares / (n - 1));
  return t95(n - 1) * sd / std::sqrt(static_cast<double>(n));
}

Verdict SeriesStats::verdict() const {
  // One match has a half width of 0, so without this check a single 1 - 0 would count as Better.
  if (matches() < 2) return Verdict::Undecided;
  const double mean = meanDifference();
  const double half = halfWidth();
  // The whole interval must lie on one side of zero; one that touches it stays undecided.
  if (mean - half > 0.0) return Verdict::Better;
  if (mean + half < 0.0) return Verdict::Worse;
  return Verdict::Undecided;
}

const char* SeriesStats::verdictText(Verdict v) {
  switch (v) {
  case Verdict::Better:
    return "better";
  case Verdict::Worse:
    return "worse";
  default:
    return "not yet decided";
  }
}

double SeriesStats::t95(int dof) {
  static const double kTable[30] = {12.706, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306,
                                    2.262,  2.228, 2.201, 2.179, 2.160, 2.145, 2.131, 2.120,
                                    2.110,  2.101, 2.093, 2.086, 2.080, 2.074, 2.069, 2.064,
                                    2.060,  2.056, 2.052, 2.048, 2.045, 2.042};
  // Entry 0 is for one degree of freedom; above 30 the value falls in steps, so 45 gives 2.000.
  if (dof < 1) return 0.0;
  if (dof <= 30) return kTable[dof - 1];
  if (dof <= 40) return 2.021;
  if (dof <= 60) return 2.000;
  if (dof <= 120) return 1.980;
  return 1.960;
}

} // namespace series
