#ifndef NEURO_COUNTERPROPAGATION_H
#define NEURO_COUNTERPROPAGATION_H

#include "neuro/OutstarLayer.h"
#include "neuro/SOMLayer.h"

#include <iosfwd>
#include <vector>

// A counterpropagation network: a self-organising map whose winning neuron
// selects one column of an outstar layer, so every output is the value the
// winner learned for it. The map's one-hot answer passes through a buffer
// the network owns; evaluation allocates nothing.
//
// A network whose grid has no neurons answers every evaluation with a
// failure and writes nothing.
class Counterpropagation {
public:
  Counterpropagation(int iInputs, int iHorizontal, int iVertical, int iOutputs);

  int getInputs() const { return m_som.getInputs(); }
  int getOutputs() const { return m_outstar.getNeurons(); }
  int getSOMOutputs() const { return m_som.getNeurons(); }
  SOMLayer& getSOM() { return m_som; }
  const SOMLayer& getSOM() const { return m_som; }
  OutstarLayer& getOutstar() { return m_outstar; }
  const OutstarLayer& getOutstar() const { return m_outstar; }

  // The map into the buffer, then the outstar layer into outputs.
  bool propagate(const float* inputs, float* outputs);
  // The map alone: getSOMOutputs() values into outputs.
  bool propagateSOM(const float* inputs, float* outputs) const;
  // The outstar layer alone, from getSOMOutputs() values.
  bool propagateOutstar(const float* inputs, float* outputs) const;

  // The map's weights, then the outstar layer's, from one stream; refuses,
  // with a message, a stream that holds more weight lines than the network.
  bool loadWeights(std::istream& is);
  // The map's weights, an empty line, the outstar layer's weights.
  bool saveWeights(std::ostream& os) const;

private:
  SOMLayer m_som;
  OutstarLayer m_outstar;
  std::vector<float> m_buffer;
};

#endif
