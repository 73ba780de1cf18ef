/*
 * Computes, loads and saves a chain of fully connected layers, each a table with one row per
 * neuron: the input weights, then the bias. propagate passes values down the chain through the
 * layers' own buffers, and only the last layer writes the caller's array. loadWeights and
 * saveWeights walk the same chain from the layer they are called on, so a call on a later layer
 * leaves out the earlier ones. Both use the same row layout and the same line limit.
 */
#include "neuro/PerceptronLayer.h"

#include "neuro/NetLineReader.h"
#include "neuro/NetLineWriter.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

int atLeastZero(int i) {
  return i < 0 ? 0 : i;
}

} // namespace

// Members are initialised in the order the class declares them, so both sizes have to be declared
// before the vectors. A layer of 2 inputs and 3 outputs gets 3 * 3 = 9 weights.
PerceptronLayer::PerceptronLayer(int iInputs, int iOutputs, NeuronActivationT activation)
    : m_iInputs(atLeastZero(iInputs)), m_iOutputs(atLeastZero(iOutputs)),
      m_weights(static_cast<std::size_t>(m_iInputs + 1) * static_cast<std::size_t>(m_iOutputs),
                0.0f),
      m_outputBuffer(static_cast<std::size_t>(m_iOutputs), 0.0f), m_activation(activation) {}

float PerceptronLayer::getWeight(int j, int k) const {
  // j equal to m_iInputs is valid and names the bias: with 2 inputs, j = 2 of neuron 1 is entry 1
  // * 3 + 2 = 5.
  if (j < 0 || j > m_iInputs || k < 0 || k >= m_iOutputs) return 0.0f;
  return m_weights[static_cast<std::size_t>(k) * (m_iInputs + 1) + j];
}

bool PerceptronLayer::setWeight(int j, int k, float fWeight) {
  if (j < 0 || j > m_iInputs || k < 0 || k >= m_iOutputs) {
    std::cerr << "(PerceptronLayer::setWeight) weight " << j << " of neuron " << k
              << " not in a layer of " << m_iInputs << " inputs and " << m_iOutputs << " neurons\n";
    return false;
  }
  m_weights[static_cast<std::size_t>(k) * (m_iInputs + 1) + j] = fWeight;
  return true;
}

float* PerceptronLayer::getNeuronWeights(int k) {
  if (k < 0 || k >= m_iOutputs) return nullptr;
  return m_weights.data() + static_cast<std::size_t>(k) * (m_iInputs + 1);
}

const float* PerceptronLayer::getNeuronWeights(int k) const {
  if (k < 0 || k >= m_iOutputs) return nullptr;
  return m_weights.data() + static_cast<std::size_t>(k) * (m_iInputs + 1);
}

float PerceptronLayer::activation(float x) const {
  // This floor keeps exp(-x) bounded for very negative sums. A NaN fails the comparison and goes
  // through.
  if (x < MIN_SUM) x = MIN_SUM;
  switch (m_activation) {
  case ACTIVATION_SIGMOID:
    return 1.0f / (1.0f + std::exp(-x));
  case ACTIVATION_BIPOLAR_SIGMOID:
    return 2.0f / (1.0f + std::exp(-x)) - 1.0f;
  case ACTIVATION_GAUSSIAN:
    return std::exp(-x * x);
  }
  return -1.0f;
}

float PerceptronLayer::weightedSum(const float* in, int k) const {
  const float* w = m_weights.data() + static_cast<std::size_t>(k) * (m_iInputs + 1);
  float fSum = 0.0f;
  for (int j = 0; j < m_iInputs; ++j)
    fSum += w[j] * in[j];
  // Weights 0.5, -1 and 0.25 with inputs 2 and 1 give 1 - 1 + 0.25 = 0.25.
  return fSum + w[m_iInputs];
}

void PerceptronLayer::propagate(const float* in, float* out) {
  // The buffer belongs to the layer, so two calls on one chain must not run at once. It holds
  // m_iOutputs values, which has to be the next layer's input count.
  float* target = m_nextLayer ? m_outputBuffer.data() : out;
  for (int k = 0; k < m_iOutputs; ++k)
    target[k] = _evaluate(in, k);
  if (m_nextLayer) m_nextLayer->propagate(m_outputBuffer.data(), out);
}

bool PerceptronLayer::loadWeights(std::istream& is) {
  NetLineReader reader(is, MAX_WEIGHT_LINE);
  // One reader serves all layers, so line numbers run on through the whole stream.
  for (PerceptronLayer* layer = this; layer != nullptr; layer = layer->getNextLayer())
    if (!layer->loadOwnWeights(reader)) return false;
  return true;
}

bool PerceptronLayer::loadOwnWeights(NetLineReader& reader) {
  const int iPerNeuron = m_iInputs + 1;
  std::vector<float> line(static_cast<std::size_t>(iPerNeuron));
  for (int k = 0; k < m_iOutputs; ++k) {
    // Step 1: the neuron's line.
    if (!reader.readContentLine()) {
      std::cerr << "(PerceptronLayer::loadWeights) the weights end before neuron " << k + 1
                << " of a layer of " << m_iOutputs << "\n";
      return false;
    }
    if (reader.isTooLong()) {
      std::cerr << "(PerceptronLayer::loadWeights) line " << reader.getLineNr()
                << " is longer than " << MAX_WEIGHT_LINE << " characters\n";
      return false;
    }

    // Step 2: exactly n + 1 finite numbers; the neuron changes only when all are good.
    bool bMore = false;
    const int iFound =
        NetLineReader::parseNumbers(reader.getLine(), line.data(), iPerNeuron, &bMore);
    // Only the iFound entries just parsed count; the rest may still hold the previous neuron's
    // numbers.
    bool bFinite = true;
    for (int j = 0; j < iFound; ++j)
      bFinite = bFinite && std::isfinite(line[j]);
    if (iFound != iPerNeuron || bMore || !bFinite) {
      std::cerr << "(PerceptronLayer::loadWeights) line " << reader.getLineNr() << ": neuron "
                << k + 1 << " needs " << iPerNeuron << " finite numbers, the line holds "
                << (bMore     ? "more"
                    : bFinite ? "fewer"
                              : "one that is not finite")
                << "\n";
      return false;
    }
    std::copy(line.begin(), line.end(), getNeuronWeights(k));
  }
  return true;
}

bool PerceptronLayer::saveWeights(std::ostream& os) const {
  for (const PerceptronLayer* layer = this; layer != nullptr; layer = layer->getNextLayer()) {
    if (layer != this) os << "\n\n";
    if (!layer->saveOwnWeights(os)) return false;
  }
  return static_cast<bool>(os);
}

bool PerceptronLayer::saveOwnWeights(std::ostream& os) const {
  os << "# Perceptron layer\n\n";
  for (int k = 0; k < m_iOutputs; ++k) {
    os << "# Neuron " << k + 1 << "\n";
    const char* strProblem = nullptr;
    // Even without inputs a row holds the bias, so every neuron gets a content line for the loader
    // to find.
    if (!NetLineWriter::writeNumbers(os, getNeuronWeights(k), m_iInputs + 1, MAX_WEIGHT_LINE,
                                     &strProblem)) {
      std::cerr << "(PerceptronLayer::saveWeights) neuron " << k + 1 << ": "
                << (strProblem != nullptr ? strProblem : "the stream failed") << "\n";
      return false;
    }
  }
  return true;
}
