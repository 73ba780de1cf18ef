#ifndef NEURO_AR1_NORMAL_DISTRIBUTION_H
#define NEURO_AR1_NORMAL_DISTRIBUTION_H

#include "neuro/Distribution.h"

namespace utils {

// The parameters of a first-order autoregressive normal process (a, b, c)
// with the precomputed term -2 b (1 - c^2) and a state of two words that
// reset clears. The library draws no numbers from it.
class AR1NormalDistribution : public Distribution {
public:
  AR1NormalDistribution(double a = 0.0, double b = 1.0, double c = 0.0,
                        RandomGenerator* sharedGenerator = nullptr);

  void setup(double a, double b, double c);
  void get_setup(double* a, double* b, double* c) const;
  // Clears the process state.
  void reset();

  double getPrecomputed() const { return m_dPrecomputed; }
  bool hasState() const { return m_bHasState; }

private:
  double m_dA = 0.0;
  double m_dB = 1.0;
  double m_dC = 0.0;
  double m_dPrecomputed = -2.0;
  bool m_bHasState = false;
  double m_dState[2] = {0.0, 0.0};
};

} // namespace utils

#endif
