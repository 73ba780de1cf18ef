// The ball skills that run every cycle: the far interception search (up to
// "player_when_to_intercept" + 1 simulated runs of growing length), the
// whole interception with the close ways first, and kicking to a point; per
// call, with the allocations a call makes.
#include "AllocationCount.h"
#include "skills/BasicPlayer.h"
#include "support/PlayerRig.h"

#include <benchmark/benchmark.h>

namespace {

// Player 6 of the left team in cycle 300 at (0, 0), its body along +x,
// with the ball at `posBall` rolling with `velBall`, both seen now.
class BallWorld {
public:
  BallWorld(VecPosition posBall, VecPosition velBall)
      : m_rig(5), m_skills(nullptr, &m_rig.wm, &m_rig.ss, &m_rig.ps) {
    m_rig.registerAgent(SIDE_LEFT, 6, 300);
    WorldModel& wm = m_rig.wm;
    {
      SenseInbox::Access in = wm.getInbox().access();
      in->setTimeLastSeeMessage(Time(300, 0));
      in->setPlayMode(PM_PLAY_ON);
      in->processSeeGlobalInfo(OBJECT_TEAMMATE_6, Time(300, 0), VecPosition(0, 0),
                               VecPosition(0, 0), 0.0, 0.0);
      in->processSeeGlobalInfo(OBJECT_BALL, Time(300, 0), posBall, velBall, 0.0, 0.0);
    }
    wm.applySensoryInput();
    wm.updateObjectRelativeFromGlobal(OBJECT_BALL);
  }
  BasicPlayer& skills() { return m_skills; }

private:
  PlayerRig m_rig;
  BasicPlayer m_skills;
};

void reportAllocations(benchmark::State& state, long iAllocs, long iCalls) {
  state.counters["allocs_per_call"] = static_cast<double>(iAllocs) / (iCalls > 0 ? iCalls : 1);
}

// A ball at rest 10 m ahead is found in the eleventh run of the search; one
// rolling away at full speed is never reached, so every run up to the
// longest is simulated (the worst case); one crossing 15 m ahead needs a
// turn in every run.
void BM_InterceptionPointBall(benchmark::State& state, VecPosition posBall, VecPosition velBall) {
  BallWorld world(posBall, velBall);
  int iCycles = 0;
  long iAllocs = 0;
  long iCalls = 0;
  for (auto _ : state) {
    const long iBefore = allocationCount();
    benchmark::DoNotOptimize(world.skills().getInterceptionPointBall(&iCycles, false));
    iAllocs += allocationCount() - iBefore;
    ++iCalls;
    benchmark::ClobberMemory();
  }
  state.counters["cycles"] = iCycles;
  reportAllocations(state, iAllocs, iCalls);
}
BENCHMARK_CAPTURE(BM_InterceptionPointBall, at_rest_ahead, VecPosition(10, 0), VecPosition(0, 0));
BENCHMARK_CAPTURE(BM_InterceptionPointBall, out_of_reach, VecPosition(10, 0), VecPosition(2.7, 0));
BENCHMARK_CAPTURE(BM_InterceptionPointBall, crossing, VecPosition(15, -12), VecPosition(0, 1.6));

// The whole interception: the close ways are tried first (the ball 2.3 m
// ahead is reached by two dashes), else the far search and the run.
void BM_Intercept(benchmark::State& state, VecPosition posBall, VecPosition velBall) {
  BallWorld world(posBall, velBall);
  long iAllocs = 0;
  long iCalls = 0;
  SoccerCommand com;
  for (auto _ : state) {
    const long iBefore = allocationCount();
    com = world.skills().intercept(false);
    iAllocs += allocationCount() - iBefore;
    ++iCalls;
    benchmark::DoNotOptimize(com);
    benchmark::ClobberMemory();
  }
  state.counters["command"] = com.m_commandType;
  reportAllocations(state, iAllocs, iCalls);
}
BENCHMARK_CAPTURE(BM_Intercept, close, VecPosition(2.3, 0), VecPosition(0, 0));
BENCHMARK_CAPTURE(BM_Intercept, crossing, VecPosition(15, -12), VecPosition(0, 1.6));

// A kick that reaches the point at once, and one too far that prepares the
// ball first (the ball behind the body).
void BM_KickTo(benchmark::State& state, VecPosition posBall, VecPosition posTarget) {
  BallWorld world(posBall, VecPosition(0, 0));
  long iAllocs = 0;
  long iCalls = 0;
  SoccerCommand com;
  for (auto _ : state) {
    const long iBefore = allocationCount();
    com = world.skills().kickTo(posTarget, 1.0);
    iAllocs += allocationCount() - iBefore;
    ++iCalls;
    benchmark::DoNotOptimize(com);
    benchmark::ClobberMemory();
  }
  state.counters["power"] = com.m_dPower;
  reportAllocations(state, iAllocs, iCalls);
}
BENCHMARK_CAPTURE(BM_KickTo, one_kick, VecPosition(0.5, 0), VecPosition(20, 5));
BENCHMARK_CAPTURE(BM_KickTo, too_far, VecPosition(-0.5, 0), VecPosition(-60, 0));

} // namespace
