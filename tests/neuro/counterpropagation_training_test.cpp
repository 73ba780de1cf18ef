/*
 * Trains map networks on generated points of two classes that no straight line separates, and
 * measures how many are classified correctly. The generators draw training and test vectors from
 * one seeded stream, and train() runs the whole sequence: initialise the map from samples, train
 * the map, then train the outstar layer on it. Equal seeds must give equal weights and accuracies.
 * The last test checks that sets which do not fit, or a network without inputs, are refused.
 */
#include "neuro/CounterpropagationFramework.h"
#include "neuro/CounterpropagationTrainer.h"
#include "neuro/NormalDistribution.h"
#include "neuro/UniformDistribution.h"
#include "neuro/Vectors.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Four clouds around (+-20, +-20) of deviation 6, one class for the two
// where x and y have the same sign and one for the others: no straight line
// separates the classes. Outputs are one-hot over the two classes.
void makeClouds(Vectors& set, int iTrain, int iTest, std::uint32_t iSeed) {
  // Noise and corner share this generator, so the order of the draws is part of the data: corner,
  // noise of x, noise of y. Swapping them would give other points for the same seed.
  utils::RandomGenerator generator(iSeed);
  utils::NormalDistribution noise(0.0, 6.0, &generator);
  utils::UniformDistribution corner(0.0, 4.0, &generator);
  for (int i = 0; i < iTrain + iTest; ++i) {
    // The cast yields 0 to 3. Bit 0 picks the sign of x and bit 1 the sign of y, so 0 is (-20,
    // -20), 3 is (20, 20), and these two form the class of equal signs.
    const int iCorner = static_cast<int>(corner.getRandom());
    const float x = (iCorner & 1 ? 20.0f : -20.0f) + static_cast<float>(noise.sample());
    const float y = (iCorner & 2 ? 20.0f : -20.0f) + static_cast<float>(noise.sample());
    const bool bSame = (iCorner == 0 || iCorner == 3);
    const float vector[] = {x, y, bSame ? 1.0f : 0.0f, bSame ? 0.0f : 1.0f};
    if (i < iTrain)
      set.addTrainVector(vector);
    else
      set.addTestVector(vector);
  }
}

// A disk of radius 0.8 (one class) inside a ring from 1.2 to 2 (the other).
void makeDiskAndRing(Vectors& set, int iTrain, int iTest, std::uint32_t iSeed) {
  utils::RandomGenerator generator(iSeed);
  utils::UniformDistribution unit(0.0, 1.0, &generator);
  for (int i = 0; i < iTrain + iTest; ++i) {
    const bool bDisk = unit.getRandom() < 0.5;
    // The square root spreads the points evenly over the area of the disk: a draw of 0.25 gives
    // radius 0.4, and the circle of that radius holds a quarter of the area. In the ring the
    // radius itself is uniform.
    const double dRadius = bDisk ? 0.8 * std::sqrt(unit.getRandom()) : 1.2 + 0.8 * unit.getRandom();
    const double dAngle = 6.283185307179586 * unit.getRandom();
    const float vector[] = {static_cast<float>(dRadius * std::cos(dAngle)),
                            static_cast<float>(dRadius * std::sin(dAngle)), bDisk ? 1.0f : 0.0f,
                            bDisk ? 0.0f : 1.0f};
    if (i < iTrain)
      set.addTrainVector(vector);
    else
      set.addTestVector(vector);
  }
}

// Outcome of one training run: accuracies as fractions from 0 to 1, and the map weights alone,
// neuron by neuron, for comparing runs.
struct Trained {
  float trainAccuracy;
  float testAccuracy;
  std::vector<float> weights;
};

// Builds a new framework and trainer for each call, so runs share nothing but the set. The factor
// brings the inputs to a small range: 20 puts the cloud centres at (+-1, +-1).
Trained train(Vectors& set, int iSide, float fFactor, std::uint32_t iSeed) {
  CounterpropagationFramework framework(2, iSide, iSide, 2, NEURO_MODE_DEFAULT);
  framework.setNormalizeFactor(0, fFactor);
  framework.setNormalizeFactor(1, fFactor);
  CounterpropagationTrainer trainer(framework, iSeed);
  EXPECT_TRUE(trainer.initializeFromSamples(set));
  EXPECT_TRUE(trainer.trainMap(set, 30, 0.5f, iSide / 2.0f));
  // Comes after the map training because the outstar layer learns the outputs for each winning
  // neuron; if the map still moved afterwards, the winners would no longer match what was learnt.
  EXPECT_TRUE(trainer.trainOutstar(set, 10, 0.1f));
  Trained result{
      trainer.classificationAccuracy(set, false), trainer.classificationAccuracy(set, true), {}};
  const SOMLayer& som = framework.getNetwork()->getSOM();
  for (int i = 0; i < som.getNeurons(); ++i)
    result.weights.insert(result.weights.end(), som.getNeuronWeights(i),
                          som.getNeuronWeights(i) + 2);
  return result;
}

TEST(CounterpropagationTraining, SeparatesFourCloudsOfTwoClasses) {
  Vectors set(2, 2, 0.0f);
  makeClouds(set, 400, 400, 2024);
  const Trained trained = train(set, 4, 20.0f, 7);
  std::printf("four clouds, 4 by 4 map: accuracy %.4f on 400 training and %.4f on 400 test "
              "vectors\n",
              trained.trainAccuracy, trained.testAccuracy);
  // At least 388 of the 400 test vectors must be right. A point crosses into a neighbouring
  // quadrant only when its noise exceeds 20 / 6, about 3.3 deviations, so few points are misplaced
  // by the data itself.
  EXPECT_GE(trained.testAccuracy, 0.97f);

  // Uses the same set object again, so the result must not depend on anything the first run left
  // behind in it.
  const Trained again = train(set, 4, 20.0f, 7);
  EXPECT_EQ(again.weights, trained.weights) << "the same seed trains the same map";
  EXPECT_EQ(again.testAccuracy, trained.testAccuracy);
}

TEST(CounterpropagationTraining, SeparatesADiskFromTheRingAroundIt) {
  Vectors set(2, 2, 0.0f);
  makeDiskAndRing(set, 600, 600, 99);
  const Trained trained = train(set, 8, 1.0f, 3);
  std::printf("disk and ring, 8 by 8 map: accuracy %.4f on 600 training and %.4f on 600 test "
              "vectors\n",
              trained.trainAccuracy, trained.testAccuracy);
  // Corresponds to 570 of the 600 test vectors.
  EXPECT_GE(trained.testAccuracy, 0.95f);
}

TEST(CounterpropagationTraining, RefusesSetsThatDoNotFit) {
  CounterpropagationFramework framework(2, 2, 2, 2, NEURO_MODE_DEFAULT);
  CounterpropagationTrainer trainer(framework, 1);
  Vectors wrong(3, 2, 0.0f), empty(2, 2, 0.0f);
  const float values[] = {1, 2, 3, 4, 5};
  wrong.addTrainVector(values);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(trainer.trainMap(wrong, 1, 0.5f, 1.0f));
  EXPECT_FALSE(trainer.initializeFromSamples(empty));
  // Accuracies lie between 0 and 1, so -1 cannot be mistaken for one.
  EXPECT_EQ(trainer.classificationAccuracy(empty, true), -1.0f);
  const std::string strErr = testing::internal::GetCapturedStderr();
  EXPECT_NE(strErr.find("(CounterpropagationTrainer::trainMap) a set of 1 vectors of 3 inputs"),
            std::string::npos)
      << strErr;

  testing::internal::CaptureStderr();
  // Capturing starts before the framework is built, so anything printed for its 0 inputs is
  // captured too, and the check only searches for the trainer's message.
  CounterpropagationFramework none(0, 2, 2, 2, NEURO_MODE_DEFAULT);
  CounterpropagationTrainer idle(none, 1);
  // Has the same 0 inputs and 2 outputs as the sizes given to the framework, so the refusal does
  // not rest on a difference of widths.
  Vectors set(0, 2, 0.0f);
  EXPECT_FALSE(idle.trainOutstar(set, 1, 0.1f));
  EXPECT_NE(
      testing::internal::GetCapturedStderr().find("(CounterpropagationTrainer::trainOutstar)"),
      std::string::npos);
}

} // namespace
