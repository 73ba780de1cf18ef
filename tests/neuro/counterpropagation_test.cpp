/*
 * Runs a two-stage network by hand-made weights: a map picks the neuron nearest to the input, and
 * an outstar layer turns that choice into the outputs. The framework around it divides the inputs
 * by one factor each and reads sizes, weight file name and factors from a description. The tests
 * follow both through propagation, saving and loading, and through many ways of failing. A failure
 * must return false, print a message where one is expected, and leave the caller's arrays
 * untouched. Descriptions name the weight file by path, so that file has to be written before the
 * description is loaded.
 */
#include "NetTestFiles.h"
#include "neuro/Counterpropagation.h"
#include "neuro/CounterpropagationFramework.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Two inputs, a 1 by 2 map with neurons at (0, 0) and (10, 10), two
// outputs: the first neuron stands for (1, 0), the second for (0, 1).
const char* kWeights =
    "# SOM layer\n0 0\n10 10\n\n# Outstar layer\n# Neuron 1\n1 0\n# Neuron 2\n0 1\n";

// The argument is the path of the weight file, not its contents. The order of the values is fixed:
// inputs, horizontal, vertical, outputs, weight file, then one factor for each input.
std::string description(const std::string& strWeights) {
  return "# inputs\n2\n# horizontal\n1\n# vertical\n2\n# outputs\n2\n# weights\n" + strWeights +
         "\n# factors\n100\n0.5\n";
}

TEST(Counterpropagation, TheWinnerSelectsItsOutstarColumn) {
  Counterpropagation net(2, 1, 2, 2);
  std::istringstream is(kWeights);
  ASSERT_TRUE(net.loadWeights(is));
  EXPECT_EQ(net.getInputs(), 2);
  EXPECT_EQ(net.getOutputs(), 2);
  EXPECT_EQ(net.getSOMOutputs(), 2);
  // The squared distance is 64 + 81 = 145 to the neuron at (0, 0) and 4 + 1 = 5 to the one at (10,
  // 10), so the second neuron wins and its column (0, 1) comes out.
  const float near[2] = {8.0f, 9.0f};
  float out[2] = {-1.0f, -1.0f};
  ASSERT_TRUE(net.propagate(near, out));
  EXPECT_EQ(out[0], 0.0f);
  EXPECT_EQ(out[1], 1.0f);

  float somOut[2];
  ASSERT_TRUE(net.propagateSOM(near, somOut));
  EXPECT_EQ(somOut[0], 0.0f);
  // The outstar layer alone forms weighted sums and needs no single winner: output 0 is 1 * 0.25 +
  // 0 * 0.75 = 0.25.
  const float blend[2] = {0.25f, 0.75f};
  ASSERT_TRUE(net.propagateOutstar(blend, out));
  EXPECT_EQ(out[0], 0.25f);
}

TEST(Counterpropagation, ANetworkWithAnEmptyGridAnswersWithAFailure) {
  // A side of zero or less on either axis makes the grid empty. The size must be reported as 0
  // even for -1 by 4, where the bare product would be -4.
  for (const auto& sizes :
       {std::vector<int>{0, 2}, std::vector<int>{3, 0}, std::vector<int>{-1, 4}}) {
    Counterpropagation net(2, sizes[0], sizes[1], 2);
    const float in[2] = {0.0f, 0.0f};
    float out[2] = {7.0f, 7.0f};
    EXPECT_FALSE(net.propagate(in, out));
    EXPECT_FALSE(net.propagateSOM(in, out));
    EXPECT_FALSE(net.propagateOutstar(in, out));
    EXPECT_EQ(out[0], 7.0f);
    EXPECT_EQ(net.getSOMOutputs(), 0);
  }
}

TEST(Counterpropagation, WeightsRoundTripAndExtraLinesAreRefused) {
  Counterpropagation net(2, 1, 2, 2);
  std::istringstream is(kWeights);
  ASSERT_TRUE(net.loadWeights(is));
  std::ostringstream os;
  ASSERT_TRUE(net.saveWeights(os));
  // The saved text has its own comment and blank lines and a space after each number, and
  // loadWeights has to accept this form as well as the shorter one above.
  EXPECT_EQ(os.str(), "# SOM layer\n\n# Horizontal neuron 1\n# Vertical neuron 1\n0 0 \n"
                      "# Vertical neuron 2\n10 10 \n\n\n"
                      "# Outstar layer\n\n# Neuron 1\n1 0 \n# Neuron 2\n0 1 \n");
  Counterpropagation copy(2, 1, 2, 2);
  std::istringstream back(os.str());
  ASSERT_TRUE(copy.loadWeights(back));
  // Index 1 is the second map neuron, the one at (10, 10). In the outstar layer below, the first
  // index is the output and the second the map neuron.
  EXPECT_EQ(copy.getSOM().getNeuronWeights(1)[0], 10.0f);
  EXPECT_EQ(copy.getOutstar().getWeights(1)[1], 1.0f);

  std::istringstream longer(std::string(kWeights) + "5 5\n");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(copy.loadWeights(longer));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "(Counterpropagation::loadWeights) line 10: the weights go on after the last neuron of "
            "the network\n");
}

class CounterpropagationFiles : public NetFilesTest {};

TEST_F(CounterpropagationFiles, LoadsADescriptionWithItsWeightsAndFactors) {
  const std::string strWeights = write("net.wgt", kWeights);
  CounterpropagationFramework framework(write("net.data", description(strWeights)).c_str(),
                                        NEURO_MODE_DEFAULT);
  ASSERT_TRUE(framework.isComplete());
  EXPECT_EQ(framework.getInputs(), 2);
  EXPECT_EQ(framework.getOutputs(), 2);
  EXPECT_EQ(framework.getNormalizeFactor(0), 100.0f);
  EXPECT_EQ(framework.getNormalizeFactor(1), 0.5f);
  EXPECT_EQ(framework.getNetwork()->getSOM().getNeuronsVertical(), 2);

  // 900 / 100 and 4.5 / 0.5 both give 9, and (9, 9) lies nearest to the neuron at (10, 10), so
  // output 1 is 1. Without the division by the factors these inputs would not become 9.
  float in[2] = {900.0f, 4.5f};
  float out[2] = {0.0f, 0.0f};
  ASSERT_TRUE(framework.propagate(in, out));
  EXPECT_EQ(in[0], 9.0f) << "the caller's inputs are divided by the factors";
  EXPECT_EQ(in[1], 9.0f);
  EXPECT_EQ(out[1], 1.0f);

  // Without the comments the description loads the same.
  std::istringstream bare("2\n1\n2\n2\n" + strWeights + "\n100\n0.5\n");
  // Starts with one neuron and one output on purpose of contrast: loadNet must replace the network
  // by one of the described size, or output 1 and neuron 1 would not exist.
  CounterpropagationFramework other(1, 1, 1, 1, NEURO_MODE_DEFAULT);
  ASSERT_TRUE(other.loadNet(bare));
  EXPECT_EQ(other.getNormalizeFactor(1), 0.5f);
  EXPECT_EQ(other.getNetwork()->getOutstar().getWeights(1)[1], 1.0f);
}

TEST_F(CounterpropagationFiles, RefusesMalformedDescriptions) {
  const std::string strWeights = write("net.wgt", kWeights);
  // The network field tells whether a network exists after the failed load. It is false when the
  // sizes themselves are refused and true when they were accepted and the failure came later, in
  // the weight file or the factors. A network has neurons * (inputs + outputs) weights: 65536 *
  // 8192 = 536870912 is refused, while 4096 * (4095 + 1) = 16777216 just passes and fails only on
  // the missing file. In the case of another network's weights, the file's four rows all go to the
  // four map neurons, so none are left for the outstar layer.
  const struct {
    const char* description;
    std::string contents;
    std::string message;
    bool network;
  } cases[] = {
      {"no inputs", "0\n1\n2\n2\n" + strWeights + "\n1\n",
       "(CounterpropagationFramework::loadNet) line 1: 0 inputs refused, expected 1 to 4096\n",
       false},
      {"an empty grid", "2\n0\n2\n2\n" + strWeights + "\n1\n1\n",
       "(CounterpropagationFramework::loadNet) line 2: 0 horizontal map neurons refused", false},
      {"a grid too big", "2\n1000\n1000\n2\n",
       "(CounterpropagationFramework::loadNet) line 3: 1000 vertical map neurons refused, "
       "expected 1 to 65",
       false},
      {"no outputs", "2\n1\n2\n-2\n", "line 4: -2 outputs refused", false},
      // Each count within bounds, but two gigabytes of weights in all.
      {"more weights than a network may have", "4096\n256\n256\n4096\nnet.wgt\n1\n",
       "(CounterpropagationFramework::loadNet) a network of 536870912 weights refused, expected "
       "at most 16777216\n",
       false},
      {"exactly the most weights", "4095\n4096\n1\n1\n/nonexistent/net.wgt\n1\n",
       "(CounterpropagationFramework::loadNet) Could not open file '/nonexistent/net.wgt'\n", true},
      {"a zero factor", "2\n1\n2\n2\n" + strWeights + "\n0\n0.5\n",
       "(CounterpropagationFramework::loadNet) line 6: normalisation factor 0 refused", true},
      {"a comment among the factors", "2\n1\n2\n2\n" + strWeights + "\n100\n# second\n",
       "line 7: normalisation factor 1 refused", true},
      {"ends before the weight file", "2\n1\n2\n2\n",
       "(CounterpropagationFramework::loadNet) line 4\n", true},
      {"ends among the factors", "2\n1\n2\n2\n" + strWeights + "\n100\n",
       "(CounterpropagationFramework::loadNet) line 5\n", true},
      {"a missing weight file", "2\n1\n2\n2\n/nonexistent/net.wgt\n100\n0.5\n",
       "(CounterpropagationFramework::loadNet) Could not open file '/nonexistent/net.wgt'\n", true},
      {"weights of another network", "2\n2\n2\n2\n" + strWeights + "\n100\n0.5\n",
       "(OutstarLayer::loadWeights) the weights end before the weights of neuron 1 of 2", true},
      {"a line over 255 characters", "2\n1\n2" + std::string(300, ' ') + "\n",
       "(CounterpropagationFramework::loadNet) line 3 is longer than 255 characters\n", false},
  };
  for (const auto& c : cases) {
    // The framework begins with a network of its own, so a false hasNetwork() after the load shows
    // that a refused description also drops the earlier network.
    CounterpropagationFramework framework(2, 1, 2, 2, NEURO_MODE_DEFAULT);
    std::istringstream is(c.contents);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(framework.loadNet(is)) << c.description;
    const std::string strErr = testing::internal::GetCapturedStderr();
    // Searches for the message within the output, since a case may list only the part that
    // matters, such as the line number and the refused value.
    EXPECT_NE(strErr.find(c.message), std::string::npos) << c.description << ": " << strErr;
    EXPECT_FALSE(framework.isComplete()) << c.description;
    EXPECT_EQ(framework.hasNetwork(), c.network) << c.description;
    // With the load unfinished, propagate must fail before it divides the inputs, even where a
    // network exists; in keeps 1 and out keeps 7.
    float in[2] = {1.0f, 1.0f};
    float out[2] = {7.0f, 7.0f};
    testing::internal::CaptureStderr();
    EXPECT_FALSE(framework.propagate(in, out)) << c.description;
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(in[0], 1.0f);
    EXPECT_EQ(out[0], 7.0f);
  }
}

// A framework whose file is missing has no network; every operation on the
// network answers with a failure and a message instead of reaching through
// the missing network.
TEST_F(CounterpropagationFiles, AFrameworkWithoutANetworkFailsEveryOperation) {
  // The path is only formed, no file is written there, so the constructor meets a missing file.
  const std::string strPath = m_dir.file("missing.data");
  testing::internal::CaptureStderr();
  CounterpropagationFramework framework(strPath.c_str(), NEURO_MODE_DEFAULT);
  EXPECT_FALSE(framework.hasNetwork());
  EXPECT_EQ(framework.getInputs(), 0);
  EXPECT_EQ(framework.getOutputs(), 0);
  float in[1] = {1.0f};
  float out[1] = {7.0f};
  EXPECT_FALSE(framework.propagate(in, out));
  std::ostringstream os;
  std::istringstream is("1 2\n");
  EXPECT_FALSE(framework.saveWeights(os));
  EXPECT_FALSE(framework.loadWeights(is));
  EXPECT_FALSE(framework.saveNet(os, "w.wgt"));
  // With 0 inputs the range of valid indices is empty, which the message shows as 0..-1, and the
  // answer falls back to 0.
  EXPECT_EQ(framework.getNormalizeFactor(0), 0.0f);
  // The whole text is compared, so the messages must come in the order of the calls, and
  // hasNetwork, getInputs and getOutputs must print nothing.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "(CounterpropagationFramework::CounterpropagationFramework) File '" + strPath +
                "' doesn't exist.\n"
                "(CounterpropagationFramework::propagate) no complete network\n"
                "(CounterpropagationFramework::saveWeights) the framework has no network\n"
                "(CounterpropagationFramework::loadWeights) the framework has no network\n"
                "(CounterpropagationFramework::saveNet) the framework has no network\n"
                "(CounterpropagationFramework::getNormalizeFactor) input 0 not in 0..-1\n");
  EXPECT_EQ(os.str(), "");
  EXPECT_EQ(out[0], 7.0f);
}

TEST_F(CounterpropagationFiles, SavedFrameworksReadBackToTheSameAnswers) {
  CounterpropagationFramework framework(3, 3, 4, 2, NEURO_MODE_DEFAULT);
  Counterpropagation& net = *framework.getNetwork();
  // A 3 by 4 map has 12 neurons with 3 weights each. Terms such as 1 / 3 have no short decimal
  // form, so digits lost in saving would change the weights.
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 3; ++j)
      net.getSOM().getNeuronWeights(i)[j] = 0.37f * i - 0.11f * j * j + 1.0f / (i + j + 1.0f);
  for (int n = 0; n < 2; ++n)
    for (int i = 0; i < 12; ++i)
      net.getOutstar().getWeights(n)[i] = 0.1f * i - 0.7f * n;
  framework.setNormalizeFactor(0, 3.0f);
  framework.setNormalizeFactor(2, -0.25f);

  const std::string strWeights = m_dir.file("cp.wgt");
  std::ostringstream description, weights;
  // saveNet writes the description with the name of the weight file; the weights themselves are
  // saved by the separate call below. Both files must be on disk before the copy is constructed,
  // because its constructor reads them.
  ASSERT_TRUE(framework.saveNet(description, strWeights.c_str()));
  ASSERT_TRUE(framework.saveWeights(weights));
  write("cp.wgt", weights.str());
  CounterpropagationFramework copy(write("cp.data", description.str()).c_str(), NEURO_MODE_DEFAULT);
  ASSERT_TRUE(copy.isComplete()) << description.str();
  for (int s = 0; s < 40; ++s) {
    float in1[3] = {0.3f * s, 1.0f - 0.05f * s, 0.01f * s};
    // propagate divides its inputs in place, so the second array has to be filled before the first
    // call; otherwise the copy would scale values that were scaled already.
    float in2[3] = {in1[0], in1[1], in1[2]};
    float out1[2], out2[2];
    ASSERT_TRUE(framework.propagate(in1, out1));
    ASSERT_TRUE(copy.propagate(in2, out2));
    EXPECT_EQ(out1[0], out2[0]);
    EXPECT_EQ(out1[1], out2[1]);
  }

  std::ostringstream os;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(framework.saveNet(os, "two words"));
  // rfind with position 0 can match only at the start, so a result of 0 means that the output
  // begins with this message.
  EXPECT_EQ(testing::internal::GetCapturedStderr().rfind(
                "(CounterpropagationFramework::saveNet) weight file name 'two words'", 0),
            0u);
}

} // namespace
