// Penalty areas, the offside line and opponents in a direction, in the
// team's own frame on either side of the field.
#include "WorldFixture.h"

#include "support/WorldModelProbe.h"
#include "world/FieldConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Positions are given in the team's own frame, its own goal at negative x, so the same expected
// values must hold on both sides.
constexpr SideT BothSides[] = {SIDE_LEFT, SIDE_RIGHT};

// Builds a new model for player 5 at cycle 100. Callers make one per case, so that no object
// placed for an earlier case can affect the next.
std::unique_ptr<WorldFixture> makeModel(SideT side, VecPosition posAgent = VecPosition(0, 0)) {
  auto f = std::make_unique<WorldFixture>(side, 5, 100);
  f->placeAgent(posAgent);
  return f;
}

TEST(PenaltyAreas, StrictBoundsInTheOwnFrame) {
  struct Case {
    VecPosition pos;
    bool bOwn;
    bool bTheirs;
  };
  // The values straddle each bound: x = 36.0 lies on the line and counts as outside while 36.1 is
  // inside, and y = 20.15 is inside while 20.16 is not. The signs of x and y vary to cover both
  // areas and both halves of their width.
  const Case cases[] = {
      {VecPosition(-36.0, 0), false, false},   {VecPosition(-36.1, 20.1), true, false},
      {VecPosition(-50, -20.15), true, false}, {VecPosition(-40, 20.16), false, false},
      {VecPosition(36.0, 0), false, false},    {VecPosition(36.1, -20.1), false, true},
      {VecPosition(52, 20.2), false, false},   {VecPosition(0, 0), false, false},
  };
  for (SideT side : BothSides)
    for (const Case& c : cases) {
      auto f = makeModel(side);
      EXPECT_EQ(f->wm.isInOwnPenaltyArea(c.pos), c.bOwn) << c.pos;
      EXPECT_EQ(f->wm.isInTheirPenaltyArea(c.pos), c.bTheirs) << c.pos;
    }
}

// The bounds are where the flags of the own penalty area stand, whichever
// side the team plays on.
TEST(PenaltyAreas, BoundsMatchTheOwnPenaltyFlags) {
  struct Case {
    SideT side;
    ObjectT flagCentre;
    ObjectT flagCorner;
  };
  // The right side's frame is turned by half a turn, which negates both coordinates, so its bottom
  // corner flag lands where the top one does for the left side.
  const Case cases[] = {{SIDE_LEFT, OBJECT_FLAG_P_L_C, OBJECT_FLAG_P_L_T},
                        {SIDE_RIGHT, OBJECT_FLAG_P_R_C, OBJECT_FLAG_P_R_B}};
  for (const Case& c : cases) {
    auto f = makeModel(c.side);
    const VecPosition posCentre = f->wm.getGlobalPosition(c.flagCentre);
    const VecPosition posCorner = f->wm.getGlobalPosition(c.flagCorner);
    EXPECT_DOUBLE_EQ(posCentre.getX(), -FieldConstants::PENALTY_X);
    EXPECT_DOUBLE_EQ(posCorner.getX(), -FieldConstants::PENALTY_X);
    // Only the half width is compared; the sign of y is left open.
    EXPECT_DOUBLE_EQ(std::fabs(posCorner.getY()), FieldConstants::PENALTY_HALF_WIDTH);
  }
}

struct OffsideCase {
  const char* name;
  double dBallX;
  // The age is in cycles before the current one: 8 means last seen at cycle 92.
  std::vector<std::pair<VecPosition, int>> opponents; // position and age
  double expected;
};

TEST(Offside, SecondLastOpponentOrTheBall) {
  // The expected line is the furthest forward of the halfway line, the ball and the second-last
  // opponent. With no goalkeeper seen, the deepest opponent itself sets the line (30, not 20),
  // unless it stands inside the penalty area: then it counts as the last man, and the next one at
  // 25 decides. A sighting 8 cycles old is ignored, leaving 0.
  const std::vector<OffsideCase> cases = {
      {"nobody seen, ball in the own half", -20, {}, 0.0},
      {"nobody seen, ball ahead", 30, {}, 30.0},
      {"one opponent, no goalkeeper", 10, {{VecPosition(30, 5), 0}}, 30.0},
      {"one opponent, ball beyond", 35, {{VecPosition(30, 5), 0}}, 35.0},
      {"two opponents, no goalkeeper", 0, {{VecPosition(30, 5), 0}, {VecPosition(20, 0), 0}}, 30.0},
      {"deepest inside their area", 0, {{VecPosition(38, 15), 0}, {VecPosition(25, 0), 0}}, 25.0},
      {"their goalkeeper and a defender",
       0,
       {{VecPosition(48, 0), 0}, {VecPosition(40, -3), 0}},
       40.0},
      {"an opponent not seen very well", 0, {{VecPosition(30, 5), 8}}, 0.0},
  };
  for (SideT side : BothSides)
    for (const OffsideCase& c : cases) {
      auto f = makeModel(side);
      f->place(OBJECT_BALL, VecPosition(c.dBallX, 0));
      for (std::size_t i = 0; i < c.opponents.size(); ++i)
        f->place(SoccerTypes::getOpponentObjectFromIndex(static_cast<int>(i) + 2),
                 c.opponents[i].first, c.opponents[i].second);
      EXPECT_DOUBLE_EQ(f->wm.getOffsideX(), c.expected) << c.name << " side " << side;
    }
}

TEST(Offside, OnsideOnlyMoreThanHalfAMetreBehindTheLine) {
  struct Case {
    double dX;
    bool bOnside;
  };
  // Opponent 4 alone puts the line at 30, so the limit is 29.5. The comparison is strict: 29.5
  // itself is not onside, 29.4 is.
  const Case cases[] = {{29.5, false}, {29.4, true}, {31, false}, {-10, true}};
  for (SideT side : BothSides)
    for (const Case& c : cases) {
      auto f = makeModel(side);
      f->place(OBJECT_BALL, VecPosition(0, 0));
      f->place(OBJECT_OPPONENT_4, VecPosition(30, 0));
      f->place(OBJECT_TEAMMATE_9, VecPosition(c.dX, 3));
      EXPECT_EQ(f->wm.isOnside(OBJECT_TEAMMATE_9), c.bOnside) << c.dX;
    }
}

// Within 60 degrees up to the full distance, within 120 up to half of it.
// Directions are compared the short way round: an opponent at -170 is 20
// degrees from 170, not 340.
TEST(OpponentAtAngle, NarrowFarOrWideNear) {
  struct Case {
    const char* name;
    double angOpp;
    double dDistOpp;
    int age;
    double angAsked;
    double dDistAsked;
    bool bFound;
  };
  // With 10 asked, the wide sector reaches 5: at 90 degrees an opponent 4 away is found, one 6
  // away is not. At 130 degrees even 2 is no help. From -95 to 175 is 270 degrees, or 90 the short
  // way, so 4 is near enough. The last case fails on its age of 13 alone.
  const Case cases[] = {
      {"ahead within reach", 50, 9, 0, 0, 10, true},
      {"ahead out of reach", 50, 11, 0, 0, 10, false},
      {"wide and near", 90, 4, 0, 0, 10, true},
      {"wide, not near enough", 90, 6, 0, 0, 10, false},
      {"behind", 130, 2, 0, 0, 10, false},
      {"across 180", -170, 5, 0, 170, 10, true},
      {"across 180, the other way", 175, 4, 0, -95, 10, true},
      {"not seen well enough", 0, 5, 13, 0, 10, false},
  };
  for (SideT side : BothSides)
    for (const Case& c : cases) {
      // Off the centre spot, so that measuring from the origin instead of from the agent would
      // give wrong distances and angles.
      const VecPosition posAgent(-5, 8);
      auto f = makeModel(side, posAgent);
      f->place(OBJECT_OPPONENT_7, posAgent + VecPosition(c.dDistOpp, c.angOpp, POLAR), c.age);
      EXPECT_EQ(WorldModelProbe(f->wm).isOpponentAtAngle(c.angAsked, c.dDistAsked), c.bFound)
          << c.name;
    }
}

} // namespace
