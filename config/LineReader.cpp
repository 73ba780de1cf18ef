#include "config/LineReader.h"

#include <istream>

LineReader::LineReader(std::istream& is) : m_is(is) {
  m_strLine[0] = '\0';
}

bool LineReader::readLine() {
  std::size_t iLength = 0;
  bool bAnything = false;
  char cLast = '\0';
  char c = '\0';
  while (m_is.get(c)) {
    bAnything = true;
    if (c == '\n') break;
    if (iLength <= MAX_LINE) m_strLine[iLength] = c;
    ++iLength;
    cLast = c;
  }
  if (!bAnything) {
    m_strLine[0] = '\0';
    m_bTooLong = false;
    return false;
  }
  if (cLast == '\r') --iLength; // part of a "\r\n" line end
  m_bTooLong = iLength > MAX_LINE;
  m_strLine[m_bTooLong ? MAX_LINE : iLength] = '\0';
  ++m_iLineNr;
  return true;
}

bool LineReader::hasFailed() const {
  return m_is.bad();
}
