#ifndef BASE_LOGGER_H
#define BASE_LOGGER_H

#include "base/Timing.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <ostream>
#include <set>
#include <string>

// A level-filtered logger. Every line starts with a header (the main loop puts
// the cycle and the player number there) and, for time-stamped lines, the
// milliseconds since the stopwatch was restarted.
//
// Thread contract: any thread may log at any time. Each call formats its line
// in a buffer of its own and writes the whole line under a lock, so lines of
// different threads never interleave. A formatted text longer than
// MAX_LOG_LINE - 1 bytes is cut. Levels and the stream are set at start-up;
// the header may change while other threads log.
class Logger {
public:
  static constexpr int MAX_LOG_LINE = 2048;
  static constexpr int MAX_HEADER = 128;

  explicit Logger(std::ostream& os, int iMinLogLevel = 0, int iMaxLogLevel = 0);
  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;

  bool log(int iLevel, const char* str, ...) __attribute__((format(printf, 3, 4)));
  bool log(int iLevel, const std::string& str);
  bool logWithTime(int iLevel, const char* str, ...) __attribute__((format(printf, 3, 4)));

  void restartTimer();
  Timing getTiming() const;

  // A disabled level costs one bit test: most calls of a match are of
  // levels that are off, many of them every cycle.
  bool isInLogLevel(int iLevel) const {
    if (static_cast<unsigned>(iLevel) < FAST_LEVELS)
      return (m_fastLevels[static_cast<unsigned>(iLevel) / 64] >>
              (static_cast<unsigned>(iLevel) % 64)) & 1u;
    return isInSlowLevel(iLevel);
  }
  bool addLogLevel(int iLevel);
  bool addLogRange(int iMin, int iMax);

  std::string getHeader() const;
  bool setHeader(const char* str);
  bool setHeader(int i1, int i2);

  bool setOutputStream(std::ostream& os);
  std::ostream& getOutputStream();
  void showLogLevels(std::ostream& os) const;

private:
  static constexpr unsigned FAST_LEVELS = 1024;

  bool isInSlowLevel(int iLevel) const;
  // The header as it is written now; under the lock.
  void formatHeaderLocked() const;

  mutable std::mutex m_mutex;
  Timing m_timing;
  std::set<int> m_setLogLevels;
  std::uint64_t m_fastLevels[FAST_LEVELS / 64] = {};
  // The main loop sets the header of two numbers every cycle, and nearly
  // always no line is written: the numbers are kept (both in one word, so a
  // line never shows a cycle with another's player number) and only turned
  // into text when a line is written.
  std::atomic<std::uint64_t> m_headerNumbers{0};
  std::atomic<bool> m_bHeaderNumbers{false};
  mutable char m_strHeader[MAX_HEADER];
  std::ostream* m_os;
};

// The one log of the process: standard output, level 0 only until the command
// line adds more.
extern Logger Log;

#endif
