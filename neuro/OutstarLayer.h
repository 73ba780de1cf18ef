#ifndef NEURO_OUTSTAR_LAYER_H
#define NEURO_OUTSTAR_LAYER_H

#include <iosfwd>
#include <vector>

class NetLineReader;

// The output layer of a counterpropagation network: output n is the sum over
// the inputs j of input j times weight (n, j). Fed with a map's one-hot
// answer, each output is the weight that the winning neuron holds for it.
// Weights start at 0. Sizes below 0 count as 0, and more than MAX_UNITS
// inputs or neurons leave the layer empty, with a message.
class OutstarLayer {
public:
  static constexpr int MAX_UNITS = 65536;
  // The characters the weight loader reads of one line.
  static constexpr int MAX_WEIGHT_LINE = 4095;

  OutstarLayer(int iInputs, int iNeurons);

  int getInputs() const { return m_iInputs; }
  int getNeurons() const { return m_iNeurons; }
  // Neuron n's row of getInputs() weights, or null for a neuron it lacks.
  float* getWeights(int n);
  const float* getWeights(int n) const;

  void propagate(const float* inputs, float* outputs) const;

  // One line of getInputs() numbers per neuron; lines empty, led by '#' or
  // only white space are stepped over. Neurons whose line is missing keep
  // their weights. False, with a message, for a missing, over-long or
  // malformed line.
  bool loadWeights(std::istream& is);
  bool loadWeights(NetLineReader& reader);
  // Writes what loadWeights reads, under comments naming each neuron.
  bool saveWeights(std::ostream& os) const;

private:
  int m_iInputs;
  int m_iNeurons;
  std::vector<float> m_weights; // neuron-major
};

#endif
