/*
 * Compares the SoccerTypes predicates, object sets and index conversions with tables of expected
 * results. The classification tables give their members as integer ranges of ObjectT, so they
 * depend on the numbering of that enum and have to change with it. Each predicate and set is asked
 * about the values from -1 to OBJECT_ILLEGAL + 1, which makes a value wrongly let in fail just as
 * one left out. The index tests go from object to index and, for players, back again.
 */
#include "soccer/SoccerTypes.h"

#include <gtest/gtest.h>

namespace {

// Which classifications hold for every value of ObjectT and two values
// outside it, by ranges of values.
struct Range {
  int first;
  int last;
};

// The first value lies above the last, so no integer is inside and has() needs no special case for
// an unused range.
constexpr Range None = {1, 0};

// Members are the values of up to two ranges.
struct Members {
  Range a;
  Range b;
  // Both ends belong to a range: {1, 2} with {8, 60} holds 2 and 8 but not 3 or 7.
  bool has(int i) const { return (i >= a.first && i <= a.last) || (i >= b.first && i <= b.last); }
};

struct Classification {
  const char* name;
  // A plain function pointer is enough because the predicates are static members.
  bool (*is)(ObjectT);
  Members members;
};

TEST(Classification, EachPredicateHoldsExactlyForItsValues) {
  // The classes overlap on purpose: goals 1 and 2 are flags too, 72 is a teammate but no known
  // player, and 85 is a player of neither team.
  const Classification classes[] = {
      {"isFlag", SoccerTypes::isFlag, {{1, 2}, {8, 60}}},
      {"isLine", SoccerTypes::isLine, {{4, 7}, None}},
      {"isGoal", SoccerTypes::isGoal, {{1, 2}, None}},
      {"isTeammate", SoccerTypes::isTeammate, {{61, 72}, None}},
      {"isOpponent", SoccerTypes::isOpponent, {{73, 84}, None}},
      {"isKnownPlayer", SoccerTypes::isKnownPlayer, {{61, 71}, {73, 83}}},
      {"isPlayer", SoccerTypes::isPlayer, {{61, 85}, None}},
      {"isGoalie", SoccerTypes::isGoalie, {{61, 61}, {73, 73}}},
      {"isCoach", SoccerTypes::isCoach, {{89, 89}, None}},
      {"isTrainer", SoccerTypes::isTrainer, {{90, 90}, None}},
      {"isBall", SoccerTypes::isBall, {{0, 0}, None}},
  };
  for (const Classification& c : classes)
    for (int i = -1; i <= OBJECT_ILLEGAL + 1; ++i)
      EXPECT_EQ(c.is(static_cast<ObjectT>(i)), c.members.has(i)) << c.name << " " << i;
}

struct SetCase {
  ObjectSetT set;
  Members members;
};

TEST(Classification, SetsHoldTheirMembers) {
  // The player sets are narrower than the predicates: the teammates end at 71, whereas isTeammate
  // also accepts 72. The set value 17 checks that an unlisted set holds nothing.
  const SetCase sets[] = {
      {OBJECT_SET_TEAMMATES, {{61, 71}, None}},    {OBJECT_SET_OPPONENTS, {{73, 83}, None}},
      {OBJECT_SET_PLAYERS, {{61, 71}, {73, 83}}},  {OBJECT_SET_FLAGS, {{1, 2}, {8, 60}}},
      {OBJECT_SET_LINES, {{4, 7}, None}},          {OBJECT_SET_ILLEGAL, {None, None}},
      {static_cast<ObjectSetT>(17), {None, None}},
  };
  for (const SetCase& s : sets)
    for (int i = -1; i <= OBJECT_ILLEGAL + 1; ++i)
      EXPECT_EQ(SoccerTypes::isInSet(static_cast<ObjectT>(i), s.set), s.members.has(i))
          << "set " << s.set << " object " << i;
}

TEST(Classification, GoalieStandInsBelongToNoSet) {
  for (int s = OBJECT_SET_TEAMMATES; s <= OBJECT_SET_ILLEGAL; ++s) {
    EXPECT_FALSE(SoccerTypes::isInSet(OBJECT_TEAMMATE_GOALIE, static_cast<ObjectSetT>(s)));
    EXPECT_FALSE(SoccerTypes::isInSet(OBJECT_OPPONENT_GOALIE, static_cast<ObjectSetT>(s)));
  }
}

struct IndexCase {
  ObjectT o;
  int index;
};

TEST(Index, PositionWithinTheKind) {
  // Goals and flags share one count, so the goals take 0 and 1 and the first flag starts at 2,
  // while the lines start again at 0. The result -1 marks objects that have no place in a kind,
  // among them the unknown players.
  const IndexCase cases[] = {
      {OBJECT_TEAMMATE_1, 0},
      {OBJECT_TEAMMATE_11, 10},
      {OBJECT_OPPONENT_1, 0},
      {OBJECT_OPPONENT_7, 6},
      {OBJECT_OPPONENT_11, 10},
      {OBJECT_GOAL_L, 0},
      {OBJECT_GOAL_R, 1},
      {OBJECT_FLAG_L_T, 2},
      {OBJECT_FLAG_C, 54},
      {OBJECT_LINE_L, 0},
      {OBJECT_LINE_T, 3},
      {OBJECT_BALL, -1},
      {OBJECT_GOAL_UNKNOWN, -1},
      {OBJECT_TEAMMATE_UNKNOWN, -1},
      {OBJECT_OPPONENT_UNKNOWN, -1},
      {OBJECT_PLAYER_UNKNOWN, -1},
      {OBJECT_UNKNOWN, -1},
      {OBJECT_TEAMMATE_GOALIE, -1},
      {OBJECT_COACH, -1},
      {OBJECT_ILLEGAL, -1},
      {static_cast<ObjectT>(-5), -1},
  };
  for (const IndexCase& c : cases)
    EXPECT_EQ(SoccerTypes::getIndex(c.o), c.index) << c.o;
}

TEST(Index, PlayersFromIndexAndBack) {
  for (int i = 0; i < 11; ++i) {
    // The sum works because the eleven players of a team have consecutive enum values.
    EXPECT_EQ(SoccerTypes::getTeammateObjectFromIndex(i), OBJECT_TEAMMATE_1 + i);
    EXPECT_EQ(SoccerTypes::getOpponentObjectFromIndex(i), OBJECT_OPPONENT_1 + i);
    EXPECT_EQ(SoccerTypes::getIndex(SoccerTypes::getTeammateObjectFromIndex(i)), i);
  }
  // An index outside the team gives no player (rather than some other object).
  const int outside[] = {-1, 11, 12, 1000};
  // Plain addition to the first teammate, 61, would turn 11 into 72, a teammate that is no known
  // player, and 12 into 73, the first opponent. The range check has to come before the sum.
  for (int i : outside) {
    EXPECT_EQ(SoccerTypes::getTeammateObjectFromIndex(i), OBJECT_ILLEGAL) << i;
    EXPECT_EQ(SoccerTypes::getOpponentObjectFromIndex(i), OBJECT_ILLEGAL) << i;
  }
  EXPECT_EQ(SoccerTypes::getCoachObject(), OBJECT_COACH);
  EXPECT_EQ(SoccerTypes::getTrainerObject(), OBJECT_TRAINER);
}

} // namespace
