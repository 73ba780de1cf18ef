// The vector file of Vectors (read and written) and its report.
#include "neuro/Vectors.h"

#include "base/Parse.h"
#include "neuro/NetLineReader.h"
#include "neuro/NetLineWriter.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iostream>

namespace {

// Restores the stream's number format when the report is done.
class FormatKeeper {
public:
  // Takes flags and precision as they stand at construction, so it must be built before the first
  // manipulator is applied. Field width needs no saving, since setw lasts for one output only.
  explicit FormatKeeper(std::ostream& os)
      : m_os(os), m_flags(os.flags()), m_iPrecision(os.precision()) {}
  ~FormatKeeper() {
    m_os.flags(m_flags);
    m_os.precision(m_iPrecision);
  }
  FormatKeeper(const FormatKeeper&) = delete;
  FormatKeeper& operator=(const FormatKeeper&) = delete;

private:
  std::ostream& m_os;
  std::ios::fmtflags m_flags;
  std::streamsize m_iPrecision;
};

} // namespace

// Parses one line into a fresh array and hands it to add() only once every check has passed, so a
// bad line leaves the set untouched. Each refusal found here is reported on stderr with its
// reason.
bool Vectors::readVectorLine(NetLineReader& reader, Set& set, int* iCapacity) {
  if (!reader.readContentLine()) {
    std::cerr << "(Vectors::loadVectors) the file ends before its last vector\n";
    return false;
  }
  if (reader.isTooLong()) {
    std::cerr << "(Vectors::loadVectors) line " << reader.getLineNr() << " is longer than "
              << MAX_LINE << " characters\n";
    return false;
  }
  auto vector = std::make_unique<float[]>(static_cast<std::size_t>(getVectorSize()));
  bool bMore = false;
  const int iFound =
      NetLineReader::parseNumbers(reader.getLine(), vector.get(), getVectorSize(), &bMore);
  bool bFinite = true;
  // Only the first iFound entries came from the line; the rest of the array is still zero.
  for (int j = 0; j < iFound; ++j)
    bFinite = bFinite && std::isfinite(vector[j]);
  // A surplus of numbers is named first, then a non-finite one, then a shortage. With a vector
  // size of 3, the line "1 2" gives iFound 2 and is reported as "fewer".
  if (iFound != getVectorSize() || bMore || !bFinite) {
    std::cerr << "(Vectors::loadVectors) line " << reader.getLineNr() << ": a vector needs "
              << getVectorSize() << " finite numbers, the line holds "
              << (bMore     ? "more"
                  : bFinite ? "fewer"
                            : "one that is not finite")
              << "\n";
    return false;
  }
  // Ownership of the array passes on here; a refusal by add() ends the load just as a bad line
  // does.
  return add(set, iCapacity, std::move(vector), "loadVectors");
}

bool Vectors::loadVectors(std::istream& is) {
  NetLineReader reader(is, MAX_LINE);
  // Loading adds to what the sets already hold, so the old sizes mark where to cut back. With 5
  // training vectors present and a fault in the third new one, the set returns to 5.
  const std::size_t iTrainBefore = m_train.size();
  const std::size_t iTestBefore = m_test.size();

  // Step 1: the two counts.
  int counts[2] = {0, 0};
  const char* strWhat[2] = {"training", "test"};
  for (int c = 0; c < 2; ++c) {
    if (!reader.readContentLine() || reader.isTooLong()) {
      std::cerr << "(Vectors::loadVectors) "
                << (reader.isTooLong() ? "an over-long line instead of" : "the file ends before")
                << " the number of " << strWhat[c] << " vectors\n";
      return false;
    }
    const char* p = reader.getLine();
    counts[c] = Parse::parseFirstInt(&p);
    // Nothing has been added yet, so a refused count can return without the roll-back below.
    if (counts[c] < 0 || counts[c] > MAX_VECTORS) {
      std::cerr << "(Vectors::loadVectors) line " << reader.getLineNr() << ": " << counts[c] << " "
                << strWhat[c] << " vectors refused, expected 0 to " << MAX_VECTORS << "\n";
      return false;
    }
  }

  // Step 2: the vectors; a fault takes back what this call added.
  bool bGood = true;
  for (int i = 0; i < counts[0] && bGood; ++i)
    bGood = readVectorLine(reader, m_train, &m_iTrainCapacity);
  for (int i = 0; i < counts[1] && bGood; ++i)
    bGood = readVectorLine(reader, m_test, &m_iTestCapacity);
  if (!bGood) {
    // Cutting the tail relies on add() placing new vectors at the end. Both sets are cut, even
    // when only a test vector failed.
    m_train.resize(iTrainBefore);
    m_test.resize(iTestBefore);
  }
  return bGood;
}

// Counts come first, then training before test vectors, the order in which loadVectors reads them.
// A failure midway leaves the lines already written in the stream.
bool Vectors::writeVectors(std::ostream& os) const {
  os << "# training vectors\n" << m_train.size() << "\n# test vectors\n" << m_test.size() << "\n";
  os << "# one vector per line: " << m_iInputs << " inputs, then " << m_iOutputs << " outputs\n";
  for (const Set* set : {&m_train, &m_test})
    for (const auto& vector : *set) {
      const char* strProblem = nullptr;
      // MAX_LINE is also the limit the reader is given, so both directions agree on the longest
      // line.
      if (!NetLineWriter::writeNumbers(os, vector.get(), getVectorSize(), MAX_LINE, &strProblem)) {
        std::cerr << "(Vectors::writeVectors) "
                  << (strProblem != nullptr ? strProblem : "the stream failed") << "\n";
        return false;
      }
    }
  return static_cast<bool>(os);
}

void Vectors::reportSet(std::ostream& os, const Set& set) const {
  // For an empty set this start value is what the "Maximum:" line shows for each input.
  std::vector<float> maxima(static_cast<std::size_t>(m_iInputs), -32768.0f);
  int iNr = 0;
  for (const auto& vector : set) {
    os << "[" << std::setw(3) << ++iNr << "] ";
    for (int j = 0; j < getVectorSize(); ++j)
      os << " " << std::setw(7) << vector[j];
    os << "\n";
    // Inputs lead each vector, so stopping at m_iInputs leaves the outputs printed but out of the
    // maxima.
    for (int j = 0; j < m_iInputs; ++j)
      maxima[static_cast<std::size_t>(j)] =
          std::max(maxima[static_cast<std::size_t>(j)], vector[j]);
  }
  os << "Maximum:\n";
  for (float fMaximum : maxima)
    os << " " << std::setw(7) << fMaximum;
  os << "\n";
}

bool Vectors::saveVectors(std::ostream& os) const {
  FormatKeeper keeper(os);
  // Set once for both reports: 0.5 prints as "0.500", padded to 7 characters by reportSet.
  os << std::fixed << std::setprecision(3);
  os << "Noise on training inputs: " << m_fNoise << "\n";
  os << "Inputs : " << m_iInputs << "\n";
  os << "Outputs: " << m_iOutputs << "\n";
  os << "Training vectors:\n";
  reportSet(os, m_train);
  os << "\n";
  os << "Testing vectors:\n";
  reportSet(os, m_test);
  return static_cast<bool>(os);
}
