/*
 * Scales a uniform number to an integer range whose bounds are put in order first.
 */
#include "neuro/IntegerUniformDistribution.h"

#include <cmath>

namespace utils {

IntegerUniformDistribution::IntegerUniformDistribution(int iBound1, int iBound2,
                                                       RandomGenerator* sharedGenerator)
    : Distribution(sharedGenerator) {
  setup(iBound1, iBound2);
}

void IntegerUniformDistribution::setup(int iBound1, int iBound2) {
  // Sorting the bounds keeps the width in sample at least 1; equal bounds give a width of exactly
  // 1.
  m_iMinimum = iBound1 < iBound2 ? iBound1 : iBound2;
  m_iMaximum = iBound1 < iBound2 ? iBound2 : iBound1;
}

void IntegerUniformDistribution::get_setup(int* iMinimum, int* iMaximum) const {
  if (iMinimum != nullptr) *iMinimum = m_iMinimum;
  if (iMaximum != nullptr) *iMaximum = m_iMaximum;
}

int IntegerUniformDistribution::sample() {
  // In double and 64 bits: the width of the widest range, 2^32, does not fit an int.
  const double dWidth = static_cast<double>(m_iMaximum) - static_cast<double>(m_iMinimum) + 1.0;
  // For bounds 1 and 6 the width is 6, so a uniform 0.5 gives step 3 and the result 4. Flooring an
  // offset from the minimum treats negative bounds like positive ones.
  const long long llStep = static_cast<long long>(std::floor(random_01() * dWidth));
  return static_cast<int>(static_cast<long long>(m_iMinimum) + llStep);
}

} // namespace utils
