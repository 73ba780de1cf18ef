// Network evaluation runs many times per cycle in the player: it must not
// allocate. Every allocation of this test program is counted.
#include "neuro/Backpropagation.h"
#include "neuro/CounterpropagationFramework.h"
#include "neuro/MLP.h"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

namespace {
std::atomic<long> g_iAllocations{0};
}

// The replacement pairs malloc with free, which the compiler cannot see through.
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

namespace {

TEST(EvaluationAllocation, EvaluatingNetworksAllocatesNothing) {
  MLP net(5, {16, 8}, 1, ACTIVATION_SIGMOID, NEURO_MODE_DEFAULT);
  Backpropagation trainer(net, 5);
  trainer.initializeWeights(1.0f);
  CounterpropagationFramework framework(4, 5, 5, 3, NEURO_MODE_DEFAULT);
  float in[5], out[3];
  const float target[1] = {1.0f};

  const long iBefore = g_iAllocations;
  for (int s = 0; s < 1000; ++s) {
    for (int i = 0; i < 5; ++i)
      in[i] = 0.01f * s + i;
    ASSERT_TRUE(net.propagate(in, out));
    ASSERT_TRUE(framework.propagate(in, out));
    ASSERT_TRUE(trainer.evaluate(in, out));
    trainer.trainSample(in, target, 0.01f, 0.5f);
  }
  EXPECT_EQ(g_iAllocations - iBefore, 0);

  // The counter does count: a vector's first element allocates.
  std::vector<int> probe;
  probe.push_back(1);
  EXPECT_GT(g_iAllocations - iBefore, 0);
}

} // namespace
