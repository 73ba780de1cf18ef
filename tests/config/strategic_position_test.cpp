/*
 * Checks where a formation places a player for a given ball, opponent and bound. A small formation
 * is built in memory, written to a temporary file and loaded from there, so the positions depend
 * on the file format as well as on the geometry. Its slots isolate single rules: attraction to the
 * ball, keeping behind it, and the limits on x. Tables then trace how these rules combine and
 * which one wins.
 */
#include "ConfigTestFiles.h"
#include "FormationBlock.h"
#include "base/Unknown.h"
#include "config/Formations.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

// Slots of the test formation, one per player type under test.
constexpr int kSlotPlain = 1; // home (-10, 5), attraction (0.5, 0.25), radius 10, distances 5 and 3
constexpr int kSlotSide = 2;  // home (0, 0), attraction (0, 1)
// This slot and the next differ in their smallest x alone. A ball at x = -5 therefore leaves this
// one at -5, while the next is raised to 0.
constexpr int kSlotBehind = 3; // home (10, 0), attraction (0, 0), behind the ball, x in [-50, 50]
constexpr int kSlotRaised = 4; // home (10, 0), attraction (0, 0), behind the ball, x in [0, 50]

// Home positions and types are stored per slot, the other values per player type. Slots not named
// below stay at home (0, 0) with type 0, which has no attraction.
FormationBlock testBlock() {
  FormationBlock block;
  block.formation = FT_PLAY;
  for (int i = 0; i < 11; ++i) {
    block.homeX[i] = 0;
    block.homeY[i] = 0;
    block.types[i] = 0;
  }
  block.homeX[kSlotPlain] = -10;
  block.homeY[kSlotPlain] = 5;
  block.types[kSlotPlain] = PT_DEFENDER_1;
  block.types[kSlotSide] = PT_MIDFIELDER_1;
  block.homeX[kSlotBehind] = 10;
  block.types[kSlotBehind] = PT_DEFENDER_2;
  block.homeX[kSlotRaised] = 10;
  block.types[kSlotRaised] = PT_ATTACKER_1;
  // The index in these arrays is the player type, not the slot: entry 2 belongs to PT_DEFENDER_1,
  // 3 to PT_DEFENDER_2, 4 to PT_MIDFIELDER_1 and 6 to PT_ATTACKER_1. A change in the numbering of
  // the types would move the values to other slots.
  const double attrX[8] = {0, 0, 0.5, 0, 0, 0, 0, 0};
  const double attrY[8] = {0, 0, 0.25, 0, 1, 0, 0, 0};
  const double radius[8] = {0, 0, 10, 0, 0, 0, 0, 0};
  const double prefDist[8] = {0, 0, 5, 0, 0, 0, 0, 0};
  const double inFront[8] = {0, 0, 3, 0, 0, 0, 0, 0};
  const int behind[8] = {0, 0, 0, 1, 0, 0, 1, 0};
  const double minX[8] = {-50, -50, -50, -50, -50, -50, 0, -50};
  const double maxX[8] = {50, 50, 50, 50, 50, 50, 50, 50};
  for (int t = 0; t < 8; ++t) {
    block.attrX[t] = attrX[t];
    block.attrY[t] = attrY[t];
    block.radius[t] = radius[t];
    block.prefDist[t] = prefDist[t];
    block.inFront[t] = inFront[t];
    block.behind[t] = behind[t];
    block.minX[t] = minX[t];
    block.maxX[t] = maxX[t];
  }
  return block;
}

struct StrategicCase {
  const char* description;
  int slot;
  VecPosition ball;
  VecPosition opponent;
  double maxX;
  TBallHolder holder;
  VecPosition expected;
};

const double kRoot482 = std::sqrt(482.0); // |ball - (1, 3)| for the marking cases

// The start is home plus ball times attraction: (-10 + 20 * 0.5, 5 - 8 * 0.25) = (0, 3). With the
// ball ours, an opponent at (1, 3) is nearer than 5, so the player backs off to 1 - 5 = -4. With
// the ball theirs, an opponent at (2, 3) gives the midpoint (1, 3), then 3 towards the ball along
// (19, -11). An opponent exactly 10 away is already outside the radius.
TEST(FormationsStrategicPosition, FollowsTheBallTheOpponentAndTheBounds) {
  // (0, 0) stands for no opponent. It lies 3 from (0, 3), within both distances of the plain slot,
  // so the position would shift if it counted as a real one.
  const VecPosition noOpponent(0, 0);
  const StrategicCase cases[] = {
      {"attraction only", kSlotPlain, {20, -8}, noOpponent, 60, BH_NONE, {0, 3}},
      {"no holder ignores a near opponent", kSlotPlain, {20, -8}, {1, 3}, 60, BH_NONE, {0, 3}},
      {"own ball: get free of a near opponent",
       kSlotPlain,
       {20, -8},
       {1, 3},
       60,
       BH_TEAMMATES,
       {-4, 3}},
      {"own ball: an opponent far enough stays",
       kSlotPlain,
       {20, -8},
       {6, 3},
       60,
       BH_TEAMMATES,
       {0, 3}},
      {"own ball: an opponent at (0, 0) counts as unseen",
       kSlotPlain,
       {20, -8},
       noOpponent,
       60,
       BH_TEAMMATES,
       {0, 3}},
      {"their ball: mark a near opponent towards the ball",
       kSlotPlain,
       {20, -8},
       {2, 3},
       60,
       BH_OPPONENTS,
       {1 + 57 / kRoot482, 3 - 33 / kRoot482}},
      {"their ball: an opponent outside the radius is not marked",
       kSlotPlain,
       {20, -8},
       {10, 3},
       60,
       BH_OPPONENTS,
       {0, 3}},
      {"their ball: an opponent at (0, 0) is not marked",
       kSlotPlain,
       {20, -8},
       noOpponent,
       60,
       BH_OPPONENTS,
       {0, 3}},
      {"near the side line half the y attraction is taken back",
       kSlotSide,
       {0, 30},
       noOpponent,
       60,
       BH_NONE,
       {0, 15}},
      {"inside 25.5 the y attraction stays whole",
       kSlotSide,
       {0, 25},
       noOpponent,
       60,
       BH_NONE,
       {0, 25}},
      {"behind the ball", kSlotBehind, {-5, 0}, noOpponent, 60, BH_NONE, {-5, 0}},
      {"behind a ball that is ahead changes nothing",
       kSlotBehind,
       {20, 0},
       noOpponent,
       60,
       BH_NONE,
       {10, 0}},
      {"a ball in the own penalty area lets a player behind it below his smallest x",
       kSlotRaised,
       {-45, 10},
       noOpponent,
       60,
       BH_NONE,
       {-45, 0}},
      {"but not closer to the goal line than x = -50",
       kSlotRaised,
       {-52, 0},
       noOpponent,
       60,
       BH_NONE,
       {-50, 0}},
      {"a ball beside the penalty area does not",
       kSlotRaised,
       {-45, 25},
       noOpponent,
       60,
       BH_NONE,
       {0, 0}},
      {"the minimal x raises a position behind the ball",
       kSlotRaised,
       {-5, 0},
       noOpponent,
       60,
       BH_NONE,
       {0, 0}},
      {"the play bound wins over the minimal x",
       kSlotRaised,
       {-5, 0},
       noOpponent,
       -3,
       BH_NONE,
       {-3, 0}},
      {"the play bound caps x", kSlotPlain, {20, -8}, noOpponent, -2, BH_NONE, {-2, 3}},
      {"the largest x of the type caps x", kSlotPlain, {200, 0}, noOpponent, 200, BH_NONE, {50, 5}},
      {"the smallest x of the type lifts x",
       kSlotPlain,
       {-200, 0},
       noOpponent,
       60,
       BH_NONE,
       {-50, 5}},
  };
  TempDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string strFile = dir.file("formations.conf");
  writeFile(strFile, testBlock().text());
  // Shared by all rows. It is const, so no row can change the bounds for the next, and each row
  // names its own slot instead of using the agent's.
  const Formations f(strFile.c_str(), FT_PLAY, kSlotPlain);
  for (const StrategicCase& c : cases) {
    const VecPosition pos =
        f.getStrategicPosition(c.slot, c.ball, VecPosition(-40, 30), c.opponent, c.maxX, c.holder);
    EXPECT_NEAR(pos.getX(), c.expected.getX(), 1e-9) << c.description;
    EXPECT_NEAR(pos.getY(), c.expected.getY(), 1e-9) << c.description;
  }
}

// A ball near the own goal line but out on the wing lets the players who
// keep behind it drop too: nearer the line than the deep ball's x and as far
// off the middle as its half width. The penalty area itself always does.
TEST(FormationsStrategicPosition, TheDeepBallsBoundsWidenTheAreaThatLetsThemDrop) {
  // The slot keeps behind the ball but has a smallest x of 0. The expected x is therefore the
  // ball's own when the player may drop, limited to -50, and 0 when he may not.
  struct Case {
    double dHalfWidth;
    double dDeepX;
    VecPosition ball;
    double dExpectedX;
  } cases[] = {
      {34.0, -36.0, {-45, 25}, -45.0},    // wide ball, the wider rule: drops
      {34.0, -36.0, {-45, -33}, -45.0},   // the other wing
      {34.0, -36.0, {-51.5, 33}, -50.0},  // the corner kick's spot: down to x = -50
      {30.0, -36.0, {-45, 31}, 0.0},      // beyond the half width: stays
      {34.0, -36.0, {-33, 25}, 0.0},      // not as deep as the deep ball's x: stays
      {34.0, -30.0, {-33, 25}, -33.0},    // a deeper x bound takes it
      {10.0, -45.0, {-40, 15}, -40.0},    // narrower bounds than the area: the area holds
      {20.16, -36.0, {-45, 25}, 0.0},     // the area's own bounds: the area only
  };
  TempDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string strFile = dir.file("formations.conf");
  writeFile(strFile, testBlock().text());
  Formations f(strFile.c_str(), FT_PLAY, kSlotPlain);
  for (const Case& c : cases) {
    // Both bounds are set before each query, because the object is shared and would otherwise keep
    // those of the previous row.
    f.setDeepBallHalfWidth(c.dHalfWidth);
    f.setDeepBallX(c.dDeepX);
    const VecPosition pos =
        f.getStrategicPosition(kSlotRaised, c.ball, VecPosition(-40, 30), VecPosition(0, 0), 60,
                               BH_NONE);
    EXPECT_NEAR(pos.getX(), c.dExpectedX, 1e-9)
        << c.dHalfWidth << " " << c.dDeepX << " at " << c.ball.getX() << " " << c.ball.getY();
  }
}

// The agent's slot is the one passed to the constructor. The side slot follows the ball's y fully,
// so (0, 10) shows that -1 picked it: the plain slot would give (-10, 7.5).
TEST(FormationsStrategicPosition, SlotMinusOneIsTheAgentsOwnAndBadSlotsAreRefused) {
  TempDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string strFile = dir.file("formations.conf");
  writeFile(strFile, testBlock().text());
  Formations f(strFile.c_str(), FT_PLAY, kSlotSide);
  const VecPosition ball(0, 10);
  EXPECT_EQ(f.getStrategicPosition(-1, ball, ball, VecPosition(0, 0), 60, BH_NONE),
            VecPosition(0, 10));
  // Slots end at 10, so 11 is the first one too high. It is reported on stderr and answered with
  // an unknown position, which callers can tell from a place on the field.
  testing::internal::CaptureStderr();
  const VecPosition pos = f.getStrategicPosition(11, ball, ball, VecPosition(0, 0), 60, BH_NONE);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "(Formations::getStrategicPosition) slot 11 not in 0..10\n");
  EXPECT_EQ(pos, VecPosition(UnknownDoubleValue, UnknownDoubleValue));
}

} // namespace
