// The widest free direction between the opponents, and where a ray leaves
// the field.
#include "WorldFixture.h"

#include "geometry/Angles.h"
#include "support/WorldModelProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// The agent (teammate 5) at the origin of the directions; opponents by
// direction and distance from it, seen now.
std::unique_ptr<WorldFixture> makeModel(SideT side, VecPosition posAgent,
                                        const std::vector<std::pair<double, double>>& opponents) {
  auto f = std::make_unique<WorldFixture>(side, 5, 100);
  f->placeAgent(posAgent);
  for (std::size_t i = 0; i < opponents.size(); ++i)
    f->place(SoccerTypes::getOpponentObjectFromIndex(static_cast<int>(i) + 1),
             posAgent + VecPosition(opponents[i].second, opponents[i].first, POLAR));
  f->updateRelative();
  return f;
}

struct WidestCase {
  const char* name;
  double angMin;
  double angMax;
  std::vector<std::pair<double, double>> opponents; // direction, distance
  double expected;
  double expectedHalfGap;
};

// Opponents count up to 20 m from the agent. A bound acts as an obstacle
// mirrored beyond it, as far out as the nearest opponent direction is from
// it, so the centre of a gap beside a bound is the bound itself.
TEST(WidestAngle, CentreOfTheWidestGap) {
  const std::vector<WidestCase> cases = {
      {"nobody near: the middle", -30, 30, {}, 0, 30},
      {"nobody near enough", -30, 30, {{0, 25}}, 0, 30},
      {"one straight ahead: a bound", -30, 30, {{0, 5}}, -30, 30},
      // Obstacles -40 (mirrored), -20, 10, 50 (mirrored): gaps 20, 30, 40.
      {"two inside", -30, 30, {{10, 5}, {-20, 8}}, 30, 20},
      // Obstacles -50 (mirrored), -10 and 70 (mirrored; 90 lies outside).
      {"one outside, one inside", -30, 30, {{-10, 5}, {90, 5}}, 30, 40},
      // Obstacles -35 (mirrored), -25, 25, 35 (mirrored): gaps 10, 50, 10.
      {"two near the bounds", -30, 30, {{-25, 5}, {25, 5}}, 0, 25},
      {"bounds given the other way round", 30, -30, {{10, 5}, {-20, 8}}, 30, 20},
  };
  const SideT sides[] = {SIDE_LEFT, SIDE_RIGHT};
  for (SideT side : sides)
    for (const WidestCase& c : cases) {
      auto f = makeModel(side, VecPosition(10, -5), c.opponents);
      double dHalfGap = -1.0;
      EXPECT_NEAR(
          f->wm.getDirectionOfWidestAngle(VecPosition(10, -5), c.angMin, c.angMax, &dHalfGap, 20.0),
          c.expected, 1e-9)
          << c.name;
      EXPECT_NEAR(dHalfGap, c.expectedHalfGap, 1e-9) << c.name;
    }
}

// Measured round the circle, as offsets modulo 360 from the lower mirrored
// bound, these give -180 (a wide interval whose mirrored bounds overlap) and
// -5 (a difference across 180 taken as 353 degrees).
TEST(WidestAngle, NeverOutsideTheInterval) {
  const std::vector<WidestCase> cases = {
      {"a wide interval", -170, 170, {{0, 5}}, -170, 170},
      {"an opponent across 180", 150, 175, {{-178, 5}}, 150, 32},
  };
  for (const WidestCase& c : cases) {
    auto f = makeModel(SIDE_LEFT, VecPosition(0, 0), c.opponents);
    double dHalfGap = -1.0;
    const double ang =
        f->wm.getDirectionOfWidestAngle(VecPosition(0, 0), c.angMin, c.angMax, &dHalfGap, 20.0);
    EXPECT_NEAR(ang, c.expected, 1e-9) << c.name;
    EXPECT_NEAR(dHalfGap, c.expectedHalfGap, 1e-9) << c.name;
  }

  // Whatever the opponents' directions.
  const double intervals[][2] = {{-170, 170}, {-30, 30}, {150, 175}, {-180, -150},
                                 {0, 0},      {-90, 0},  {100, 180}};
  const std::vector<std::vector<std::pair<double, double>>> crowds = {
      {{0, 5}},
      {{179, 5}, {-179, 5}},
      {{-160, 5}, {-20, 5}, {20, 5}, {160, 5}},
      {{-90, 5}, {-45, 5}, {45, 5}, {90, 5}, {135, 5}, {-135, 5}},
      {{10, 5}, {12, 5}, {14, 5}, {100, 5}, {-100, 5}, {170, 5}, {-60, 5}},
  };
  for (const auto& crowd : crowds) {
    auto f = makeModel(SIDE_RIGHT, VecPosition(0, 0), crowd);
    for (const auto& interval : intervals) {
      double dHalfGap = -1.0;
      const double ang = f->wm.getDirectionOfWidestAngle(VecPosition(0, 0), interval[0],
                                                         interval[1], &dHalfGap, 20.0);
      EXPECT_GE(ang, interval[0]) << interval[0] << " " << interval[1];
      EXPECT_LE(ang, interval[1]) << interval[0] << " " << interval[1];
      EXPECT_GE(dHalfGap, 0.0);
    }
  }
}

// Near their goal the direction keeps 33 degrees from the goalkeeper, on the
// side of the goal farther from the ball. Opponent 1 at (50, 0) is their
// goalkeeper.
TEST(WidestAngle, KeepsClearOfTheirGoalkeeper) {
  struct Case {
    const char* name;
    VecPosition posOrg;
    double angMin;
    double angMax;
    double expected;
  };
  const Case cases[] = {
      // The goalkeeper at -26.57: the upper bound comes down to -59.57.
      {"left of the goal", VecPosition(40, 5), -60, 20, -60},
      // The goalkeeper at 26.57: the lower bound goes up to 59.57.
      {"right of the goal", VecPosition(40, -5), -20, 80, 80},
  };
  for (const Case& c : cases) {
    WorldFixture f(SIDE_LEFT, 5, 100);
    f.placeAgent(c.posOrg);
    f.place(OBJECT_OPPONENT_1, VecPosition(50, 0));
    f.updateRelative();
    ASSERT_EQ(WorldModelProbe(f.wm).getOppGoalieType(), OBJECT_OPPONENT_1);
    const double ang = f.wm.getDirectionOfWidestAngle(c.posOrg, c.angMin, c.angMax, nullptr, 20.0);
    EXPECT_NEAR(ang, c.expected, 1e-9) << c.name;
    const double angGoalie = (VecPosition(50, 0) - c.posOrg).getDirection();
    EXPECT_GE(std::fabs(ang - angGoalie), 33.0) << c.name;
  }
}

// --- the outer point of the field -------------------------------------------------------------

TEST(OuterPosition, WhereARayLeavesTheShrunkField) {
  struct Case {
    const char* name;
    VecPosition pos;
    double ang;
    double dMargin;
    bool bWithPenalty;
    VecPosition expected;
  };
  const double t = tanDeg(20.0);
  const double tSmall = tanDeg(0.5);
  const double tSteep = tanDeg(14.0);
  const Case cases[] = {
      {"straight to their goal line", VecPosition(0, 0), 0, 3, false, VecPosition(49.5, 0)},
      {"stopping at their penalty area", VecPosition(0, 0), 0, 3, true, VecPosition(33, 0)},
      {"into the area at an angle", VecPosition(0, 0), 20, 3, true, VecPosition(33, 33 * t)},
      {"the other way", VecPosition(0, 0), -20, 3, true, VecPosition(33, -33 * t)},
      {"out over the side line", VecPosition(0, 0), 45, 3, true, VecPosition(31, 31)},
      {"near the side of the area, ending in front of the goal", VecPosition(0, 17), 0.5, 3, true,
       VecPosition(33, 17 + 33 * tSmall)},
      {"near the side of the area, ending beside it", VecPosition(0, 10), 14, 3, true,
       VecPosition(49.5, 10 + 49.5 * tSteep)},
      {"without margin, over the side line", VecPosition(0, 0), -60, 0, false,
       VecPosition(34 / tanDeg(60.0), -34)},
      {"straight along y", VecPosition(10, 0), 90, 3, true, VecPosition(10, 31)},
      {"straight along -y", VecPosition(10, 0), -90, 3, false, VecPosition(10, -31)},
  };
  WorldFixture f;
  for (const Case& c : cases) {
    const VecPosition pos =
        WorldModelProbe(f.wm).getOuterPositionInField(c.pos, c.ang, c.dMargin, c.bWithPenalty);
    EXPECT_NEAR(pos.getX(), c.expected.getX(), 1e-6) << c.name;
    EXPECT_NEAR(pos.getY(), c.expected.getY(), 1e-6) << c.name;
  }
}

} // namespace
