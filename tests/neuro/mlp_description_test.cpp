/*
 * Loads, refuses and saves descriptions of multilayer perceptrons. A description gives the sizes,
 * the path of a separate weight file and one normalisation factor per input; the tests write both
 * texts to temporary files or streams and look at the sizes, factors and weights that result. A
 * failed load has to leave a network that reports itself incomplete and refuses to evaluate.
 * Saving takes two calls, one for the description and one for the weights, and the weights must be
 * stored under the path named in the description before a load can succeed.
 */
#include "NetTestFiles.h"
#include "neuro/MLP.h"
#include "neuro/RandomGenerator.h"

#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The weights of a 3 -> 4 -> 1 network: neuron k of the hidden layer has
// weights k+1, k+2, k+3 and bias -k; the output neuron 0.5 each and bias 1.
const char* kWeights3x4x1 =
    "# Perceptron layer\n1 2 3 0\n2 3 4 -1\n3 4 5 -2\n4 5 6 -3\n\n# Perceptron layer\n"
    "0.5 0.5 0.5 0.5 1\n";

// Adds the example description to the file helpers of the base class, whose write() stores a text
// and returns the path to put into a description or to load.
class MLPDescription : public NetFilesTest {
protected:
  // The description of the example network, with the weight file named.
  std::string example(const std::string& strWeights) const {
    // The order of the values is fixed: inputs, outputs, number of hidden layers, their sizes,
    // weight file, then as many factors as inputs. Comment lines may stand between these sections
    // but not inside the lists of sizes and factors, where a line is taken for a value.
    return "#inputs\n3\n#outputs\n1\n#hidden layers, then one size per line\n1\n4\n#weight "
           "file\n" +
           strWeights + "\n#normalisation factors, one per line\n30.0\n30.0\n180.0\n";
  }
};

// Follows the chain of layers and notes inputs and outputs of each, so 3 -> 4 -> 1 becomes {3, 4,
// 4, 1}. Inner sizes appear twice, and a network without layers gives an empty vector.
std::vector<int> layerShape(const MLP& net) {
  std::vector<int> shape;
  for (const PerceptronLayer* l = net.getFirstLayer(); l != nullptr; l = l->getNextLayer()) {
    shape.push_back(l->getInputs());
    shape.push_back(l->getOutputs());
  }
  return shape;
}

TEST_F(MLPDescription, LoadsTheExampleNetwork) {
  const std::string strWeights = write("example.wgt", kWeights3x4x1);
  // The path is a temporary string that lives only until this declaration ends, so the constructor
  // has to be done with it by then.
  MLP net(write("example.data", example(strWeights)).c_str(), ACTIVATION_SIGMOID,
          NEURO_MODE_DEFAULT);
  ASSERT_TRUE(net.isComplete());
  EXPECT_EQ(net.getInputs(), 3);
  EXPECT_EQ(net.getOutputs(), 1);
  EXPECT_EQ(layerShape(net), (std::vector<int>{3, 4, 4, 1}));
  EXPECT_EQ(net.getNormalizeFactor(0), 30.0f);
  EXPECT_EQ(net.getNormalizeFactor(2), 180.0f);
  const PerceptronLayer* hidden = net.getFirstLayer();
  // Weights are addressed by input first and neuron second: input 2 of neuron 0 is the third
  // number of the first row. The index one past the last input addresses the bias.
  EXPECT_EQ(hidden->getWeight(0, 2), 3.0f);
  EXPECT_EQ(hidden->getWeight(3, 3), -3.0f) << "the bias of neuron 4";
  EXPECT_EQ(hidden->getNextLayer()->getWeight(4, 0), 1.0f);
}

TEST_F(MLPDescription, WithoutHiddenLayersOneLayerJoinsInputsAndOutputs) {
  const std::string strWeights = write("single.wgt", "1 2 3 4\n5 6 7 8\n");
  // With a count of 0 hidden layers no sizes follow, and the weight file comes next.
  std::istringstream is("3\n2\n0\n" + strWeights + "\n1\n2\n3\n");
  // Built with one output on purpose: the load has to replace the layers by those of the
  // description, which has two outputs.
  MLP net(3, {}, 1, ACTIVATION_SIGMOID, NEURO_MODE_DEFAULT);
  ASSERT_TRUE(net.loadNet(is));
  EXPECT_EQ(layerShape(net), (std::vector<int>{3, 2}));
  EXPECT_EQ(net.getFirstLayer()->getWeight(3, 1), 8.0f);
}

TEST_F(MLPDescription, CommentsBetweenSectionsAndTextAfterTheFactorsDoNotMatter) {
  const std::string strWeights = write("example.wgt", kWeights3x4x1);
  // Text after a number or after the path is ignored, and reading stops once three factors are in,
  // so the last two lines have no effect.
  std::istringstream is("# a network\n\n3 inputs\n  \n# outputs follow\n1\n#\n1\n4\n\n" +
                        strWeights + " (the weights)\n\n30\n30\n180\nanything\n-5\n");
  MLP net(3, {}, 1, ACTIVATION_SIGMOID, NEURO_MODE_DEFAULT);
  EXPECT_TRUE(net.loadNet(is));
  EXPECT_EQ(layerShape(net), (std::vector<int>{3, 4, 4, 1}));
  EXPECT_EQ(net.getNormalizeFactor(1), 30.0f);
}

// One faulty description and the state expected after it. A fault in the counts leaves sizes of 0
// and no layers; a fault in the weight file or the factors comes after the layers were built, so
// the sizes stay and only completeness is lost.
struct Malformed {
  const char* description;
  std::string contents; // "%W" stands for the weight file's path
  std::string message;  // standard error ("%W" as above) from its beginning
  int inputs;           // sizes afterwards
  int outputs;
  bool layers; // whether the network kept layers
};

// Replaces each "%W" by the path. The search starts again from the beginning after a replacement,
// so the path itself must not contain "%W" or the loop would not end.
std::string withWeights(std::string strText, const std::string& strWeights) {
  for (std::size_t i = strText.find("%W"); i != std::string::npos; i = strText.find("%W"))
    strText.replace(i, 2, strWeights);
  return strText;
}

// Every fault leaves the network incomplete, with a message; counts out of
// bounds leave it without layers.
TEST_F(MLPDescription, RefusesMalformedDescriptions) {
  const std::string strWeights = write("example.wgt", kWeights3x4x1);
  // 301 characters that would read as a plain 3: only the length of the line is at fault.
  const std::string kLong = "3" + std::string(300, ' ') + "\n";
  // 4096 inputs, 64 hidden layers of 4096 and 4096 outputs make 65 layers of (4096 + 1) * 4096
  // weights, 1090785280 together, although each count is allowed by itself.
  std::string kHugeNetwork = "4096\n4096\n64\n";
  for (int i = 0; i < 64; ++i)
    kHugeNetwork += "4096\n";
  kHugeNetwork += "%W\n1\n";
  const Malformed cases[] = {
      {"no inputs", "0\n1\n1\n4\n%W\n30\n30\n180\n",
       "(MLP::loadNet) line 1: 0 inputs refused, expected 1 to 4096\n", 0, 0, false},
      {"negative inputs", "-3\n1\n1\n4\n%W\n30\n30\n180\n",
       "(MLP::loadNet) line 1: -3 inputs refused", 0, 0, false},
      {"a word for the inputs", "three\n1\n1\n4\n%W\n30\n30\n180\n",
       "(MLP::loadNet) line 1: 0 inputs refused", 0, 0, false},
      {"absurdly many inputs", "5000\n1\n0\n%W\n1\n", "(MLP::loadNet) line 1: 5000 inputs refused",
       0, 0, false},
      {"no outputs", "3\n0\n1\n4\n%W\n30\n30\n180\n", "(MLP::loadNet) line 2: 0 outputs refused", 0,
       0, false},
      {"negative hidden layers", "3\n1\n-1\n%W\n30\n30\n180\n",
       "(MLP::loadNet) line 3: -1 hidden layers refused, expected 0 to 64\n", 0, 0, false},
      {"too many hidden layers", "3\n1\n65\n", "(MLP::loadNet) line 3: 65 hidden layers refused", 0,
       0, false},
      {"a comment where a hidden size stands", "3\n1\n1\n# size\n4\n%W\n30\n30\n180\n",
       "(MLP::loadNet) line 4: 0 neurons in a hidden layer refused", 0, 0, false},
      {"an absurd hidden size", "3\n1\n2\n4\n9999\n%W\n30\n30\n180\n",
       "(MLP::loadNet) line 5: 9999 neurons in a hidden layer refused", 0, 0, false},
      // Each count within bounds, but four gigabytes of weights in all.
      {"more weights than a network may have", kHugeNetwork,
       "(MLP::loadNet) a network of 1090785280 weights refused, expected at most 16777216\n", 0,
       0, false},
      {"one layer past the most weights", "4095\n1\n1\n4096\n%W\n1\n",
       "(MLP::loadNet) a network of 16781313 weights refused", 0, 0, false},
      {"exactly the most weights", "4095\n4096\n0\n/nonexistent/w.wgt\n1\n",
       "(MLP::loadNet) Could not open file '/nonexistent/w.wgt'\n", 4095, 4096, true},
      {"a zero factor", "3\n1\n1\n4\n%W\n30\n0\n180\n",
       "(MLP::loadNet) line 7: normalisation factor 1 refused (0 or not a finite number)", 3, 1,
       true},
      {"a comment between the factors", "3\n1\n1\n4\n%W\n30\n# second\n180\n",
       "(MLP::loadNet) line 7: normalisation factor 1 refused", 3, 1, true},
      {"ends after the outputs", "3\n1\n", "(MLP::loadNet) line 2\n", 0, 0, false},
      {"ends among the hidden sizes", "3\n1\n2\n4\n", "(MLP::loadNet) line 2\n", 0, 0, false},
      {"ends before the weight file", "3\n1\n1\n4\n# weights\n", "(MLP::loadNet) line 3\n", 3, 1,
       true},
      {"ends before the factors", "3\n1\n1\n4\n%W\n", "(MLP::loadNet) line 4\n", 3, 1, true},
      {"ends among the factors", "3\n1\n1\n4\n%W\n30\n30", "(MLP::loadNet) line 4\n", 3, 1, true},
      {"a line over 255 characters", "3\n1\n" + kLong,
       "(MLP::loadNet) line 3 is longer than 255 characters\n", 0, 0, false},
      {"a missing weight file", "3\n1\n1\n4\n/nonexistent/w.wgt\n30\n30\n180\n",
       "(MLP::loadNet) Could not open file '/nonexistent/w.wgt'\n", 3, 1, true},
      {"a description for other weights", "3\n1\n1\n5\n%W\n30\n30\n180\n",
       "(PerceptronLayer::loadWeights) line 8: neuron 5 needs 4 finite numbers", 3, 1, true},
  };
  for (const Malformed& c : cases) {
    std::istringstream is(withWeights(c.contents, strWeights));
    // A network built in code is complete, so the checks below show that the failed load took this
    // away and did not merely leave it unset.
    MLP net(3, {4}, 1, ACTIVATION_SIGMOID, NEURO_MODE_DEFAULT);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(net.loadNet(is)) << c.description;
    const std::string strErr = testing::internal::GetCapturedStderr();
    // Only the beginning is compared, because further messages may follow the first.
    EXPECT_EQ(strErr.substr(0, c.message.size()), withWeights(c.message, strWeights))
        << c.description << ": " << strErr;
    EXPECT_FALSE(net.isComplete()) << c.description;
    EXPECT_EQ(net.getInputs(), c.inputs) << c.description;
    EXPECT_EQ(net.getOutputs(), c.outputs) << c.description;
    EXPECT_EQ(net.getFirstLayer() != nullptr, c.layers) << c.description;
    // Values that would betray an evaluation: 30 divided by a factor of 30 would become 1, and -7
    // is no sigmoid output. The refusal must also come before any access, as some cases have
    // thousands of inputs and outputs and these arrays hold three and one.
    float in[3] = {30.0f, 30.0f, 180.0f};
    float out[1] = {-7.0f};
    EXPECT_FALSE(net.propagate(in, out)) << c.description;
    EXPECT_EQ(in[0], 30.0f) << c.description;
    EXPECT_EQ(out[0], -7.0f) << c.description;
  }
}

// Loading starts from zero weights and factors of 1, not from what the
// network held before.
TEST_F(MLPDescription, ALoadStartsFromZeroWeightsAndFactorsOfOne) {
  const std::string strWeights = write("example.wgt", kWeights3x4x1);
  MLP net(write("example.data", example(strWeights)).c_str(), ACTIVATION_SIGMOID,
          NEURO_MODE_DEFAULT);
  ASSERT_TRUE(net.isComplete());
  // Two faults in one description, a missing weight file and a factor of 0, to see what each
  // leaves behind.
  std::istringstream is("3\n1\n1\n4\n/nonexistent/w.wgt\n0\n30\n180\n");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(net.loadNet(is));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(net.getNormalizeFactor(0), 1.0f);
  // Reading goes on after a refused factor: input 0 keeps the initial 1, while input 1 still gets
  // its 30.
  EXPECT_EQ(net.getNormalizeFactor(1), 30.0f);
  // The first load had put 3 here and 1 in the output neuron's bias.
  EXPECT_EQ(net.getFirstLayer()->getWeight(0, 2), 0.0f);
  EXPECT_EQ(net.getFirstLayer()->getNextLayer()->getWeight(4, 0), 0.0f);
}

TEST_F(MLPDescription, AMissingFileLeavesANetworkWithoutLayers) {
  // Only names a path in the temporary directory; nothing is written there.
  const std::string strPath = m_dir.file("missing.data");
  testing::internal::CaptureStderr();
  MLP net(strPath.c_str(), ACTIVATION_SIGMOID, NEURO_MODE_DEFAULT);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "(MLP::MLP) File '" + strPath + "' doesn't exist.\n");
  EXPECT_EQ(net.getFirstLayer(), nullptr);
  EXPECT_EQ(net.getInputs(), 0);
  EXPECT_EQ(net.getOutputs(), 0);
  EXPECT_FALSE(net.isComplete());
  float in[1] = {1.0f};
  float out[1] = {0.0f};
  EXPECT_FALSE(net.propagate(in, out));
}

// A trained network written with saveNet and saveWeights reads back to the
// same sizes, factors and weights, and so rates every input the same.
TEST_F(MLPDescription, SavedNetworksReadBackToTheSameOutputs) {
  MLP net(5, {7, 3}, 2, ACTIVATION_SIGMOID, NEURO_MODE_DEFAULT);
  // A fixed seed gives the same weights, between -4 and 4, at each run.
  utils::RandomGenerator generator(99);
  for (PerceptronLayer* l = net.getFirstLayer(); l != nullptr; l = l->getNextLayer())
    for (int k = 0; k < l->getOutputs(); ++k)
      for (int j = 0; j <= l->getInputs(); ++j)
        l->setWeight(j, k, static_cast<float>(8.0 * generator.random_01() - 4.0));
  // 0.1 and 1/3 have no exact binary form, so they come back equal only if the text carries enough
  // digits. A negative and a large factor are included as well.
  const float factors[] = {30.0f, 0.1f, 1.0f / 3.0f, -2.5f, 1e6f};
  for (int i = 0; i < 5; ++i)
    ASSERT_TRUE(net.setNormalizeFactor(i, factors[i]));

  const std::string strWeights = m_dir.file("net.wgt");
  std::ostringstream description, weights;
  // The description merely names the weight file. The weights go to a stream of their own and are
  // stored under that name below, before the copy is loaded.
  ASSERT_TRUE(net.saveNet(description, strWeights.c_str()));
  ASSERT_TRUE(net.saveWeights(weights));
  write("net.wgt", weights.str());
  MLP copy(write("net.data", description.str()).c_str(), ACTIVATION_SIGMOID, NEURO_MODE_DEFAULT);
  ASSERT_TRUE(copy.isComplete()) << description.str();
  EXPECT_EQ(layerShape(copy), layerShape(net));
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(copy.getNormalizeFactor(i), factors[i]);

  for (int s = 0; s < 20; ++s) {
    // Each network needs its own inputs, because propagate divides them in place; a shared array
    // would reach the second network already divided.
    float in1[5], in2[5], out1[2], out2[2];
    for (int i = 0; i < 5; ++i)
      in1[i] = in2[i] = factors[i] * (0.1f * static_cast<float>(s) - 1.0f + 0.3f * i);
    ASSERT_TRUE(net.propagate(in1, out1));
    ASSERT_TRUE(copy.propagate(in2, out2));
    // Exact equality is meant: equal weights and factors lead through the same arithmetic to the
    // same floats.
    EXPECT_EQ(out1[0], out2[0]);
    EXPECT_EQ(out1[1], out2[1]);
  }
}

TEST_F(MLPDescription, SavingRefusesWhatTheLoaderCouldNotRead) {
  MLP net(2, {}, 1, ACTIVATION_SIGMOID, NEURO_MODE_DEFAULT);
  // One character more than the 255 that the loader accepts in a line.
  const std::string kTooLong(256, 'w');
  const char* names[] = {nullptr, "", "two words", "a)b", "#comment", kTooLong.c_str()};
  for (const char* strName : names) {
    std::ostringstream os;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(net.saveNet(os, strName)) << (strName != nullptr ? strName : "null");
    // rfind with position 0 yields 0 only if the text begins with this message, so it serves as a
    // prefix test.
    EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("(MLP::saveNet) weight file name", 0),
              0u);
    // The name has to be checked before the first output, or a refused save would leave half a
    // description behind.
    EXPECT_EQ(os.str(), "");
  }
  // Capturing starts before the constructor, since its message is the first of the three expected,
  // in the order of the calls.
  testing::internal::CaptureStderr();
  MLP empty(0, {}, 1, ACTIVATION_SIGMOID, NEURO_MODE_DEFAULT);
  std::ostringstream os;
  EXPECT_FALSE(empty.saveNet(os, "w.wgt"));
  EXPECT_FALSE(empty.saveWeights(os));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "(MLP::MLP) a network needs 1 to 4096 inputs, outputs and neurons per layer and at "
            "most 64 hidden layers\n(MLP::saveNet) the network has no layers\n"
            "(MLP::saveWeights) the network has no layers\n");
}

TEST_F(MLPDescription, FactorsCanBeSetButNeverToZero) {
  MLP net(2, {}, 1, ACTIVATION_SIGMOID, NEURO_MODE_DEFAULT);
  testing::internal::CaptureStderr();
  // Inputs are divided by their factors: 0 would give infinities or NaN, and infinity would turn
  // finite inputs into 0.
  EXPECT_FALSE(net.setNormalizeFactor(0, 0.0f));
  EXPECT_FALSE(net.setNormalizeFactor(1, std::numeric_limits<float>::infinity()));
  EXPECT_FALSE(net.setNormalizeFactor(2, 5.0f));
  // 0 answers for an input that does not exist; it cannot be mistaken for a factor, as 0 is
  // refused as one.
  EXPECT_EQ(net.getNormalizeFactor(2), 0.0f);
  const std::string strErr = testing::internal::GetCapturedStderr();
  EXPECT_NE(strErr.find("(MLP::setNormalizeFactor) factor 0 of input 0 refused"), std::string::npos)
      << strErr;
  EXPECT_NE(strErr.find("(MLP::getNormalizeFactor) input 2 not in 0..1"), std::string::npos);
  EXPECT_EQ(net.getNormalizeFactor(0), 1.0f);
  // Negative factors are allowed; only the sign of the input changes.
  EXPECT_TRUE(net.setNormalizeFactor(1, -4.0f));
  EXPECT_EQ(net.getNormalizeFactor(1), -4.0f);
}

} // namespace
