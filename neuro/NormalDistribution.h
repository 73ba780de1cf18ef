#ifndef NEURO_NORMAL_DISTRIBUTION_H
#define NEURO_NORMAL_DISTRIBUTION_H

#include "neuro/Distribution.h"

namespace utils {

// Normal numbers by the Box-Muller method: one pair of uniform draws gives
// two independent values; the second is kept and returned by the next call
// without drawing.
class NormalDistribution : public Distribution {
public:
  explicit NormalDistribution(double dMean = 0.0, double dDeviation = 1.0,
                              RandomGenerator* sharedGenerator = nullptr);

  // Refuses, with a message, a deviation that is negative or not finite.
  bool setup(double dMean, double dDeviation);
  void get_setup(double* dMean, double* dVariance) const;
  // mean + deviation * z for a standard normal z.
  double sample();

private:
  double m_dMean = 0.0;
  double m_dDeviation = 1.0;
  double m_dKept = 0.0;
  bool m_bKept = false;
};

} // namespace utils

#endif
