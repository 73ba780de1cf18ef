/*
 * Scales std::rand() to hundredths: a range from 0 to 10 yields at most 9.9.
 */
#include "frame/Utility.h"

#include <cstdlib>

double Utility::rand01() {
  return (std::rand() % 100) / 100.0;
}

double Utility::randRange(double dLow, double dHigh) {
  return dLow + rand01() * (dHigh - dLow);
}
