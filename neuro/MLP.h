#ifndef NEURO_MLP_H
#define NEURO_MLP_H

#include "neuro/NeuroTypes.h"
#include "neuro/PerceptronLayer.h"

#include <iosfwd>
#include <memory>
#include <vector>

// A multilayer perceptron: a chain of fully connected layers of
// single-precision neurons, every layer (the output layer too) with the
// network's activation, and one normalisation factor per input by which the
// input is divided before evaluation.
//
// A network comes from a description file, which names its weight file (see
// loadNet), or is built in code by a trainer, which then writes both files
// with saveNet and saveWeights; the files read back to the same floats.
//
// A network is complete once its description and all its weights have been
// read without a fault; loading starts from zero weights and factors of 1,
// and any fault (a missing or short file, an absurd count, a zero factor, a
// malformed weight line) is reported on standard error and leaves the
// network incomplete. An incomplete network refuses to evaluate, so nobody
// rates with half-loaded weights.
//
// Evaluation allocates nothing: each layer keeps its output buffer, the
// caller provides the input and output arrays.
class MLP {
public:
  // Bounds of the counts a description may declare.
  static constexpr int MAX_UNITS = 4096;
  static constexpr int MAX_HIDDEN_LAYERS = 64;
  // The characters a description line may hold.
  static constexpr int MAX_DESCRIPTION_LINE = 255;

  // Reads the description file (and the weight file it names, relative to
  // the working directory).
  MLP(const char* strFileName, NeuronActivationT activation, NeuroModeT mode);
  // A network of the given sizes with zero weights and factors of 1,
  // complete at once; absurd sizes leave it empty and incomplete.
  MLP(int iInputs, const std::vector<int>& hiddenSizes, int iOutputs, NeuronActivationT activation,
      NeuroModeT mode);
  ~MLP();
  MLP(const MLP&) = delete;
  MLP& operator=(const MLP&) = delete;

  int getInputs() const { return m_iInputs; }
  int getOutputs() const { return m_iOutputs; }
  NeuroModeT getMode() const { return m_mode; }
  NeuronActivationT getActivation() const { return m_activation; }
  bool isComplete() const { return m_bDescribed && m_bWeighted; }
  // The first layer of the chain, null while the network has no layers.
  PerceptronLayer* getFirstLayer() { return m_firstLayer.get(); }
  const PerceptronLayer* getFirstLayer() const { return m_firstLayer.get(); }

  // Factor i; 0 (with a message) for an input the network does not have.
  float getNormalizeFactor(int i) const;
  // Refuses, with a message, factors that are 0 or not finite.
  bool setNormalizeFactor(int i, float fFactor);

  // Reads a network description: the number of inputs, of outputs and of
  // hidden layers (each followed by one size per line), the weight file's
  // name and one normalisation factor per input. Lines that are empty,
  // begin with '#' or hold only white space separate the sections; the
  // hidden sizes and the factors after the first stand on the lines that
  // directly follow, comments or not. Whatever follows the factors is not
  // read. True only when the network came out complete.
  bool loadNet(std::istream& is);
  // The weights of every layer, first to last; see PerceptronLayer. Also
  // refuses a file that holds more weight lines than the network has neurons.
  bool loadWeights(std::istream& is);
  bool saveWeights(std::ostream& os) const;
  // Writes a description that loadNet reads back, naming strWeightFile,
  // which must be one word (no white space or ')').
  bool saveNet(std::ostream& os, const char* strWeightFile) const;

  // Divides each of the getInputs() values of in by its factor, in place
  // (the caller's array is changed), then evaluates the chain into the
  // getOutputs() values of out. False, touching nothing, for an incomplete
  // network.
  bool propagate(float* in, float* out);

private:
  void clear();
  void build(int iInputs, const std::vector<int>& hiddenSizes, int iOutputs);

  std::unique_ptr<PerceptronLayer> m_firstLayer;
  int m_iOutputs = 0;
  int m_iInputs = 0;
  std::vector<float> m_normalizeFactors;
  NeuroModeT m_mode;
  NeuronActivationT m_activation;
  bool m_bDescribed = false;
  bool m_bWeighted = false;
};

#endif
