/*
 * Keeps a block of 624 state words that seed fills, reload renews in place and random_int hands
 * out one by one. Seeding leaves no words to hand out, so the first draw after it goes through
 * reload.
 */
#include "neuro/RandomGenerator.h"

#include <ctime>

namespace utils {

namespace {

constexpr int M = 397;
constexpr std::uint32_t UPPER_MASK = 0x80000000U;
constexpr std::uint32_t LOWER_MASK = 0x7fffffffU;

// Joins the top bit of one word to the low 31 bits of the next; the bit lost in the shift decides
// whether MAGIC is mixed in.
std::uint32_t twist(std::uint32_t iUpper, std::uint32_t iLower, std::uint32_t iFar) {
  const std::uint32_t y = (iUpper & UPPER_MASK) | (iLower & LOWER_MASK);
  return iFar ^ (y >> 1) ^ ((y & 1U) != 0 ? RandomGenerator::MAGIC : 0U);
}

} // namespace

RandomGenerator::RandomGenerator(std::uint32_t iSeed) {
  reset(iSeed);
}

void RandomGenerator::reset() {
  seed(m_iSeed);
}

void RandomGenerator::reset(std::uint32_t iSeed) {
  m_iSeed = iSeed;
  seed(iSeed);
}

void RandomGenerator::randomize() {
  reset(static_cast<std::uint32_t>(std::time(nullptr)));
}

void RandomGenerator::seed(std::uint32_t iSeed) {
  // Each word: the upper halves of two successive steps of x <- 69069 x + 1.
  std::uint32_t x = iSeed;
  for (int i = 0; i < STATE_WORDS; ++i) {
    m_state[i] = x & 0xffff0000U;
    x = 69069U * x + 1U;
    m_state[i] |= (x & 0xffff0000U) >> 16;
    x = 69069U * x + 1U;
  }
  m_iLeft = 0;
  m_iNext = 0;
}

// The ascending order matters: from k = 227 the far index wraps to words already renewed in this
// pass, and the last word pairs with the new word 0.
void RandomGenerator::reload() {
  int k = 0;
  for (; k < STATE_WORDS - M; ++k)
    m_state[k] = twist(m_state[k], m_state[k + 1], m_state[k + M]);
  for (; k < STATE_WORDS - 1; ++k)
    m_state[k] = twist(m_state[k], m_state[k + 1], m_state[k + M - STATE_WORDS]);
  m_state[STATE_WORDS - 1] = twist(m_state[STATE_WORDS - 1], m_state[0], m_state[M - 1]);
  m_iLeft = STATE_WORDS;
  m_iNext = 0;
}

std::uint32_t RandomGenerator::random_int() {
  if (m_iLeft == 0) reload();
  --m_iLeft;
  std::uint32_t y = m_state[m_iNext++];
  // The scrambling works on a copy, so the state stays untouched.
  y ^= y >> 11;
  y ^= (y << 7) & 0x9d2c5680U;
  y ^= (y << 15) & 0xefc60000U;
  y ^= y >> 18;
  return y;
}

// Word 0 gives 2^-33 and the largest word 1 - 2^-33, both exact in a double.
double RandomGenerator::unitOf(std::uint32_t iWord) {
  return (static_cast<double>(iWord) + 0.5) * (1.0 / 4294967296.0);
}

} // namespace utils
