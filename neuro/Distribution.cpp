/*
 * Draws from the given generator, or from its own when none is given.
 */
#include "neuro/Distribution.h"

namespace utils {

Distribution::Distribution(RandomGenerator* sharedGenerator)
    : m_generator(sharedGenerator != nullptr ? sharedGenerator : &m_ownGenerator) {}

} // namespace utils
