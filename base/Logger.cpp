/*
 * Writes messages whose level is enabled to one stream, each with a header. A call tests the level
 * without the lock, formats its text into a buffer on its own stack, then takes m_mutex to build
 * the header and write. The level tables have no lock at all, so they must be filled before other
 * threads log. A header of two numbers passes through atomics and becomes text only in
 * formatHeaderLocked.
 */
#include "base/Logger.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iostream>

Logger Log(std::cout, 0, 0);

Logger::Logger(std::ostream& os, int iMinLogLevel, int iMaxLogLevel) : m_os(&os) {
  m_strHeader[0] = '\0';
  m_timing.restartTime();
  addLogRange(iMinLogLevel, iMaxLogLevel);
}

bool Logger::log(int iLevel, const char* str, ...) {
  if (!isInLogLevel(iLevel) || str == nullptr) return false;
  char line[MAX_LOG_LINE];
  va_list ap;
  va_start(ap, str);
  std::vsnprintf(line, sizeof(line), str, ap);
  va_end(ap);

  std::lock_guard<std::mutex> lock(m_mutex);
  formatHeaderLocked();
  *m_os << m_strHeader << line << "\n";
  return true;
}

// Unlike the printf form, this adds no line end and never cuts the text, so the caller supplies
// the "\n".
bool Logger::log(int iLevel, const std::string& str) {
  if (!isInLogLevel(iLevel)) return false;
  std::lock_guard<std::mutex> lock(m_mutex);
  formatHeaderLocked();
  *m_os << m_strHeader << str;
  return true;
}

bool Logger::logWithTime(int iLevel, const char* str, ...) {
  if (!isInLogLevel(iLevel) || str == nullptr) return false;
  char text[MAX_LOG_LINE];
  va_list ap;
  va_start(ap, str);
  std::vsnprintf(text, sizeof(text), str, ap);
  va_end(ap);

  std::lock_guard<std::mutex> lock(m_mutex);
  formatHeaderLocked();
  char line[MAX_LOG_LINE];
  const std::size_t headerLen = std::strlen(m_strHeader);
  std::memcpy(line, m_strHeader, headerLen);
  // The header holds at most 127 characters, so the subtraction cannot wrap: 2048 - 127 - 1 still
  // leaves 1920 bytes for text.
  const std::size_t textLen = std::min(std::strlen(text), sizeof(line) - headerLen - 1);
  std::memcpy(line + headerLen, text, textLen);
  line[headerLen + textLen] = '\0';
  m_timing.printTimeDiffWithText(*m_os, line, 1000);
  return true;
}

void Logger::restartTimer() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_timing.restartTime();
}

Timing Logger::getTiming() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_timing;
}

bool Logger::isInSlowLevel(int iLevel) const {
  return m_setLogLevels.find(iLevel) != m_setLogLevels.end();
}

bool Logger::addLogLevel(int iLevel) {
  m_setLogLevels.insert(iLevel);
  // The cast turns a negative level into a huge number, so it lives only in the set. Level 70 sets
  // bit 6 of word 1.
  if (static_cast<unsigned>(iLevel) < FAST_LEVELS)
    m_fastLevels[static_cast<unsigned>(iLevel) / 64] |= std::uint64_t{1}
                                                         << (static_cast<unsigned>(iLevel) % 64);
  return true;
}

bool Logger::addLogRange(int iMin, int iMax) {
  for (int i = iMin; i <= iMax; ++i) {
    addLogLevel(i);
    if (i == iMax) // guards the increment when iMax is INT_MAX
      break;
  }
  return true;
}

std::string Logger::getHeader() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  formatHeaderLocked();
  return std::string(m_strHeader);
}

bool Logger::setHeader(const char* str) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Cleared, or the next formatHeaderLocked would overwrite this text with the old numbers.
  m_bHeaderNumbers.store(false, std::memory_order_relaxed);
  std::snprintf(m_strHeader, sizeof(m_strHeader), "%s", str != nullptr ? str : "");
  return true;
}

bool Logger::setHeader(int i1, int i2) {
  const std::uint64_t numbers =
      (std::uint64_t{static_cast<std::uint32_t>(i1)} << 32) | static_cast<std::uint32_t>(i2);
  m_headerNumbers.store(numbers, std::memory_order_relaxed);
  // Release pairs with the acquire in formatHeaderLocked: a thread that sees the flag set here
  // also sees the numbers stored before it, without a lock.
  m_bHeaderNumbers.store(true, std::memory_order_release);
  return true;
}

void Logger::formatHeaderLocked() const {
  if (!m_bHeaderNumbers.load(std::memory_order_acquire)) return;
  const std::uint64_t numbers = m_headerNumbers.load(std::memory_order_relaxed);
  // The casts through int32_t bring negative numbers back: -1 was packed as 0xffffffff.
  std::snprintf(m_strHeader, sizeof(m_strHeader), "(%d, %d) ",
                static_cast<int>(static_cast<std::int32_t>(numbers >> 32)),
                static_cast<int>(static_cast<std::int32_t>(numbers & 0xffffffffu)));
}

bool Logger::setOutputStream(std::ostream& os) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_os = &os;
  return true;
}

std::ostream& Logger::getOutputStream() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return *m_os;
}

void Logger::showLogLevels(std::ostream& os) const {
  for (int level : m_setLogLevels)
    os << level << " ";
  os << "\n";
}
