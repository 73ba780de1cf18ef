#ifndef NEURO_RANDOM_GENERATOR_H
#define NEURO_RANDOM_GENERATOR_H

#include <cstdint>

namespace utils {

// The Mersenne Twister MT19937 with the seeding of its 1998 reference code,
// so a seed gives the sequence that code gave. Every generator holds its own
// state: two generators never disturb each other, a run with the same seeds
// repeats exactly, and generators may live on different threads (one thread
// per generator). Distributions draw from a generator of their own or from
// one they are given to share.
class RandomGenerator {
public:
  static constexpr int STATE_WORDS = 624;
  static constexpr std::uint32_t DEFAULT_SEED = 4357;
  // The twist constant of MT19937.
  static constexpr std::uint32_t MAGIC = 0x9908b0dfU;

  explicit RandomGenerator(std::uint32_t iSeed = DEFAULT_SEED);

  // Starts the sequence of the stored seed again.
  void reset();
  // Stores the seed and starts its sequence.
  void reset(std::uint32_t iSeed);
  // Seeds with the current time in seconds: runs no longer repeat.
  void randomize();
  std::uint32_t getSeed() const { return m_iSeed; }

  // The next 32-bit word.
  std::uint32_t random_int();
  // (word + 0.5) / 2^32: strictly between 0 and 1.
  double random_01() { return unitOf(random_int()); }
  // The number random_01 makes of a word.
  static double unitOf(std::uint32_t iWord);

private:
  void seed(std::uint32_t iSeed);
  void reload();

  std::uint32_t m_state[STATE_WORDS];
  int m_iNext = 0; // the next word of the state to hand out
  int m_iLeft = 0; // words left before the state must be reloaded
  std::uint32_t m_iSeed = DEFAULT_SEED;
};

} // namespace utils

#endif
