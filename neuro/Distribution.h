#ifndef NEURO_DISTRIBUTION_H
#define NEURO_DISTRIBUTION_H

#include "neuro/RandomGenerator.h"

namespace utils {

// The base of the random distributions: where their uniform numbers come
// from. A distribution draws from a generator of its own (seeded with the
// default seed, so every fresh distribution repeats the same sequence) or,
// when it is given one, from a generator it shares with others and does not
// own; the shared generator must outlive it. Distributions are not copied
// (a copy would share or fork the sequence by accident).
class Distribution {
public:
  explicit Distribution(RandomGenerator* sharedGenerator = nullptr);
  virtual ~Distribution() = default;
  Distribution(const Distribution&) = delete;
  Distribution& operator=(const Distribution&) = delete;

  RandomGenerator& getGenerator() { return *m_generator; }

protected:
  double random_01() { return m_generator->random_01(); }

private:
  RandomGenerator m_ownGenerator;
  RandomGenerator* m_generator;
};

} // namespace utils

#endif
