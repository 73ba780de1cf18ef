/*
 * Stretches a number between 0 and 1 onto an interval whose bounds setup has put in order, so the
 * width used for scaling is not negative.
 */
#include "neuro/UniformDistribution.h"

namespace utils {

UniformDistribution::UniformDistribution(double dBound1, double dBound2,
                                         RandomGenerator* sharedGenerator)
    : Distribution(sharedGenerator) {
  setup(dBound1, dBound2);
}

void UniformDistribution::setup(double dBound1, double dBound2) {
  m_dMinimum = dBound1 < dBound2 ? dBound1 : dBound2;
  m_dMaximum = dBound1 < dBound2 ? dBound2 : dBound1;
}

void UniformDistribution::get_setup(double* dMinimum, double* dMaximum) const {
  if (dMinimum != nullptr) *dMinimum = m_dMinimum;
  if (dMaximum != nullptr) *dMaximum = m_dMaximum;
}

// Bounds 3 and -2 with a sample of 0.25 give -2 + 0.25 * 5 = -0.75.
double UniformDistribution::getRandom() {
  return m_dMinimum + sample() * (m_dMaximum - m_dMinimum);
}

} // namespace utils
