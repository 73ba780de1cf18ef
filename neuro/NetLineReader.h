#ifndef NEURO_NET_LINE_READER_H
#define NEURO_NET_LINE_READER_H

#include <cstddef>
#include <iosfwd>

// Reads the networks' text files (descriptions, weights, training vectors)
// line by line into a fixed buffer. Each file kind has its own line limit; a
// longer line is consumed whole, kept cut to the limit and flagged, so the
// loader can refuse the file instead of reading half a line. Lines end with
// "\n" or "\r\n" and are counted from 1.
//
// A content line is one that is not empty, does not begin with '#' and holds
// more than white space; readContentLine steps over the others, readRawLine
// takes every line as it comes (the continuation lines of the description
// files are read that way).
class NetLineReader {
public:
  static constexpr std::size_t MAX_LIMIT = 4095;

  // iMaxLine: the characters a line may hold, at most MAX_LIMIT.
  NetLineReader(std::istream& is, std::size_t iMaxLine);
  NetLineReader(const NetLineReader&) = delete;
  NetLineReader& operator=(const NetLineReader&) = delete;

  // The next line; false at the end of the stream.
  bool readRawLine();
  // The next content line; false when the stream ends first.
  bool readContentLine();

  const char* getLine() const { return m_strLine; }
  bool isTooLong() const { return m_bTooLong; }
  int getLineNr() const { return m_iLineNr; }
  std::size_t getMaxLine() const { return m_iMaxLine; }

  static bool isContentLine(const char* strLine);
  // Reads at most iCount numbers from the line into values (as floats, with
  // Parse::parseFirstDouble) and returns how many it found. *bMore, when
  // given, tells whether another number follows the last one read.
  static int parseNumbers(const char* strLine, float* values, int iCount, bool* bMore);
  // The weights of one neuron of a layer: exactly iCount finite numbers on
  // the next content line, into row (untouched otherwise). A missing,
  // over-long or wrong line is reported for strLoader with the neuron's
  // number (from 1) out of iNeurons, and answers false.
  bool readNeuronRow(const char* strLoader, int iNeuron, int iNeurons, float* row, int iCount);

private:
  std::istream& m_is;
  std::size_t m_iMaxLine;
  char m_strLine[MAX_LIMIT + 2]; // one more than a line may hold, to see a "\r" at the limit
  bool m_bTooLong = false;
  int m_iLineNr = 0;
};

#endif
