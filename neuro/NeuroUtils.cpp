/*
 * Rounds numbers and compares or measures float vectors, without any state between calls.
 */
#include "neuro/NeuroUtils.h"

#include <climits>
#include <cmath>

int NeuroUtils::round(double x) {
  if (std::isnan(x)) return 0;
  const double dRounded = std::floor(x + 0.5);
  // The range is tested while the value is still a double, because casting one that int cannot
  // hold is undefined; infinities end here too.
  if (dRounded >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (dRounded <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(dRounded);
}

bool NeuroUtils::isEqual(const float* a, const float* b, int n) {
  if (a == nullptr || b == nullptr) return n < 1;
  // Entries are compared after rounding, not by distance: 0.5 and 1.4 match (both 1), 0.4 and 0.5
  // do not (0 and 1).
  for (int i = 0; i < n; ++i)
    if (round(a[i]) != round(b[i])) return false;
  return true;
}

float NeuroUtils::distanceEuclidean(const float* a, const float* b, int n) {
  if (a == nullptr || b == nullptr) return 0.0f;
  float fSum = 0.0f;
  for (int i = 0; i < n; ++i) {
    const float fDiff = a[i] - b[i];
    fSum += fDiff * fDiff;
  }
  return std::sqrt(fSum);
}

float NeuroUtils::distanceCityBlock(const float* a, const float* b, int n) {
  if (a == nullptr || b == nullptr) return 0.0f;
  float fSum = 0.0f;
  for (int i = 0; i < n; ++i)
    fSum += std::fabs(a[i] - b[i]);
  return fSum;
}

float NeuroUtils::normOfVector(const float* a, int n) {
  if (a == nullptr) return 0.0f;
  float fSum = 0.0f;
  for (int i = 0; i < n; ++i)
    fSum += a[i] * a[i];
  return std::sqrt(fSum);
}
