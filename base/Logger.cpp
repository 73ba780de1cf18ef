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
  *m_os << m_strHeader << line << "\n";
  return true;
}

bool Logger::log(int iLevel, const std::string& str) {
  if (!isInLogLevel(iLevel)) return false;
  std::lock_guard<std::mutex> lock(m_mutex);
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
  char line[MAX_LOG_LINE];
  const std::size_t headerLen = std::strlen(m_strHeader);
  std::memcpy(line, m_strHeader, headerLen);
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

bool Logger::isInLogLevel(int iLevel) const {
  return m_setLogLevels.find(iLevel) != m_setLogLevels.end();
}

bool Logger::addLogLevel(int iLevel) {
  m_setLogLevels.insert(iLevel);
  return true;
}

bool Logger::addLogRange(int iMin, int iMax) {
  for (int i = iMin; i <= iMax; ++i) {
    m_setLogLevels.insert(i);
    if (i == iMax) // guards the increment when iMax is INT_MAX
      break;
  }
  return true;
}

std::string Logger::getHeader() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return std::string(m_strHeader);
}

bool Logger::setHeader(const char* str) {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::snprintf(m_strHeader, sizeof(m_strHeader), "%s", str != nullptr ? str : "");
  return true;
}

bool Logger::setHeader(int i1, int i2) {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::snprintf(m_strHeader, sizeof(m_strHeader), "(%d, %d) ", i1, i2);
  return true;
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
