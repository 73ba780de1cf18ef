#ifndef NEURO_COUNTERPROPAGATION_FRAMEWORK_H
#define NEURO_COUNTERPROPAGATION_FRAMEWORK_H

#include "neuro/Counterpropagation.h"
#include "neuro/NeuroTypes.h"

#include <iosfwd>
#include <memory>
#include <vector>

// One counterpropagation network with a normalisation factor per input (each
// input is divided by its factor before evaluation), loaded from a network
// description that names its weight file, in the manner of the multilayer
// perceptron's files, or built in code by a trainer, which then writes both
// files with saveNet and saveWeights.
//
// The framework is complete once the description and all weights have been
// read without a fault; loading starts from zero weights and factors of 1.
// A missing or short file, an absurd count, a zero factor or a malformed
// weight line is reported on standard error and leaves it incomplete. A
// framework without a network, or an incomplete one, answers every
// operation on the network with a failure.
class CounterpropagationFramework {
public:
  static constexpr int MAX_UNITS = 4096;
  // The characters a description line may hold.
  static constexpr int MAX_DESCRIPTION_LINE = 255;

  // Reads the description file (and the weight file it names, relative to
  // the working directory).
  CounterpropagationFramework(const char* strFileName, NeuroModeT mode);
  // A network of the given sizes with zero weights and factors of 1,
  // complete at once; absurd sizes leave the framework without a network.
  CounterpropagationFramework(int iInputs, int iHorizontal, int iVertical, int iOutputs,
                              NeuroModeT mode);
  CounterpropagationFramework(const CounterpropagationFramework&) = delete;
  CounterpropagationFramework& operator=(const CounterpropagationFramework&) = delete;

  bool hasNetwork() const { return m_network != nullptr; }
  bool isComplete() const { return m_network != nullptr && m_bDescribed && m_bWeighted; }
  Counterpropagation* getNetwork() { return m_network.get(); }
  const Counterpropagation* getNetwork() const { return m_network.get(); }
  NeuroModeT getMode() const { return m_mode; }
  // The network's sizes; 0 without a network.
  int getInputs() const;
  int getOutputs() const;

  // Factor i; 0 (with a message) for an input the framework does not have.
  float getNormalizeFactor(int i) const;
  // Refuses, with a message, factors that are 0 or not finite.
  bool setNormalizeFactor(int i, float fFactor);

  // Reads a description: the numbers of inputs, of horizontal and of
  // vertical map neurons and of outputs, the weight file's name and one
  // factor per input. Lines that are empty, begin with '#' or hold only
  // white space separate the fields; the factors after the first stand on
  // the lines that directly follow, comments or not. True only when the
  // framework came out complete.
  bool loadNet(std::istream& is);
  // Writes a description that loadNet reads back, naming strWeightFile,
  // which must be one word (no white space or ')').
  bool saveNet(std::ostream& os, const char* strWeightFile) const;
  bool loadWeights(std::istream& is);
  bool saveWeights(std::ostream& os) const;

  // Divides the caller's inputs by the factors, in place, then evaluates.
  // False, touching nothing, when the framework is not complete.
  bool propagate(float* inputs, float* outputs);

private:
  void clear();
  void build(int iInputs, int iHorizontal, int iVertical, int iOutputs);

  std::unique_ptr<Counterpropagation> m_network;
  std::vector<float> m_normalizeFactors;
  NeuroModeT m_mode;
  bool m_bDescribed = false;
  bool m_bWeighted = false;
};

#endif
