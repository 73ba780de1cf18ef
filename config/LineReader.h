#ifndef CONFIG_LINE_READER_H
#define CONFIG_LINE_READER_H

#include <cstddef>
#include <iosfwd>

// Reads a text stream line by line into a fixed buffer, for the parameter and
// formation files. A line holds at most MAX_LINE characters without its line
// end ("\n" or "\r\n"); a longer one is consumed whole and flagged, so the
// caller can report it and go on with the next line. Lines are counted from 1.
class LineReader {
public:
  static constexpr std::size_t MAX_LINE = 255;

  explicit LineReader(std::istream& is);

  // Moves to the next line; false at the end of the stream.
  bool readLine();
  // The current line; for a line that is too long, its first MAX_LINE characters.
  const char* getLine() const { return m_strLine; }
  bool isTooLong() const { return m_bTooLong; }
  int getLineNr() const { return m_iLineNr; }
  // Whether the input broke down (a folder, a device error) rather than ended.
  bool hasFailed() const;

private:
  std::istream& m_is;
  char m_strLine[MAX_LINE + 2]; // one more than a line may hold, to see a "\r" at the limit
  bool m_bTooLong = false;
  int m_iLineNr = 0;
};

#endif
