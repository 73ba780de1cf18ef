#ifndef NEURO_NET_LINE_WRITER_H
#define NEURO_NET_LINE_WRITER_H

#include <cstddef>
#include <iosfwd>

// Writes the number lines of the networks' text files so that the loaders
// read back exactly the floats that were written: nine significant digits
// (enough for every float), each number followed by one blank, in a form
// that Parse::parseFirstDouble reads ("0.25", "-3.5e-05", "1.5e+12").
class NetLineWriter {
public:
  // Characters one number can take: sign, nine digits, point, exponent.
  static constexpr std::size_t MAX_NUMBER = 16;

  // Writes the values as one line and a line end. Writes nothing and returns
  // false when a value is not finite or the line would exceed iMaxLine
  // characters (the loader could not read it back); *strProblem then tells
  // why. Otherwise returns whether the stream took the line.
  static bool writeNumbers(std::ostream& os, const float* values, int iCount, std::size_t iMaxLine,
                           const char** strProblem);
  // Whether the text is one word that a description loader reads back as it
  // stands: 1 to iMaxLength characters, no white space or ')', not
  // starting with '#'.
  static bool isWord(const char* strText, std::size_t iMaxLength);
  // Whether a description may name this weight file (one word a
  // description loader reads back); if not, says so for strSaver.
  static bool isWeightFileName(const char* strSaver, const char* strName);
  // One number in the form above, into a buffer of at least MAX_NUMBER + 1 bytes.
  static int formatNumber(float fValue, char* strOut, std::size_t iSize);
};

#endif
