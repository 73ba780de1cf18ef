#ifndef FRAME_UTILITY_H
#define FRAME_UTILITY_H

// A coarse random number from the C library's generator, which the program
// never seeds: runs repeat.
class Utility {
public:
  // One of 0.00, 0.01, ..., 0.99.
  static double rand01();
  static double randRange(double dLow, double dHigh);
};

#endif
