// Self-localisation per visual message: the particle filter while it tracks
// the agent, when it has to start over around the nearest flag, the
// fallback from pairs of flags when no particle agrees, and a view of
// directions only.
#include "support/PlayerRig.h"
#include "support/WorldModelProbe.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

// A wide, high-quality view of match1 (the right side's goalkeeper behind
// its goal line in cycle 262): 48 flags and goals with distances, two lines.
// The truth puts the agent at (-57.04, 2.15) with its neck at 7.7 degrees in
// its own frame.
const char* const WideSeeMessage =
    "(see 262 ((f c) 56.8 -10) ((f c t) 65.4 22) ((f c b) 67.4 -40) ((f r t) 32.1 74)"
    " ((f l t) 114.4 9) ((f l b) 115.6 -26) ((f g r b) 10.2 -71 0 -0) ((g r) 5 -33 0 -0.1)"
    " ((f g r t) 6.7 39 -0 -0) ((f g l b) 109.9 -12) ((g l) 109.9 -9) ((f g l t) 109.9 -5)"
    " ((f p r b) 30.6 -54 0 -0) ((f p r c) 21.1 -13 0 -0) ((f p r t) 27.7 33 -0 -0)"
    " ((f p l b) 95.6 -21) ((f p l c) 92.8 -9) ((f p l t) 94.6 3) ((f t 0) 68 25)"
    " ((f t r 10) 59.7 30) ((f t r 20) 52.5 37) ((f t r 30) 45.6 46) ((f t r 40) 40.4 58)"
    " ((f t r 50) 37.3 72) ((f t l 10) 76.7 21) ((f t l 20) 85.6 18) ((f t l 30) 94.6 15)"
    " ((f t l 40) 103.5 13) ((f t l 50) 113.3 11) ((f b 0) 70.1 -43) ((f b r 10) 62.8 -49)"
    " ((f b r 20) 55.1 -56) ((f b r 30) 49.4 -64) ((f b r 40) 44.7 -75) ((f b r 50) 41.7 -88)"
    " ((f b l 10) 79 -39) ((f b l 20) 87.4 -36) ((f b l 30) 96.5 -33) ((f b l 40) 105.6 -31)"
    " ((f b l 50) 114.4 -29) ((F) 2.2 -110) ((f r t 10) 7.8 86 -0 0) ((f r t 20) 17.8 84 -0 0)"
    " ((f r t 30) 27.9 83 -0 0) ((f l 0) 114.4 -9) ((f l t 10) 114.4 -4) ((f l t 20) 115.6 1)"
    " ((f l t 30) 117.9 6) ((f l b 10) 115.6 -14) ((f l b 20) 116.7 -19)"
    " ((f l b 30) 119.1 -23) ((b) 54.6 -10) ((p) 99.5 -9) ((p) 66.7 -23) ((p) 66.7 3)"
    " ((p \"Bravo\") 44.7 -12) ((p \"Bravo\") 44.7 4) ((l l) 111.1 82) ((l r) 4.6 82))";

// The same view in low quality: directions only.
const char* const WideSeeMessageDirectionsOnly =
    "(see 262 ((f c) -10) ((f c t) 22) ((f c b) -40) ((f r t) 74) ((f l t) 9) ((f l b) -26)"
    " ((f g r b) -71) ((g r) -33) ((f g r t) 39) ((f g l b) -12) ((g l) -9) ((f g l t) -5)"
    " ((f p r b) -54) ((f p r c) -13) ((f p r t) 33) ((f p l b) -21) ((f p l c) -9)"
    " ((f p l t) 3) ((f t 0) 25) ((f t r 10) 30) ((f t r 20) 37) ((f t r 30) 46)"
    " ((f t r 40) 58) ((f t r 50) 72) ((f t l 10) 21) ((f t l 20) 18) ((f t l 30) 15)"
    " ((f t l 40) 13) ((f t l 50) 11) ((f b 0) -43) ((f b r 10) -49) ((f b r 20) -56)"
    " ((f b r 30) -64) ((f b r 40) -75) ((f b r 50) -88) ((f b l 10) -39) ((f b l 20) -36)"
    " ((f b l 30) -33) ((f b l 40) -31) ((f b l 50) -29) ((F) -110) ((f r t 10) 86)"
    " ((f r t 20) 84) ((f r t 30) 83) ((f l 0) -9) ((f l t 10) -4) ((f l t 20) 1)"
    " ((f l t 30) 6) ((f l b 10) -14) ((f l b 20) -19) ((f l b 30) -23) ((b) -10) ((p) -9)"
    " ((p) -23) ((p) 3) ((p \"Bravo\") -12) ((p \"Bravo\") 4) ((l l) 82) ((l r) 82))";

const VecPosition TruePosition(-57.0434, 2.1484);

// A model that has parsed the message, as after the perception step of the
// update.
class LocalizationSetup : public PlayerRig {
public:
  explicit LocalizationSetup(const char* strMessage = WideSeeMessage)
      : PlayerRig(0, Formation::BuiltIn, "Bravo") {
    registerAgent(SIDE_RIGHT, 1, 262);
    wm.getInbox().access()->processNewAgentInfo(VQ_HIGH, VA_WIDE, 8000, 1, 0.01, 79, 77);
    see(strMessage);
  }

  // False (with the reason in the state) when the estimate is off.
  bool localize(benchmark::State& state, bool bExpectFilter) {
    VecPosition pos;
    VecPosition vel;
    double angNeck = 0.0;
    const bool bFilter = WorldModelProbe(wm).calculateStateAgent(&pos, &vel, &angNeck);
    if (bFilter != bExpectFilter || pos.getDistanceTo(TruePosition) > 0.5) {
      state.SkipWithError("the localisation does not reach the expected estimate");
      return false;
    }
    return true;
  }

  // The timed part: the same message localised again and again.
  void repeat(benchmark::State& state) {
    VecPosition pos;
    VecPosition vel;
    double angNeck = 0.0;
    for (auto _ : state) {
      benchmark::DoNotOptimize(WorldModelProbe(wm).calculateStateAgent(&pos, &vel, &angNeck));
      benchmark::DoNotOptimize(pos);
    }
  }
};

// The usual case: the particles of the last message agree again.
void BM_LocalizeWideViewTracking(benchmark::State& state) {
  LocalizationSetup setup;
  WorldModelProbe(setup.wm).localization().initParticlesAgent(TruePosition);
  if (setup.localize(state, true)) setup.repeat(state);
}
BENCHMARK(BM_LocalizeWideViewTracking);

// No particle agrees (the agent was somewhere else): they start over around
// the nearest flag, and the pairs of flags decide when none of those agrees
// either.
void BM_LocalizeWideViewFromScratch(benchmark::State& state) {
  LocalizationSetup setup;
  VecPosition pos;
  VecPosition vel;
  double angNeck = 0.0;
  for (auto _ : state) {
    WorldModelProbe(setup.wm).localization().initParticlesAgent(VecPosition(0, 0));
    benchmark::DoNotOptimize(WorldModelProbe(setup.wm).calculateStateAgent(&pos, &vel, &angNeck));
    benchmark::DoNotOptimize(pos);
  }
}
BENCHMARK(BM_LocalizeWideViewFromScratch);

// The fallback path in full: a line report that disagrees with the flags by
// ten degrees lets no particle survive, so every message ends with the
// pairs of flags (48 flags: 1128 pairs).
void BM_LocalizeFallbackFromPairs(benchmark::State& state) {
  LocalizationSetup setup;
  Object* line = setup.wm.getObjectPtrFromType(OBJECT_LINE_L);
  line->setRelativePosition(line->getRelativeDistance(), line->getRelativeAngle() + 10.0,
                            line->getTimeRelativePosition());
  if (setup.localize(state, false)) setup.repeat(state);
}
BENCHMARK(BM_LocalizeFallbackFromPairs);

// A low-quality view: position and neck from the directions of 47
// landmarks by least squares, starting from a held position a metre off and
// a neck eight degrees off.
void BM_LocalizeWideViewDirectionsOnly(benchmark::State& state) {
  LocalizationSetup setup(WideSeeMessageDirectionsOnly);
  AgentObject* agent =
      static_cast<AgentObject*>(setup.wm.getObjectPtrFromType(setup.wm.getAgentObjectType()));
  agent->setGlobalPosition(TruePosition + VecPosition(0.8, -0.6), Time(262, 0));
  agent->setBodyAngleRelToNeck(0.0);
  agent->setGlobalNeckAngle(15.7);
  if (setup.localize(state, true)) setup.repeat(state);
}
BENCHMARK(BM_LocalizeWideViewDirectionsOnly);

} // namespace
