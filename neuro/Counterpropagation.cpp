/*
 * Chains a SOM layer and an outstar layer: the first writes its outputs to m_buffer and the second
 * turns them into the network's outputs. Weights are read and written in that same order.
 */
#include "neuro/Counterpropagation.h"

#include "neuro/NetLineReader.h"

#include <iostream>

// The other two members take their sizes from m_som, so it must be declared before them.
Counterpropagation::Counterpropagation(int iInputs, int iHorizontal, int iVertical, int iOutputs)
    : m_som(iInputs, iHorizontal, iVertical), m_outstar(m_som.getNeurons(), iOutputs),
      m_buffer(static_cast<std::size_t>(m_som.getNeurons()), 0.0f) {}

bool Counterpropagation::propagate(const float* inputs, float* outputs) {
  // Each call overwrites m_buffer, which is why this method is not const.
  if (!m_som.propagate(inputs, m_buffer.data()) || outputs == nullptr) return false;
  m_outstar.propagate(m_buffer.data(), outputs);
  return true;
}

bool Counterpropagation::propagateSOM(const float* inputs, float* outputs) const {
  return m_som.propagate(inputs, outputs);
}

bool Counterpropagation::propagateOutstar(const float* inputs, float* outputs) const {
  if (getSOMOutputs() == 0 || inputs == nullptr || outputs == nullptr) return false;
  m_outstar.propagate(inputs, outputs);
  return true;
}

bool Counterpropagation::loadWeights(std::istream& is) {
  // Both layers share one reader, so the second continues where the first stopped.
  NetLineReader reader(is, SOMLayer::MAX_WEIGHT_LINE);
  if (!m_som.loadWeights(reader) || !m_outstar.loadWeights(reader)) return false;
  // A line left over belongs to a bigger network: these weights are not ours.
  if (reader.readContentLine()) {
    std::cerr << "(Counterpropagation::loadWeights) line " << reader.getLineNr()
              << ": the weights go on after the last neuron of the network\n";
    return false;
  }
  return true;
}

bool Counterpropagation::saveWeights(std::ostream& os) const {
  if (!m_som.saveWeights(os)) return false;
  os << "\n";
  return m_outstar.saveWeights(os);
}
