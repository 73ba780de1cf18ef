/*
 * Reads one line from a stream, character by character, into a fixed buffer, dropping what does
 * not fit.
 */
#include "base/BoundedLine.h"

#include <istream>

bool readBoundedLine(std::istream& is, char* strLine, std::size_t iMaxLine, bool* bTooLong) {
  std::size_t iLength = 0;
  bool bAnything = false;
  char cLast = '\0';
  char c = '\0';
  while (is.get(c)) {
    bAnything = true;
    if (c == '\n') break;
    if (iLength <= iMaxLine) strLine[iLength] = c;
    ++iLength;
    cLast = c;
  }
  if (!bAnything) {
    strLine[0] = '\0';
    *bTooLong = false;
    return false;
  }
  // With iMaxLine 3, "abc\r\n" counts 4, then 3, so it fits.
  if (cLast == '\r') --iLength; // part of a "\r\n" line end
  *bTooLong = iLength > iMaxLine;
  strLine[*bTooLong ? iMaxLine : iLength] = '\0';
  return true;
}
