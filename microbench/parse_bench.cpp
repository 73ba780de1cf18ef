/*
 * Times how numbers are pulled out of server text. Each pass sets its pointer to the front again,
 * since the parse calls take it by address.
 */
#include "base/Parse.h"

#include <benchmark/benchmark.h>

namespace {

// A typical visual message entry list: the numbers are what parsing spends on.
const char* kSeeText =
    "(see 120 ((f c) 12.2 -14 0 0) ((f c t) 43.4 -37) ((f r t) 87.4 -19) ((f g r b) 80.6 6) "
    "((g r) 79 1) ((b) 13.5 -8 -0.135 0.5) ((p \"Bravo\" 3) 20.1 12 0.2 -1.1 45 10))";

void BM_ParseSeeNumbers(benchmark::State& state) {
  for (auto _ : state) {
    const char* p = kSeeText;
    double sum = 0.0;
    // Ends only once p stands on the terminating zero, so a call that finds just closing brackets
    // must move p too.
    while (*p != '\0') {
      sum += Parse::parseFirstDouble(&p);
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ParseSeeNumbers);

void BM_ParseFirstInt(benchmark::State& state) {
  for (auto _ : state) {
    const char* p = "(sense_body 1234 (view_mode high normal) (stamina 7985.11 1 130600)";
    benchmark::DoNotOptimize(Parse::parseFirstInt(&p));
  }
}
BENCHMARK(BM_ParseFirstInt);

} // namespace
