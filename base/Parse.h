#ifndef BASE_PARSE_H
#define BASE_PARSE_H

#include <cstddef>

// Cursor functions over the server's messages and the parameter files. Each
// takes the address of a cursor into a NUL-terminated text, moves it and
// returns what it found. They walk the text once, in place, keep no state and
// never allocate. A null cursor (or a cursor that points to null) is treated
// as the end of the text.
class Parse {
public:
  static char gotoFirstNonSpace(const char** strMsg);
  static char gotoFirstSpaceOrClosingBracket(const char** strMsg);
  // Returns the number of characters stepped over, or -1 when the text ended
  // without `c` (the cursor is then on the terminating NUL).
  static int gotoFirstOccurenceOf(char c, const char** strMsg);
  // Steps over at most `iNrChars` characters, never past the end of the
  // text; returns how many it stepped over.
  static int skipCharacters(int iNrChars, const char** strMsg);

  // The first integer at or after the cursor; 0 when there are no digits.
  // Digit strings beyond the range of int saturate at INT_MAX / INT_MIN.
  static int parseFirstInt(const char** strMsg);
  // The first number at or after the cursor with the server's forms: an
  // optional sign, a fraction, "e+N" / "e-N" exponents, and "nan" / "NaN"
  // (which gives UnknownDoubleValue). "-0" gives plain 0.
  static double parseFirstDouble(const char** strMsg);

  // Copies characters up to white space, ')' or the end into `strOut`, which
  // holds `outSize` bytes; a longer word is cut to fit but the cursor still
  // steps over all of it. Returns the character the cursor stops on.
  static char parseFirstNonSpaceString(const char** strMsg, char* strOut, std::size_t outSize);
};

#endif
