/*
 * Tests the two layer types that work by competition and recall. The grid layer finds the neuron
 * whose weights lie nearest to the input and answers 1 for it and 0 for the others; the outstar
 * layer forms weighted sums, so such an answer picks out one weight per output. Both write their
 * weights as commented text and read them back. Inputs that no neuron can win are reported to a
 * file, which the fixture keeps in its temporary directory.
 */
#include "NetTestFiles.h"
#include "neuro/OutstarLayer.h"
#include "neuro/SOMLayer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <string>

namespace {

// A 2 by 3 grid over two inputs; neuron (h, v) sits at (h, v).
class SOMGrid : public NetFilesTest {
protected:
  // Neurons are numbered column by column, h * 3 + v, so (1, 2) is number 5. Weights equal to the
  // position make the winner easy to tell by eye.
  SOMGrid() : m_som(2, 2, 3) {
    for (int h = 0; h < 2; ++h)
      for (int v = 0; v < 3; ++v) {
        m_som.getWeights(h, v)[0] = static_cast<float>(h);
        m_som.getWeights(h, v)[1] = static_cast<float>(v);
      }
    m_som.setReportFile(m_dir.file("error.txt"));
  }
  SOMLayer m_som;
};

TEST_F(SOMGrid, TheNearestNeuronWins) {
  // Ties go to the lower number: (1, 0.5) is equally far from neurons 3 and 4, and 3 wins.
  const struct {
    float x, y;
    int winner;
  } cases[] = {
      {0.1f, 0.2f, 0},   {1.2f, 1.9f, 5}, {0.9f, 1.1f, 4},
      {-5.0f, 40.0f, 2}, {0.5f, 0.0f, 0}, // halfway between (0, 0) and (1, 0): the lower number
      {1.0f, 0.5f, 3},                    // halfway between (1, 0) and (1, 1)
  };
  for (const auto& c : cases) {
    const float in[2] = {c.x, c.y};
    EXPECT_EQ(m_som.won(in), c.winner) << c.x << ", " << c.y;
  }
  EXPECT_EQ(m_som.getNeurons(), 6);
  EXPECT_EQ(m_som.getNeuronsHorizontal(), 2);
  EXPECT_EQ(m_som.getNeuronsVertical(), 3);
}

TEST_F(SOMGrid, AnswersWithOneHotOutputs) {
  const float in[2] = {1.1f, 0.9f};
  float out[6] = {7, 7, 7, 7, 7, 7};
  ASSERT_TRUE(m_som.propagate(in, out));
  // (1.1, 0.9) is nearest to (1, 1), number 1 * 3 + 1 = 4.
  EXPECT_EQ(std::vector<float>(out, out + 6), (std::vector<float>{0, 0, 0, 0, 1, 0}));
}

// An input 2^20 or more from every neuron is answered by neuron 0, with a
// report in the report file.
TEST_F(SOMGrid, AnInputFarFromEveryNeuronIsReported) {
  const float far[2] = {2e6f, 0.0f};
  EXPECT_EQ(m_som.won(far), 0);
  EXPECT_EQ(readFile(m_dir.file("error.txt")),
            "(SOMLayer::won) Could not find the won neuron\nH: 2\nV: 3\n min: 1.04858e+06\n"
            " 2e+06 0\n");

  // Comparisons with NaN are false, so no neuron can get below the starting minimum and the input
  // is treated like one too far away.
  const float nan[2] = {std::numeric_limits<float>::quiet_NaN(), 0.0f};
  EXPECT_EQ(m_som.won(nan), 0);
  EXPECT_EQ(readFile(m_dir.file("error.txt")).rfind("(SOMLayer::won)", 0), 0u);
}

TEST_F(SOMGrid, AGridWithoutNeuronsAnswersNothing) {
  SOMLayer empty(2, 0, 3);
  empty.setReportFile(m_dir.file("empty.txt"));
  const float in[2] = {0.0f, 0.0f};
  float out[1] = {7.0f};
  // -1 means no winner, as 0 would name a neuron that does not exist. Callers must not use the
  // result as an index unchecked.
  EXPECT_EQ(empty.won(in), -1);
  EXPECT_FALSE(empty.propagate(in, out));
  EXPECT_EQ(out[0], 7.0f);
  EXPECT_FALSE(std::ifstream(m_dir.file("empty.txt")).good()) << "no report for an empty grid";

  testing::internal::CaptureStderr();
  // 10^10 neurons exceed what an int can count, so the grid is refused and left empty.
  SOMLayer huge(2, 100000, 100000);
  EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("(SOMLayer::SOMLayer) a grid of 100000 "
                                                         "by 100000 neurons with 2 inputs refused",
                                                         0),
            0u);
  EXPECT_EQ(huge.getNeurons(), 0);
}

TEST_F(SOMGrid, SavesAndLoadsItsWeights) {
  // One third needs nine significant digits in the text to read back as the same float.
  m_som.getWeights(1, 2)[1] = 1.0f / 3.0f;
  std::ostringstream os;
  ASSERT_TRUE(m_som.saveWeights(os));
  // The text numbers neurons from 1, the code from 0: "Horizontal neuron 2, Vertical neuron 3"
  // holds the weights of (1, 2).
  EXPECT_EQ(os.str(),
            "# SOM layer\n\n"
            "# Horizontal neuron 1\n# Vertical neuron 1\n0 0 \n# Vertical neuron 2\n0 1 \n"
            "# Vertical neuron 3\n0 2 \n\n"
            "# Horizontal neuron 2\n# Vertical neuron 1\n1 0 \n# Vertical neuron 2\n1 1 \n"
            "# Vertical neuron 3\n1 0.333333343 \n\n");
  SOMLayer copy(2, 2, 3);
  std::istringstream is(os.str());
  ASSERT_TRUE(copy.loadWeights(is));
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(copy.getNeuronWeights(i)[0], m_som.getNeuronWeights(i)[0]);
    EXPECT_EQ(copy.getNeuronWeights(i)[1], m_som.getNeuronWeights(i)[1]);
  }
}

TEST_F(SOMGrid, RefusesMalformedWeights) {
  // Each neuron needs its own line with exactly as many finite numbers as there are inputs. The
  // first text is sound but stops after two of six neurons.
  const struct {
    const char* contents;
    const char* message;
  } cases[] = {
      {"1 1\n2 2\n", "(SOMLayer::loadWeights) the weights end before the weights of neuron 3 of 6"},
      {"1 1\n2\n", "(SOMLayer::loadWeights) line 2: neuron 2 needs 2 finite numbers, the line "
                   "holds fewer"},
      {"1 1 1\n", "holds more"},
      {"1 inf\n", "not finite"},
  };
  for (const auto& c : cases) {
    SOMLayer som(2, 2, 3);
    std::istringstream is(c.contents);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(som.loadWeights(is)) << c.contents;
    const std::string strErr = testing::internal::GetCapturedStderr();
    EXPECT_NE(strErr.find(c.message), std::string::npos) << strErr;
  }
}

TEST(OutstarLayer, SumsItsInputsByTheRowOfEachNeuron) {
  OutstarLayer outstar(3, 2);
  const float rows[2][3] = {{1.0f, 2.0f, 3.0f}, {-1.0f, 0.5f, 0.0f}};
  for (int n = 0; n < 2; ++n)
    std::copy(rows[n], rows[n] + 3, outstar.getWeights(n));
  // A single 1 selects a column: the second weight of each row, 2 and 0.5.
  const float in[3] = {0.0f, 1.0f, 0.0f};
  float out[2] = {0.0f, 0.0f};
  outstar.propagate(in, out);
  EXPECT_EQ(out[0], 2.0f);
  EXPECT_EQ(out[1], 0.5f);
  // 2 * 1 + 1 * 2 - 1 * 3 = 1 for the first row and -2 + 0.5 - 0 = -1.5 for the second.
  const float mixed[3] = {2.0f, 1.0f, -1.0f};
  outstar.propagate(mixed, out);
  EXPECT_EQ(out[0], 1.0f);
  EXPECT_EQ(out[1], -1.5f);

  std::ostringstream os;
  ASSERT_TRUE(outstar.saveWeights(os));
  EXPECT_EQ(os.str(), "# Outstar layer\n\n# Neuron 1\n1 2 3 \n# Neuron 2\n-1 0.5 0 \n");
  OutstarLayer copy(3, 2);
  std::istringstream is(os.str());
  ASSERT_TRUE(copy.loadWeights(is));
  EXPECT_EQ(copy.getWeights(1)[1], 0.5f);
  // There are rows 0 and 1 only; a row past the end yields null.
  EXPECT_EQ(copy.getWeights(2), nullptr);
}

} // namespace
