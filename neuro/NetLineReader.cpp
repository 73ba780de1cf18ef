/*
 * Reads lines into one fixed buffer and parses rows of numbers from it. readRawLine fills the
 * buffer and counts the line, readContentLine repeats that until a line is worth parsing, and
 * readNeuronRow passes it to parseNumbers and checks the result. Each read overwrites the buffer,
 * so text from getLine must be used before the next one.
 */
#include "neuro/NetLineReader.h"

#include "base/BoundedLine.h"
#include "base/Parse.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <iostream>
#include <limits>

namespace {

bool hasDigitAhead(const char* str) {
  return std::strpbrk(str, "0123456789") != nullptr;
}

// Numbers that would round beyond the largest float (by half its last
// unit, 2^103) become infinities, which the loaders refuse.
float toFloat(double dValue) {
  // The limit is 2^128 - 2^103, which a double holds exactly. 1e39 lies above it and becomes
  // infinity; 1e38 is simply cast.
  const double dLimit = static_cast<double>(FLT_MAX) + std::ldexp(1.0, 103);
  if (dValue >= dLimit) return std::numeric_limits<float>::infinity();
  if (dValue <= -dLimit) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(dValue);
}

// Whether the next word is a number that is not finite ("nan", "inf", with
// a sign or not), which Parse would read as an unknown value or step over.
bool isNonFiniteWord(const char* p) {
  if (*p == '-' || *p == '+') ++p;
  // Only three letters are compared, so "infinity" counts too.
  return std::strncmp(p, "nan", 3) == 0 || std::strncmp(p, "NaN", 3) == 0 ||
         std::strncmp(p, "inf", 3) == 0 || std::strncmp(p, "Inf", 3) == 0;
}

} // namespace

NetLineReader::NetLineReader(std::istream& is, std::size_t iMaxLine)
    : m_is(is), m_iMaxLine(iMaxLine > MAX_LIMIT ? MAX_LIMIT : iMaxLine) {
  m_strLine[0] = '\0';
}

bool NetLineReader::readRawLine() {
  if (!readBoundedLine(m_is, m_strLine, m_iMaxLine, &m_bTooLong)) return false;
  ++m_iLineNr;
  return true;
}

bool NetLineReader::readContentLine() {
  // An over-long line is returned even when it starts with '#', so the caller sees the flag.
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
    // This must come before the digit search, which looks through the whole rest of the line: in
    // "1 nan 3" it would find the 3 while p stands at "nan". Storing NaN gives 1, NaN, 3, so later
    // values keep their positions.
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

bool NetLineReader::readNeuronRow(const char* strLoader, int iNeuron, int iNeurons, float* row,
                                  int iCount) {
  if (!readContentLine() || isTooLong()) {
    std::cerr << "(" << strLoader << ") "
              << (isTooLong() ? "an over-long line instead of" : "the weights end before")
              << " the weights of neuron " << iNeuron << " of " << iNeurons << "\n";
    return false;
  }
  // Parsed into a scratch row first, so a refused line changes nothing.
  float line[MAX_LIMIT / 2 + 1];
  bool bMore = false;
  // A line of 4095 characters holds at most 2048 one-digit numbers with blanks between them (2048
  // + 2047), which is the size of the scratch row. A larger iCount skips parsing, and the -1 makes
  // the row refused below.
  const int iFound = iCount <= static_cast<int>(MAX_LIMIT / 2 + 1)
                         ? parseNumbers(m_strLine, line, iCount, &bMore)
                         : -1;
  bool bFinite = true;
  for (int j = 0; j < iFound; ++j)
    bFinite = bFinite && std::isfinite(line[j]);
  if (iFound != iCount || bMore || !bFinite) {
    std::cerr << "(" << strLoader << ") line " << m_iLineNr << ": neuron " << iNeuron << " needs "
              << iCount << " finite numbers, the line holds "
              << (bMore     ? "more"
                  : bFinite ? "fewer"
                            : "one that is not finite")
              << "\n";
    return false;
  }
  std::copy(line, line + iCount, row);
  return true;
}
