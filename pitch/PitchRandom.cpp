/*
 * Draws from the one engine through distributions built afresh for each call, and answers
 * degenerate arguments without advancing it.
 */
#include "pitch/PitchRandom.h"

namespace pitch {

double PitchRandom::uniform(double a, double b) {
  if (a > b) {
    const double t = a;
    a = b;
    b = t;
  }
  if (a == b) return a;
  std::uniform_real_distribution<double> dist(a, b);
  return dist(m_engine);
}

bool PitchRandom::decide(double p) {
  if (p >= 1.0) return true;
  if (p <= 0.0) return false;
  return uniform(0.0, 1.0) < p;
}

double PitchRandom::normal(double sigma) {
  if (sigma <= 0.0) return 0.0;
  // A new distribution each time keeps no spare value, so the result depends on the engine state
  // alone.
  std::normal_distribution<double> dist(0.0, sigma);
  return dist(m_engine);
}

int PitchRandom::index(int n) {
  if (n <= 1) return 0;
  std::uniform_int_distribution<int> dist(0, n - 1);
  return dist(m_engine);
}

} // namespace pitch
