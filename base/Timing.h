#ifndef BASE_TIMING_H
#define BASE_TIMING_H

#include <ostream>
#include <sys/time.h>

// A wall-clock stopwatch. The log stamps lines with the milliseconds since the
// last "sense_body" with it, so it follows the system clock the server's
// messages are measured against.
class Timing {
  timeval m_timeStart;

public:
  Timing();

  static double getTimeDifference(timeval tv1, timeval tv2);
  double getElapsedTime() const;
  void restartTime();

  // Writes the elapsed time times `factor` (1000 gives milliseconds) in a
  // zero-filled field of six, then ':', the text and a line end.
  void printTimeDiffWithText(std::ostream& os, const char* str, int factor = 1000) const;
  // The line format of printTimeDiffWithText for a given value.
  static void writeValueWithText(std::ostream& os, double dValue, const char* str);
};

#endif
