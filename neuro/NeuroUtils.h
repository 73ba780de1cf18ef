#ifndef NEURO_NEURO_UTILS_H
#define NEURO_NEURO_UTILS_H

// Helpers over float arrays of a given length, for the networks and the tools
// that train them. All sums are kept in single precision, like the networks'
// own arithmetic. A null array or a length below 1 counts as empty.
class NeuroUtils {
public:
  // floor(x + 0.5): 0.5 rounds to 1, -0.5 to 0. Values beyond int saturate
  // at INT_MAX / INT_MIN; NaN gives 0.
  static int round(double x);
  // Whether every pair of entries rounds to the same integer.
  static bool isEqual(const float* a, const float* b, int n);
  static float distanceEuclidean(const float* a, const float* b, int n);
  static float distanceCityBlock(const float* a, const float* b, int n);
  static float normOfVector(const float* a, int n);
};

#endif
