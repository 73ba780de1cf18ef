// The learned ratings as a player with the ball asks them in one cycle:
// every teammate rated for a direct and for a leading pass, with all 22
// players known, and a shot; with the allocations a cycle makes.
#include "AllocationCount.h"
#include "config/PlayerSettings.h"
#include "decision/BasicPlayerAI.h"
#include "soccer/SoccerTypes.h"
#include "support/PlayerRig.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

// Player 6 of the left team at (0, 0) in cycle 300 with the ball at its
// feet, ten teammates spread ahead and around, eleven opponents between
// them and their goal, all seen now; the shipped networks.
class RatingWorld {
public:
  RatingWorld() : m_rig(5) {
    m_rig.registerAgent(SIDE_LEFT, 6, 300);
    WorldModel& wm = m_rig.wm;
    {
      SenseInbox::Access in = wm.getInbox().access();
      const Time now(300, 0);
      in->setTimeLastSeeMessage(now);
      in->setPlayMode(PM_PLAY_ON);
      in->processSeeGlobalInfo(OBJECT_TEAMMATE_6, now, VecPosition(0, 0), VecPosition(0, 0), 0, 0);
      in->processSeeGlobalInfo(OBJECT_BALL, now, VecPosition(0.5, 0), VecPosition(0, 0), 0, 0);
      for (int i = 0; i < 11; ++i) {
        if (i == 5) continue;
        const VecPosition posTeam(-40.0 + 9.0 * i, ((i * 7) % 11 - 5) * 5.0);
        in->processSeeGlobalInfo(SoccerTypes::getTeammateObjectFromIndex(i), now, posTeam,
                                 VecPosition(0, 0), 0, 0);
      }
      for (int i = 0; i < 11; ++i) {
        const VecPosition posOpp(i == 0 ? 50.0 : -20.0 + 6.5 * i, ((i * 5) % 11 - 5) * 5.5);
        in->processSeeGlobalInfo(SoccerTypes::getOpponentObjectFromIndex(i), now, posOpp,
                                 VecPosition(0, 0), 0, 0);
      }
    }
    wm.applySensoryInput();
    for (int i = OBJECT_BALL; i < OBJECT_ILLEGAL; ++i) {
      const ObjectT o = static_cast<ObjectT>(i);
      if (o == OBJECT_BALL || SoccerTypes::isKnownPlayer(o)) wm.updateObjectRelativeFromGlobal(o);
    }
    // The description files name their weight files from the project's folder.
    const std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(PROJECT_ROOT_DIR);
    m_ai.reset(new BasicPlayerAI(nullptr, &m_rig.wm, &m_rig.ss, &m_rig.ps));
    std::filesystem::current_path(old);
  }
  BasicPlayerAI& ai() { return *m_ai; }
  bool isReady() const {
    return m_ai->isDirectPassNetworkUsable() && m_ai->isLeadingPassNetworkUsable() &&
           m_ai->isShotNetworkUsable();
  }

private:
  PlayerRig m_rig;
  std::unique_ptr<BasicPlayerAI> m_ai;
};

void BM_RateEveryTeammate(benchmark::State& state) {
  RatingWorld world;
  if (!world.isReady()) {
    state.SkipWithError("the shipped networks did not load");
    return;
  }
  long iAllocs = 0;
  long iCycles = 0;
  int iGood = 0;
  for (auto _ : state) {
    const long iBefore = allocationCount();
    iGood = 0;
    for (int i = 1; i < 11; ++i) {
      const ObjectT team = SoccerTypes::getTeammateObjectFromIndex(i);
      if (i == 5) continue;
      double dSpeed = 0, dRating = 0;
      VecPosition posPass;
      iGood += world.ai().isDirectPassOk(team, &dSpeed, &dRating);
      iGood += world.ai().isLeadingPassOk(team, &posPass, &dSpeed, &dRating);
      benchmark::DoNotOptimize(dRating);
    }
    iAllocs += allocationCount() - iBefore;
    ++iCycles;
  }
  state.counters["good_passes"] = iGood;
  state.counters["allocs_per_cycle"] = static_cast<double>(iAllocs) / (iCycles > 0 ? iCycles : 1);
}
BENCHMARK(BM_RateEveryTeammate)->Unit(benchmark::kMicrosecond);

void BM_RateShot(benchmark::State& state) {
  RatingWorld world;
  if (!world.isReady()) {
    state.SkipWithError("the shipped networks did not load");
    return;
  }
  long iAllocs = 0;
  long iCalls = 0;
  for (auto _ : state) {
    const long iBefore = allocationCount();
    double dRating = 0;
    benchmark::DoNotOptimize(world.ai().isShotOk(VecPosition(52.5, -6), &dRating));
    iAllocs += allocationCount() - iBefore;
    ++iCalls;
  }
  state.counters["allocs_per_call"] = static_cast<double>(iAllocs) / (iCalls > 0 ? iCalls : 1);
}
BENCHMARK(BM_RateShot)->Unit(benchmark::kMicrosecond);

} // namespace
