#ifndef NEURO_EXPONENTIAL_DISTRIBUTION_H
#define NEURO_EXPONENTIAL_DISTRIBUTION_H

#include "neuro/Distribution.h"

namespace utils {

// Exponential numbers of a given rate (mean 1 / rate).
class ExponentialDistribution : public Distribution {
public:
  explicit ExponentialDistribution(double dRate = 1.0, RandomGenerator* sharedGenerator = nullptr);

  // Refuses, with a message, a rate that is not a positive finite number.
  bool setup(double dRate);
  void get_setup(double* dRate) const;
  // -ln(random_01()) / rate.
  double sample();

private:
  double m_dRate = 1.0;
};

} // namespace utils

#endif
