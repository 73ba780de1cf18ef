/*
 * Stores the three parameters together with a term derived from them, and clears the state on each
 * setup.
 */
#include "neuro/AR1NormalDistribution.h"

namespace utils {

AR1NormalDistribution::AR1NormalDistribution(double a, double b, double c,
                                             RandomGenerator* sharedGenerator)
    : Distribution(sharedGenerator) {
  setup(a, b, c);
}

void AR1NormalDistribution::setup(double a, double b, double c) {
  m_dA = a;
  m_dB = b;
  m_dC = c;
  // b = 1 and c = 0.5 give -2 * 0.75 = -1.5.
  m_dPrecomputed = -2.0 * b * (1.0 - c * c);
  // State gathered under the old parameters must not carry over.
  reset();
}

void AR1NormalDistribution::get_setup(double* a, double* b, double* c) const {
  if (a != nullptr) *a = m_dA;
  if (b != nullptr) *b = m_dB;
  if (c != nullptr) *c = m_dC;
}

void AR1NormalDistribution::reset() {
  m_dState[0] = 0.0;
  m_dState[1] = 0.0;
  m_bHasState = false;
}

} // namespace utils
