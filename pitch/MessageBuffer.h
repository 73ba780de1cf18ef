#pragma once

#include <cstddef>

// MessageBuffer: a fixed-capacity text under construction for one outgoing
// datagram. Appends never allocate and never overflow: text past the
// capacity is dropped and overflowed() tells so. Numbers print like the
// server's streams (%g with 6 significant digits, "-0" kept).
namespace pitch {

class MessageBuffer {
public:
  static constexpr std::size_t kCapacity = 8192;

  MessageBuffer() { clear(); }

  void clear();
  void append(const char* text);
  void append(const char* text, std::size_t len);
  void appendChar(char c);
  void appendInt(long v);
  void appendDouble(double v);

  const char* c_str() const { return m_text; }
  std::size_t size() const { return m_len; }
  bool overflowed() const { return m_overflow; }

private:
  char m_text[kCapacity];
  std::size_t m_len = 0;
  bool m_overflow = false;
};

} // namespace pitch
