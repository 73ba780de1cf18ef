// Inverse quantisation: which true values the server may have turned into a
// reported one. The server rounds a value v with step q to q * rint(v / q);
// landmark distances are rounded twice, first their logarithm, then the
// distance itself.
#include "world/InverseQuantize.h"

#include <cmath>

namespace {

// The lower end of a distance cell may reach zero or below (an agent on a
// flag reads 0.0); the logarithm is not defined there, so such an end stays
// at distance 0 rather than turning into NaN.
double expOfInvQuantizedLog(double dDist, double x1, bool bMin) {
  if (dDist <= 0.0) return 0.0;
  const double dLog = std::log(dDist);
  return std::exp(bMin ? InverseQuantize::invQuantizeMin(dLog, x1)
                       : InverseQuantize::invQuantizeMax(dLog, x1));
}

} // namespace

double InverseQuantize::invQuantizeMin(double dOutput, double x) {
  // A step of zero (or less) means no quantisation: the value is exact.
  if (x <= 0.0) return dOutput;
  return x * (std::rint(dOutput / x) - 0.5);
}

double InverseQuantize::invQuantizeMax(double dOutput, double x) {
  if (x <= 0.0) return dOutput;
  return x * (std::rint(dOutput / x) + 0.5);
}

bool InverseQuantize::getMinMaxDistQuantizeValue(double dOutput, double* dMin, double* dMax,
                                                 double x1, double x2) {
  if (dMin == nullptr || dMax == nullptr) return false;
  // The small offsets keep a value that lies exactly on a cell border in its
  // own cell.
  *dMin = expOfInvQuantizedLog(invQuantizeMin(dOutput - 1.0e-10, x2), x1, true);
  *dMax = expOfInvQuantizedLog(invQuantizeMax(dOutput + 1.0e-10, x2), x1, false);
  return true;
}

bool InverseQuantize::getMinMaxDirChange(double dOutput, double* dMin, double* dMax, double x) {
  if (dMin == nullptr || dMax == nullptr) return false;
  *dMin = invQuantizeMin(dOutput, x);
  *dMax = invQuantizeMax(dOutput, x);
  return true;
}

bool InverseQuantize::getMinMaxDistChange(double dOutput, double dDist, double* dMin, double* dMax,
                                          double x1, double xDist1, double xDist2) {
  if (dMin == nullptr || dMax == nullptr) return false;
  double dDistMin = 0.0;
  double dDistMax = 0.0;
  getMinMaxDistQuantizeValue(dDist, &dDistMin, &dDistMax, xDist1, xDist2);
  // The change is reported as distance times a quantised ratio; without a
  // distance there is no ratio to recover.
  const double dRatio = dDist != 0.0 ? dOutput / dDist : 0.0;
  const double dRatioMin = invQuantizeMin(dRatio, x1);
  const double dRatioMax = invQuantizeMax(dRatio, x1);
  *dMin = std::fmin(dDistMin * dRatioMin, dDistMax * dRatioMin);
  *dMax = std::fmax(dDistMin * dRatioMax, dDistMax * dRatioMax);
  return true;
}
