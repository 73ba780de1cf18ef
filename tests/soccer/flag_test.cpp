/*
 * Checks how SoccerTypes converts the fixed landmarks of the field between enum value, name,
 * position and index. The table Flags holds the expected values, and the tests that walk through
 * it call one conversion per row, so a wrong row can show up in several of them. Positions are
 * listed for the left side only; for the right side their negation is expected. The other tests
 * cover what the table cannot: another goal width, objects that are not flags, names that match no
 * flag, and the line angles and goals that depend on the side.
 */
#include "base/Unknown.h"
#include "soccer/SoccerTypes.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

// The goal posts in the table are derived from this width, and the position tests over the table
// pass it on, so both sides of the comparison change together.
constexpr double GoalWidth = 14.02;
// The goal is centred on y = 0, so its posts stand at y = -7.01 and y = 7.01.
constexpr double HalfGoal = GoalWidth / 2;

// Every flag and goal: its name, and where it stands for the left side.
struct Flag {
  ObjectT o;
  const char* name;
  // x grows from the left goal to the right one, and y from the top line to the bottom one, so the
  // "t" flags have a negative y.
  double x;
  double y;
  // Expected result of getIndex. It equals the row's place in the table: 0 and 1 for the goals,
  // then 2 to 54 for the flags.
  int index;
};

// After the goals the rows run once round the field, from the top left corner along the top,
// right, bottom and left, then come the penalty area and the centre. Flags with a number in their
// name stand 5 outside the lines: 34 + 5 = 39 and 52.5 + 5 = 57.5. A new row also shifts the index
// of the rows after it.
const Flag Flags[] = {
    {OBJECT_GOAL_L, "(g l)", -52.5, 0, 0},
    {OBJECT_GOAL_R, "(g r)", 52.5, 0, 1},
    {OBJECT_FLAG_L_T, "(f l t)", -52.5, -34, 2},
    {OBJECT_FLAG_T_L_50, "(f t l 50)", -50, -39, 3},
    {OBJECT_FLAG_T_L_40, "(f t l 40)", -40, -39, 4},
    {OBJECT_FLAG_T_L_30, "(f t l 30)", -30, -39, 5},
    {OBJECT_FLAG_T_L_20, "(f t l 20)", -20, -39, 6},
    {OBJECT_FLAG_T_L_10, "(f t l 10)", -10, -39, 7},
    {OBJECT_FLAG_T_0, "(f t 0)", 0, -39, 8},
    {OBJECT_FLAG_C_T, "(f c t)", 0, -34, 9},
    {OBJECT_FLAG_T_R_10, "(f t r 10)", 10, -39, 10},
    {OBJECT_FLAG_T_R_20, "(f t r 20)", 20, -39, 11},
    {OBJECT_FLAG_T_R_30, "(f t r 30)", 30, -39, 12},
    {OBJECT_FLAG_T_R_40, "(f t r 40)", 40, -39, 13},
    {OBJECT_FLAG_T_R_50, "(f t r 50)", 50, -39, 14},
    {OBJECT_FLAG_R_T, "(f r t)", 52.5, -34, 15},
    {OBJECT_FLAG_R_T_30, "(f r t 30)", 57.5, -30, 16},
    {OBJECT_FLAG_R_T_20, "(f r t 20)", 57.5, -20, 17},
    {OBJECT_FLAG_R_T_10, "(f r t 10)", 57.5, -10, 18},
    {OBJECT_FLAG_G_R_T, "(f g r t)", 52.5, -HalfGoal, 19},
    {OBJECT_FLAG_R_0, "(f r 0)", 57.5, 0, 20},
    {OBJECT_FLAG_G_R_B, "(f g r b)", 52.5, HalfGoal, 21},
    {OBJECT_FLAG_R_B_10, "(f r b 10)", 57.5, 10, 22},
    {OBJECT_FLAG_R_B_20, "(f r b 20)", 57.5, 20, 23},
    {OBJECT_FLAG_R_B_30, "(f r b 30)", 57.5, 30, 24},
    {OBJECT_FLAG_R_B, "(f r b)", 52.5, 34, 25},
    {OBJECT_FLAG_B_R_50, "(f b r 50)", 50, 39, 26},
    {OBJECT_FLAG_B_R_40, "(f b r 40)", 40, 39, 27},
    {OBJECT_FLAG_B_R_30, "(f b r 30)", 30, 39, 28},
    {OBJECT_FLAG_B_R_20, "(f b r 20)", 20, 39, 29},
    {OBJECT_FLAG_B_R_10, "(f b r 10)", 10, 39, 30},
    {OBJECT_FLAG_C_B, "(f c b)", 0, 34, 31},
    {OBJECT_FLAG_B_0, "(f b 0)", 0, 39, 32},
    {OBJECT_FLAG_B_L_10, "(f b l 10)", -10, 39, 33},
    {OBJECT_FLAG_B_L_20, "(f b l 20)", -20, 39, 34},
    {OBJECT_FLAG_B_L_30, "(f b l 30)", -30, 39, 35},
    {OBJECT_FLAG_B_L_40, "(f b l 40)", -40, 39, 36},
    {OBJECT_FLAG_B_L_50, "(f b l 50)", -50, 39, 37},
    {OBJECT_FLAG_L_B, "(f l b)", -52.5, 34, 38},
    {OBJECT_FLAG_L_B_30, "(f l b 30)", -57.5, 30, 39},
    {OBJECT_FLAG_L_B_20, "(f l b 20)", -57.5, 20, 40},
    {OBJECT_FLAG_L_B_10, "(f l b 10)", -57.5, 10, 41},
    {OBJECT_FLAG_G_L_B, "(f g l b)", -52.5, HalfGoal, 42},
    {OBJECT_FLAG_L_0, "(f l 0)", -57.5, 0, 43},
    {OBJECT_FLAG_G_L_T, "(f g l t)", -52.5, -HalfGoal, 44},
    {OBJECT_FLAG_L_T_10, "(f l t 10)", -57.5, -10, 45},
    {OBJECT_FLAG_L_T_20, "(f l t 20)", -57.5, -20, 46},
    {OBJECT_FLAG_L_T_30, "(f l t 30)", -57.5, -30, 47},
    {OBJECT_FLAG_P_L_T, "(f p l t)", -36, -20.16, 48},
    {OBJECT_FLAG_P_L_C, "(f p l c)", -36, 0, 49},
    {OBJECT_FLAG_P_L_B, "(f p l b)", -36, 20.16, 50},
    {OBJECT_FLAG_P_R_T, "(f p r t)", 36, -20.16, 51},
    {OBJECT_FLAG_P_R_C, "(f p r c)", 36, 0, 52},
    {OBJECT_FLAG_P_R_B, "(f p r b)", 36, 20.16, 53},
    {OBJECT_FLAG_C, "(f c)", 0, 0, 54},
};

// Counts the rows, and apart from them the enum values that isFlag accepts. The 2 goals and 53
// flags must give 55 both times, so a flag added to the enum without a row makes the second count
// fail.
TEST(Flags, TheTableCoversEveryFlagAndGoalOnce) {
  ASSERT_EQ(sizeof(Flags) / sizeof(Flags[0]), 55u);
  int iCount = 0;
  // The loop includes OBJECT_ILLEGAL itself, which must not count as a flag.
  for (int i = 0; i <= OBJECT_ILLEGAL; ++i)
    iCount += SoccerTypes::isFlag(static_cast<ObjectT>(i)) ? 1 : 0;
  EXPECT_EQ(iCount, 55);
}

TEST(Flags, NamesParseToTheirObjects) {
  for (const Flag& f : Flags) {
    // As the server sends them, followed by the values of the entry.
    const std::string text = std::string(f.name) + " 12.2 -14)";
    // A pointer of its own is needed because the parser moves it along the text.
    const char* p = text.c_str();
    // Starts as true, so that the false expected below proves that the call has set it.
    bool isGoalie = true;
    EXPECT_EQ(SoccerTypes::getObjectFromStr(&p, &isGoalie, "Bravo"), f.o) << f.name;
    EXPECT_FALSE(isGoalie);
    // The pointer must stop on the bracket that closes the name, not behind it. For "(f c) 12.2
    // -14)" the rest is ") 12.2 -14)", from where the values can be read.
    EXPECT_STREQ(p, ") 12.2 -14)") << f.name;
  }
}

TEST(Flags, ObjectsWriteTheirNames) {
  for (const Flag& f : Flags) {
    char str[32];
    EXPECT_STREQ(SoccerTypes::getObjectStr(str, sizeof(str), f.o, "Bravo"), f.name);
    // ObjectNames is indexed by the enum value itself, so values above OBJECT_FLAG_C are not
    // looked up in it.
    if (f.o <= OBJECT_FLAG_C) {
      EXPECT_STREQ(ObjectNames[f.o], f.name);
    }
  }
}

TEST(Flags, PositionsForTheLeftSide) {
  for (const Flag& f : Flags) {
    const VecPosition pos = SoccerTypes::getGlobalPositionFlag(f.o, SIDE_LEFT, GoalWidth);
    // EXPECT_DOUBLE_EQ allows a difference of a few units in the last place, which leaves room for
    // rounding where the goal posts are computed from the width.
    EXPECT_DOUBLE_EQ(pos.getX(), f.x) << f.name;
    EXPECT_DOUBLE_EQ(pos.getY(), f.y) << f.name;
  }
}

TEST(Flags, PositionsForTheRightSideAreTurnedBy180Degrees) {
  for (const Flag& f : Flags) {
    const VecPosition pos = SoccerTypes::getGlobalPositionFlag(f.o, SIDE_RIGHT, GoalWidth);
    // For a flag on an axis the expected value is itself -0.0, and -0.0 equals 0.0, so this
    // comparison takes either sign. That is why the sign bit is checked separately below.
    EXPECT_DOUBLE_EQ(pos.getX(), -f.x) << f.name;
    EXPECT_DOUBLE_EQ(pos.getY(), -f.y) << f.name;
    // No "-0" for the flags on the axes.
    EXPECT_FALSE(pos.getX() == 0 && std::signbit(pos.getX())) << f.name;
    EXPECT_FALSE(pos.getY() == 0 && std::signbit(pos.getY())) << f.name;
  }
}

// A width of 20 puts the posts at y = -10 and y = 10, which shows that the parameter is used and
// not a fixed width. Seen from the right side, the left goal's bottom post at (-52.5, 10) turns
// into (52.5, -10), the same numbers as the right goal's top post seen from the left.
TEST(Flags, GoalPostsFollowTheGoalWidth) {
  const VecPosition pos = SoccerTypes::getGlobalPositionFlag(OBJECT_FLAG_G_R_T, SIDE_LEFT, 20.0);
  EXPECT_DOUBLE_EQ(pos.getX(), 52.5);
  EXPECT_DOUBLE_EQ(pos.getY(), -10.0);
  const VecPosition posRight =
      SoccerTypes::getGlobalPositionFlag(OBJECT_FLAG_G_L_B, SIDE_RIGHT, 20.0);
  EXPECT_DOUBLE_EQ(posRight.getX(), 52.5);
  EXPECT_DOUBLE_EQ(posRight.getY(), -10.0);
}

// The index is not the enum value: OBJECT_FLAG_C has the value 60, as the message in the line
// angle test shows, but the index 54.
TEST(Flags, IndexPutsGoalsAndFlagsInOneRange) {
  for (const Flag& f : Flags)
    EXPECT_EQ(SoccerTypes::getIndex(f.o), f.index) << f.name;
}

TEST(Flags, OtherObjectsHaveNoPosition) {
  const ObjectT others[] = {OBJECT_BALL,       OBJECT_GOAL_UNKNOWN, OBJECT_LINE_L,
                            OBJECT_TEAMMATE_1, OBJECT_ILLEGAL,      static_cast<ObjectT>(-1)};
  for (ObjectT o : others) {
    const VecPosition pos = SoccerTypes::getGlobalPositionFlag(o, SIDE_LEFT, GoalWidth);
    // Compared exactly, since the marker for an unknown value is expected back unchanged and in
    // both coordinates.
    EXPECT_EQ(pos.getX(), UnknownDoubleValue) << o;
    EXPECT_EQ(pos.getY(), UnknownDoubleValue) << o;
  }
}

// These names are built like flags but combine parts that do not belong together. The top line has
// "(f t 0)" but no "(f t 5)", the bottom line ends at 50, and the left and right sides end at 30,
// so "(f l t 40)" fails although "(f t l 40)" exists.
TEST(Flags, NamesWithoutAFlagAreIllegal) {
  const char* names[] = {"(f t 5)",   "(f b l 60)", "(f t r 0)", "(f l t 40)", "(f r b 5)",
                         "(f x)",     "(f l x)",    "(f g c t)", "(f g l c)",  "(f p c t)",
                         "(f p l x)", "(f l x 10)", "(f b x 10)"};
  for (const char* name : names) {
    const char* p = name;
    bool isGoalie = false;
    EXPECT_EQ(SoccerTypes::getObjectFromStr(&p, &isGoalie, "Bravo"), OBJECT_ILLEGAL) << name;
    // A failed parse must also leave the pointer on the closing bracket, so that reading can go on
    // behind the name.
    EXPECT_EQ(*p, ')') << name;
  }
}

// The direction in degrees that points out of the field across a line, as each side sees it.
struct LineCase {
  ObjectT o;
  double left;
  double right;
};

// The two sides differ by half a turn, kept within -180 to 180: 90 becomes -90, and 0 becomes 180.
TEST(LineAngles, NormalsForBothSides) {
  const LineCase cases[] = {
      {OBJECT_LINE_L, 180, 0},
      {OBJECT_LINE_R, 0, 180},
      {OBJECT_LINE_B, 90, -90},
      {OBJECT_LINE_T, -90, 90},
  };
  for (const LineCase& c : cases) {
    EXPECT_DOUBLE_EQ(SoccerTypes::getGlobalAngleLine(c.o, SIDE_LEFT), c.left) << c.o;
    EXPECT_DOUBLE_EQ(SoccerTypes::getGlobalAngleLine(c.o, SIDE_RIGHT), c.right) << c.o;
  }
}

TEST(LineAngles, OtherObjectsAreReported) {
  testing::internal::CaptureStderr();
  // The 60 in the expected message is the numeric value of OBJECT_FLAG_C, so inserting an enum
  // value before it changes this text.
  const double d = SoccerTypes::getGlobalAngleLine(OBJECT_FLAG_C, SIDE_LEFT);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "(SoccerTypes::getGlobalAngleLine) wrong objecttype! 60\n");
  EXPECT_EQ(d, UnknownAngleValue);
}

TEST(Goals, OwnAndOpponentGoalBySide) {
  EXPECT_EQ(SoccerTypes::getOwnGoal(SIDE_LEFT), OBJECT_GOAL_L);
  EXPECT_EQ(SoccerTypes::getOwnGoal(SIDE_RIGHT), OBJECT_GOAL_R);
  EXPECT_EQ(SoccerTypes::getGoalOpponent(SIDE_LEFT), OBJECT_GOAL_R);
  EXPECT_EQ(SoccerTypes::getGoalOpponent(SIDE_RIGHT), OBJECT_GOAL_L);

  // Each call has its own capture, so that each message is matched with the call that wrote it.
  testing::internal::CaptureStderr();
  EXPECT_EQ(SoccerTypes::getOwnGoal(SIDE_ILLEGAL), OBJECT_ILLEGAL);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "(SoccerTypes::isOwnGoal) Wrong side argument\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(SoccerTypes::getGoalOpponent(SIDE_ILLEGAL), OBJECT_ILLEGAL);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "(SoccerTypes::isGoalOpponent) Wrong side argument\n");
}

} // namespace
