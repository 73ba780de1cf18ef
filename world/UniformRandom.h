#ifndef WORLD_UNIFORM_RANDOM_H
#define WORLD_UNIFORM_RANDOM_H

#include <cstdint>

// A small seeded source of uniform numbers in [0, 1) for the particle
// filters. Each world model owns one, so two models never disturb each
// other's sequence and a run with the same seed repeats exactly (tests and
// recorded games rely on that). The generator is SplitMix64: one 64-bit
// state word, no allocation, good enough spread for sampling particles.
class UniformRandom {
public:
  static constexpr std::uint64_t DEFAULT_SEED = 0x5eed2d50cce5ULL;

  explicit UniformRandom(std::uint64_t iSeed = DEFAULT_SEED) : m_iState(iSeed) {}

  void seed(std::uint64_t iSeed) { m_iState = iSeed; }
  // The next number, uniform in [0, 1).
  double next();

private:
  std::uint64_t m_iState;
};

#endif
