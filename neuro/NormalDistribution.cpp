/*
 * Turns uniform draws into normally distributed numbers. Each pair of draws yields two standard
 * values, one used at once and one kept for the next call. Mean and deviation are applied only on
 * return, so a kept value follows a setup made in between.
 */
#include "neuro/NormalDistribution.h"

#include <cmath>
#include <iostream>

namespace utils {

namespace {
constexpr double TWO_PI = 6.283185307179586;
} // namespace

NormalDistribution::NormalDistribution(double dMean, double dDeviation,
                                       RandomGenerator* sharedGenerator)
    : Distribution(sharedGenerator) {
  setup(dMean, dDeviation);
}

bool NormalDistribution::setup(double dMean, double dDeviation) {
  if (!std::isfinite(dMean) || !std::isfinite(dDeviation) || dDeviation < 0.0) {
    std::cerr << "(NormalDistribution::setup) mean " << dMean << " and deviation " << dDeviation
              << " refused\n";
    return false;
  }
  // After a refusal the old values stay, or 0 and 1 when the constructor made the call.
  m_dMean = dMean;
  m_dDeviation = dDeviation;
  return true;
}

void NormalDistribution::get_setup(double* dMean, double* dVariance) const {
  if (dMean != nullptr) *dMean = m_dMean;
  if (dVariance != nullptr) *dVariance = m_dDeviation * m_dDeviation;
}

double NormalDistribution::sample() {
  double z = 0.0;
  if (m_bKept) {
    z = m_dKept;
    m_bKept = false;
  } else {
    const double u1 = random_01();
    const double u2 = random_01();
    // With u1 = 0.25 and u2 = e^-2, r is 2 and theta a quarter turn, so z is 0 and 2 is kept.
    const double r = std::sqrt(-2.0 * std::log(u2));
    const double theta = TWO_PI * u1;
    z = r * std::cos(theta);
    m_dKept = r * std::sin(theta);
    m_bKept = true;
  }
  return m_dMean + m_dDeviation * z;
}

} // namespace utils
