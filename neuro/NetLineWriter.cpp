/*
 * Formats rows of floats and checks file names so that the matching readers accept them again.
 * writeNumbers builds a whole row in a local buffer through formatNumber and hands it to the
 * stream only when every value has passed, so a refused row leaves no partial line behind. The
 * limits come from the reader classes, which keeps both sides in step.
 */
#include "neuro/NetLineWriter.h"

#include "neuro/NetDescriptionReader.h"
#include "neuro/NetLineReader.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>

bool NetLineWriter::isWord(const char* strText, std::size_t iMaxLength) {
  if (strText == nullptr || strText[0] == '\0' || strText[0] == '#') return false;
  const std::size_t iLength = std::strlen(strText);
  return iLength <= iMaxLength && std::strpbrk(strText, " \t\r\n\f\v)") == nullptr;
}

int NetLineWriter::formatNumber(float fValue, char* strOut, std::size_t iSize) {
  return std::snprintf(strOut, iSize, "%.9g", static_cast<double>(fValue));
}

bool NetLineWriter::writeNumbers(std::ostream& os, const float* values, int iCount,
                                 std::size_t iMaxLine, const char** strProblem) {
  char strLine[NetLineReader::MAX_LIMIT + MAX_NUMBER + 2];
  std::size_t iLength = 0;
  const char* strDummy = nullptr;
  const char** strWhy = strProblem != nullptr ? strProblem : &strDummy;
  if (iMaxLine > NetLineReader::MAX_LIMIT) iMaxLine = NetLineReader::MAX_LIMIT;

  // Step 1: the whole line into the buffer, stopping at the first problem.
  for (int i = 0; i < iCount; ++i) {
    if (!std::isfinite(values[i])) {
      *strWhy = "a value is not a finite number";
      return false;
    }
    char strNumber[MAX_NUMBER + 1];
    const int iWritten = formatNumber(values[i], strNumber, sizeof(strNumber));
    // The 1 is for the blank after the number. With iMaxLine 255 and 246 characters used, a number
    // of 8 still fits (255), one of 9 does not.
    if (iWritten < 0 || iLength + static_cast<std::size_t>(iWritten) + 1 > iMaxLine) {
      *strWhy = "the line would be longer than the loader reads";
      return false;
    }
    for (int c = 0; c < iWritten; ++c)
      strLine[iLength++] = strNumber[c];
    strLine[iLength++] = ' ';
  }

  // Step 2: out in one piece.
  strLine[iLength++] = '\n';
  os.write(strLine, static_cast<std::streamsize>(iLength));
  *strWhy = nullptr;
  // A false answer with a null *strProblem means that the stream failed, not the values.
  return static_cast<bool>(os);
}

bool NetLineWriter::isWeightFileName(const char* strSaver, const char* strName) {
  if (isWord(strName, NetDescriptionReader::MAX_LINE)) return true;
  std::cerr << "(" << strSaver << ") weight file name '"
            << (strName != nullptr ? strName : "(null)")
            << "' is not one word the loader can read\n";
  return false;
}
