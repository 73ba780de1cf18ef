#ifndef NEURO_UNIFORM_DISTRIBUTION_H
#define NEURO_UNIFORM_DISTRIBUTION_H

#include "neuro/Distribution.h"

namespace utils {

// Uniform numbers between two bounds, given in either order.
class UniformDistribution : public Distribution {
public:
  explicit UniformDistribution(double dBound1 = 0.0, double dBound2 = 1.0,
                               RandomGenerator* sharedGenerator = nullptr);

  void setup(double dBound1, double dBound2);
  void get_setup(double* dMinimum, double* dMaximum) const;
  // A number strictly between 0 and 1, whatever the bounds.
  double sample() { return random_01(); }
  // minimum + sample() * (maximum - minimum).
  double getRandom();

private:
  double m_dMinimum = 0.0;
  double m_dMaximum = 1.0;
};

} // namespace utils

#endif
