#include "world/UniformRandom.h"

double UniformRandom::next() {
  m_iState += 0x9e3779b97f4a7c15ULL;
  std::uint64_t z = m_iState;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  z ^= z >> 31;
  // The top 53 bits fill a double's mantissa exactly, so 1.0 never comes out.
  return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
}
