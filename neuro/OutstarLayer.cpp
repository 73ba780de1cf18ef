/*
 * Holds a matrix of weights, multiplies input vectors by it and moves it to and from text. The
 * rows lie one after another in one vector, and getWeights finds the row for propagate, loading
 * and saving alike. A layer with refused sizes has no rows, so the loops over its neurons do
 * nothing.
 */
#include "neuro/OutstarLayer.h"

#include "neuro/NetLineReader.h"
#include "neuro/NetLineWriter.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

int atLeastZero(int i) {
  return i < 0 ? 0 : i;
}

bool isSaneLayer(int iInputs, int iNeurons) {
  if (iInputs <= OutstarLayer::MAX_UNITS && iNeurons <= OutstarLayer::MAX_UNITS) return true;
  std::cerr << "(OutstarLayer::OutstarLayer) " << iNeurons << " neurons of " << iInputs
            << " inputs refused, at most " << OutstarLayer::MAX_UNITS
            << " each; the layer stays empty\n";
  return false;
}

} // namespace

OutstarLayer::OutstarLayer(int iInputs, int iNeurons) : m_iInputs(0), m_iNeurons(0) {
  if (!isSaneLayer(iInputs, iNeurons)) return;
  m_iInputs = atLeastZero(iInputs);
  m_iNeurons = atLeastZero(iNeurons);
  // Widened before the multiplication: 65536 times 65536 is 2^32, too much for a 32-bit int.
  m_weights.assign(static_cast<std::size_t>(m_iInputs) * static_cast<std::size_t>(m_iNeurons),
                   0.0f);
}

float* OutstarLayer::getWeights(int n) {
  if (n < 0 || n >= m_iNeurons) return nullptr;
  return m_weights.data() + static_cast<std::size_t>(n) * m_iInputs;
}

const float* OutstarLayer::getWeights(int n) const {
  if (n < 0 || n >= m_iNeurons) return nullptr;
  return m_weights.data() + static_cast<std::size_t>(n) * m_iInputs;
}

void OutstarLayer::propagate(const float* inputs, float* outputs) const {
  for (int n = 0; n < m_iNeurons; ++n) {
    const float* w = getWeights(n);
    float fSum = 0.0f;
    for (int j = 0; j < m_iInputs; ++j)
      fSum += inputs[j] * w[j];
    // Later neurons still read inputs after this write, so outputs must not overlap it.
    outputs[n] = fSum;
  }
}

bool OutstarLayer::loadWeights(std::istream& is) {
  NetLineReader reader(is, MAX_WEIGHT_LINE);
  return loadWeights(reader);
}

bool OutstarLayer::loadWeights(NetLineReader& reader) {
  if (m_iInputs == 0) return true; // nothing to read, and its lines would be empty
  // Rows are replaced one by one: if neuron 3 fails, neurons 1 and 2 already have their new
  // weights.
  for (int n = 0; n < m_iNeurons; ++n)
    if (!reader.readNeuronRow("OutstarLayer::loadWeights", n + 1, m_iNeurons, getWeights(n),
                              m_iInputs))
      return false;
  return true;
}

bool OutstarLayer::saveWeights(std::ostream& os) const {
  os << "# Outstar layer\n\n";
  for (int n = 0; n < m_iNeurons; ++n) {
    os << "# Neuron " << n + 1 << "\n";
    const char* strProblem = nullptr;
    // A finite number takes at most 15 characters and a blank, so rows of up to 255 weights always
    // fit in MAX_WEIGHT_LINE.
    if (!NetLineWriter::writeNumbers(os, getWeights(n), m_iInputs, MAX_WEIGHT_LINE, &strProblem)) {
      std::cerr << "(OutstarLayer::saveWeights) neuron " << n + 1 << ": "
                << (strProblem != nullptr ? strProblem : "the stream failed") << "\n";
      return false;
    }
  }
  return static_cast<bool>(os);
}
