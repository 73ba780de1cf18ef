/*
 * Stores the weights of a neuron grid in one flat array and answers an input by scanning all
 * neurons for the nearest. The constructor fixes the sizes, and a refused grid becomes one with
 * zero neurons, which the lookups and the search detect through the sizes. Marking the output
 * depends on that search. Loading and saving walk the neurons in the array's own order, so line n
 * belongs to the same neuron in both.
 */
#include "neuro/SOMLayer.h"

#include "neuro/NetLineReader.h"
#include "neuro/NetLineWriter.h"
#include "neuro/NeuroUtils.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>

namespace {

int atLeastZero(int i) {
  return i < 0 ? 0 : i;
}

// Whether a grid of these sizes is one the layer can hold; says why not.
bool isSaneGrid(int iInputs, int iHorizontal, int iVertical) {
  // Sizes are clamped before multiplying, so two negative ones cannot pass as a positive count,
  // and the product is 64 bits wide because 65536 by 65536 would overflow an int.
  const long long llNeurons =
      static_cast<long long>(atLeastZero(iHorizontal)) * atLeastZero(iVertical);
  if (llNeurons <= SOMLayer::MAX_NEURONS && iInputs <= SOMLayer::MAX_INPUTS) return true;
  std::cerr << "(SOMLayer::SOMLayer) a grid of " << iHorizontal << " by " << iVertical
            << " neurons with " << iInputs << " inputs refused, at most " << SOMLayer::MAX_NEURONS
            << " neurons and " << SOMLayer::MAX_INPUTS << " inputs; the grid stays empty\n";
  return false;
}

} // namespace

// Members are initialised in declaration order, and each relies on the ones before: a refused or
// zero horizontal size forces the vertical size to 0, which makes the weight array empty whatever
// the input count.
SOMLayer::SOMLayer(int iInputs, int iHorizontal, int iVertical)
    : m_iInputs(atLeastZero(iInputs)),
      m_iHorizontal(isSaneGrid(iInputs, iHorizontal, iVertical) ? atLeastZero(iHorizontal) : 0),
      m_iVertical(m_iHorizontal > 0 ? atLeastZero(iVertical) : 0),
      m_weights(static_cast<std::size_t>(m_iInputs) * static_cast<std::size_t>(m_iHorizontal) *
                    static_cast<std::size_t>(m_iVertical),
                0.0f) {}

float* SOMLayer::getNeuronWeights(int i) {
  if (i < 0 || i >= getNeurons()) return nullptr;
  return m_weights.data() + static_cast<std::size_t>(i) * m_iInputs;
}

const float* SOMLayer::getNeuronWeights(int i) const {
  if (i < 0 || i >= getNeurons()) return nullptr;
  return m_weights.data() + static_cast<std::size_t>(i) * m_iInputs;
}

// Both indices are checked separately because the combined number alone would hide a mistake: in a
// 2 by 3 grid, (0, 3) would give 3, which is neuron (1, 0).
float* SOMLayer::getWeights(int iHorizontal, int iVertical) {
  if (iHorizontal < 0 || iHorizontal >= m_iHorizontal || iVertical < 0 || iVertical >= m_iVertical)
    return nullptr;
  return getNeuronWeights(iHorizontal * m_iVertical + iVertical);
}

const float* SOMLayer::getWeights(int iHorizontal, int iVertical) const {
  if (iHorizontal < 0 || iHorizontal >= m_iHorizontal || iVertical < 0 || iVertical >= m_iVertical)
    return nullptr;
  return getNeuronWeights(iHorizontal * m_iVertical + iVertical);
}

// Null inputs also give -1. The strict comparison keeps the earlier neuron on a tie, and a NaN
// distance never wins.
int SOMLayer::won(const float* inputs) const {
  if (getNeurons() == 0 || inputs == nullptr) return -1;
  float fBest = MAX_DISTANCE;
  int iWinner = -1;
  for (int i = 0; i < getNeurons(); ++i) {
    const float fDistance = NeuroUtils::distanceEuclidean(getNeuronWeights(i), inputs, m_iInputs);
    if (fDistance < fBest) {
      fBest = fDistance;
      iWinner = i;
    }
  }
  if (iWinner == -1) {
    reportNoWinner(inputs, fBest);
    iWinner = 0;
  }
  return iWinner;
}

// Reached only when no distance fell below the starting bound, so fBest still equals MAX_DISTANCE
// here.
void SOMLayer::reportNoWinner(const float* inputs, float fBest) const {
  std::ofstream os(m_strReportFile, std::ios::trunc);
  os << "(SOMLayer::won) Could not find the won neuron\n";
  os << "H: " << m_iHorizontal << "\n";
  os << "V: " << m_iVertical << "\n";
  os << " min: " << fBest << "\n";
  for (int j = 0; j < m_iInputs; ++j)
    os << " " << inputs[j];
  os << "\n";
}

// The search runs before outputs is checked, so a call with null outputs can still write the
// report. With six neurons and winner 4 the outputs become 0 0 0 0 1 0.
bool SOMLayer::propagate(const float* inputs, float* outputs) const {
  const int iWinner = won(inputs);
  if (iWinner < 0 || outputs == nullptr) return false;
  std::fill(outputs, outputs + getNeurons(), 0.0f);
  outputs[iWinner] = 1.0f;
  return true;
}

bool SOMLayer::loadWeights(std::istream& is) {
  NetLineReader reader(is, MAX_WEIGHT_LINE);
  return loadWeights(reader);
}

// Rows go straight into the weight array, so the neurons read before a failing line keep their new
// values.
bool SOMLayer::loadWeights(NetLineReader& reader) {
  if (m_iInputs == 0) return true; // nothing to read, and its lines would be empty
  for (int i = 0; i < getNeurons(); ++i)
    if (!reader.readNeuronRow("SOMLayer::loadWeights", i + 1, getNeurons(), getNeuronWeights(i),
                              m_iInputs))
      return false;
  return true;
}

bool SOMLayer::saveWeights(std::ostream& os) const {
  os << "# SOM layer\n\n";
  for (int h = 0; h < m_iHorizontal; ++h) {
    os << "# Horizontal neuron " << h + 1 << "\n";
    for (int v = 0; v < m_iVertical; ++v) {
      os << "# Vertical neuron " << v + 1 << "\n";
      const char* strProblem = nullptr;
      // The loader's own line limit is applied here, so a row too long to be read back is reported
      // instead. Text written before a failure stays in the stream.
      if (!NetLineWriter::writeNumbers(os, getWeights(h, v), m_iInputs, MAX_WEIGHT_LINE,
                                       &strProblem)) {
        std::cerr << "(SOMLayer::saveWeights) neuron (" << h + 1 << ", " << v + 1
                  << "): " << (strProblem != nullptr ? strProblem : "the stream failed") << "\n";
        return false;
      }
    }
    os << "\n";
  }
  return static_cast<bool>(os);
}
