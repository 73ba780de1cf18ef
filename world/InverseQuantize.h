#ifndef WORLD_INVERSE_QUANTIZE_H
#define WORLD_INVERSE_QUANTIZE_H

// Inverse quantisation: the interval of true values that the server reports
// as `dOutput`. The server rounds a value v with step q to q * rint(v / q);
// landmark distances are rounded twice, first their logarithm (step x1),
// then the distance itself (step x2). A step of zero or less means no
// rounding. The interval functions are false (nothing written) without both
// out-parameters. No state, any thread.
class InverseQuantize {
public:
  static bool getMinMaxDistQuantizeValue(double dOutput, double* dMin, double* dMax, double x1,
                                         double x2);
  static bool getMinMaxDirChange(double dOutput, double* dMin, double* dMax, double x);
  // A distance change, reported as the distance times a ratio rounded with
  // step x1, the distance itself rounded with xDist1 and xDist2.
  static bool getMinMaxDistChange(double dOutput, double dDist, double* dMin, double* dMax,
                                  double x1, double xDist1, double xDist2);
  static double invQuantizeMin(double dOutput, double x);
  static double invQuantizeMax(double dOutput, double x);
};

#endif
