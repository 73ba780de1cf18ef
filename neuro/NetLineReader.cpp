#include "neuro/NetLineReader.h"

#include "frame/Parse.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <istream>
#include <limits>

namespace {

bool hasDigitAhead(const char* str) {
  return std::strpbrk(str, "0123456789") != nullptr;
}

// Numbers that would round beyond the largest float (by half its last
// unit, 2^103) become infinities, which the loaders refuse.
float toFloat(double dValue) {
  const double dLimit = static_cast<double>(FLT_MAX) + std::ldexp(1.0, 103);
  if (dValue >= dLimit) return std::numeric_limits<float>::infinity();
  if (dValue <= -dLimit) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(dValue);
}

// Whether the next word is a number that is not finite ("nan", "inf", with
// a sign or not), which Parse would read as an unknown value or step over.
bool isNonFiniteWord(const char* p) {
  if (*p == '-' || *p == '+') ++p;
  return std::strncmp(p, "nan", 3) == 0 || std::strncmp(p, "NaN", 3) == 0 ||
         std::strncmp(p, "inf", 3) == 0 || std::strncmp(p, "Inf", 3) == 0;
}

} // namespace

NetLineReader::NetLineReader(std::istream& is, std::size_t iMaxLine)
    : m_is(is), m_iMaxLine(iMaxLine > MAX_LIMIT ? MAX_LIMIT : iMaxLine) {
  m_strLine[0] = '\0';
}

bool NetLineReader::readRawLine() {
  std::size_t iLength = 0;
  bool bAnything = false;
  char cLast = '\0';
  char c = '\0';
  while (m_is.get(c)) {
    bAnything = true;
    if (c == '\n') break;
    if (iLength <= m_iMaxLine) m_strLine[iLength] = c;
    ++iLength;
    cLast = c;
  }
  if (!bAnything) {
    m_strLine[0] = '\0';
    m_bTooLong = false;
    return false;
  }
  if (cLast == '\r') --iLength; // part of a "\r\n" line end
  m_bTooLong = iLength > m_iMaxLine;
  m_strLine[m_bTooLong ? m_iMaxLine : iLength] = '\0';
  ++m_iLineNr;
  return true;
}

bool NetLineReader::readContentLine() {
  while (readRawLine())
    if (m_bTooLong || isContentLine(m_strLine)) return true;
  return false;
}

bool NetLineReader::isContentLine(const char* strLine) {
  if (strLine == nullptr || strLine[0] == '\0' || strLine[0] == '\n' || strLine[0] == '#')
    return false;
  const char* p = strLine;
  return Parse::gotoFirstNonSpace(&p) != '\0';
}

int NetLineReader::parseNumbers(const char* strLine, float* values, int iCount, bool* bMore) {
  const char* p = strLine;
  int iFound = 0;
  while (iFound < iCount && p != nullptr) {
    Parse::gotoFirstNonSpace(&p);
    if (isNonFiniteWord(p)) {
      values[iFound++] = std::numeric_limits<float>::quiet_NaN();
      while (*p != '\0' && std::isspace(static_cast<unsigned char>(*p)) == 0)
        ++p;
      continue;
    }
    if (!hasDigitAhead(p)) break;
    values[iFound++] = toFloat(Parse::parseFirstDouble(&p));
  }
  if (bMore != nullptr) {
    Parse::gotoFirstNonSpace(&p);
    *bMore = p != nullptr && (hasDigitAhead(p) || isNonFiniteWord(p));
  }
  return iFound;
}
