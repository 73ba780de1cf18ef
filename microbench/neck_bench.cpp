// The neck control with all 22 players known: predicting the state after
// the body command, ranking every player, choosing the most urgent object
// and the neck angle, per call; and the allocations a call makes.
#include "AllocationCount.h"
#include "skills/VisualSystem.h"
#include "support/PlayerRig.h"

#include <benchmark/benchmark.h>

namespace {

// Player 6 of the left team in cycle 300, running at (0, 0) towards +x; the
// ball 15 m ahead, seen now; the other 21 players spread over both halves,
// last seen between 0 and 20 cycles ago.
class NeckWorld {
public:
  NeckWorld() : m_rig(5) {
    m_rig.registerAgent(SIDE_LEFT, 6, 300);
    {
      SenseInbox::Access in = m_rig.wm.getInbox().access();
      in->setTimeLastSeeMessage(Time(300, 0));
      for (int i = 0; i < WorldModel::MAX_TEAMMATES; ++i) {
        const double y = -30.0 + 6.0 * i;
        if (i != 5)
          in->processSeeGlobalInfo(SoccerTypes::getTeammateObjectFromIndex(i), Time(300 - 2 * i, 0),
                                   VecPosition(-20.0 + 4.0 * i, y), VecPosition(0.2, 0), 0.0, 0.0);
        in->processSeeGlobalInfo(SoccerTypes::getOpponentObjectFromIndex(i),
                                 Time(300 - (i * 7) % 20, 0), VecPosition(5.0 + 3.0 * i, -y),
                                 VecPosition(-0.2, 0), 180.0, 0.0);
      }
      in->processSeeGlobalInfo(OBJECT_BALL, Time(300, 0), VecPosition(15, 2), VecPosition(0.5, 0),
                               0.0, 0.0);
      in->processSeeGlobalInfo(OBJECT_TEAMMATE_6, Time(300, 0), VecPosition(0, 0),
                               VecPosition(0.5, 0), 0.0, 0.0);
    }
    m_rig.wm.applySensoryInput();
  }
  WorldModel& wm() { return m_rig.wm; }
  ServerSettings& ss() { return m_rig.ss; }
  PlayerSettings& ps() { return m_rig.ps; }

private:
  PlayerRig m_rig;
};

void BM_BestAngleForNeck(benchmark::State& state) {
  NeckWorld world;
  const SoccerCommand dash(CMD_DASH, 100.0);
  double ang = 0.0;
  ObjectT o = OBJECT_ILLEGAL;
  long iAllocs = 0;
  long iCalls = 0;
  for (auto _ : state) {
    const long iBefore = allocationCount();
    VisualSystem visual(&world.wm(), &world.ss(), &world.ps());
    ang = visual.getBestAngleForNeck(dash, VA_NORMAL);
    iAllocs += allocationCount() - iBefore;
    ++iCalls;
    benchmark::DoNotOptimize(ang);
    benchmark::ClobberMemory();
  }
  VisualSystem visual(&world.wm(), &world.ss(), &world.ps());
  o = visual.getUrgentObject(dash);
  state.counters["allocs_per_call"] = static_cast<double>(iAllocs) / (iCalls > 0 ? iCalls : 1);
  state.counters["object"] = o;
  state.counters["angle"] = ang;
}
BENCHMARK(BM_BestAngleForNeck);

} // namespace
