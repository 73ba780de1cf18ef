/*
 * Keeps a start time and reports the seconds passed since then, as a number or in a stamped text
 * line.
 */
#include "base/Timing.h"

#include <iomanip>

Timing::Timing() {
  restartTime();
}

// Seconds from tv2 to tv1: negative when tv1 is the earlier one.
double Timing::getTimeDifference(timeval tv1, timeval tv2) {
  return ((double)tv1.tv_sec + (double)tv1.tv_usec / 1000000.0) -
         ((double)tv2.tv_sec + (double)tv2.tv_usec / 1000000.0);
}

double Timing::getElapsedTime() const {
  timeval now;
  gettimeofday(&now, nullptr);
  return getTimeDifference(now, m_timeStart);
}

void Timing::restartTime() {
  gettimeofday(&m_timeStart, nullptr);
}

void Timing::printTimeDiffWithText(std::ostream& os, const char* str, int factor) const {
  writeValueWithText(os, getElapsedTime() * factor, str);
}

void Timing::writeValueWithText(std::ostream& os, double dValue, const char* str) {
  // Formatting flags are restored so the caller's stream keeps its own style.
  const char oldFill = os.fill('0');
  const std::ios::fmtflags oldFlags = os.flags();
  // The width holds for this one value only: 42 is written as "000042", 12.5 as "0012.5".
  os << std::right << std::setw(6) << dValue;
  os.fill(oldFill);
  os.flags(oldFlags);
  os << ":" << (str != nullptr ? str : "") << "\n";
}
