#ifndef NEURO_NET_DESCRIPTION_READER_H
#define NEURO_NET_DESCRIPTION_READER_H

#include "neuro/NetLineReader.h"

#include <cstddef>
#include <fstream>

// Reads the fields of a network description file for one loader, whose
// name opens its messages ("(MLP::loadNet) ..."). A field starts on the next
// content line (see NetLineReader); fields that continue over several values
// take them from the lines that directly follow, whatever those hold. Lines
// hold at most MAX_LINE characters.
//
// Each read answers READ, ENDED (the stream ended first; nothing is said,
// the loader reports how far it got) or REFUSED (an over-long line or a
// value out of bounds, reported here).
class NetDescriptionReader {
public:
  static constexpr std::size_t MAX_LINE = 255;
  // More weights than this are refused before anything is allocated: a
  // description of a few lines could otherwise ask for gigabytes.
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
  // A fuzzer keeps the inputs near the limit, and each of those would
  // allocate 64 MB: the search then crawls at a few hundred inputs a second.
  static constexpr long long MAX_WEIGHTS = 1LL << 16;
#else
  static constexpr long long MAX_WEIGHTS = 1LL << 24;
#endif
  enum ResultT { READ, ENDED, REFUSED };

  NetDescriptionReader(std::istream& is, const char* strLoader);

  // The first integer on the line; refused outside [iMin, iMax]. bRaw takes
  // the very next line instead of the next content line.
  ResultT readCount(bool bRaw, const char* strWhat, int iMin, int iMax, int* iCount);
  // The first word of the next content line (up to white space or ')').
  ResultT readWord(char* strWord, std::size_t iSize);
  // iCount factors, the first from the next content line, each further one
  // from the line after. A factor that is 0, not finite or missing is
  // refused and keeps its value; the rest are still read, and the answer is
  // then REFUSED.
  ResultT readFactors(float* factors, int iCount);
  // READ when a network of iWeights weights may be built, else REFUSED.
  ResultT checkWeights(long long iWeights) const;
  // The weight file named on the next content line, opened by its name as
  // it stands and handed to `load(std::istream&)`, which answers whether the
  // weights were read; *bLoaded tells that. A file that cannot be opened is
  // reported and leaves *bLoaded false, but the description reads on.
  template <typename Load>
  ResultT readWeightFile(bool* bLoaded, Load load) {
    *bLoaded = false;
    char strName[MAX_LINE + 1];
    const ResultT result = readWord(strName, sizeof(strName));
    if (result != READ) return result;
    std::ifstream weights(strName);
    if (!weights)
      reportUnopened(strName);
    else
      *bLoaded = load(weights);
    return READ;
  }

private:
  ResultT nextLine(bool bRaw);
  void reportUnopened(const char* strName) const;

  NetLineReader m_reader;
  const char* m_strLoader;
};

#endif
