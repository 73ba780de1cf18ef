#pragma once

#include <cstdint>
#include <random>

// PitchRandom: the one seeded random source of a pitch run. All randomness
// (noise, heterogeneous types, sensor omissions, hear selection, kick-off
// placement) draws from it, so a run with a given seed and --no-noise is
// repeatable.
namespace pitch {

class PitchRandom {
public:
  explicit PitchRandom(std::uint32_t seed) : m_engine(seed) {}

  // Uniform in [a, b) (bounds swapped if a > b).
  double uniform(double a, double b);
  // The server's decide(p): true for p >= 1, false for p <= 0, else Bernoulli(p).
  bool decide(double p);
  double normal(double sigma);
  // Uniform integer in [0, n).
  int index(int n);

private:
  std::mt19937 m_engine;
};

} // namespace pitch
