/*
 * Turns uniform numbers into exponential ones by inverting the distribution function.
 */
#include "neuro/ExponentialDistribution.h"

#include <cmath>
#include <iostream>

namespace utils {

ExponentialDistribution::ExponentialDistribution(double dRate, RandomGenerator* sharedGenerator)
    : Distribution(sharedGenerator) {
  // A refused rate leaves the default of 1 in place.
  setup(dRate);
}

bool ExponentialDistribution::setup(double dRate) {
  // Written as a negation so that NaN is refused too.
  if (!(dRate > 0.0) || !std::isfinite(dRate)) {
    std::cerr << "(ExponentialDistribution::setup) rate " << dRate
              << " refused: it must be positive\n";
    return false;
  }
  m_dRate = dRate;
  return true;
}

void ExponentialDistribution::get_setup(double* dRate) const {
  if (dRate != nullptr) *dRate = m_dRate;
}

double ExponentialDistribution::sample() {
  // At rate 2, a uniform 0.5 gives 0.693 / 2, about 0.347.
  return -std::log(random_01()) / m_dRate;
}

} // namespace utils
