/*
 * Builds a perceptron as a chain of layers in which each layer owns the next, and guards its
 * evaluation. The network holds only the first layer; weights and inputs enter there. Propagate
 * runs only when the description and weight flags are both set, and a failed weight load clears
 * the latter.
 */
#include "neuro/MLP.h"

#include "neuro/NetLineReader.h"

#include <cmath>
#include <fstream>
#include <iostream>

MLP::MLP(const char* strFileName, NeuronActivationT activation, NeuroModeT mode)
    : m_mode(mode), m_activation(activation) {
  std::ifstream is;
  if (strFileName != nullptr) is.open(strFileName);
  if (!is) {
    std::cerr << "(MLP::MLP) File '" << (strFileName != nullptr ? strFileName : "(null)")
              << "' doesn't exist.\n";
    return;
  }
  // The result is dropped; isComplete tells the caller whether the load succeeded.
  loadNet(is);
}

MLP::MLP(int iInputs, const std::vector<int>& hiddenSizes, int iOutputs,
         NeuronActivationT activation, NeuroModeT mode)
    : m_mode(mode), m_activation(activation) {
  bool bSane = iInputs >= 1 && iInputs <= MAX_UNITS && iOutputs >= 1 && iOutputs <= MAX_UNITS &&
               hiddenSizes.size() <= static_cast<std::size_t>(MAX_HIDDEN_LAYERS);
  // An empty list passes and gives a network whose only layer is the output layer.
  for (int iSize : hiddenSizes)
    bSane = bSane && iSize >= 1 && iSize <= MAX_UNITS;
  if (!bSane) {
    std::cerr << "(MLP::MLP) a network needs 1 to " << MAX_UNITS << " inputs, outputs and"
              << " neurons per layer and at most " << MAX_HIDDEN_LAYERS << " hidden layers\n";
    return;
  }
  build(iInputs, hiddenSizes, iOutputs);
  m_bDescribed = true;
  m_bWeighted = true;
}

MLP::~MLP() = default;

// Resetting the first layer releases the whole chain, since each layer owns its successor. The
// input count returns to 0 along with the factors, so the range checks refuse every index.
void MLP::clear() {
  m_firstLayer.reset();
  m_iInputs = 0;
  m_iOutputs = 0;
  m_normalizeFactors.clear();
  m_bDescribed = false;
  m_bWeighted = false;
}

void MLP::build(int iInputs, const std::vector<int>& hiddenSizes, int iOutputs) {
  m_iInputs = iInputs;
  m_iOutputs = iOutputs;
  m_normalizeFactors.assign(static_cast<std::size_t>(iInputs), 1.0f);

  // Step 1: the layers from the output backwards, each taking over the one after it.
  const int iLastInputs = hiddenSizes.empty() ? iInputs : hiddenSizes.back();
  auto next = std::make_unique<PerceptronLayer>(iLastInputs, iOutputs, m_activation);
  // For 3 inputs, hidden sizes 5 and 4 and 2 outputs, the layer from 4 to 2 is made first, then 5
  // to 4, then 3 to 5. Testing before decrementing lets the unsigned index reach 0 and stop
  // without wrapping.
  for (std::size_t i = hiddenSizes.size(); i-- > 0;) {
    const int iLayerInputs = i == 0 ? iInputs : hiddenSizes[i - 1];
    auto layer = std::make_unique<PerceptronLayer>(iLayerInputs, hiddenSizes[i], m_activation);
    layer->setNextLayer(std::move(next));
    next = std::move(layer);
  }

  // Step 2: the chain belongs to the network.
  m_firstLayer = std::move(next);
}

float MLP::getNormalizeFactor(int i) const {
  if (i < 0 || i >= m_iInputs) {
    std::cerr << "(MLP::getNormalizeFactor) input " << i << " not in 0.." << m_iInputs - 1 << "\n";
    return 0.0f;
  }
  return m_normalizeFactors[static_cast<std::size_t>(i)];
}

bool MLP::setNormalizeFactor(int i, float fFactor) {
  if (i < 0 || i >= m_iInputs) {
    std::cerr << "(MLP::setNormalizeFactor) input " << i << " not in 0.." << m_iInputs - 1 << "\n";
    return false;
  }
  // NaN is unequal to 0, so it takes the finiteness test to refuse it.
  if (fFactor == 0.0f || !std::isfinite(fFactor)) {
    std::cerr << "(MLP::setNormalizeFactor) factor " << fFactor << " of input " << i
              << " refused: inputs are divided by it\n";
    return false;
  }
  m_normalizeFactors[static_cast<std::size_t>(i)] = fFactor;
  return true;
}

bool MLP::loadWeights(std::istream& is) {
  if (!m_firstLayer) {
    std::cerr << "(MLP::loadWeights) the network has no layers to load weights into\n";
    m_bWeighted = false;
    return false;
  }
  m_bWeighted = m_firstLayer->loadWeights(is);
  if (!m_bWeighted) return false;

  // A line left over belongs to a bigger network: these weights are not ours.
  NetLineReader rest(is, PerceptronLayer::MAX_WEIGHT_LINE);
  // By now the weights have been stored, so clearing the flag is what keeps them from being used.
  // The check consumes a line, so nothing else can follow the weights in the same stream.
  if (rest.readContentLine()) {
    std::cerr << "(MLP::loadWeights) the weights go on after the last neuron of the network\n";
    m_bWeighted = false;
  }
  return m_bWeighted;
}

bool MLP::saveWeights(std::ostream& os) const {
  if (!m_firstLayer) {
    std::cerr << "(MLP::saveWeights) the network has no layers\n";
    return false;
  }
  return m_firstLayer->saveWeights(os);
}

// Refuses without a message. The division is repeated on every call, so the caller must supply raw
// inputs each time: with a factor of 4, an 8 becomes 2 and would become 0.5 if passed again.
bool MLP::propagate(float* in, float* out) {
  if (!isComplete() || in == nullptr || out == nullptr) return false;
  for (int i = 0; i < m_iInputs; ++i)
    in[i] /= m_normalizeFactors[static_cast<std::size_t>(i)];
  m_firstLayer->propagate(in, out);
  return true;
}
