#ifndef NEURO_COMPLEX_NORMAL_DISTRIBUTION_H
#define NEURO_COMPLEX_NORMAL_DISTRIBUTION_H

#include "neuro/Distribution.h"

#include <complex>

namespace utils {

// Circular complex normal numbers of mean 0 and variance 1 (each part has
// variance 1/2), from one pair of uniform draws per number.
class ComplexNormalDistribution : public Distribution {
public:
  explicit ComplexNormalDistribution(RandomGenerator* sharedGenerator = nullptr);

  std::complex<double> sample();
};

} // namespace utils

#endif
