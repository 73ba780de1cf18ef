#ifndef NEURO_COUNTERPROPAGATION_TRAINER_H
#define NEURO_COUNTERPROPAGATION_TRAINER_H

#include "neuro/CounterpropagationFramework.h"
#include "neuro/RandomGenerator.h"

#include <cstdint>
#include <vector>

class Vectors;

// Trains the network of a counterpropagation framework in two phases on the
// training vectors of a set: first the map (Kohonen's rule: the winner and,
// by a Gaussian of their distance on the grid, its neighbours move towards
// the input, with rate and neighbourhood shrinking linearly to 0), then the
// outstar layer (Grossberg's rule: the winner's weight for each output moves
// towards that output's target). Inputs are divided by the framework's
// factors first, as its evaluation does.
//
// The order of the samples is drawn from the trainer's seeded generator in
// each epoch (the set itself is not changed), so the same seed, data and
// settings train the same network.
class CounterpropagationTrainer {
public:
  CounterpropagationTrainer(CounterpropagationFramework& framework, std::uint32_t iSeed);

  // Puts every map neuron on a training input drawn at random.
  bool initializeFromSamples(const Vectors& set);
  bool trainMap(const Vectors& set, int iEpochs, float fRate, float fRadius);
  bool trainOutstar(const Vectors& set, int iEpochs, float fRate);
  // The share of the test (or training) vectors the framework classifies
  // right: the largest output is that of the largest target (with a single
  // output, output and target round to the same integer). -1, with a
  // message, for a set that does not fit or is empty.
  float classificationAccuracy(const Vectors& set, bool bTest);

private:
  bool fits(const Vectors& set, int iCount, const char* strFunction) const;
  const float* normalized(const float* vector);
  void drawOrder(int iCount);

  CounterpropagationFramework& m_framework;
  utils::RandomGenerator m_generator;
  std::vector<float> m_input;
  std::vector<float> m_output;
  std::vector<int> m_order;
};

#endif
