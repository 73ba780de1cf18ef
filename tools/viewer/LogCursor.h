#pragma once

#include <cstddef>
#include <string>

// LogCursor: a strict reader over one record (one line) of the game log.
// Unlike the lenient cursor functions the player uses on server messages,
// every step here either finds exactly what it was asked for or fails
// without moving, so a record cut off or damaged anywhere is noticed instead
// of giving zeros. The text must stay alive and NUL-terminated while the
// cursor is used.
namespace viewer {

class LogCursor {
public:
  explicit LogCursor(const char* text) : m_begin(text), m_pos(text) {}

  // Skips blanks, then steps over `text` if it follows exactly.
  bool literal(const char* text);
  // A decimal number in the log's forms ("12", "-0.5", "1e-05"); finite only.
  bool number(double& value);
  // A decimal integer within [minimum, maximum].
  bool integer(long minimum, long maximum, long& value);
  // A player state: "0" or hexadecimal with the "0x" prefix.
  bool hexState(unsigned long& value);
  // Letters, digits and '_' '-' '.': a play mode word or a team name.
  bool word(std::string& out);
  // Steps over one bracketed term with everything nested in it.
  bool skipTerm();
  // The next character after blanks, without stepping over it; NUL at the end.
  char peek();
  bool atEnd() { return peek() == '\0'; }
  // The 1-based column of the cursor, for messages.
  std::size_t column() const { return static_cast<std::size_t>(m_pos - m_begin) + 1; }
  const char* position() const { return m_pos; }

private:
  void skipBlanks();

  const char* m_begin;
  const char* m_pos;
};

} // namespace viewer
