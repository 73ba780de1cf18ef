/*
 * Takes one record apart value by value, by moving a single pointer through NUL-terminated text.
 * The value readers scan ahead and move the cursor only once the whole value has passed its
 * checks, so a failed call has stepped over blanks at most and leaves its output untouched. A
 * caller can therefore try one form after another at the same place.
 */
#include "tools/viewer/LogCursor.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace viewer {

namespace {

bool isWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-' || c == '.';
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

int hexValue(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A value ends at a blank, a bracket or the end of the record; "12abc" is
// not a number followed by a word.
bool endsValue(char c) {
  return c == '\0' || c == ' ' || c == '\t' || c == ')' || c == '(';
}

} // namespace

void LogCursor::skipBlanks() {
  while (*m_pos == ' ' || *m_pos == '\t')
    ++m_pos;
}

char LogCursor::peek() {
  skipBlanks();
  return *m_pos;
}

// Compares characters only and asks for no boundary after them: "l" also matches the start of
// "left", so the caller must check what follows.
bool LogCursor::literal(const char* text) {
  skipBlanks();
  const std::size_t n = std::strlen(text);
  if (std::strncmp(m_pos, text, n) != 0) return false;
  m_pos += n;
  return true;
}

bool LogCursor::number(double& value) {
  skipBlanks();
  // strtod alone would also take "inf", "nan", hexadecimal and leading blanks.
  const char* p = m_pos;
  if (*p == '-' || *p == '+') ++p;
  if (!isDigit(*p) && !(*p == '.' && isDigit(p[1]))) return false;
  // strtod would read "0x10" as 16, so the prefix is refused before it is called.
  if (*p == '0' && (p[1] == 'x' || p[1] == 'X')) return false;
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(m_pos, &end);
  if (end == m_pos || errno == ERANGE || !std::isfinite(v) || !endsValue(*end)) return false;
  value = v;
  m_pos = end;
  return true;
}

bool LogCursor::integer(long minimum, long maximum, long& value) {
  skipBlanks();
  const char* p = m_pos;
  if (*p == '-' || *p == '+') ++p;
  if (!isDigit(*p)) return false;
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(m_pos, &end, 10);
  if (errno == ERANGE || !endsValue(*end) || v < minimum || v > maximum) return false;
  value = v;
  m_pos = end;
  return true;
}

bool LogCursor::hexState(unsigned long& value) {
  skipBlanks();
  // A lone "0" has to be told from the start of "0x1", which the character after it decides.
  if (m_pos[0] == '0' && endsValue(m_pos[1])) {
    value = 0;
    ++m_pos;
    return true;
  }
  if (m_pos[0] != '0' || m_pos[1] != 'x') return false;
  const char* digits = m_pos + 2;
  unsigned long v = 0;
  int n = 0;
  for (; hexValue(*digits) >= 0; ++digits) {
    if (++n > 8) return false; // the state is a 32-bit word
    // For "0x1f" the value goes 1, then 1 * 16 + 15 = 31.
    v = v * 16 + static_cast<unsigned long>(hexValue(*digits));
  }
  if (n == 0 || !endsValue(*digits)) return false;
  value = v;
  m_pos = digits;
  return true;
}

bool LogCursor::word(std::string& out) {
  skipBlanks();
  const char* p = m_pos;
  while (isWordChar(*p))
    ++p;
  if (p == m_pos || !endsValue(*p)) return false;
  out.assign(m_pos, static_cast<std::size_t>(p - m_pos));
  m_pos = p;
  return true;
}

bool LogCursor::skipTerm() {
  skipBlanks();
  if (*m_pos != '(') return false;
  const char* p = m_pos;
  int depth = 0;
  bool quoted = false;
  for (; *p != '\0'; ++p) {
    // Brackets inside quotes are text and must not change the depth.
    if (*p == '"') quoted = !quoted;
    if (quoted) continue;
    if (*p == '(') ++depth;
    // In "(a (b) c)" the depth runs 1, 2, 1, 0, and the cursor lands behind the last bracket.
    if (*p == ')' && --depth == 0) {
      m_pos = p + 1;
      return true;
    }
  }
  return false;
}

} // namespace viewer
