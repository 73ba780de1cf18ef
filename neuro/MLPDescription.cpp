// The network description file of MLP: reading and writing.
#include "neuro/MLP.h"

#include "neuro/NetDescriptionReader.h"
#include "neuro/NetLineWriter.h"

#include <iostream>

bool MLP::loadNet(std::istream& is) {
  clear();
  NetDescriptionReader reader(is, "MLP::loadNet");
  using R = NetDescriptionReader;
  int iSections = 0;
  R::ResultT result = R::READ;

  // Step 1: the counts and the layers. An absurd count leaves the network empty.
  int iInputs = 0, iOutputs = 0, iHidden = 0;
  result = reader.readCount(false, "inputs", 1, MAX_UNITS, &iInputs);
  if (result == R::READ) {
    ++iSections;
    result = reader.readCount(false, "outputs", 1, MAX_UNITS, &iOutputs);
  }
  if (result == R::READ) {
    ++iSections;
    result = reader.readCount(false, "hidden layers", 0, MAX_HIDDEN_LAYERS, &iHidden);
  }
  std::vector<int> hiddenSizes(result == R::READ ? static_cast<std::size_t>(iHidden) : 0, 0);
  for (int i = 0; i < iHidden && result == R::READ; ++i)
    result = reader.readCount(true, "neurons in a hidden layer", 1, MAX_UNITS, &hiddenSizes[i]);
  if (result == R::REFUSED) return false;
  if (result == R::READ) {
    long long iWeights = 0;
    int iLayerInputs = iInputs;
    for (int iSize : hiddenSizes) {
      iWeights += (iLayerInputs + 1LL) * iSize;
      iLayerInputs = iSize;
    }
    iWeights += (iLayerInputs + 1LL) * iOutputs;
    if (reader.checkWeights(iWeights) == R::REFUSED) return false;
    build(iInputs, hiddenSizes, iOutputs);
    ++iSections;
  }

  // Step 2: the weight file, opened by its name as it stands.
  bool bWeights = false;
  if (result == R::READ) {
    result = reader.readWeightFile(&bWeights, [this](std::istream& w) { return loadWeights(w); });
    if (result == R::READ) ++iSections;
  }

  // Step 3: the factors; the rest of the stream is not read.
  if (result == R::READ) {
    result = reader.readFactors(m_normalizeFactors.data(), m_iInputs);
    if (result != R::ENDED) ++iSections;
  }

  // Step 4: a stream that ended early leaves the network incomplete.
  if (result == R::ENDED) std::cerr << "(MLP::loadNet) line " << iSections << "\n";
  m_bDescribed = result == R::READ;
  m_bWeighted = bWeights;
  return isComplete();
}

bool MLP::saveNet(std::ostream& os, const char* strWeightFile) const {
  // Step 1: what the loader could not read back is refused.
  if (!m_firstLayer) {
    std::cerr << "(MLP::saveNet) the network has no layers\n";
    return false;
  }
  if (!NetLineWriter::isWeightFileName("MLP::saveNet", strWeightFile)) return false;

  // Step 2: counts, sizes, file name and factors.
  int iHidden = 0;
  for (const PerceptronLayer* layer = m_firstLayer.get(); layer->getNextLayer() != nullptr;
       layer = layer->getNextLayer())
    ++iHidden;
  os << "# inputs\n" << m_iInputs << "\n# outputs\n" << m_iOutputs << "\n";
  os << "# hidden layers, then one size per line\n" << iHidden << "\n";
  for (const PerceptronLayer* layer = m_firstLayer.get(); layer->getNextLayer() != nullptr;
       layer = layer->getNextLayer())
    os << layer->getOutputs() << "\n";
  os << "# weight file\n" << strWeightFile << "\n# normalisation factors, one per line\n";
  for (float fFactor : m_normalizeFactors) {
    char strNumber[NetLineWriter::MAX_NUMBER + 1];
    NetLineWriter::formatNumber(fFactor, strNumber, sizeof(strNumber));
    os << strNumber << "\n";
  }
  return static_cast<bool>(os);
}
