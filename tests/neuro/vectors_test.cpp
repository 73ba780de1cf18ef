/*
 * Checks how Vectors stores, guards, perturbs, rescales, shuffles, loads and prints two sets of
 * float rows, one for training and one for testing, where a row is its inputs followed by its
 * outputs. Most tests build a small set with noise level 0, so that reads are exact, and fill it
 * with rows whose values follow from their index. The helpers copy rows into std::vector so that
 * whole rows compare by value. Refused calls run between CaptureStderr and GetCapturedStderr, and
 * the tests then check both the message and that the data is unchanged.
 */
#include "neuro/Vectors.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The index must be valid: getTrainVector returns null outside the set, and the range built here
// would then start from a null pointer.
std::vector<float> trainVector(const Vectors& set, int i) {
  const float* v = set.getTrainVector(i);
  return std::vector<float>(v, v + set.getVectorSize());
}

std::vector<float> testVector(const Vectors& set, int i) {
  const float* v = set.getTestVector(i);
  return std::vector<float>(v, v + set.getVectorSize());
}

// A set of 2 inputs and 1 output with n training vectors (i, 10 i, -i).
void fill(Vectors& set, int n) {
  // Numbering restarts at 0 on each call, so fill(set, 10) followed by fill(set, 1) stores (0, 0,
  // -0) a second time, as the eleventh row.
  for (int i = 0; i < n; ++i) {
    const float values[] = {static_cast<float>(i), 10.0f * i, -static_cast<float>(i)};
    set.addTrainVector(values);
  }
}

TEST(Vectors, DoublesItsCapacityWhenFull) {
  Vectors set(2, 1, 0.0f);
  EXPECT_EQ(set.getTrainCapacity(), 10);
  fill(set, 10);
  EXPECT_EQ(set.getTrainCapacity(), 10);
  // The eleventh vector is the first that does not fit, which takes the capacity from 10 to 20.
  fill(set, 1);
  EXPECT_EQ(set.getTrainCapacity(), 20);
  EXPECT_EQ(set.getNumTrainVectors(), 11);
  // These ten rows were stored before the growth, so they show that growing carries the old
  // contents over.
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(trainVector(set, i), (std::vector<float>{1.0f * i, 10.0f * i, -1.0f * i}));

  Vectors given(2, 1, 3, 0, 0.0f);
  EXPECT_EQ(given.getTrainCapacity(), 3);
  EXPECT_EQ(given.getTestCapacity(), 10) << "a capacity below 1 counts as 10";
}

TEST(Vectors, HandsOutInputsAndOutputsSeparately) {
  Vectors set(2, 1, 0.0f);
  fill(set, 3);
  const float test[] = {7.0f, 8.0f, 9.0f};
  ASSERT_TRUE(set.addTestVector(test));
  // Row 2 is (2, 20, -2). The inputs pointer starts at the row's first value and the outputs
  // pointer after the two inputs, so index 0 there is -2.
  EXPECT_EQ(set.getTrainVectorInputs(2)[1], 20.0f);
  EXPECT_EQ(set.getTrainVectorOutputs(2)[0], -2.0f);
  EXPECT_EQ(set.getTestVectorInputs(0)[0], 7.0f);
  EXPECT_EQ(set.getTestVectorOutputs(0)[0], 9.0f);

  // One capture spans all three refused calls, hence the searches for substrings below instead of
  // a comparison of the whole text.
  testing::internal::CaptureStderr();
  EXPECT_EQ(set.getTrainVector(3), nullptr);
  EXPECT_EQ(set.getTestVectorInputs(-1), nullptr);
  // The typed empty pointer selects the overload that takes a unique_ptr; a bare nullptr would not
  // say which one is meant.
  EXPECT_FALSE(set.addTrainVector(std::unique_ptr<float[]>()));
  const std::string strErr = testing::internal::GetCapturedStderr();
  EXPECT_NE(strErr.find("(Vectors::getTrainVector) vector 3 not in 0..2"), std::string::npos)
      << strErr;
  EXPECT_NE(strErr.find("(Vectors::addTrainVector) no vector given"), std::string::npos);
  set.clearTrainVectors();
  EXPECT_EQ(set.getNumTrainVectors(), 0);
  EXPECT_EQ(set.getNumTestVectors(), 1);
}

// Noise of level 0.1 moves each training input by up to a tenth of itself,
// both ways, and leaves the stored vector, the outputs and the test inputs alone.
TEST(Vectors, AddsNoiseOfItsLevelToTrainingInputs) {
  Vectors set(1, 1, 0.1f);
  const float values[] = {50.0f, 1.0f};
  set.addTrainVector(values);
  set.addTestVector(values);
  float fLow = 50.0f, fHigh = 50.0f;
  for (int i = 0; i < 2000; ++i) {
    // Each read draws new noise around the stored 50, so the values stay within 45 to 55. Noise
    // written back into the row would add up over 2000 reads and drift out. The 1e-4 allows for
    // float rounding.
    const float x = set.getTrainVectorInputs(0)[0];
    ASSERT_GE(x, 45.0f - 1e-4f);
    ASSERT_LE(x, 55.0f + 1e-4f);
    fLow = std::min(fLow, x);
    fHigh = std::max(fHigh, x);
  }
  // A level of 0.1 applied twice would act as 0.01 and keep the reads within 49.5 to 50.5, never
  // reaching these bounds.
  EXPECT_LT(fLow, 45.5f) << "the level applies once, not squared";
  EXPECT_GT(fHigh, 54.5f);
  EXPECT_EQ(set.getTrainVector(0)[0], 50.0f);
  EXPECT_EQ(set.getTrainVectorOutputs(0)[0], 1.0f);
  EXPECT_EQ(set.getTestVectorInputs(0)[0], 50.0f);

  testing::internal::CaptureStderr();
  EXPECT_FALSE(set.setNoiseOnTrainInputs(-0.5f));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("(Vectors::setNoiseOnTrainInputs)"),
            std::string::npos);
  // The refused negative level must leave the earlier one in force.
  EXPECT_EQ(set.getNoiseOnTrainInputs(), 0.1f);
  ASSERT_TRUE(set.setNoiseOnTrainInputs(0.0f));
  EXPECT_EQ(set.getTrainVectorInputs(0)[0], 50.0f);
}

TEST(Vectors, NormalizesAColumnInBothSets) {
  Vectors set(2, 1, 0.0f);
  fill(set, 3);
  const float test[] = {40.0f, 5.0f, 0.0f};
  set.addTestVector(test);
  // Column 0 holds 0, 1, 2 in training and 40 in the test set. A value x becomes low + (high -
  // low) * x / maximum, so 2 becomes -1 + 2 * 2 / 40 = -0.9 and 40 becomes 1.
  ASSERT_TRUE(set.normalizeMax(0, -1.0f, 1.0f)) << "the maximum, 40, is in the test set";
  EXPECT_FLOAT_EQ(set.getTrainVector(2)[0], -1.0f + 2.0f * 2.0f / 40.0f);
  EXPECT_FLOAT_EQ(set.getTestVector(0)[0], 1.0f);
  // Here the caller supplies the maximum: with 20, the training value 10 becomes 0.5 and the test
  // value 5 becomes 0.25.
  ASSERT_TRUE(set.normalize(1, 20.0f, 0.0f, 1.0f));
  EXPECT_FLOAT_EQ(set.getTrainVector(1)[1], 0.5f);
  EXPECT_FLOAT_EQ(set.getTestVector(0)[1], 0.25f);

  testing::internal::CaptureStderr();
  EXPECT_FALSE(set.normalize(1, 0.0f, 0.0f, 1.0f));
  EXPECT_FALSE(set.normalize(3, 1.0f, 0.0f, 1.0f));
  // Column 2 now holds just 0, -1 and -2. Its maximum is the signed one, 0, not the largest
  // magnitude, 2, and a maximum of 0 cannot serve as divisor.
  set.clearTestVectors();
  EXPECT_FALSE(set.normalizeMax(2, 0.0f, 1.0f)) << "column 2 peaks at 0";
  const std::string strErr = testing::internal::GetCapturedStderr();
  EXPECT_NE(strErr.find("(Vectors::normalize) maximum 0 of column 1 refused"), std::string::npos)
      << strErr;
  EXPECT_NE(strErr.find("(Vectors::normalize) column 3 not in 0..2"), std::string::npos);
  EXPECT_EQ(set.getTrainVector(1)[2], -1.0f);
}

TEST(Vectors, ShufflesTheTrainingVectorsRepeatably) {
  // No seed is given to first and second, so both shuffle from the same default state; only other
  // is reseeded.
  Vectors first(2, 1, 0.0f), second(2, 1, 0.0f), other(2, 1, 0.0f);
  fill(first, 20);
  fill(second, 20);
  fill(other, 20);
  other.setRandomSeed(77);
  first.shuffle();
  second.shuffle();
  other.shuffle();
  std::vector<float> order, again, otherOrder;
  for (int i = 0; i < 20; ++i) {
    order.push_back(first.getTrainVector(i)[0]);
    again.push_back(second.getTrainVector(i)[0]);
    otherOrder.push_back(other.getTrainVector(i)[0]);
    EXPECT_EQ(first.getTrainVector(i)[1], 10.0f * first.getTrainVector(i)[0])
        << "vectors move whole";
  }
  EXPECT_EQ(order, again);
  EXPECT_NE(order, otherOrder);
  // Sorting must give back exactly 0 to 19, which rules out lost or duplicated rows.
  std::vector<float> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(sorted[static_cast<std::size_t>(i)], static_cast<float>(i)) << "a permutation";
  EXPECT_NE(order, sorted);
}

TEST(Vectors, LoadsAVectorFile) {
  Vectors set(2, 1, 0.0f);
  // The two counts come first, then the training rows, then the test rows. Comments, blank lines
  // and a carriage return are tolerated, and reading stops after the 2 + 1 declared rows, so the
  // closing text is no error.
  std::istringstream is("# training\n2\n\n# test\n1\n1 2 3\n  \n# two\n4.5 -5 6e+01\r\n7 8 9\n"
                        "anything after is not read\n");
  ASSERT_TRUE(set.loadVectors(is));
  ASSERT_EQ(set.getNumTrainVectors(), 2);
  ASSERT_EQ(set.getNumTestVectors(), 1);
  EXPECT_EQ(trainVector(set, 1), (std::vector<float>{4.5f, -5.0f, 60.0f}));
  EXPECT_EQ(testVector(set, 0), (std::vector<float>{7.0f, 8.0f, 9.0f}));
}

TEST(Vectors, RefusesMalformedVectorFilesAndStaysAsItWas) {
  // The line has 605 characters but holds a valid row, so its length alone can cause the refusal.
  const std::string kLong = "1 2 3" + std::string(600, ' ') + "\n";
  const struct {
    const char* description;
    std::string contents;
    const char* message;
  } cases[] = {
      {"empty", "", "(Vectors::loadVectors) the file ends before the number of training vectors"},
      {"no test count", "1\n", "the file ends before the number of test vectors"},
      {"a negative count", "-1\n0\n", "line 1: -1 training vectors refused"},
      {"an absurd count", "1\n2000000000\n", "line 2: 2000000000 test vectors refused"},
      {"fewer vectors than declared", "2\n1\n1 2 3\n4 5 6\n",
       "the file ends before its last vector"},
      {"a vector too short", "2\n0\n1 2 3\n4 5\n",
       "line 4: a vector needs 3 finite numbers, the "
       "line holds fewer"},
      {"a vector too long", "1\n0\n1 2 3 4\n", "holds more"},
      {"not a number", "1\n0\n1 nan 3\n", "holds one that is not finite"},
      {"a line over 511 characters", "1\n0\n" + kLong, "line 3 is longer than 511"},
  };
  for (const auto& c : cases) {
    Vectors set(2, 1, 0.0f);
    fill(set, 1);
    std::istringstream is(c.contents);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(set.loadVectors(is)) << c.description;
    const std::string strErr = testing::internal::GetCapturedStderr();
    EXPECT_NE(strErr.find(c.message), std::string::npos) << c.description << ": " << strErr;
    // The set keeps its one vector even where the rows before the fault were readable, as in the
    // case that declares three and holds two: nothing is taken over until the whole file has been
    // accepted.
    EXPECT_EQ(set.getNumTrainVectors(), 1) << c.description;
    EXPECT_EQ(set.getNumTestVectors(), 0) << c.description;
  }
}

TEST(Vectors, WrittenVectorsLoadBackExactly) {
  Vectors set(3, 2, 0.0f);
  for (int i = 0; i < 25; ++i) {
    // The values stress the text format: fractions without a finite binary form, magnitudes near
    // the float limit, tiny ones and zero. The 15 training rows also exceed the initial capacity
    // of 10.
    const float values[] = {1.0f / (i + 1.0f), -3.4e38f / (i + 1.0f), 1e-30f * i, 0.1f * i,
                            static_cast<float>(i % 2)};
    if (i < 15)
      set.addTrainVector(values);
    else
      set.addTestVector(values);
  }
  std::stringstream file;
  ASSERT_TRUE(set.writeVectors(file));
  Vectors copy(3, 2, 0.0f);
  ASSERT_TRUE(copy.loadVectors(file)) << file.str();
  ASSERT_EQ(copy.getNumTrainVectors(), 15);
  ASSERT_EQ(copy.getNumTestVectors(), 10);
  // The comparison is exact, so the writer must give enough digits, up to nine significant ones
  // for a float.
  for (int i = 0; i < 15; ++i)
    EXPECT_EQ(trainVector(copy, i), trainVector(set, i));
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(testVector(copy, i), testVector(set, i));
}

TEST(Vectors, ReportsBothSetsForReading) {
  Vectors set(2, 1, 0.25f);
  fill(set, 2);
  const float test[] = {1.5f, -2.0f, 1.0f};
  set.addTestVector(test);
  std::ostringstream os;
  // An unusual precision is set beforehand to show that the report uses its own three decimals and
  // then restores the caller's setting.
  os.precision(9);
  ASSERT_TRUE(set.saveVectors(os));
  // Rows are numbered from 1 and show the stored values in spite of the noise level. The maxima
  // cover the input columns alone, and -2.000 in the test set shows that the search does not start
  // from 0.
  EXPECT_EQ(os.str(), "Noise on training inputs: 0.250\n"
                      "Inputs : 2\n"
                      "Outputs: 1\n"
                      "Training vectors:\n"
                      "[  1]    0.000   0.000  -0.000\n"
                      "[  2]    1.000  10.000  -1.000\n"
                      "Maximum:\n"
                      "   1.000  10.000\n"
                      "\n"
                      "Testing vectors:\n"
                      "[  1]    1.500  -2.000   1.000\n"
                      "Maximum:\n"
                      "   1.500  -2.000\n");
  EXPECT_EQ(os.precision(), 9) << "the stream's format is given back";
}

} // namespace
