/*
 * Builds a NUL-terminated text in a fixed array. Every append ends in the overload that takes a
 * length, which alone checks the room and moves the end.
 */
#include "pitch/MessageBuffer.h"

#include <cstdio>
#include <cstring>

namespace pitch {

void MessageBuffer::clear() {
  m_len = 0;
  m_overflow = false;
  m_text[0] = '\0';
}

void MessageBuffer::append(const char* text) {
  append(text, std::strlen(text));
}

void MessageBuffer::append(const char* text, std::size_t len) {
  // One byte stays free for the terminating NUL that goes out with the text.
  const std::size_t room = kCapacity - 1 - m_len;
  // With 8190 bytes held the room is 1, so "(g r)" is cut to "(" and the flag stays set until
  // clear().
  if (len > room) {
    len = room;
    m_overflow = true;
  }
  std::memcpy(m_text + m_len, text, len);
  m_len += len;
  m_text[m_len] = '\0';
}

void MessageBuffer::appendChar(char c) {
  append(&c, 1);
}

void MessageBuffer::appendInt(long v) {
  char tmp[32];
  const int n = std::snprintf(tmp, sizeof tmp, "%ld", v);
  append(tmp, static_cast<std::size_t>(n));
}

void MessageBuffer::appendDouble(double v) {
  char tmp[40];
  const int n = std::snprintf(tmp, sizeof tmp, "%g", v);
  append(tmp, static_cast<std::size_t>(n));
}

} // namespace pitch
