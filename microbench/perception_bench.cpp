// Parsing a visual message into the object records: the main thread's
// first step after every visual message.
#include "support/PlayerRig.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

// The longest visual message of the recordings (versus1, the right side's
// goalkeeper in cycle 422): 74 entries, most of the flags, the ball, 21
// players, many of them without a number.
const char* const LargeSeeMessage =
    "(see 422 ((f c) 56.3 -28) ((f c t) 70.1 1) ((f c b) 61.6 -61) ((f r t) 42.5 50)"
    " ((f l t) 115.6 -15) ((f l b) 111.1 -50) ((f g r b) 3.4 -15 -0.204 1.5)"
    " ((g r) 8.8 33 -0 1.3) ((f g r t) 15.5 42 -0 0.8) ((f g l b) 107.8 -36) ((g l) 108.9 -32)"
    " ((f g l t) 108.9 -28) ((f p r b) 23.1 -67 -0 -0.2) ((f p r c) 21.3 -13 -0 0.3)"
    " ((f p r t) 34.5 19 -0 0.3) ((f p l b) 92.8 -44) ((f p l c) 91.8 -31)"
    " ((f p l t) 95.6 -19) ((f t 0) 73 4) ((f t r 10) 65.4 10) ((f t r 20) 59.1 17)"
    " ((f t r 30) 53.5 25) ((f t r 40) 49.9 36) ((f t r 50) 47.5 47) ((f t l 10) 80.6 0)"
    " ((f t l 20) 89.1 -4) ((f t l 30) 97.5 -7) ((f t l 40) 106.7 -10) ((f t l 50) 115.6 -12)"
    " ((f b 0) 63.4 -65) ((f b r 10) 55.1 -70) ((f b r 20) 47 -77) ((f b r 30) 40 -86)"
    " ((f b l 10) 72.2 -61) ((f b l 20) 81.5 -58) ((f b l 30) 90.9 -56) ((f b l 40) 100.5 -54)"
    " ((f b l 50) 109.9 -52) ((f r 0) 8.4 67 0 1.4) ((f r t 10) 18.4 60 0 0.7)"
    " ((f r t 20) 28.2 58 0 0.4) ((f r t 30) 38.1 57) ((F) 2.6 -172) ((f l 0) 113.3 -32)"
    " ((f l t 10) 114.4 -27) ((f l t 20) 116.7 -22) ((f l t 30) 119.1 -17)"
    " ((f l b 10) 113.3 -37) ((f l b 20) 113.3 -42) ((f l b 30) 115.6 -47) ((b) 54.6 -32)"
    " ((p) 109.9 -31) ((p) 73.7 -25) ((p) 73.7 -33) ((p) 73.7 -16) ((p) 66.7 -42)"
    " ((p) 66.7 -27) ((p) 60.3 -18) ((p) 60.3 -37) ((p) 60.3 -10) ((p \"Rival\") 54.6 -46)"
    " ((p \"Rival\") 54.6 -28) ((p \"Bravo\") 40.4 -28) ((p \"Bravo\" 3) 22.2 -46 -0 -0.1 -26 -23)"
    " ((p \"Bravo\" 4) 27.1 -48 -0 -0.1 41 131) ((p \"Bravo\" 5) 33.1 -63 -0 -0.1 160 -111)"
    " ((p \"Bravo\") 36.6 14) ((p \"Bravo\") 44.7 -34) ((p \"Bravo\" 8) 33.1 -17 -0 0.1 157 75)"
    " ((p \"Bravo\") 49.4 5) ((p \"Bravo\") 40.4 -54) ((p \"Bravo\") 44.7 -25) ((l r) 3.9 54)"
    " ((l t) 71.5 -36))";

// The message is put into the model once and the timed loop parses that stored text again and
// again, so neither its delivery nor the building of the rig is counted.
void BM_ProcessLastSeeMessage(benchmark::State& state) {
  PlayerRig rig(0, PlayerRig::Formation::BuiltIn, "Bravo");
  // Side, number and cycle fit the message, which starts with "(see 422" and was seen by the right
  // side's goalkeeper; the name "Bravo" given to the rig also occurs in its player entries.
  rig.registerAgent(SIDE_RIGHT, 1, 422);
  rig.see(LargeSeeMessage);
  WorldModel& wm = rig.wm;
  // Comparing the whole text catches a message that was cut short as well as one that never
  // arrived; with either, the loop would time some other parse.
  if (std::strcmp(wm.getLastSeeMessage(), LargeSeeMessage) != 0) {
    state.SkipWithError("the message did not reach the model");
    return;
  }
  for (auto _ : state)
    benchmark::DoNotOptimize(wm.processLastSeeMessage());
  // Set after the loop, when the iteration count is final. The library divides this total by the
  // measured time to give bytes per second: 1000 passes over 2000 characters would count as
  // 2,000,000 bytes. Both factors are 64 bits wide before they are multiplied, and strlen leaves
  // out the terminating zero.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(std::strlen(LargeSeeMessage)));
}
BENCHMARK(BM_ProcessLastSeeMessage);

} // namespace
