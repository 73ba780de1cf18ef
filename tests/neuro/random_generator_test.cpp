#include "neuro/RandomGenerator.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace {

// Words 1-5, 624, 625 and 1000 of the default seed 4357, and words 1-3 of
// seed 1, as an independent implementation of the seeding (each state word
// from the upper halves of two steps of x <- 69069 x + 1) and of MT19937
// gives them.
TEST(RandomGenerator, GivesTheSequenceOfItsSeed) {
  utils::RandomGenerator generator;
  EXPECT_EQ(generator.getSeed(), 4357u);
  const std::uint32_t first[] = {2867219139u, 1585203162u, 3113124129u, 2953900839u, 2463794868u};
  for (std::uint32_t expected : first)
    EXPECT_EQ(generator.random_int(), expected);
  for (int i = 5; i < 623; ++i)
    generator.random_int();
  EXPECT_EQ(generator.random_int(), 589403970u) << "the last word of the first state";
  EXPECT_EQ(generator.random_int(), 1044672925u) << "the first word after a reload";
  for (int i = 625; i < 999; ++i)
    generator.random_int();
  EXPECT_EQ(generator.random_int(), 1030650439u);

  utils::RandomGenerator one(1);
  EXPECT_EQ(one.random_int(), 3556162021u);
  EXPECT_EQ(one.random_int(), 4012392791u);
  EXPECT_EQ(one.random_int(), 221657543u);
}

TEST(RandomGenerator, ResetsToTheStoredOrAGivenSeed) {
  utils::RandomGenerator generator(1);
  generator.random_int();
  generator.reset();
  EXPECT_EQ(generator.random_int(), 3556162021u);
  generator.reset(4357);
  EXPECT_EQ(generator.getSeed(), 4357u);
  EXPECT_EQ(generator.random_int(), 2867219139u);
}

// Every generator has its own state: drawing from one leaves another's
// sequence as it was, so two users of random numbers never disturb each other.
TEST(RandomGenerator, GeneratorsDoNotShareTheirState) {
  utils::RandomGenerator first;
  for (int i = 0; i < 100; ++i)
    first.random_int();
  utils::RandomGenerator second;
  EXPECT_EQ(second.random_int(), 2867219139u);
}

TEST(RandomGenerator, UnitNumbersLieStrictlyBetween0And1) {
  EXPECT_GT(utils::RandomGenerator::unitOf(0u), 0.0);
  EXPECT_LT(utils::RandomGenerator::unitOf(0xffffffffu), 1.0);
  EXPECT_DOUBLE_EQ(utils::RandomGenerator::unitOf(0x80000000u), 0.5 + 0.5 / 4294967296.0);
  utils::RandomGenerator generator;
  EXPECT_DOUBLE_EQ(generator.random_01(), (2867219139.0 + 0.5) / 4294967296.0);
}

} // namespace
