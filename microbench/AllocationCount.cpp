#include "AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_iAllocations{0};
}

long allocationCount() {
  return g_iAllocations;
}

// Every allocation of the program is counted, so the benchmarks can tell
// whether a hot path allocates. The replacement pairs malloc with free,
// which the compiler cannot see through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t iSize) {
  ++g_iAllocations;
  if (void* p = std::malloc(iSize == 0 ? 1 : iSize)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#pragma GCC diagnostic pop
