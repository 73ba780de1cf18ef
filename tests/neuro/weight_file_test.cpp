/*
 * Checks the text format in which perceptron weights are saved and loaded: one line per neuron,
 * holding one number more than the layer has inputs, layer after layer, with comments and blank
 * lines between. A call on the first layer of a chain handles the layers linked behind it too. The
 * loading tests start from a chain filled with 9 and compare all weights as one flat list, which
 * shows exactly which neurons a load has changed. The others cover exact round trips, refusals to
 * save, and the network's own check for surplus weights.
 */
#include "neuro/MLP.h"
#include "neuro/PerceptronLayer.h"
#include "neuro/RandomGenerator.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A chain of a 2 -> 2 layer and a 2 -> 1 layer whose every weight is 9.
std::unique_ptr<PerceptronLayer> makeChain() {
  // The chain has 2 * 3 + 1 * 3 = 9 weights, since each neuron has one more than its inputs; hence
  // j <= 2 in the loops.
  auto first = std::make_unique<PerceptronLayer>(2, 2, ACTIVATION_SIGMOID);
  auto second = std::make_unique<PerceptronLayer>(2, 1, ACTIVATION_SIGMOID);
  for (int k = 0; k < 2; ++k)
    for (int j = 0; j <= 2; ++j)
      first->setWeight(j, k, 9.0f);
  for (int j = 0; j <= 2; ++j)
    second->setWeight(j, 0, 9.0f);
  // The first layer takes ownership of the second, which must therefore get its weights before the
  // move leaves the local pointer null.
  first->setNextLayer(std::move(second));
  return first;
}

std::vector<float> weightsOf(const PerceptronLayer& first) {
  std::vector<float> all;
  // Walks layers, then neurons, then weights, the order of the numbers in a file, so the result
  // can be compared with the file's contents directly.
  for (const PerceptronLayer* l = &first; l != nullptr; l = l->getNextLayer())
    for (int k = 0; k < l->getOutputs(); ++k)
      for (int j = 0; j <= l->getInputs(); ++j)
        all.push_back(l->getWeight(j, k));
  return all;
}

TEST(WeightFile, ReadsOneLinePerNeuronLayerAfterLayer) {
  const struct {
    const char* description;
    std::string contents;
  } cases[] = {
      {"plain lines", "1 2 3\n4 5 6\n7 8 9\n"},
      {"comments, blank lines and white space between",
       "# Perceptron layer\n\n# Neuron 1\n1 2 3\n \t \n4 5 6\n\n\n# Perceptron layer\n7 8 9"},
      {"windows line ends", "1 2 3\r\n4 5 6\r\n7 8 9\r\n"},
      {"tabs and signs", "1\t2\t+3\n 4 5 6 \n7.0 8.00 9e+00\n"},
  };
  for (const auto& c : cases) {
    // Each case needs a new chain; otherwise weights loaded by the case before could hide a
    // failure.
    auto chain = makeChain();
    std::istringstream is(c.contents);
    EXPECT_TRUE(chain->loadWeights(is)) << c.description;
    EXPECT_EQ(weightsOf(*chain), (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << c.description;
  }
}

// Malformed weight files: each is refused with a message, the neurons before
// the fault hold the new weights and those from it on keep theirs.
TEST(WeightFile, RefusesMalformedFilesAndKeepsTheRest) {
  // The line is 4205 characters long, but its three numbers end at character 4005. A reader that
  // merely cut it at 4095 would accept it, so the case shows that the length itself is refused.
  const std::string kLong = std::string(4000, ' ') + "1 2 3" + std::string(200, ' ') + "\n";
  const struct {
    const char* description;
    std::string contents;
    // The weights expected after the refusal. A neuron changes as a whole or not at all: "4 5
    // -inf" fails at its third number, yet the 4 and 5 are not stored either.
    std::vector<float> weights;
    const char* message;
  } cases[] = {
      {"empty file", "", {9, 9, 9, 9, 9, 9, 9, 9, 9}, "end before neuron 1"},
      {"second layer missing",
       "1 2 3\n4 5 6\n",
       {1, 2, 3, 4, 5, 6, 9, 9, 9},
       "end before neuron 1 of a layer of 1"},
      {"too few numbers", "1 2 3\n4 5\n7 8 9\n", {1, 2, 3, 9, 9, 9, 9, 9, 9}, "holds fewer"},
      {"too many numbers", "1 2 3 0\n4 5 6\n7 8 9\n", {9, 9, 9, 9, 9, 9, 9, 9, 9}, "holds more"},
      {"a word instead of a number",
       "1 2 3\n4 x 6\n7 8 9\n",
       {1, 2, 3, 9, 9, 9, 9, 9, 9},
       "holds fewer"},
      {"not a number", "1 2 3\n4 nan 6\n7 8 9\n", {1, 2, 3, 9, 9, 9, 9, 9, 9}, "not finite"},
      {"infinity", "1 2 3\n4 5 -inf\n7 8 9\n", {1, 2, 3, 9, 9, 9, 9, 9, 9}, "not finite"},
      {"not a number after the last",
       "1 2 3 NaN\n4 5 6\n7 8 9\n",
       {9, 9, 9, 9, 9, 9, 9, 9, 9},
       "holds more"},
      {"beyond float", "1 2 3\n4 1e+39 6\n7 8 9\n", {1, 2, 3, 9, 9, 9, 9, 9, 9}, "not finite"},
      {"a line over 4095 characters",
       "1 2 3\n" + kLong + "7 8 9\n",
       {1, 2, 3, 9, 9, 9, 9, 9, 9},
       "longer than 4095"},
  };
  for (const auto& c : cases) {
    auto chain = makeChain();
    std::istringstream is(c.contents);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(chain->loadWeights(is)) << c.description;
    const std::string strErr = testing::internal::GetCapturedStderr();
    // rfind from position 0 tests for a prefix, so the message must be the first thing written to
    // stderr.
    EXPECT_EQ(strErr.rfind("(PerceptronLayer::loadWeights)", 0), 0u) << c.description << strErr;
    EXPECT_NE(strErr.find(c.message), std::string::npos) << c.description << ": " << strErr;
    EXPECT_EQ(weightsOf(*chain), c.weights) << c.description;
  }
}

TEST(WeightFile, ALineOf4095CharactersIsRead) {
  // Exactly at the limit: 5 + 4090 characters, with the line end not counted.
  const std::string strLine = "1 2 3" + std::string(4090, ' ');
  ASSERT_EQ(strLine.size(), 4095u);
  PerceptronLayer layer(2, 1, ACTIVATION_SIGMOID);
  std::istringstream is(strLine + "\n");
  EXPECT_TRUE(layer.loadWeights(is));
  EXPECT_EQ(layer.getWeight(2, 0), 3.0f);
}

// Every float survives a save and a load, whatever its size.
TEST(WeightFile, SavedWeightsLoadBackExactly) {
  PerceptronLayer layer(5, 7, ACTIVATION_SIGMOID);
  // Edge values of float: the largest finite one, the smallest normal one, and 16777217, which is
  // 2^24 + 1 and already rounds to 16777216 in the literal.
  const float special[] = {0.0f,          -2.5f,           1e-30f,      -3.4e38f,
                           3.4028235e38f, 1.17549435e-38f, 123456.789f, -0.1f,
                           1.0f / 3.0f,   16777217.0f};
  // The fixed seed gives the same weights on every run.
  utils::RandomGenerator generator(17);
  int i = 0;
  for (int k = 0; k < 7; ++k)
    for (int j = 0; j <= 5; ++j, ++i) {
      // The exponent i % 13 - 6 runs from -6 to 6, so the 32 weights after the special ones spread
      // over many magnitudes. For i = 10 the factor is 10^4, for i = 13 it is 10^-6.
      const float fRandom =
          static_cast<float>((generator.random_01() - 0.5) * std::pow(10.0, i % 13 - 6));
      layer.setWeight(j, k, i < 10 ? special[i] : fRandom);
    }
  std::ostringstream os;
  ASSERT_TRUE(layer.saveWeights(os));
  PerceptronLayer copy(5, 7, ACTIVATION_SIGMOID);
  std::istringstream is(os.str());
  ASSERT_TRUE(copy.loadWeights(is)) << os.str();
  const std::vector<float> a = weightsOf(copy), b = weightsOf(layer);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t w = 0; w < a.size(); ++w)
    EXPECT_EQ(a[w], b[w]) << "weight " << w;
}

TEST(WeightFile, SavesLayerByLayerWithCommentsPerNeuron) {
  auto chain = makeChain();
  // The first index is the weight and the second the neuron, both from 0, so this changes the
  // first number on the line of "# Neuron 2".
  chain->setWeight(0, 1, 0.25f);
  std::ostringstream os;
  ASSERT_TRUE(chain->saveWeights(os));
  // A space follows each number, two blank lines separate the layers, and neuron numbers restart
  // at 1 in each layer.
  EXPECT_EQ(os.str(), "# Perceptron layer\n\n# Neuron 1\n9 9 9 \n# Neuron 2\n0.25 9 9 \n\n\n"
                      "# Perceptron layer\n\n# Neuron 1\n9 9 9 \n");
}

TEST(WeightFile, RefusesToSaveWhatItCouldNotLoad) {
  const struct {
    const char* description;
    // With 300 inputs a neuron has 301 weights; at about 16 characters each they need some 4800,
    // more than the loader's limit of 4095.
    int inputs;
    float value;
  } cases[] = {
      {"not a number", 2, std::numeric_limits<float>::quiet_NaN()},
      {"infinity", 2, std::numeric_limits<float>::infinity()},
      {"a neuron line over 4095 characters", 300, -1.23456789e-30f},
  };
  for (const auto& c : cases) {
    PerceptronLayer layer(c.inputs, 1, ACTIVATION_SIGMOID);
    for (int j = 0; j <= c.inputs; ++j)
      layer.setWeight(j, 0, c.value);
    std::ostringstream os;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(layer.saveWeights(os)) << c.description;
    const std::string strErr = testing::internal::GetCapturedStderr();
    EXPECT_EQ(strErr.rfind("(PerceptronLayer::saveWeights) neuron 1", 0), 0u) << strErr;
    // The + 10 skips the heading "# Neuron 1" itself, whose own digit would otherwise be found.
    EXPECT_EQ(os.str().find_first_of("0123456789", os.str().find("# Neuron 1") + 10),
              std::string::npos)
        << c.description << ": no part of the line is written";
  }
}

TEST(WeightFile, TheNetworkRefusesWeightsOfABiggerNetwork) {
  MLP net(2, {2}, 1, ACTIVATION_SIGMOID, NEURO_MODE_DEFAULT);
  std::istringstream is("1 2 3\n4 5 6\n7 8 9\n# more\n10 11 12\n");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(net.loadWeights(is));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "(MLP::loadWeights) the weights go on after the last neuron of the network\n");
  // The nine weights that fit do not count: after the refusal the network still reports itself
  // incomplete.
  EXPECT_FALSE(net.isComplete());

  // Comments and blank lines after the last neuron are not surplus weights, and the earlier
  // refusal does not prevent a later load.
  std::istringstream exact("1 2 3\n4 5 6\n7 8 9\n# nothing more\n\n");
  EXPECT_TRUE(net.loadWeights(exact));
  EXPECT_TRUE(net.isComplete());
}

} // namespace
