#ifndef NEURO_PERCEPTRON_LAYER_H
#define NEURO_PERCEPTRON_LAYER_H

#include "neuro/NeuroTypes.h"

#include <iosfwd>
#include <memory>
#include <vector>

class NetLineReader;

// One fully connected layer of single-precision neurons, and through
// getNextLayer the rest of a chain: a layer owns the layer that follows it.
// Neuron k of a layer with n inputs computes activation(sum_j w[j][k] * in[j]
// + w[n][k]) in float arithmetic, the running sum included.
//
// Weights start at 0. All memory is taken at construction: evaluating a
// chain writes the layers' own output buffers and the caller's output array
// and allocates nothing. Sizes below 0 count as 0.
class PerceptronLayer {
public:
  // Weighted sums below this are evaluated as this value, so the exponent
  // of the sigmoid cannot overflow.
  static constexpr float MIN_SUM = -500.0f;

  PerceptronLayer(int iInputs, int iOutputs, NeuronActivationT activation);
  PerceptronLayer(const PerceptronLayer&) = delete;
  PerceptronLayer& operator=(const PerceptronLayer&) = delete;

  int getInputs() const { return m_iInputs; }
  int getOutputs() const { return m_iOutputs; }
  NeuronActivationT getActivation() const { return m_activation; }
  PerceptronLayer* getNextLayer() { return m_nextLayer.get(); }
  const PerceptronLayer* getNextLayer() const { return m_nextLayer.get(); }
  // Takes ownership; the layer that followed before is freed.
  void setNextLayer(std::unique_ptr<PerceptronLayer> next) { m_nextLayer = std::move(next); }

  // The weight from input j to neuron k; j == getInputs() is the bias.
  float getWeight(int j, int k) const;
  bool setWeight(int j, int k, float fWeight);
  // Neuron k's weights of inputs 0 .. n-1 followed by its bias (n + 1
  // floats), or null for a neuron the layer does not have.
  float* getNeuronWeights(int k);
  const float* getNeuronWeights(int k) const;

  float activation(float x) const;
  // The weighted sum of neuron k before its activation.
  float weightedSum(const float* in, int k) const;
  float _evaluate(const float* in, int k) const { return activation(weightedSum(in, k)); }
  // Evaluates this layer and every following one: in holds getInputs()
  // values, out receives the last layer's outputs.
  void propagate(const float* in, float* out);
  // The outputs this layer passed on at the last propagation (when a layer
  // follows it).
  const float* getOutputBuffer() const { return m_outputBuffer.data(); }

  // Weights of this layer and then of the following ones, one line per
  // neuron (inputs 0 .. n-1, then the bias); lines empty, led by '#' or only
  // white space are stepped over. Neurons whose line is missing keep their
  // weights. False, with a message, when a line is missing, over-long, holds
  // too few or too many numbers, or a number that is not finite.
  bool loadWeights(std::istream& is);
  // Writes what loadWeights reads, for this layer and the following ones.
  // False, with a message, when a weight is not finite or a neuron's line
  // would not fit the loader's line limit.
  bool saveWeights(std::ostream& os) const;

  // The characters the weight loader reads of one neuron's line.
  static constexpr int MAX_WEIGHT_LINE = 4095;

private:
  bool loadOwnWeights(NetLineReader& reader);
  bool saveOwnWeights(std::ostream& os) const;

  int m_iInputs;
  int m_iOutputs;
  // Neuron-major: neuron k's n + 1 weights (bias last) are contiguous, as
  // its sum reads them and its file line holds them.
  std::vector<float> m_weights;
  std::vector<float> m_outputBuffer;
  std::unique_ptr<PerceptronLayer> m_nextLayer;
  NeuronActivationT m_activation;
};

#endif
