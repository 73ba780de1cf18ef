#ifndef DECISION_THINK_TIME_H
#define DECISION_THINK_TIME_H

#include <chrono>
#include <cstdint>
#include <ostream>

// How long the player thinks per cycle: the time from waking up with new
// information to having queued the cycle's commands, summed over the
// wake-ups of one cycle. The cycles are counted in a fixed histogram of
// 10-microsecond bins up to 100 ms (longer ones share the last bin), so
// recording allocates nothing; the median and the 99th percentile come from
// the bins at the end of the match.
class ThinkTime {
public:
  using Clock = std::chrono::steady_clock;

  static constexpr int BIN_US = 10;
  static constexpr int NR_BINS = 10000;

  // Adds `dMicroseconds` of thinking to cycle `iCycle`; a new cycle closes
  // the one before.
  void add(int iCycle, double dMicroseconds);
  // Closes the open cycle (at the end of the match).
  void finish();

  long getNrCycles() const { return m_iNrCycles; }
  // The time below which the share `dQuantile` (0..1) of the cycles lie,
  // in milliseconds, to the bin's upper edge; 0 with no cycle counted.
  double getQuantileMs(double dQuantile) const;
  // "   Think time per cycle: median M ms, 99th percentile P ms (N cycles)".
  void print(std::ostream& os) const;

private:
  void record(double dMicroseconds);

  std::uint32_t m_iBins[NR_BINS] = {};
  long m_iNrCycles = 0;
  int m_iOpenCycle = -1;
  double m_dOpenUs = 0.0;
};

#endif
