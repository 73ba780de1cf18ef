#ifndef NEURO_BERNOULLI_DISTRIBUTION_H
#define NEURO_BERNOULLI_DISTRIBUTION_H

#include "neuro/Distribution.h"

namespace utils {

// True with a given probability.
class BernoulliDistribution : public Distribution {
public:
  explicit BernoulliDistribution(double dProbability = 0.5,
                                 RandomGenerator* sharedGenerator = nullptr);

  // Refuses, with a message, a probability outside [0, 1].
  bool setup(double dProbability);
  void get_setup(double* dProbability) const;
  // Whether random_01() lies below the probability.
  bool sample() { return random_01() < m_dProbability; }

private:
  double m_dProbability = 0.5;
};

} // namespace utils

#endif
