// The ball filter per cycle: one cycle of motion and one sighting of a
// rolling ball (the particles follow it), and a sighting that no particle
// agrees with (the filter starts over).
#include "world/BallFilter.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

constexpr int NR_CYCLES = 40;

// What a standing agent at the origin, looking along x, is told about a
// ball rolling across 15 m ahead: the rounded distance and direction as the
// cells of true values they stand for, and the change information's cells.
BallFilter::Sighting sightingOf(VecPosition posBall, VecPosition velBall) {
  const double d = posBall.getMagnitude();
  const double dDir = std::rint(posBall.getDirection());
  const VecPosition e = posBall / d;
  const double dAlong = velBall.getX() * e.getX() + velBall.getY() * e.getY();
  const double dTurn =
      (velBall.getY() * e.getX() - velBall.getX() * e.getY()) / d * 180.0 / 3.141592653589793;
  BallFilter::Sighting s;
  const double dCell = std::exp(0.05);
  const double dMid = std::exp(0.1 * std::rint(std::log(d) / 0.1));
  s.dMinDist = dMid / dCell;
  s.dMaxDist = dMid * dCell;
  s.dMinDir = dDir - 0.5;
  s.dMaxDir = dDir + 0.5;
  s.bChange = true;
  const double dRatio = 0.02 * std::rint(dAlong / d / 0.02);
  s.dMinDistChange = (dRatio - 0.01) * s.dMaxDist;
  s.dMaxDistChange = (dRatio + 0.01) * s.dMaxDist;
  s.dMinDirChange = 0.1 * std::rint(dTurn / 0.1) - 0.05;
  s.dMaxDirChange = s.dMinDirChange + 0.1;
  s.dPosTolerance = 0.05;
  s.dDirTolerance = 0.15;
  s.dSpeedTolerance = 0.02;
  return s;
}

struct RollingBall {
  BallFilter::Sighting sightings[NR_CYCLES];
  RollingBall() {
    VecPosition pos(15, -8);
    VecPosition vel(0.2, 1.4);
    for (BallFilter::Sighting& s : sightings) {
      pos += vel;
      vel *= 0.94;
      s = sightingOf(pos, vel);
    }
  }
};

void BM_BallFilterCycle(benchmark::State& state) {
  const RollingBall ball;
  const BallFilter::Motion motion;
  BallFilter filter;
  int t = 0;
  long iAgreed = 0;
  for (auto _ : state) {
    if (t == NR_CYCLES) {
      filter.invalidate();
      t = 0;
    }
    filter.predict(motion, VecPosition(0, 0), 0.0);
    iAgreed += filter.update(ball.sightings[t++], false, VecPosition(0, 0), 1.0);
    benchmark::DoNotOptimize(filter.getPosition());
  }
  state.counters["agreed"] =
      benchmark::Counter(static_cast<double>(iAgreed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BallFilterCycle);

void BM_BallFilterStartOver(benchmark::State& state) {
  const RollingBall ball;
  BallFilter filter;
  for (auto _ : state) {
    filter.invalidate();
    benchmark::DoNotOptimize(filter.update(ball.sightings[0], false, VecPosition(0, 0), 1.0));
    benchmark::DoNotOptimize(filter.getPosition());
  }
}
BENCHMARK(BM_BallFilterStartOver);

} // namespace
