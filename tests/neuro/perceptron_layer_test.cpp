/*
 * Exercises single layers and a chain of two. A layer weighs its inputs, adds the bias and applies
 * its activation; with a next layer attached it passes its buffered outputs on, and the caller's
 * array receives those of the last layer. Weights are set and read by input and neuron, with the
 * bias one past the last input.
 */
#include "neuro/PerceptronLayer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

float sigmoid(float x) {
  return 1.0f / (1.0f + std::exp(-x));
}

TEST(PerceptronLayer, AppliesItsActivation) {
  // The Gaussian is e^(-x^2), hence e^(-2.25) at 1.5 on either side. An activation outside the
  // enumeration gives -1 whatever the input.
  const struct {
    NeuronActivationT activation;
    float x;
    float expected;
  } cases[] = {
      {ACTIVATION_SIGMOID, 0.0f, 0.5f},
      {ACTIVATION_SIGMOID, 2.0f, sigmoid(2.0f)},
      {ACTIVATION_SIGMOID, -600.0f, 0.0f}, // evaluated as -500: 1 / (1 + e^500) is 0 in float
      {ACTIVATION_SIGMOID, 1000.0f, 1.0f}, // no upper clamp, and no overflow either
      {ACTIVATION_BIPOLAR_SIGMOID, 0.0f, 0.0f},
      {ACTIVATION_BIPOLAR_SIGMOID, 2.0f, 2.0f * sigmoid(2.0f) - 1.0f},
      {ACTIVATION_BIPOLAR_SIGMOID, -600.0f, -1.0f},
      {ACTIVATION_GAUSSIAN, 0.0f, 1.0f},
      {ACTIVATION_GAUSSIAN, 1.5f, std::exp(-2.25f)},
      {ACTIVATION_GAUSSIAN, -1.5f, std::exp(-2.25f)},
      {static_cast<NeuronActivationT>(3), 0.3f, -1.0f},
      {static_cast<NeuronActivationT>(-1), 7.0f, -1.0f},
  };
  for (const auto& c : cases) {
    PerceptronLayer layer(1, 1, c.activation);
    EXPECT_FLOAT_EQ(layer.activation(c.x), c.expected)
        << "activation " << c.activation << " at " << c.x;
  }
}

TEST(PerceptronLayer, StartsWithZeroWeights) {
  PerceptronLayer layer(3, 2, ACTIVATION_SIGMOID);
  const float in[] = {5.0f, -7.0f, 11.0f};
  float out[2] = {-1.0f, -1.0f};
  layer.propagate(in, out);
  // With zero weights and bias the sum is 0 for any finite input, and the sigmoid of 0 is one
  // half.
  EXPECT_FLOAT_EQ(out[0], 0.5f);
  EXPECT_FLOAT_EQ(out[1], 0.5f);
  for (int j = 0; j <= 3; ++j)
    EXPECT_EQ(layer.getWeight(j, 1), 0.0f);
}

// Two inputs, two hidden sigmoid neurons, one output: each neuron's value
// computed by hand in float.
TEST(PerceptronLayer, EvaluatesAChainLayerAfterLayer) {
  auto first = std::make_unique<PerceptronLayer>(2, 2, ACTIVATION_SIGMOID);
  auto second = std::make_unique<PerceptronLayer>(2, 1, ACTIVATION_SIGMOID);
  // weight j -> k, bias in row 2
  first->setWeight(0, 0, 0.5f);
  first->setWeight(1, 0, -1.0f);
  first->setWeight(2, 0, 0.25f);
  first->setWeight(0, 1, 2.0f);
  first->setWeight(1, 1, 0.75f);
  first->setWeight(2, 1, -0.5f);
  second->setWeight(0, 0, 1.5f);
  second->setWeight(1, 0, -2.0f);
  second->setWeight(2, 0, 0.1f);
  // Ownership passes to the first layer and the local pointer becomes null, so the second layer's
  // weights are set beforehand.
  first->setNextLayer(std::move(second));

  const float in[] = {0.8f, -0.4f};
  float out[1] = {0.0f};
  first->propagate(in, out);

  // The sums are 0.4 + 0.4 + 0.25 = 1.05 here and 1.6 - 0.3 - 0.5 = 0.8 for the other neuron.
  const float h0 = sigmoid(0.5f * 0.8f + -1.0f * -0.4f + 0.25f);
  const float h1 = sigmoid(2.0f * 0.8f + 0.75f * -0.4f + -0.5f);
  EXPECT_FLOAT_EQ(first->getOutputBuffer()[0], h0);
  EXPECT_FLOAT_EQ(first->getOutputBuffer()[1], h1);
  EXPECT_FLOAT_EQ(out[0], sigmoid(1.5f * h0 - 2.0f * h1 + 0.1f));
  // Evaluates one neuron by itself and has to agree with the full pass.
  EXPECT_FLOAT_EQ(first->_evaluate(in, 1), h1);
}

TEST(PerceptronLayer, RefusesWeightsItDoesNotHave) {
  PerceptronLayer layer(2, 3, ACTIVATION_SIGMOID);
  testing::internal::CaptureStderr();
  // With two inputs the rows are 0 to 2, the last for the biases; with three neurons the columns
  // are 0 to 2 too.
  EXPECT_FALSE(layer.setWeight(3, 0, 1.0f));
  EXPECT_FALSE(layer.setWeight(0, 3, 1.0f));
  EXPECT_FALSE(layer.setWeight(-1, 0, 1.0f));
  const std::string strErr = testing::internal::GetCapturedStderr();
  EXPECT_NE(strErr.find("(PerceptronLayer::setWeight)"), std::string::npos) << strErr;
  EXPECT_TRUE(layer.setWeight(2, 2, 1.0f)) << "row n holds the biases";
  // A neuron's weights lie together with its bias at the end, here at index 2.
  EXPECT_EQ(layer.getNeuronWeights(2)[2], 1.0f);
  EXPECT_EQ(layer.getNeuronWeights(3), nullptr);
}

TEST(PerceptronLayer, TakesNegativeSizesAsEmpty) {
  PerceptronLayer layer(-4, -1, ACTIVATION_SIGMOID);
  EXPECT_EQ(layer.getInputs(), 0);
  EXPECT_EQ(layer.getOutputs(), 0);
  float out[1] = {7.0f};
  // Null is acceptable as input here because there are no inputs to read; the output stays as it
  // was.
  layer.propagate(nullptr, out);
  EXPECT_EQ(out[0], 7.0f);
}

} // namespace
