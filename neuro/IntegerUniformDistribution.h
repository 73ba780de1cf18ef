#ifndef NEURO_INTEGER_UNIFORM_DISTRIBUTION_H
#define NEURO_INTEGER_UNIFORM_DISTRIBUTION_H

#include "neuro/Distribution.h"

namespace utils {

// Uniform integers from one bound to the other, both included, the bounds
// given in either order.
class IntegerUniformDistribution : public Distribution {
public:
  explicit IntegerUniformDistribution(int iBound1 = 0, int iBound2 = 1,
                                      RandomGenerator* sharedGenerator = nullptr);

  void setup(int iBound1, int iBound2);
  void get_setup(int* iMinimum, int* iMaximum) const;
  // minimum + floor(random_01() * (maximum - minimum + 1)).
  int sample();
  int getRandom() { return sample(); }

private:
  int m_iMinimum = 0;
  int m_iMaximum = 1;
};

} // namespace utils

#endif
