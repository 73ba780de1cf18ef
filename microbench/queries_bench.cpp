// The costly world queries, with all 22 players known: who reaches the ball
// first (a pass per cycle of the ball's path, every player measured in each)
// and how many cycles a player needs to a moving object.
#include "support/PlayerRig.h"

#include <benchmark/benchmark.h>

namespace {

// A model of player 6 of the left team in cycle 300 with every player seen
// now and the ball at `posBall` rolling with `velBall`. The teams stand in
// two lines of eleven, the own one in its half.
class QueryWorld {
public:
  QueryWorld(VecPosition posBall, VecPosition velBall) : m_rig(5) {
    m_rig.registerAgent(SIDE_LEFT, 6, 300);
    {
      SenseInbox::Access in = m_rig.wm.getInbox().access();
      in->setTimeLastSeeMessage(Time(300, 0));
      for (int i = 0; i < WorldModel::MAX_TEAMMATES; ++i) {
        const double y = -30.0 + 6.0 * i;
        in->processSeeGlobalInfo(SoccerTypes::getTeammateObjectFromIndex(i), Time(300, 0),
                                 VecPosition(-35.0 + 3.0 * i, y), VecPosition(0.2, 0), 0.0, 0.0);
        in->processSeeGlobalInfo(SoccerTypes::getOpponentObjectFromIndex(i), Time(300, 0),
                                 VecPosition(10.0 + 3.0 * i, -y), VecPosition(-0.2, 0), 180.0, 0.0);
      }
      in->processSeeGlobalInfo(OBJECT_BALL, Time(300, 0), posBall, velBall, 0.0, 0.0);
    }
    m_rig.wm.applySensoryInput();
  }
  WorldModel& wm() { return m_rig.wm; }

private:
  PlayerRig m_rig;
};

// The fastest player to the ball. A ball rolling fast through an empty
// stretch makes the search run through many cycles of its path before
// somebody gets there; a ball at rest among the players takes a few passes.
void BM_FastestToBall(benchmark::State& state, VecPosition posBall, VecPosition velBall) {
  QueryWorld world(posBall, velBall);
  WorldModel& wm = world.wm();
  int iCycles = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(wm.getFastestInSetTo(OBJECT_SET_PLAYERS, OBJECT_BALL, &iCycles));
    benchmark::ClobberMemory();
  }
  state.counters["cycles"] = iCycles;
}
BENCHMARK_CAPTURE(BM_FastestToBall, rolling, VecPosition(-50, 30), VecPosition(2.7, 0));
BENCHMARK_CAPTURE(BM_FastestToBall, at_rest, VecPosition(0, 0), VecPosition(0, 0));

// The same for a point whose path is given: no ball prediction involved.
void BM_FastestToMovingPoint(benchmark::State& state) {
  QueryWorld world(VecPosition(0, 0), VecPosition(0, 0));
  WorldModel& wm = world.wm();
  int iCycles = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(wm.getFastestInSetTo(OBJECT_SET_PLAYERS, VecPosition(-50, 30),
                                                  VecPosition(2.7, 0), 0.94, &iCycles));
    benchmark::ClobberMemory();
  }
  state.counters["cycles"] = iCycles;
}
BENCHMARK(BM_FastestToMovingPoint);

// Cycles from the agent to the rolling ball, and from an opponent to a
// teammate who runs (a player's path is simulated cycle by cycle).
void BM_CyclesToBall(benchmark::State& state) {
  QueryWorld world(VecPosition(-20, 10), VecPosition(1.5, -0.5));
  WorldModel& wm = world.wm();
  int iCycles = 0;
  for (auto _ : state) {
    iCycles = wm.predictNrCyclesToObject(OBJECT_TEAMMATE_6, OBJECT_BALL);
    benchmark::DoNotOptimize(iCycles);
  }
  state.counters["cycles"] = iCycles;
}
BENCHMARK(BM_CyclesToBall);

void BM_CyclesToRunningPlayer(benchmark::State& state) {
  QueryWorld world(VecPosition(0, 0), VecPosition(0, 0));
  WorldModel& wm = world.wm();
  int iCycles = 0;
  for (auto _ : state) {
    iCycles = wm.predictNrCyclesToObject(OBJECT_OPPONENT_1, OBJECT_TEAMMATE_11);
    benchmark::DoNotOptimize(iCycles);
  }
  state.counters["cycles"] = iCycles;
}
BENCHMARK(BM_CyclesToRunningPlayer);

} // namespace
