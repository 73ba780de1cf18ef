#ifndef NEURO_LAPLACE_DISTRIBUTION_H
#define NEURO_LAPLACE_DISTRIBUTION_H

#include "neuro/Distribution.h"

namespace utils {

// Laplace (double exponential) numbers of a given mean and variance, by
// inverting the distribution function.
class LaplaceDistribution : public Distribution {
public:
  explicit LaplaceDistribution(double dMean = 0.0, double dVariance = 1.0,
                               RandomGenerator* sharedGenerator = nullptr);

  // Refuses, with a message, a variance that is negative or not finite.
  bool setup(double dMean, double dVariance);
  void get_setup(double* dMean, double* dVariance) const;
  double sample();

private:
  double m_dMean = 0.0;
  double m_dVariance = 1.0;
};

} // namespace utils

#endif
