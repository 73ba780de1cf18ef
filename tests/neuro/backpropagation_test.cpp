/*
 * Trains small networks with a trainer that works on the caller's MLP in place, and compares the
 * two from several sides: equal outputs, a step along the numerical gradient, repeatable learning,
 * and equal outputs after a save and load. In the tests that train, normalise factors are set
 * first where they are used, then the weights are initialised from the trainer's seed, then epochs
 * run. Results are read straight from the MLP, as flat weight lists or through propagate. Sets or
 * networks that do not fit must be refused with a message and a failing return value.
 */
#include "neuro/Backpropagation.h"
#include "neuro/MLP.h"
#include "neuro/Vectors.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace {

// Flattens the weights by layer, then neuron, then weight index. Index getInputs() is included, so
// each neuron has one weight more than it has inputs: a 2-3-2 network gives 3 * 3 + 2 * 4 = 17
// values. The gradient test pairs this list with its own by position, so both loops must keep the
// same order.
std::vector<float> weightsOf(const MLP& net) {
  std::vector<float> all;
  for (const PerceptronLayer* l = net.getFirstLayer(); l != nullptr; l = l->getNextLayer())
    for (int k = 0; k < l->getOutputs(); ++k)
      for (int j = 0; j <= l->getInputs(); ++j)
        all.push_back(l->getWeight(j, k));
  return all;
}

// The four corners of the unit square with their exclusive or, inputs
// scaled by 10 (the network's factors take them back).
void fillXor(Vectors& set) {
  const float corners[4][3] = {{0, 0, 0}, {0, 10, 1}, {10, 0, 1}, {10, 10, 0}};
  for (const auto& corner : corners)
    set.addTrainVector(corner);
}

TEST(Backpropagation, EvaluatesExactlyAsTheNetworkDoes) {
  MLP net(3, {5, 4}, 2, ACTIVATION_SIGMOID, NEURO_MODE_DEFAULT);
  net.setNormalizeFactor(0, 30.0f);
  net.setNormalizeFactor(2, -7.0f);
  Backpropagation trainer(net, 3);
  ASSERT_TRUE(trainer.initializeWeights(2.0f));
  for (int s = 0; s < 50; ++s) {
    const float raw[3] = {0.7f * s, 3.0f - 0.2f * s, 0.01f * s * s};
    // propagate gets a copy, so raw still holds the unscaled inputs for the trainer and for the
    // check below, whatever the call does to its array.
    float in[3] = {raw[0], raw[1], raw[2]};
    float outNet[2], outTrainer[2];
    ASSERT_TRUE(trainer.evaluate(raw, outTrainer));
    ASSERT_TRUE(net.propagate(in, outNet));
    EXPECT_EQ(outNet[0], outTrainer[0]);
    EXPECT_EQ(outNet[1], outTrainer[1]);
    EXPECT_EQ(raw[0], 0.7f * s) << "the trainer leaves its inputs alone";
  }
}

// One step without momentum moves each weight by -rate times the gradient
// of the loss; the gradient is checked against central differences of the
// loss for every weight of small networks of each activation.
TEST(Backpropagation, StepsAlongTheGradientOfTheLoss) {
  const NeuronActivationT activations[] = {ACTIVATION_SIGMOID, ACTIVATION_BIPOLAR_SIGMOID,
                                           ACTIVATION_GAUSSIAN};
  const float in[2] = {0.6f, -1.2f};
  const float target[2] = {0.8f, 0.1f};
  for (NeuronActivationT activation : activations) {
    MLP net(2, {3}, 2, activation, NEURO_MODE_DEFAULT);
    Backpropagation trainer(net, 21);
    trainer.initializeWeights(1.5f);
    const std::vector<float> before = weightsOf(net);

    // Step 1: the numerical gradient, weight by weight.
    std::vector<double> numeric;
    const float fEps = 1e-2f;
    for (PerceptronLayer* l = net.getFirstLayer(); l != nullptr; l = l->getNextLayer())
      for (int k = 0; k < l->getOutputs(); ++k)
        for (int j = 0; j <= l->getInputs(); ++j) {
          const float w = l->getWeight(j, k);
          // Only one weight may be off its value while the loss is taken. It is put back from the
          // saved w and not by adding fEps again, which could leave a rounding error behind and
          // shift the later differences.
          l->setWeight(j, k, w + fEps);
          const double dUp = trainer.loss(in, target);
          l->setWeight(j, k, w - fEps);
          const double dDown = trainer.loss(in, target);
          l->setWeight(j, k, w);
          numeric.push_back((dUp - dDown) / (2.0 * fEps));
        }

    // Step 2: one step of rate 1e-3 and what it did to every weight.
    const float fRate = 1e-3f;
    // Momentum 0 leaves only the gradient term in the step, so the change of the weights can be
    // turned back into a gradient.
    trainer.trainSample(in, target, fRate, 0.0f);
    const std::vector<float> after = weightsOf(net);
    ASSERT_EQ(after.size(), numeric.size());
    for (std::size_t w = 0; w < after.size(); ++w) {
      // Solves after = before - rate * gradient for the gradient: a weight that falls from 0.5000
      // to 0.4998 at rate 0.001 had the gradient 0.2.
      const double dGradient = -(after[w] - before[w]) / fRate;
      // The absolute part of the tolerance covers gradients near zero, where float rounding is
      // magnified by the division: an error of 6e-8 in a weight near 1 becomes 6e-5. For a
      // gradient of 0.1 the whole tolerance is 0.002 + 0.002 = 0.004.
      EXPECT_NEAR(dGradient, numeric[w], 2e-3 + 0.02 * std::fabs(numeric[w]))
          << "activation " << activation << ", weight " << w;
    }
  }
}

TEST(Backpropagation, LearnsAnExclusiveOrRepeatably) {
  Vectors set(2, 1, 0.0f);
  fillXor(set);
  std::vector<float> trained[2];
  for (int run = 0; run < 2; ++run) {
    // Network and trainer are built anew in each run, so nothing but the seed and the shared set
    // links the two results.
    MLP net(2, {4}, 1, ACTIVATION_SIGMOID, NEURO_MODE_DEFAULT);
    net.setNormalizeFactor(0, 10.0f);
    net.setNormalizeFactor(1, 10.0f);
    Backpropagation trainer(net, 1234);
    trainer.initializeWeights(2.0f);
    const float fFirst = trainer.meanLoss(set, false);
    for (int e = 0; e < 3000; ++e)
      trainer.trainEpoch(set, 0.5f, 0.5f);
    EXPECT_LT(trainer.meanLoss(set, false), 0.05f * fFirst);
    for (int i = 0; i < 4; ++i) {
      // A training vector holds its inputs first and the target after them, here at index 2.
      float in[2] = {set.getTrainVector(i)[0], set.getTrainVector(i)[1]};
      float out[1] = {0.0f};
      ASSERT_TRUE(net.propagate(in, out));
      EXPECT_NEAR(out[0], set.getTrainVector(i)[2], 0.1f) << "corner " << i;
    }
    trained[run] = weightsOf(net);
  }
  EXPECT_EQ(trained[0], trained[1]) << "the same seed trains the same network";

  MLP other(2, {4}, 1, ACTIVATION_SIGMOID, NEURO_MODE_DEFAULT);
  Backpropagation otherTrainer(other, 99);
  otherTrainer.initializeWeights(2.0f);
  otherTrainer.trainEpoch(set, 0.5f, 0.5f);
  EXPECT_NE(weightsOf(other), trained[0]);
}

// What the trainer rates, the network read back from its files rates the same.
TEST(Backpropagation, ATrainedNetworkReadsBackToTheTrainersOutputs) {
  Vectors set(2, 1, 0.05f);
  fillXor(set);
  MLP net(2, {6, 3}, 1, ACTIVATION_SIGMOID, NEURO_MODE_DEFAULT);
  net.setNormalizeFactor(0, 10.0f);
  net.setNormalizeFactor(1, 10.0f);
  Backpropagation trainer(net, 8);
  trainer.initializeWeights(1.0f);
  for (int e = 0; e < 200; ++e) {
    set.shuffle();
    trainer.trainEpoch(set, 0.3f, 0.2f);
  }
  std::stringstream weights;
  ASSERT_TRUE(net.saveWeights(weights));
  MLP copy(2, {6, 3}, 1, ACTIVATION_SIGMOID, NEURO_MODE_DEFAULT);
  // The copy needs the same factors as the trained network: the inputs below run up to 10.73 and
  // have to be scaled as they were in training.
  copy.setNormalizeFactor(0, 10.0f);
  copy.setNormalizeFactor(1, 10.0f);
  ASSERT_TRUE(copy.loadWeights(weights));
  for (int s = 0; s < 30; ++s) {
    const float raw[2] = {0.37f * s, 10.0f - 0.29f * s};
    float in[2] = {raw[0], raw[1]};
    float fTrainer = 0.0f, fCopy = 0.0f;
    ASSERT_TRUE(trainer.evaluate(raw, &fTrainer));
    ASSERT_TRUE(copy.propagate(in, &fCopy));
    // No tolerance is allowed, so the text written by saveWeights must carry enough digits to
    // restore each float exactly.
    EXPECT_EQ(fTrainer, fCopy);
  }
}

TEST(Backpropagation, RefusesSetsThatDoNotFit) {
  MLP net(2, {}, 1, ACTIVATION_SIGMOID, NEURO_MODE_DEFAULT);
  Backpropagation trainer(net, 1);
  Vectors wide(3, 1, 0.0f), empty(2, 1, 0.0f);
  const float values[] = {1, 2, 3, 4};
  wide.addTrainVector(values);
  testing::internal::CaptureStderr();
  // A loss of -1 marks a refused call. The set has 3 inputs per vector and the network takes 2, so
  // no epoch may run.
  EXPECT_EQ(trainer.trainEpoch(wide, 0.1f, 0.0f), -1.0f);
  EXPECT_EQ(trainer.meanLoss(empty, true), -1.0f);
  const std::string strErr = testing::internal::GetCapturedStderr();
  EXPECT_NE(strErr.find("(Backpropagation::trainEpoch) a set of 1 vectors of 3 inputs and 1 "
                        "outputs does not fit a network of 2 inputs and 1 outputs"),
            std::string::npos)
      << strErr;
  EXPECT_NE(strErr.find("(Backpropagation::meanLoss) a set of 0 vectors"), std::string::npos);

  testing::internal::CaptureStderr();
  MLP none(0, {}, 0, ACTIVATION_SIGMOID, NEURO_MODE_DEFAULT);
  Backpropagation idle(none, 1);
  EXPECT_FALSE(idle.initializeWeights(1.0f));
  float out[1] = {3.0f};
  EXPECT_FALSE(idle.evaluate(values, out));
  testing::internal::GetCapturedStderr();
  // A refused evaluate leaves the caller's output as it was.
  EXPECT_EQ(out[0], 3.0f);
}

} // namespace
