#ifndef NEURO_BACKPROPAGATION_H
#define NEURO_BACKPROPAGATION_H

#include "neuro/MLP.h"
#include "neuro/RandomGenerator.h"

#include <cstdint>
#include <vector>

class Vectors;

// Trains an MLP by backpropagation of the error, one sample at a time, with
// momentum. The forward pass is the network's own: inputs divided by the
// network's normalisation factors, then every layer's weightedSum and
// activation in float, so the trained network rates exactly as the player
// evaluates it after the files are written and read back.
//
// Loss: for sigmoid networks the cross-entropy of each output against its
// target in [0, 1] (the output then estimates a probability); for the
// other activations half the squared error.
//
// Weights start from a seeded generator, and samples are taken in the order
// given (shuffle the set between epochs with Vectors::shuffle), so training
// with the same seed, data and settings repeats exactly. The trainer keeps
// its buffers from construction on: the network's layout must not change
// while it trains.
class Backpropagation {
public:
  Backpropagation(MLP& net, std::uint32_t iSeed);

  // Every weight uniform in +-fScale / sqrt(inputs of its layer + 1), the
  // momentum forgotten. False for a network without layers.
  bool initializeWeights(float fScale);

  // The network's outputs for raw inputs (not changed), as MLP::propagate
  // computes them. False for an incomplete network.
  bool evaluate(const float* in, float* out);
  // The loss of one sample, before any step.
  float loss(const float* in, const float* target);
  // One step on one sample; returns its loss before the step.
  float trainSample(const float* in, const float* target, float fRate, float fMomentum);
  // One step per training vector, in the set's order, with the set's noise on
  // the inputs; returns the mean loss, or -1 (with a message) when the set
  // does not fit the network or is empty.
  float trainEpoch(Vectors& set, float fRate, float fMomentum);
  // The mean loss over the training or the test vectors (no noise), or -1
  // (with a message) when the set does not fit the network or is empty.
  float meanLoss(const Vectors& set, bool bTest);

private:
  bool fits(const Vectors& set, int iCount, const char* strFunction) const;
  void forward(const float* in);
  float lossOfOutputs(const float* target) const;
  float derivative(const PerceptronLayer& layer, float fSum, float fOut) const;

  MLP& m_net;
  utils::RandomGenerator m_generator;
  std::vector<PerceptronLayer*> m_layers;
  std::vector<float> m_input;                 // the normalised inputs
  std::vector<std::vector<float>> m_sums;     // per layer, before activation
  std::vector<std::vector<float>> m_outputs;  // per layer, after activation
  std::vector<std::vector<float>> m_deltas;   // per layer, d loss / d sum
  std::vector<std::vector<float>> m_momentum; // per layer, last change of each weight
};

#endif
