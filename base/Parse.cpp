/*
 * Scans text through a cursor that the caller owns, so calls chain: each one leaves the cursor
 * where the next begins. The number parsers work on a local copy and store it back when done,
 * while the others move the cursor directly. parseFirstDouble hands its exponent to parseFirstInt.
 */
#include "base/Parse.h"

#include "base/Unknown.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

// The cast matters: std::isdigit is undefined for a negative char, which a byte above 127 can be.
bool isDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
bool isSpace(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}
bool atEnd(const char** strMsg) {
  return strMsg == nullptr || *strMsg == nullptr || **strMsg == '\0';
}

bool isNanWord(const char* p) {
  return (std::strncmp(p, "NaN", 3) == 0 || std::strncmp(p, "nan", 3) == 0) && p[3] != '\0';
}

} // namespace

char Parse::gotoFirstNonSpace(const char** strMsg) {
  if (atEnd(strMsg)) return '\0';
  while (**strMsg != '\0' && isSpace(**strMsg))
    ++*strMsg;
  return **strMsg;
}

char Parse::gotoFirstSpaceOrClosingBracket(const char** strMsg) {
  if (atEnd(strMsg)) return '\0';
  while (**strMsg != '\0' && **strMsg != ' ' && **strMsg != ')')
    ++*strMsg;
  return **strMsg;
}

// Stops on `c`, not after it: looking for ')' in "ab)" returns 2 with the cursor on ')'.
int Parse::gotoFirstOccurenceOf(char c, const char** strMsg) {
  if (strMsg == nullptr || *strMsg == nullptr) return -1;
  int iNrChars = 0;
  while (**strMsg != '\0' && **strMsg != c) {
    ++*strMsg;
    ++iNrChars;
  }
  return **strMsg == '\0' ? -1 : iNrChars;
}

int Parse::skipCharacters(int iNrChars, const char** strMsg) {
  int iStepped = 0;
  while (iStepped < iNrChars && !atEnd(strMsg)) {
    ++*strMsg;
    ++iStepped;
  }
  return iStepped;
}

int Parse::parseFirstInt(const char** strMsg) {
  if (atEnd(strMsg)) return 0;
  const char* p = *strMsg;

  // Step 1: skip everything that cannot start a number.
  while (*p != '\0' && !isDigit(*p) && *p != '-')
    ++p;

  // Step 2: the sign.
  bool bNegative = false;
  if (*p == '-') {
    bNegative = true;
    ++p;
  }

  // Step 3: the digits, saturating instead of overflowing.
  long long llValue = 0;
  const long long llLimit = bNegative ? -(long long)INT_MIN : (long long)INT_MAX;
  while (isDigit(*p)) {
    llValue = llValue * 10 + (*p - '0');
    // Clamping after every digit keeps the next multiplication far inside long long, however many
    // digits follow. The negative limit is 2147483648, so INT_MIN itself is reachable.
    if (llValue > llLimit) llValue = llLimit;
    ++p;
  }
  *strMsg = p;
  return (int)(bNegative ? -llValue : llValue);
}

double Parse::parseFirstDouble(const char** strMsg) {
  if (atEnd(strMsg)) return 0.0;
  const char* p = *strMsg;

  // Step 1: skip to the number; a "nan" on the way is an unknown value.
  while (*p != '\0' && !isDigit(*p) && *p != '-' && *p != '.') {
    if (isNanWord(p)) {
      *strMsg = p + 3;
      return UnknownDoubleValue;
    }
    ++p;
  }

  // Step 2: the sign.
  bool bNegative = false;
  if (*p == '-') {
    bNegative = true;
    ++p;
  }

  // Step 3: integer part, fraction and exponent.
  double dValue = 0.0;
  double dDivisor = 1.0;
  bool bFraction = false;
  while (*p != '\0') {
    if (*p == '.') {
      bFraction = true;
      ++p;
    } else if (isDigit(*p)) {
      if (bFraction) {
        dDivisor *= 10.0;
        // For "2.75" this adds 7 / 10 and then 5 / 100 to 2.
        dValue += (*p - '0') / dDivisor;
      } else
        dValue = dValue * 10.0 + (*p - '0');
      ++p;
    } else if (*p == 'e' && p[1] == '+') {
      // parseFirstInt skips the "e+" by itself, as neither character can start a number.
      dValue *= std::pow(10.0, parseFirstInt(&p));
      break;
    } else if (*p == 'e' && p[1] == '-') {
      // The '-' is stepped over so that the exponent comes back positive and is divided by: "5e-2"
      // gives 5 / 100.
      p += 2;
      dValue /= std::pow(10.0, parseFirstInt(&p));
      break;
    } else
      break;
  }
  *strMsg = p;

  // Step 4: "-0" is plain 0.
  return (bNegative && dValue != 0.0) ? -dValue : dValue;
}

// White space at the cursor gives an empty word, so call gotoFirstNonSpace first.
char Parse::parseFirstNonSpaceString(const char** strMsg, char* strOut, std::size_t outSize) {
  std::size_t i = 0;
  if (strOut == nullptr) outSize = 0;
  if (!atEnd(strMsg)) {
    while (**strMsg != '\0' && !isSpace(**strMsg) && **strMsg != ')') {
      // One byte stays free for the terminator: "goal)" with outSize 3 gives "go".
      if (i + 1 < outSize) strOut[i++] = **strMsg;
      ++*strMsg;
    }
  }
  if (outSize > 0) strOut[i] = '\0';
  return (strMsg == nullptr || *strMsg == nullptr) ? '\0' : **strMsg;
}
