/*
 * Turns two uniform draws into one complex number by the Box-Muller method.
 */
#include "neuro/ComplexNormalDistribution.h"

#include <cmath>

namespace utils {

namespace {
constexpr double TWO_PI = 6.283185307179586;
} // namespace

ComplexNormalDistribution::ComplexNormalDistribution(RandomGenerator* sharedGenerator)
    : Distribution(sharedGenerator) {}

std::complex<double> ComplexNormalDistribution::sample() {
  const double u1 = random_01();
  const double u2 = random_01();
  // The usual factor 2 under the root is absent, which gives each part variance 1/2.
  const double r = std::sqrt(-std::log(u2));
  const double theta = TWO_PI * u1;
  return {r * std::cos(theta), r * std::sin(theta)};
}

} // namespace utils
