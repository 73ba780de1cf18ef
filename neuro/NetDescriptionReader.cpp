/*
 * Parses the fields of a network description line by line and answers each read with READ, ENDED
 * or REFUSED. Counts, words and factors all come through nextLine, so the end of the stream and
 * over-long lines are settled before any parsing. The reads share one reader and its position, so
 * a loader must call them in the order of the file's fields.
 */
#include "neuro/NetDescriptionReader.h"

#include "base/Parse.h"

#include <cmath>
#include <iostream>

NetDescriptionReader::NetDescriptionReader(std::istream& is, const char* strLoader)
    : m_reader(is, MAX_LINE), m_strLoader(strLoader) {}

NetDescriptionReader::ResultT NetDescriptionReader::nextLine(bool bRaw) {
  if (!(bRaw ? m_reader.readRawLine() : m_reader.readContentLine())) return ENDED;
  if (m_reader.isTooLong()) {
    std::cerr << "(" << m_strLoader << ") line " << m_reader.getLineNr() << " is longer than "
              << MAX_LINE << " characters\n";
    return REFUSED;
  }
  return READ;
}

NetDescriptionReader::ResultT NetDescriptionReader::readCount(bool bRaw, const char* strWhat,
                                                              int iMin, int iMax, int* iCount) {
  const ResultT result = nextLine(bRaw);
  if (result != READ) return result;
  const char* p = m_reader.getLine();
  *iCount = Parse::parseFirstInt(&p);
  // The number is stored before this check, so *iCount also changes on a refusal; use it only
  // after READ. Both bounds are accepted.
  if (*iCount >= iMin && *iCount <= iMax) return READ;
  std::cerr << "(" << m_strLoader << ") line " << m_reader.getLineNr() << ": " << *iCount << " "
            << strWhat << " refused, expected " << iMin << " to " << iMax << "\n";
  return REFUSED;
}

NetDescriptionReader::ResultT NetDescriptionReader::readWord(char* strWord, std::size_t iSize) {
  const ResultT result = nextLine(false);
  if (result != READ) return result;
  const char* p = m_reader.getLine();
  Parse::gotoFirstNonSpace(&p);
  Parse::parseFirstNonSpaceString(&p, strWord, iSize);
  return READ;
}

NetDescriptionReader::ResultT NetDescriptionReader::readFactors(float* factors, int iCount) {
  ResultT answer = READ;
  for (int i = 0; i < iCount; ++i) {
    // Only the first factor may have blank or '#' lines before it. A blank line between later
    // factors stands for a factor, yields no number and is refused.
    const ResultT result = nextLine(i > 0);
    if (result != READ) return result;
    float fFactor = 0.0f;
    const int iFound = NetLineReader::parseNumbers(m_reader.getLine(), &fFactor, 1, nullptr);
    if (iFound != 1 || fFactor == 0.0f || !std::isfinite(fFactor)) {
      std::cerr << "(" << m_strLoader << ") line " << m_reader.getLineNr()
                << ": normalisation factor " << i
                << " refused (0 or not a finite number): inputs are divided by it\n";
      // Going on consumes the remaining factor lines, so the next field still starts on its own
      // line.
      answer = REFUSED;
      continue;
    }
    factors[i] = fFactor;
  }
  return answer;
}

NetDescriptionReader::ResultT NetDescriptionReader::checkWeights(long long iWeights) const {
  if (iWeights <= MAX_WEIGHTS) return READ;
  std::cerr << "(" << m_strLoader << ") a network of " << iWeights
            << " weights refused, expected at most " << MAX_WEIGHTS << "\n";
  return REFUSED;
}

void NetDescriptionReader::reportUnopened(const char* strName) const {
  std::cerr << "(" << m_strLoader << ") Could not open file '" << strName << "'\n";
}
