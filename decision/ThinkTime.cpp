/*
 * Sums the thinking time of one cycle and counts each finished sum in a histogram. The quantiles
 * read only the bins, so a cycle still open is absent from print() until finish() runs.
 */
#include "decision/ThinkTime.h"

#include <cmath>
#include <cstdio>

void ThinkTime::add(int iCycle, double dMicroseconds) {
  // Negated so that NaN also becomes 0 instead of spoiling the sum.
  if (!(dMicroseconds >= 0.0)) dMicroseconds = 0.0;
  if (iCycle != m_iOpenCycle) {
    finish();
    m_iOpenCycle = iCycle;
  }
  m_dOpenUs += dMicroseconds;
}

void ThinkTime::finish() {
  // The mark -1 means no open cycle, so a second finish() counts nothing.
  if (m_iOpenCycle >= 0) record(m_dOpenUs);
  m_iOpenCycle = -1;
  m_dOpenUs = 0.0;
}

void ThinkTime::record(double dMicroseconds) {
  long iBin = static_cast<long>(dMicroseconds / BIN_US);
  if (iBin >= NR_BINS) iBin = NR_BINS - 1;
  ++m_iBins[iBin];
  ++m_iNrCycles;
}

double ThinkTime::getQuantileMs(double dQuantile) const {
  if (m_iNrCycles == 0) return 0.0;
  // The smallest bin at which at least the share of the cycles is reached.
  const double dWanted = std::ceil(dQuantile * static_cast<double>(m_iNrCycles));
  long iSeen = 0;
  for (int i = 0; i < NR_BINS; ++i) {
    iSeen += m_iBins[i];
    // Without iSeen > 0, a quantile of 0 would stop at an empty first bin.
    if (static_cast<double>(iSeen) >= dWanted && iSeen > 0) return (i + 1) * BIN_US / 1000.0;
  }
  return NR_BINS * BIN_US / 1000.0;
}

void ThinkTime::print(std::ostream& os) const {
  char strLine[128];
  std::snprintf(strLine, sizeof(strLine),
                "   Think time per cycle: median %.2f ms, 99th percentile %.2f ms (%ld cycles)\n",
                getQuantileMs(0.5), getQuantileMs(0.99), m_iNrCycles);
  os << strLine;
}
