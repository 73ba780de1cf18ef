/*
 * Draws from the random distributions and compares the results with theory, or with a second
 * generator of the same seed that replays the same words. The statistical tests average many draws
 * and allow a margin; the replay tests demand equal values, and so fix how many words a sample
 * takes and in which order. Both are repeatable, since a sequence follows from its seed. The other
 * tests cover the parameters: swapped bounds are put in order, and refused values leave the former
 * ones in force.
 */
#include "neuro/AR1NormalDistribution.h"
#include "neuro/BernoulliDistribution.h"
#include "neuro/ComplexNormalDistribution.h"
#include "neuro/ExponentialDistribution.h"
#include "neuro/IntegerUniformDistribution.h"
#include "neuro/LaplaceDistribution.h"
#include "neuro/NormalDistribution.h"
#include "neuro/RandomDraws.h"
#include "neuro/UniformDistribution.h"

#include <climits>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

// The standard error of a mean is the deviation divided by 200, the square root of this count.
// Fewer draws need wider margins: for the standard normal, four standard errors are 4 / 200 =
// 0.02.
constexpr int kDraws = 40000;

struct Moments {
  double mean;
  double variance;
};

Moments momentsOf(const std::function<double()>& draw) {
  double dSum = 0.0, dSquares = 0.0;
  for (int i = 0; i < kDraws; ++i) {
    const double x = draw();
    dSum += x;
    dSquares += x * x;
  }
  const double dMean = dSum / kDraws;
  // Mean of the squares less the square of the mean: for mean 5 and deviation 2 that is about 29 -
  // 25 = 4.
  return {dMean, dSquares / kDraws - dMean * dMean};
}

// Means and variances over 40000 draws of a fixed seed, against the
// distributions' own; the margins are about four standard errors.
TEST(Distributions, DrawWithTheirMeansAndVariances) {
  utils::UniformDistribution uniform(3.0, -1.0);
  utils::NormalDistribution normal;
  // The second argument acts as a deviation, so the variance expected below is 4; the Laplace
  // distribution takes the variance itself.
  utils::NormalDistribution shifted(5.0, 2.0);
  utils::LaplaceDistribution laplace(-1.0, 4.0);
  utils::ExponentialDistribution exponential(4.0);
  utils::BernoulliDistribution bernoulli(0.3);
  utils::ComplexNormalDistribution complexNormal;
  // The expected values follow from the parameters: (3 + 1)^2 / 12 for the uniform, 1/4 and 1/16
  // for the exponential of rate 4, 0.3 * 0.7 = 0.21 for the Bernoulli. The lambdas hold
  // references, so successive draws continue one sequence.
  const struct {
    const char* name;
    std::function<double()> draw;
    double mean;
    double variance;
    double meanMargin;
  } cases[] = {
      {"uniform", [&] { return uniform.getRandom(); }, 1.0, 16.0 / 12.0, 0.025},
      {"normal", [&] { return normal.sample(); }, 0.0, 1.0, 0.02},
      {"normal of mean 5 and deviation 2", [&] { return shifted.sample(); }, 5.0, 4.0, 0.04},
      {"laplace", [&] { return laplace.sample(); }, -1.0, 4.0, 0.04},
      {"exponential", [&] { return exponential.sample(); }, 0.25, 0.0625, 0.005},
      {"bernoulli", [&] { return bernoulli.sample() ? 1.0 : 0.0; }, 0.3, 0.21, 0.01},
      {"complex normal, real part", [&] { return complexNormal.sample().real(); }, 0.0, 0.5, 0.015},
  };
  for (const auto& c : cases) {
    const Moments m = momentsOf(c.draw);
    EXPECT_NEAR(m.mean, c.mean, c.meanMargin) << c.name;
    EXPECT_NEAR(m.variance, c.variance, 0.05 * c.variance) << c.name;
  }
}

TEST(Distributions, UniformBoundsComeInEitherOrder) {
  utils::UniformDistribution uniform(3.0, -1.0);
  double dMin = 0.0, dMax = 0.0;
  uniform.get_setup(&dMin, &dMax);
  EXPECT_EQ(dMin, -1.0);
  EXPECT_EQ(dMax, 3.0);
  for (int i = 0; i < 1000; ++i) {
    const double x = uniform.getRandom();
    // Strict comparisons: neither bound itself may be drawn, unlike the integer distribution,
    // which includes both.
    EXPECT_GT(x, -1.0);
    EXPECT_LT(x, 3.0);
  }
}

TEST(Distributions, IntegersIncludeBothBounds) {
  utils::IntegerUniformDistribution integers(5, 2);
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i)
    seen.insert(integers.sample());
  // Equality of the sets shows two things at once: no value outside 2 to 5 came up, and none of
  // the four was left out.
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5}));

  // The range holds 2^32 values, a count that does not fit in an int, so the width has to be
  // computed in a wider or unsigned type.
  integers.setup(INT_MAX, INT_MIN);
  int iMin = 0, iMax = 0;
  integers.get_setup(&iMin, &iMax);
  EXPECT_EQ(iMin, INT_MIN);
  EXPECT_EQ(iMax, INT_MAX);
  bool bNegative = false, bPositive = false;
  for (int i = 0; i < 100; ++i) {
    const int x = integers.getRandom();
    bNegative = bNegative || x < 0;
    bPositive = bPositive || x > 0;
  }
  EXPECT_TRUE(bNegative && bPositive) << "the whole range of int, without overflow";
}

// One pair of uniform numbers makes two normal numbers: the second comes
// without a draw.
TEST(Distributions, NormalNumbersComeInPairsFromTwoDraws) {
  utils::RandomGenerator shared(11);
  // Same seed as the shared generator, so it yields in advance the words that the distribution is
  // going to consume.
  utils::RandomGenerator reference(11);
  utils::NormalDistribution normal(0.0, 1.0, &shared);
  // The order matters: the first number becomes the angle, the second the radius. Swapping them
  // would give other samples.
  const double u1 = reference.random_01();
  const double u2 = reference.random_01();
  const double r = std::sqrt(-2.0 * std::log(u2));
  EXPECT_DOUBLE_EQ(normal.sample(), r * std::cos(6.283185307179586 * u1));
  EXPECT_DOUBLE_EQ(normal.sample(), r * std::sin(6.283185307179586 * u1));
  // Had the second sample drawn anew, the shared generator would be ahead of the reference and the
  // next words would differ.
  EXPECT_EQ(shared.random_int(), reference.random_int()) << "two samples took two words";
  double dMean = 0.0, dVariance = 0.0;
  normal.get_setup(&dMean, &dVariance);
  EXPECT_EQ(dVariance, 1.0);
}

TEST(Distributions, RefuseParametersWithoutMeaning) {
  utils::ExponentialDistribution exponential(2.0);
  utils::BernoulliDistribution bernoulli;
  utils::NormalDistribution normal;
  utils::LaplaceDistribution laplace;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(exponential.setup(0.0));
  EXPECT_FALSE(exponential.setup(-1.0));
  EXPECT_FALSE(bernoulli.setup(1.5));
  EXPECT_FALSE(normal.setup(0.0, -1.0));
  EXPECT_FALSE(laplace.setup(0.0, -2.0));
  const std::string strErr = testing::internal::GetCapturedStderr();
  EXPECT_NE(strErr.find("(ExponentialDistribution::setup) rate 0 refused"), std::string::npos)
      << strErr;
  EXPECT_NE(strErr.find("(BernoulliDistribution::setup) probability 1.5 not in [0, 1]"),
            std::string::npos);
  double dRate = 0.0, dProbability = 0.0;
  exponential.get_setup(&dRate);
  bernoulli.get_setup(&dProbability);
  EXPECT_EQ(dRate, 2.0) << "a refused rate leaves the old one";
  EXPECT_EQ(dProbability, 0.5);
  // A rate of 0 taken over by mistake would show here as infinite samples, as the mean is 1 /
  // rate.
  for (int i = 0; i < 100; ++i)
    EXPECT_TRUE(std::isfinite(exponential.sample()));
}

TEST(Distributions, AR1KeepsItsParametersAndClearsItsState) {
  utils::AR1NormalDistribution ar1(0.5, 2.0, 0.5);
  double a = 0.0, b = 0.0, c = 0.0;
  ar1.get_setup(&a, &b, &c);
  EXPECT_EQ(a, 0.5);
  EXPECT_EQ(b, 2.0);
  EXPECT_EQ(c, 0.5);
  // Worked out: -2 * 2^2 * (1 - 0.5^2) = -8 * 0.75 = -6.
  EXPECT_DOUBLE_EQ(ar1.getPrecomputed(), -2.0 * 2.0 * (1.0 - 0.25));
  ar1.reset();
  EXPECT_FALSE(ar1.hasState());
}

// Distributions given one generator continue its one sequence; those
// without one each start the default seed's sequence.
TEST(Distributions, ShareAGeneratorOrOwnOne) {
  utils::RandomGenerator shared(5);
  utils::RandomGenerator reference(5);
  utils::UniformDistribution first(0.0, 1.0, &shared);
  utils::UniformDistribution second(0.0, 1.0, &shared);
  // With bounds 0 and 1 the unit number comes through unchanged. Each comparison takes one word
  // from either generator, so a helper that drew more or fewer would upset the lines after it.
  EXPECT_EQ(first.sample(), reference.random_01());
  EXPECT_EQ(second.sample(), reference.random_01());
  EXPECT_EQ(utils::rand_unif(shared), reference.random_01());
  EXPECT_EQ(utils::rand_exp(shared), -std::log(reference.random_01()));
  EXPECT_EQ(utils::rand_bern(shared), reference.random_01() < 0.5);

  utils::UniformDistribution own1, own2;
  EXPECT_EQ(own1.sample(), own2.sample());
  EXPECT_EQ(own1.getGenerator().getSeed(), utils::RandomGenerator::DEFAULT_SEED);
}

} // namespace
