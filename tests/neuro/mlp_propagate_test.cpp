/*
 * Evaluates small networks built in code, without files. The caller's inputs are first divided by
 * their factors, in the caller's own array, and then pass through the layers to the output array.
 * The tests pin down this side effect, the extremes of the sigmoid and the sizes that the
 * constructor refuses.
 */
#include "neuro/MLP.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

float sigmoid(float x) {
  return 1.0f / (1.0f + std::exp(-x));
}

// 2 inputs (factors 10 and 4) into one sigmoid neuron with weights 1 and -2
// and bias 0.5.
class MLPPropagate : public testing::Test {
protected:
  MLPPropagate() : m_net(2, {}, 1, ACTIVATION_SIGMOID, NEURO_MODE_DEFAULT) {
    m_net.setNormalizeFactor(0, 10.0f);
    m_net.setNormalizeFactor(1, 4.0f);
    m_net.getFirstLayer()->setWeight(0, 0, 1.0f);
    m_net.getFirstLayer()->setWeight(1, 0, -2.0f);
    // Index 2, one past the two inputs, is the bias.
    m_net.getFirstLayer()->setWeight(2, 0, 0.5f);
  }
  MLP m_net;
};

TEST_F(MLPPropagate, DividesTheCallersInputsInPlaceThenEvaluates) {
  float in[2] = {10.0f, 2.0f};
  float out[1] = {0.0f};
  ASSERT_TRUE(m_net.propagate(in, out));
  EXPECT_EQ(in[0], 1.0f) << "an input equal to its factor becomes 1";
  EXPECT_EQ(in[1], 0.5f);
  // 1 * 1 - 2 * 0.5 + 0.5 = 0.5 goes into the sigmoid.
  EXPECT_FLOAT_EQ(out[0], sigmoid(1.0f - 1.0f + 0.5f));
}

// The division happens at every call: an input not written again between
// two calls is divided twice. Callers write their inputs before each call.
TEST_F(MLPPropagate, EachCallDividesAgain) {
  float in[2] = {10.0f, 2.0f};
  float out[1] = {0.0f};
  ASSERT_TRUE(m_net.propagate(in, out));
  ASSERT_TRUE(m_net.propagate(in, out));
  // The inputs go 10, 1, 0.1 and 2, 0.5, 0.125.
  EXPECT_FLOAT_EQ(in[0], 0.1f);
  EXPECT_FLOAT_EQ(out[0], sigmoid(0.1f - 2.0f * 0.125f + 0.5f));
}

TEST_F(MLPPropagate, OutputsOfASigmoidNetworkLieBetween0And1) {
  float out[1] = {0.0f};
  // Divided by the factors these are 100000 and -250000, a weighted sum of about 600000, so the
  // float result is exactly 1; the opposite signs give exactly 0.
  float big[2] = {1e6f, -1e6f};
  ASSERT_TRUE(m_net.propagate(big, out));
  EXPECT_EQ(out[0], 1.0f);
  float small[2] = {-1e6f, 1e6f};
  ASSERT_TRUE(m_net.propagate(small, out));
  EXPECT_EQ(out[0], 0.0f);
}

TEST(MLPPropagateSizes, ANetworkBuiltInCodeIsCompleteWithZeroWeights) {
  MLP net(4, {8, 3}, 2, ACTIVATION_BIPOLAR_SIGMOID, NEURO_MODE_DEFAULT);
  ASSERT_TRUE(net.isComplete());
  EXPECT_EQ(net.getActivation(), ACTIVATION_BIPOLAR_SIGMOID);
  EXPECT_EQ(net.getMode(), NEURO_MODE_DEFAULT);
  float in[4] = {1.0f, 2.0f, 3.0f, 4.0f};
  // Filled with 5 so that the zeros below must have been written; the bipolar sigmoid of 0 is 0.
  float out[2] = {5.0f, 5.0f};
  ASSERT_TRUE(net.propagate(in, out));
  EXPECT_EQ(out[0], 0.0f);
  EXPECT_EQ(out[1], 0.0f);
  for (const PerceptronLayer* l = net.getFirstLayer(); l != nullptr; l = l->getNextLayer())
    EXPECT_EQ(l->getActivation(), ACTIVATION_BIPOLAR_SIGMOID) << "every layer, the last too";
}

TEST(MLPPropagateSizes, RefusesAbsurdSizesInCode) {
  // Zero or negative sizes, 5000 inputs against a limit of 4096, and 65 hidden layers against 64.
  const struct {
    int inputs;
    std::vector<int> hidden;
    int outputs;
  } cases[] = {{0, {}, 1},      {3, {}, 0},    {3, {0}, 1},
               {3, {4, -2}, 1}, {5000, {}, 1}, {3, std::vector<int>(65, 2), 1}};
  for (const auto& c : cases) {
    testing::internal::CaptureStderr();
    MLP net(c.inputs, c.hidden, c.outputs, ACTIVATION_SIGMOID, NEURO_MODE_DEFAULT);
    EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("(MLP::MLP) a network needs", 0), 0u);
    EXPECT_FALSE(net.isComplete());
    EXPECT_EQ(net.getFirstLayer(), nullptr);
  }
}

} // namespace
