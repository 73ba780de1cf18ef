/*
 * Couples a counterpropagation network with one divisor per input and moves both to and from text
 * streams. Building by sizes and loading a description both go through build, which creates the
 * network and sets the factors to 1; loadNet then reads weights and factors on top of that. Two
 * flags, one for the description and one for the weights, decide whether propagate may run, while
 * saving and loading weights need only a network. Constructors return nothing, so a caller learns
 * of a failed load from isComplete.
 */
#include "neuro/CounterpropagationFramework.h"

#include "neuro/NetDescriptionReader.h"
#include "neuro/NetLineWriter.h"

#include <cmath>
#include <fstream>
#include <iostream>

namespace {

// Bounds the sizes before anything is allocated. The map's sides have no upper limit of their own
// here, so their product is formed in 64 bits: 65536 by 65536 gives 2^32, which does not fit an
// int.
bool isSaneNetwork(int iInputs, int iHorizontal, int iVertical, int iOutputs) {
  return iInputs >= 1 && iInputs <= CounterpropagationFramework::MAX_UNITS && iHorizontal >= 1 &&
         iVertical >= 1 &&
         static_cast<long long>(iHorizontal) * iVertical <= SOMLayer::MAX_NEURONS &&
         iOutputs >= 1 && iOutputs <= CounterpropagationFramework::MAX_UNITS;
}

} // namespace

CounterpropagationFramework::CounterpropagationFramework(const char* strFileName, NeuroModeT mode)
    : m_mode(mode) {
  std::ifstream is;
  if (strFileName != nullptr) is.open(strFileName);
  if (!is) {
    std::cerr << "(CounterpropagationFramework::CounterpropagationFramework) File '"
              << (strFileName != nullptr ? strFileName : "(null)") << "' doesn't exist.\n";
    return;
  }
  // The result can be dropped because isComplete gives the same answer afterwards.
  loadNet(is);
}

CounterpropagationFramework::CounterpropagationFramework(int iInputs, int iHorizontal,
                                                         int iVertical, int iOutputs,
                                                         NeuroModeT mode)
    : m_mode(mode) {
  if (!isSaneNetwork(iInputs, iHorizontal, iVertical, iOutputs)) {
    std::cerr << "(CounterpropagationFramework::CounterpropagationFramework) a network of "
              << iInputs << " inputs, " << iHorizontal << " by " << iVertical << " map neurons and "
              << iOutputs << " outputs refused\n";
    return;
  }
  build(iInputs, iHorizontal, iVertical, iOutputs);
  m_bDescribed = true;
  m_bWeighted = true;
}

// Runs at the start of every load, so a description that fails early leaves no network instead of
// the previous one.
void CounterpropagationFramework::clear() {
  m_network.reset();
  m_normalizeFactors.clear();
  m_bDescribed = false;
  m_bWeighted = false;
}

// Keeps the number of factors equal to the network's inputs, which propagate and the range checks
// rely on. The flags are left to the caller, because during loadNet a built network still lacks
// its weights and factors.
void CounterpropagationFramework::build(int iInputs, int iHorizontal, int iVertical, int iOutputs) {
  m_network = std::make_unique<Counterpropagation>(iInputs, iHorizontal, iVertical, iOutputs);
  m_normalizeFactors.assign(static_cast<std::size_t>(iInputs), 1.0f);
}

int CounterpropagationFramework::getInputs() const {
  return m_network ? m_network->getInputs() : 0;
}

int CounterpropagationFramework::getOutputs() const {
  return m_network ? m_network->getOutputs() : 0;
}

float CounterpropagationFramework::getNormalizeFactor(int i) const {
  // The size is cast to int before 1 is taken off in the message: without a network it prints -1,
  // where an unsigned 0 - 1 would wrap to a huge number.
  if (i < 0 || i >= static_cast<int>(m_normalizeFactors.size())) {
    std::cerr << "(CounterpropagationFramework::getNormalizeFactor) input " << i << " not in 0.."
              << static_cast<int>(m_normalizeFactors.size()) - 1 << "\n";
    return 0.0f;
  }
  return m_normalizeFactors[static_cast<std::size_t>(i)];
}

bool CounterpropagationFramework::setNormalizeFactor(int i, float fFactor) {
  if (i < 0 || i >= static_cast<int>(m_normalizeFactors.size())) {
    std::cerr << "(CounterpropagationFramework::setNormalizeFactor) input " << i << " not in 0.."
              << static_cast<int>(m_normalizeFactors.size()) - 1 << "\n";
    return false;
  }
  // The finiteness test also catches NaN, which compares unequal to 0. Negative factors are
  // accepted.
  if (fFactor == 0.0f || !std::isfinite(fFactor)) {
    std::cerr << "(CounterpropagationFramework::setNormalizeFactor) factor " << fFactor
              << " of input " << i << " refused: inputs are divided by it\n";
    return false;
  }
  m_normalizeFactors[static_cast<std::size_t>(i)] = fFactor;
  return true;
}

// Each step runs only if the one before it gave READ, so the first refusal or early end falls
// through to the flags at the bottom. iFields counts completed fields, not text lines: a stream
// that ends right after the vertical count reports 3.
bool CounterpropagationFramework::loadNet(std::istream& is) {
  clear();
  NetDescriptionReader reader(is, "CounterpropagationFramework::loadNet");
  using R = NetDescriptionReader;
  int iFields = 0;

  // Step 1: the four counts; an absurd one leaves the framework without a network.
  int iInputs = 0, iHorizontal = 0, iVertical = 0, iOutputs = 0;
  R::ResultT result = reader.readCount(false, "inputs", 1, MAX_UNITS, &iInputs);
  if (result == R::READ) {
    ++iFields;
    result =
        reader.readCount(false, "horizontal map neurons", 1, SOMLayer::MAX_NEURONS, &iHorizontal);
  }
  if (result == R::READ) {
    ++iFields;
    // The limit depends on the horizontal count already read, which keeps the product within the
    // maximum: if that were 10, a horizontal count of 3 would allow at most 3 vertical neurons, 9
    // in all. The count read before is at least 1, so the division is defined.
    result = reader.readCount(false, "vertical map neurons", 1, SOMLayer::MAX_NEURONS / iHorizontal,
                              &iVertical);
  }
  if (result == R::READ) {
    ++iFields;
    result = reader.readCount(false, "outputs", 1, MAX_UNITS, &iOutputs);
  }
  if (result == R::REFUSED) return false;
  if (result == R::READ) {
    // Each map neuron has one weight per input and one per output: 2 inputs, a 3 by 4 map and 1
    // output make 12 * 3 = 36. The check comes before build, so a refused total allocates no
    // network.
    const long long iWeights = static_cast<long long>(iHorizontal) * iVertical *
                               (static_cast<long long>(iInputs) + iOutputs);
    if (reader.checkWeights(iWeights) == R::REFUSED) return false;
    build(iInputs, iHorizontal, iVertical, iOutputs);
    ++iFields;
  }

  // Step 2: the weight file, opened by its name as it stands.
  bool bWeights = false;
  if (result == R::READ) {
    // Loading weights needs the network, so this has to come after build.
    result = reader.readWeightFile(&bWeights, [this](std::istream& w) { return loadWeights(w); });
    if (result == R::READ) ++iFields;
  }

  // Step 3: the factors; the rest of the stream is not read.
  if (result == R::READ) {
    // The factors go straight into the vector that build sized to iInputs, replacing the 1s.
    result = reader.readFactors(m_normalizeFactors.data(), iInputs);
    if (result != R::ENDED) ++iFields;
  }

  // Step 4: a stream that ended early leaves the framework incomplete.
  if (result == R::ENDED)
    std::cerr << "(CounterpropagationFramework::loadNet) line " << iFields << "\n";
  // The flags are independent: if the description is sound but the weights failed, a later
  // successful loadWeights makes the framework complete.
  m_bDescribed = result == R::READ;
  m_bWeighted = bWeights;
  return isComplete();
}

// The fields must stay in the order in which loadNet reads them. Needs a network but not a
// complete one.
bool CounterpropagationFramework::saveNet(std::ostream& os, const char* strWeightFile) const {
  if (!m_network) {
    std::cerr << "(CounterpropagationFramework::saveNet) the framework has no network\n";
    return false;
  }
  if (!NetLineWriter::isWeightFileName("CounterpropagationFramework::saveNet", strWeightFile))
    return false;
  const SOMLayer& som = m_network->getSOM();
  os << "# inputs\n" << getInputs() << "\n";
  os << "# horizontal map neurons\n" << som.getNeuronsHorizontal() << "\n";
  os << "# vertical map neurons\n" << som.getNeuronsVertical() << "\n";
  os << "# outputs\n" << getOutputs() << "\n";
  os << "# weight file\n" << strWeightFile << "\n# normalisation factors, one per line\n";
  // No comment lines go between the factors, because loadNet expects those after the first on
  // directly following lines.
  for (float fFactor : m_normalizeFactors) {
    char strNumber[NetLineWriter::MAX_NUMBER + 1];
    NetLineWriter::formatNumber(fFactor, strNumber, sizeof(strNumber));
    os << strNumber << "\n";
  }
  // A stream that has failed stays failed, so this one test covers all the writes above.
  return static_cast<bool>(os);
}

bool CounterpropagationFramework::loadWeights(std::istream& is) {
  if (!m_network) {
    std::cerr << "(CounterpropagationFramework::loadWeights) the framework has no network\n";
    return false;
  }
  // A failed load clears the flag even if the weights were complete before, so propagate refuses
  // until a later load succeeds.
  m_bWeighted = m_network->loadWeights(is);
  return m_bWeighted;
}

bool CounterpropagationFramework::saveWeights(std::ostream& os) const {
  if (!m_network) {
    std::cerr << "(CounterpropagationFramework::saveWeights) the framework has no network\n";
    return false;
  }
  return m_network->saveWeights(os);
}

// Since the division changes the caller's array, the raw values must be filled in again before
// each call: with a factor of 5, an input of 10 becomes 2, and a second call on the same array
// would evaluate 0.4.
bool CounterpropagationFramework::propagate(float* inputs, float* outputs) {
  if (!isComplete() || inputs == nullptr || outputs == nullptr) {
    std::cerr << "(CounterpropagationFramework::propagate) "
              << (isComplete() ? "no input or output array" : "no complete network") << "\n";
    return false;
  }
  for (std::size_t i = 0; i < m_normalizeFactors.size(); ++i)
    inputs[i] /= m_normalizeFactors[i];
  return m_network->propagate(inputs, outputs);
}
