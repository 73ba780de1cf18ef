#ifndef NEURO_RANDOM_DRAWS_H
#define NEURO_RANDOM_DRAWS_H

#include "neuro/RandomGenerator.h"

#include <complex>

namespace utils {

// One number from a fresh distribution with its default parameters, drawn
// from the given generator: successive calls continue that generator's one
// sequence.
double rand_unif(RandomGenerator& generator);
double rand_norm(RandomGenerator& generator);
double rand_exp(RandomGenerator& generator);
double rand_lapl(RandomGenerator& generator);
bool rand_bern(RandomGenerator& generator);
std::complex<double> rand_norm_complex(RandomGenerator& generator);

} // namespace utils

#endif
