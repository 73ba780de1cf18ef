/*
 * Builds a distribution on the stack for each single draw and hands it the address of the caller's
 * generator. The temporary dies with the call, but the state it advanced is the caller's, so
 * nothing is kept here between draws.
 */
#include "neuro/RandomDraws.h"

#include "neuro/BernoulliDistribution.h"
#include "neuro/ComplexNormalDistribution.h"
#include "neuro/ExponentialDistribution.h"
#include "neuro/LaplaceDistribution.h"
#include "neuro/NormalDistribution.h"
#include "neuro/UniformDistribution.h"

namespace utils {

// With bounds 0 and 1 the scaling in getRandom leaves the number unchanged.
double rand_unif(RandomGenerator& generator) {
  return UniformDistribution(0.0, 1.0, &generator).getRandom();
}

double rand_norm(RandomGenerator& generator) {
  return NormalDistribution(0.0, 1.0, &generator).sample();
}

double rand_exp(RandomGenerator& generator) {
  return ExponentialDistribution(1.0, &generator).sample();
}

double rand_lapl(RandomGenerator& generator) {
  return LaplaceDistribution(0.0, 1.0, &generator).sample();
}

bool rand_bern(RandomGenerator& generator) {
  return BernoulliDistribution(0.5, &generator).sample();
}

std::complex<double> rand_norm_complex(RandomGenerator& generator) {
  return ComplexNormalDistribution(&generator).sample();
}

} // namespace utils
