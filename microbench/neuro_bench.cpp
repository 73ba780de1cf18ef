// One forward pass of the rating networks: 4 inputs (direct pass, shot) or
// 5 (leading pass), one output, with one or two hidden layers. The inputs are
// written before every pass, as the raters do, since the pass divides them
// in place.
#include <benchmark/benchmark.h>

#include "neuro/Backpropagation.h"
#include "neuro/CounterpropagationFramework.h"
#include "neuro/MLP.h"

#include <vector>

namespace {

void BM_MLPForward(benchmark::State& state) {
  const int iInputs = static_cast<int>(state.range(0));
  std::vector<int> hidden{static_cast<int>(state.range(1))};
  if (state.range(2) > 0) hidden.push_back(static_cast<int>(state.range(2)));
  MLP net(iInputs, hidden, 1, ACTIVATION_SIGMOID, NEURO_MODE_DEFAULT);
  for (int i = 0; i < iInputs; ++i)
    net.setNormalizeFactor(i, 30.0f);
  Backpropagation(net, 1).initializeWeights(1.0f);
  float in[5];
  float out[1];
  float fFeature = 0.0f;
  for (auto _ : state) {
    for (int i = 0; i < iInputs; ++i)
      in[i] = fFeature + static_cast<float>(i);
    net.propagate(in, out);
    benchmark::DoNotOptimize(out[0]);
    fFeature += 0.01f;
    if (fFeature > 50.0f) fFeature = 0.0f;
  }
}
BENCHMARK(BM_MLPForward)
    ->ArgNames({"inputs", "hidden1", "hidden2"})
    ->Args({4, 8, 0})
    ->Args({4, 16, 0})
    ->Args({5, 16, 0})
    ->Args({4, 32, 16})
    ->Args({5, 32, 16});

void BM_CounterpropagationForward(benchmark::State& state) {
  const int iSide = static_cast<int>(state.range(0));
  CounterpropagationFramework framework(4, iSide, iSide, 2, NEURO_MODE_DEFAULT);
  float in[4];
  float out[2];
  float fFeature = 0.0f;
  for (auto _ : state) {
    for (int i = 0; i < 4; ++i)
      in[i] = fFeature + static_cast<float>(i);
    framework.propagate(in, out);
    benchmark::DoNotOptimize(out[0]);
    fFeature += 0.01f;
    if (fFeature > 50.0f) fFeature = 0.0f;
  }
}
BENCHMARK(BM_CounterpropagationForward)->ArgName("side")->Arg(4)->Arg(8);

} // namespace
