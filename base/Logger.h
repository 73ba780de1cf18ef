#ifndef BASE_LOGGER_H
#define BASE_LOGGER_H

#include "base/Timing.h"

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

  bool isInLogLevel(int iLevel) const;
  bool addLogLevel(int iLevel);
  bool addLogRange(int iMin, int iMax);

  std::string getHeader() const;
  bool setHeader(const char* str);
  bool setHeader(int i1, int i2);

  bool setOutputStream(std::ostream& os);
  std::ostream& getOutputStream();
  void showLogLevels(std::ostream& os) const;

private:
  mutable std::mutex m_mutex;
  Timing m_timing;
  std::set<int> m_setLogLevels;
  char m_strHeader[MAX_HEADER];
  std::ostream* m_os;
};

// The one log of the process: standard output, level 0 only until the command
// line adds more.
extern Logger Log;

#endif
