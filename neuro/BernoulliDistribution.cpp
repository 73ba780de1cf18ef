/*
 * Holds a probability that changes only when the new value is valid.
 */
#include "neuro/BernoulliDistribution.h"

#include <iostream>

namespace utils {

BernoulliDistribution::BernoulliDistribution(double dProbability, RandomGenerator* sharedGenerator)
    : Distribution(sharedGenerator) {
  setup(dProbability);
}

bool BernoulliDistribution::setup(double dProbability) {
  // The negated form also refuses NaN, for which both comparisons are false. After a refusal in
  // the constructor the default 0.5 stays.
  if (!(dProbability >= 0.0 && dProbability <= 1.0)) {
    std::cerr << "(BernoulliDistribution::setup) probability " << dProbability
              << " not in [0, 1]\n";
    return false;
  }
  m_dProbability = dProbability;
  return true;
}

void BernoulliDistribution::get_setup(double* dProbability) const {
  if (dProbability != nullptr) *dProbability = m_dProbability;
}

} // namespace utils
