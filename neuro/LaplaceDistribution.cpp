/*
 * Turns one uniform number into a Laplace number around the mean.
 */
#include "neuro/LaplaceDistribution.h"

#include <cmath>
#include <iostream>

namespace utils {

LaplaceDistribution::LaplaceDistribution(double dMean, double dVariance,
                                         RandomGenerator* sharedGenerator)
    : Distribution(sharedGenerator) {
  // Refused parameters leave mean 0 and variance 1.
  setup(dMean, dVariance);
}

bool LaplaceDistribution::setup(double dMean, double dVariance) {
  // A variance of 0 is allowed and scales the spread to 0.
  if (!std::isfinite(dMean) || !std::isfinite(dVariance) || dVariance < 0.0) {
    std::cerr << "(LaplaceDistribution::setup) mean " << dMean << " and variance " << dVariance
              << " refused\n";
    return false;
  }
  m_dMean = dMean;
  m_dVariance = dVariance;
  return true;
}

void LaplaceDistribution::get_setup(double* dMean, double* dVariance) const {
  if (dMean != nullptr) *dMean = m_dMean;
  if (dVariance != nullptr) *dVariance = m_dVariance;
}

double LaplaceDistribution::sample() {
  const double u = random_01();
  // The two halves mirror each other: 0.25 gives ln 0.5, about -0.693, and 0.75 gives +0.693.
  const double e = u < 0.5 ? std::log(2.0 * u) : -std::log(2.0 * (1.0 - u));
  // A Laplace distribution of scale b has variance 2 * b * b, hence the root of half the variance.
  return m_dMean + std::sqrt(m_dVariance / 2.0) * e;
}

} // namespace utils
