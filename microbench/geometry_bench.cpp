/*
 * Times angle wrapping and three line and circle queries. The shapes are built before the timed
 * loops, so their construction is not measured, and DoNotOptimize keeps the unused results from
 * being optimised away.
 */
#include <benchmark/benchmark.h>

#include "geometry/Circle.h"
#include "geometry/Line.h"
#include "geometry/VecPosition.h"

namespace {

void BM_NormalizeAngle(benchmark::State& state) {
  double ang = -725.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(VecPosition::normalizeAngle(ang));
    ang += 37.25;
    // The same 39 inputs repeat, from -725.5 to 690 in steps of 37.25; the next, 727.25, goes back
    // to the start.
    if (ang > 725.5) ang = -725.5;
  }
}
BENCHMARK(BM_NormalizeAngle);

void BM_LineIntersection(benchmark::State& state) {
  const Line line = Line::makeLineFromTwoPoints(VecPosition(-10, 3), VecPosition(20, -7));
  VecPosition p(4, 12);
  for (auto _ : state) {
    benchmark::DoNotOptimize(line.getPointOnLineClosestTo(p));
    p += 0.001;
  }
}
BENCHMARK(BM_LineIntersection);

void BM_LineCircleIntersection(benchmark::State& state) {
  const Line line = Line::makeLineFromPositionAndAngle(VecPosition(-5, -1), 20);
  const Circle circle(VecPosition(2, 1), 3);
  VecPosition p1, p2;
  for (auto _ : state) {
    benchmark::DoNotOptimize(line.getCircleIntersectionPoints(circle, p1, p2));
    benchmark::DoNotOptimize(p1);
    benchmark::DoNotOptimize(p2);
  }
}
BENCHMARK(BM_LineCircleIntersection);

void BM_CircleIntersectionArea(benchmark::State& state) {
  const Circle c0(VecPosition(0, 0), 3);
  // The centres lie about 2.69 apart, between the radii's difference 1 and sum 5, so the circles
  // overlap only in part.
  const Circle c1(VecPosition(2.5, 1), 2);
  for (auto _ : state)
    benchmark::DoNotOptimize(c0.getIntersectionArea(c1));
}
BENCHMARK(BM_CircleIntersectionArea);

} // namespace
