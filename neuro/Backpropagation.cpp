/*
 * Trains a network in place, one sample at a time. The forward pass fills m_input, m_sums and
 * m_outputs, the deltas are then worked out from the last layer back to the first, and the weights
 * are changed through pointers into the network itself. These buffers are shared by the methods,
 * so lossOfOutputs and the delta steps must follow a forward pass for the same sample. The epoch
 * and mean-loss methods first check that the set fits and then average over its vectors.
 */
#include "neuro/Backpropagation.h"

#include "neuro/UniformDistribution.h"
#include "neuro/Vectors.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

// Outputs are kept this far from 0 and 1 in the cross-entropy, so a
// saturated neuron gives a large but finite loss.
constexpr float MIN_PROBABILITY = 1e-7f;

std::vector<float> zeros(int iCount) {
  return std::vector<float>(static_cast<std::size_t>(iCount), 0.0f);
}

} // namespace

Backpropagation::Backpropagation(MLP& net, std::uint32_t iSeed)
    : m_net(net), m_generator(iSeed), m_input(zeros(net.getInputs())) {
  for (PerceptronLayer* layer = net.getFirstLayer(); layer != nullptr;
       layer = layer->getNextLayer()) {
    // The pointer refers to the network's own layer, so the network must outlive the trainer.
    m_layers.push_back(layer);
    m_sums.push_back(zeros(layer->getOutputs()));
    m_outputs.push_back(zeros(layer->getOutputs()));
    m_deltas.push_back(zeros(layer->getOutputs()));
    // One entry per weight, with an extra one per neuron for the bias: 3 inputs and 2 outputs need
    // (3 + 1) * 2 = 8.
    m_momentum.push_back(zeros((layer->getInputs() + 1) * layer->getOutputs()));
  }
}

bool Backpropagation::initializeWeights(float fScale) {
  if (m_layers.empty()) {
    std::cerr << "(Backpropagation::initializeWeights) the network has no layers\n";
    return false;
  }
  utils::UniformDistribution uniform(-1.0, 1.0, &m_generator);
  for (std::size_t l = 0; l < m_layers.size(); ++l) {
    PerceptronLayer& layer = *m_layers[l];
    // Wider layers get smaller weights, which keeps the spread of the weighted sums similar. With
    // fScale = 1 and 3 inputs the bound is 1 / sqrt(4) = 0.5.
    const float fBound = fScale / std::sqrt(static_cast<float>(layer.getInputs() + 1));
    for (int k = 0; k < layer.getOutputs(); ++k) {
      float* w = layer.getNeuronWeights(k);
      // The bound is inclusive because the bias weight sits at index getInputs().
      for (int j = 0; j <= layer.getInputs(); ++j)
        w[j] = fBound * static_cast<float>(uniform.getRandom());
    }
    // The last changes belong to the weights just replaced and would push the new ones in a stale
    // direction.
    std::fill(m_momentum[l].begin(), m_momentum[l].end(), 0.0f);
  }
  return true;
}

void Backpropagation::forward(const float* in) {
  // Step 1: the inputs divided by the factors, as MLP::propagate does.
  for (int i = 0; i < m_net.getInputs(); ++i)
    m_input[static_cast<std::size_t>(i)] = in[i] / m_net.getNormalizeFactor(i);

  // Step 2: layer after layer with the layers' own arithmetic.
  const float* layerIn = m_input.data();
  for (std::size_t l = 0; l < m_layers.size(); ++l) {
    const PerceptronLayer& layer = *m_layers[l];
    for (int k = 0; k < layer.getOutputs(); ++k) {
      const float fSum = layer.weightedSum(layerIn, k);
      // The sum is kept beside the output because derivative needs both.
      m_sums[l][static_cast<std::size_t>(k)] = fSum;
      m_outputs[l][static_cast<std::size_t>(k)] = layer.activation(fSum);
    }
    layerIn = m_outputs[l].data();
  }
}

bool Backpropagation::evaluate(const float* in, float* out) {
  if (!m_net.isComplete() || m_layers.empty() || in == nullptr || out == nullptr) return false;
  forward(in);
  std::copy(m_outputs.back().begin(), m_outputs.back().end(), out);
  return true;
}

float Backpropagation::lossOfOutputs(const float* target) const {
  const std::vector<float>& out = m_outputs.back();
  float fLoss = 0.0f;
  for (std::size_t k = 0; k < out.size(); ++k) {
    if (m_net.getActivation() == ACTIVATION_SIGMOID) {
      // An output of exactly 0 or 1 would otherwise put log(0) into the loss.
      const float y = std::min(std::max(out[k], MIN_PROBABILITY), 1.0f - MIN_PROBABILITY);
      fLoss -= target[k] * std::log(y) + (1.0f - target[k]) * std::log(1.0f - y);
    } else {
      const float fError = out[k] - target[k];
      // The factor one half makes the derivative simply out - target. An output of 0.8 against 0.5
      // adds 0.5 * 0.09 = 0.045.
      fLoss += 0.5f * fError * fError;
    }
  }
  return fLoss;
}

float Backpropagation::loss(const float* in, const float* target) {
  if (m_layers.empty()) return 0.0f;
  forward(in);
  return lossOfOutputs(target);
}

float Backpropagation::derivative(const PerceptronLayer& layer, float fSum, float fOut) const {
  if (fSum < PerceptronLayer::MIN_SUM) return 0.0f; // the clamp holds the output still there
  // The two sigmoid slopes follow from the output alone, for example 0.25 for a sigmoid output of
  // 0.5, while the Gaussian one also needs the sum.
  switch (layer.getActivation()) {
  case ACTIVATION_SIGMOID:
    return fOut * (1.0f - fOut);
  case ACTIVATION_BIPOLAR_SIGMOID:
    return 0.5f * (1.0f - fOut * fOut);
  case ACTIVATION_GAUSSIAN:
    return -2.0f * fSum * fOut;
  }
  return 0.0f;
}

float Backpropagation::trainSample(const float* in, const float* target, float fRate,
                                   float fMomentum) {
  if (m_layers.empty()) return 0.0f;

  // Step 1: forward, and the loss before the step.
  forward(in);
  const float fLoss = lossOfOutputs(target);

  // Step 2: the output layer's deltas. With a sigmoid and the cross-entropy
  // the derivative of the activation cancels.
  const std::size_t iLast = m_layers.size() - 1;
  for (std::size_t k = 0; k < m_deltas[iLast].size(); ++k) {
    // For a sigmoid output of 0.8 and target 1 the delta is -0.2, which raises the weights on
    // positive inputs.
    const float fError = m_outputs[iLast][k] - target[k];
    m_deltas[iLast][k] =
        m_net.getActivation() == ACTIVATION_SIGMOID
            ? fError
            : fError * derivative(*m_layers[iLast], m_sums[iLast][k], m_outputs[iLast][k]);
  }

  // Step 3: the hidden layers' deltas, backwards, with the weights before the step.
  for (std::size_t l = iLast; l-- > 0;) {
    // The loop condition tests l before lowering it, so the unsigned index runs from iLast - 1
    // down to 0 and a single-layer network skips this step.
    const PerceptronLayer& next = *m_layers[l + 1];
    for (int k = 0; k < m_layers[l]->getOutputs(); ++k) {
      // Neuron k reaches the loss through weight k of each neuron in the next layer. The bias
      // weights there are left out, as no neuron feeds them.
      float fBack = 0.0f;
      for (int m = 0; m < next.getOutputs(); ++m)
        fBack += next.getNeuronWeights(m)[k] * m_deltas[l + 1][static_cast<std::size_t>(m)];
      const std::size_t kk = static_cast<std::size_t>(k);
      m_deltas[l][kk] = fBack * derivative(*m_layers[l], m_sums[l][kk], m_outputs[l][kk]);
    }
  }

  // Step 4: every weight against its gradient, with momentum.
  for (std::size_t l = 0; l <= iLast; ++l) {
    PerceptronLayer& layer = *m_layers[l];
    // These are the values stored by the forward pass. They must not be recomputed here, since the
    // weights of the earlier layers have already changed.
    const float* layerIn = l == 0 ? m_input.data() : m_outputs[l - 1].data();
    const int n = layer.getInputs();
    for (int k = 0; k < layer.getOutputs(); ++k) {
      float* w = layer.getNeuronWeights(k);
      // The changes lie neuron after neuron, n + 1 apiece: with n = 3, neuron 2 starts at entry 8.
      float* change = m_momentum[l].data() + static_cast<std::size_t>(k) * (n + 1);
      const float fDelta = m_deltas[l][static_cast<std::size_t>(k)];
      for (int j = 0; j <= n; ++j) {
        const float fInput = j < n ? layerIn[j] : 1.0f;
        // With rate 0.1, delta -0.2, input 0.5, momentum 0.9 and a last change of 0.02, the new
        // change is 0.01 + 0.018 = 0.028.
        change[j] = -fRate * fDelta * fInput + fMomentum * change[j];
        w[j] += change[j];
      }
    }
  }
  return fLoss;
}

bool Backpropagation::fits(const Vectors& set, int iCount, const char* strFunction) const {
  // Refusing an empty set here also lets the callers divide by the count.
  if (m_layers.empty() || set.getInputs() != m_net.getInputs() ||
      set.getOutputs() != m_net.getOutputs() || iCount == 0) {
    std::cerr << "(Backpropagation::" << strFunction << ") a set of " << iCount << " vectors of "
              << set.getInputs() << " inputs and " << set.getOutputs()
              << " outputs does not fit a network of " << m_net.getInputs() << " inputs and "
              << m_net.getOutputs() << " outputs\n";
    return false;
  }
  return true;
}

float Backpropagation::trainEpoch(Vectors& set, float fRate, float fMomentum) {
  const int iCount = set.getNumTrainVectors();
  if (!fits(set, iCount, "trainEpoch")) return -1.0f;
  double dSum = 0.0;
  for (int i = 0; i < iCount; ++i) {
    const float* in = set.getTrainVectorInputs(i);
    // The targets follow the inputs within a vector.
    const float* target = set.getTrainVector(i) + set.getInputs();
    dSum += trainSample(in, target, fRate, fMomentum);
  }
  // Each loss was taken before its own step, with weights that moved during the epoch, so meanLoss
  // afterwards generally gives another figure.
  return static_cast<float>(dSum / iCount);
}

// Overwrites the forward buffers but leaves weights and momentum alone.
float Backpropagation::meanLoss(const Vectors& set, bool bTest) {
  const int iCount = bTest ? set.getNumTestVectors() : set.getNumTrainVectors();
  if (!fits(set, iCount, "meanLoss")) return -1.0f;
  double dSum = 0.0;
  for (int i = 0; i < iCount; ++i) {
    const float* vector = bTest ? set.getTestVector(i) : set.getTrainVector(i);
    dSum += loss(vector, vector + set.getInputs());
  }
  return static_cast<float>(dSum / iCount);
}
