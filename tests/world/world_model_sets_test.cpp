/*
 * Checks which objects WorldModel yields from a set under a confidence threshold, which player it
 * takes for a goalkeeper, and how confidence turns into yes/no answers and times. Each test builds
 * its own fixture, places objects with an age in cycles and queries the model. In these cases an
 * age of n cycles gives a confidence of 1 - n/100.
 */
#include "WorldFixture.h"
#include "support/WorldModelProbe.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Runs one full iteration: start, next until OBJECT_ILLEGAL, then done, which must put the index
// back to -1. A dConf of -1.0 leaves the threshold to the model. The check is an EXPECT because
// ASSERT macros need a function that returns void.
std::vector<ObjectT> visit(const WorldModel& wm, ObjectSetT set, double dConf = -1.0) {
  std::vector<ObjectT> result;
  int iIndex = -1;
  for (ObjectT o = wm.iterateObjectStart(iIndex, set, dConf); o != OBJECT_ILLEGAL;
       o = wm.iterateObjectNext(iIndex, set, dConf))
    result.push_back(o);
  wm.iterateObjectDone(iIndex);
  EXPECT_EQ(iIndex, -1);
  return result;
}

TEST(SetIteration, FixedObjectsAreAllVisitedByDefault) {
  WorldFixture f;
  EXPECT_EQ(visit(f.wm, OBJECT_SET_FLAGS).size(), 55u);
  EXPECT_EQ(visit(f.wm, OBJECT_SET_LINES).size(), 4u);
  // An explicit threshold applies to them as well: nothing was seen.
  EXPECT_TRUE(visit(f.wm, OBJECT_SET_FLAGS, 0.5).empty());
}

TEST(SetIteration, PlayersByConfidenceInObjectOrder) {
  WorldFixture f(SIDE_LEFT, 5);
  f.place(OBJECT_OPPONENT_9, VecPosition(0, 0), 0);  // confidence 1.00
  f.place(OBJECT_OPPONENT_2, VecPosition(0, 0), 11); // 0.89
  f.place(OBJECT_OPPONENT_4, VecPosition(0, 0), 12); // 0.88: the default threshold itself
  f.place(OBJECT_OPPONENT_6, VecPosition(0, 0), 13); // 0.87
  f.place(OBJECT_TEAMMATE_3, VecPosition(0, 0), 0);

  // The order is that of the object types, not of placing or confidence: 9 was placed first but
  // comes last. The comparison includes the threshold, so 0.88 passes and 0.87 does not.
  EXPECT_EQ(visit(f.wm, OBJECT_SET_OPPONENTS),
            (std::vector<ObjectT>{OBJECT_OPPONENT_2, OBJECT_OPPONENT_4, OBJECT_OPPONENT_9}));
  EXPECT_EQ(visit(f.wm, OBJECT_SET_OPPONENTS, 0.95), (std::vector<ObjectT>{OBJECT_OPPONENT_9}));
  // Zero admits even the seven opponents that were never placed.
  EXPECT_EQ(visit(f.wm, OBJECT_SET_OPPONENTS, 0.0).size(), 11u);
  // Teammates: number 3, and the agent (number 5) counts like any teammate
  // once it has a sighting.
  f.wm.getObjectPtrFromType(OBJECT_TEAMMATE_5)->setTimeLastSeen(f.wm.getCurrentTime());
  EXPECT_EQ(visit(f.wm, OBJECT_SET_TEAMMATES),
            (std::vector<ObjectT>{OBJECT_TEAMMATE_3, OBJECT_TEAMMATE_5}));
  EXPECT_EQ(visit(f.wm, OBJECT_SET_PLAYERS).size(), 5u);
}

TEST(SetIteration, ThresholdOneAdmitsWhatTheLastVisualMessageShowed) {
  WorldFixture f(SIDE_LEFT, 5, 100);
  f.wm.getInbox().access()->setTimeLastSeeMessage(Time(99, 0));
  f.wm.applySensoryInput();
  // At time 100 this sighting has a confidence of 0.99, yet threshold 1.0 admits it because its
  // time, 99, equals that of the visual message. The one from 98 stays out.
  f.place(OBJECT_OPPONENT_3, VecPosition(0, 0), 1); // seen in the last visual message
  f.place(OBJECT_OPPONENT_7, VecPosition(0, 0), 2);
  EXPECT_EQ(visit(f.wm, OBJECT_SET_OPPONENTS, 1.0), (std::vector<ObjectT>{OBJECT_OPPONENT_3}));
}

struct GoalieCase {
  const char* name;
  ObjectT o;
  VecPosition pos;
  int age;
  bool expectIdentified;
};

TEST(GoalkeeperIdentification, DeepestOpponentInFrontOfTheGoal) {
  const GoalieCase cases[] = {
      {"in front of the goal", OBJECT_OPPONENT_5, VecPosition(47, 2), 0, true},
      {"beside the goal", OBJECT_OPPONENT_5, VecPosition(47, 8), 0, false},
      {"not deep enough", OBJECT_OPPONENT_5, VecPosition(45, 0), 0, false},
      {"number one deep enough", OBJECT_OPPONENT_1, VecPosition(45, 8), 0, true},
      {"number one too far out", OBJECT_OPPONENT_1, VecPosition(39, 0), 0, false},
      {"not seen well enough", OBJECT_OPPONENT_5, VecPosition(47, 2), 12, false},
  };
  for (const GoalieCase& c : cases) {
    // A fresh fixture per case keeps an earlier opponent 1 or 5 from deciding a later case.
    WorldFixture f;
    f.place(OBJECT_OPPONENT_3, VecPosition(20, 0)); // a shallower opponent
    f.place(c.o, c.pos, c.age);
    EXPECT_EQ(WorldModelProbe(f.wm).getOppGoalieType(), c.expectIdentified ? c.o : OBJECT_ILLEGAL)
        << c.name;
    EXPECT_EQ(f.wm.getObjectPtrFromType(OBJECT_OPPONENT_GOALIE) != nullptr, c.expectIdentified)
        << c.name;
  }
}

TEST(GoalkeeperIdentification, MarkedGoalkeeperWinsAndOwnSideMirrors) {
  WorldFixture f(SIDE_LEFT, 5);
  f.place(OBJECT_OPPONENT_8, VecPosition(10, 0));
  f.place(OBJECT_OPPONENT_3, VecPosition(50, 0));
  // The mark outweighs depth: 8 at x = 10 is chosen over 3 at x = 50. The cast is unchecked, so
  // the type asked for must be a player's.
  static_cast<PlayerObject*>(f.wm.getObjectPtrFromType(OBJECT_OPPONENT_8))->setIsGoalie(true);
  EXPECT_EQ(WorldModelProbe(f.wm).getOppGoalieType(), OBJECT_OPPONENT_8);

  f.place(OBJECT_TEAMMATE_2, VecPosition(-48, 3));
  f.place(OBJECT_TEAMMATE_9, VecPosition(-10, 0));
  EXPECT_EQ(WorldModelProbe(f.wm).getOwnGoalieType(), OBJECT_TEAMMATE_2);
  EXPECT_EQ(f.wm.getObjectPtrFromType(OBJECT_TEAMMATE_GOALIE),
            f.wm.getObjectPtrFromType(OBJECT_TEAMMATE_2));
  f.place(OBJECT_TEAMMATE_2, VecPosition(-48, 9));
  EXPECT_EQ(WorldModelProbe(f.wm).getOwnGoalieType(), OBJECT_ILLEGAL);
  f.place(OBJECT_TEAMMATE_1, VecPosition(-42, 9));
  EXPECT_EQ(WorldModelProbe(f.wm).getOwnGoalieType(), OBJECT_ILLEGAL); // teammate 2 is deeper
  // With teammate 2 moved up to -20, number 1 at -42 is the deepest, and its y of 9 does not rule
  // it out as it did for number 2.
  f.place(OBJECT_TEAMMATE_2, VecPosition(-20, 0));
  EXPECT_EQ(WorldModelProbe(f.wm).getOwnGoalieType(), OBJECT_TEAMMATE_1);
}

TEST(ConfidenceQueries, ThresholdsAndTimeFromConfidence) {
  WorldFixture f(SIDE_LEFT, 5, 100);
  f.place(OBJECT_OPPONENT_2, VecPosition(0, 0), 7);  // 0.93
  f.place(OBJECT_OPPONENT_3, VecPosition(0, 0), 8);  // 0.92
  f.place(OBJECT_OPPONENT_4, VecPosition(0, 0), 11); // 0.89
  f.place(OBJECT_OPPONENT_5, VecPosition(0, 0), 12); // 0.88
  EXPECT_TRUE(f.wm.isConfidenceVeryGood(OBJECT_OPPONENT_2));
  // Both limits are exclusive: 0.92 is not very good and 0.88 is not good, although set iteration
  // admits 0.88 by default.
  EXPECT_FALSE(f.wm.isConfidenceVeryGood(OBJECT_OPPONENT_3));
  EXPECT_TRUE(f.wm.isConfidenceGood(OBJECT_OPPONENT_4));
  EXPECT_FALSE(f.wm.isConfidenceGood(OBJECT_OPPONENT_5));
  // Never for the agent itself.
  f.wm.getObjectPtrFromType(OBJECT_TEAMMATE_5)->setTimeLastSeen(f.wm.getCurrentTime());
  EXPECT_FALSE(f.wm.isConfidenceGood(OBJECT_TEAMMATE_5));

  // 0.955 lies 4.5 cycles back from 100, at 95.5, and the answer is the later whole cycle, 96.
  EXPECT_EQ(f.wm.getTimeFromConfidence(0.955), Time(96, 0));
  EXPECT_EQ(f.wm.getTimeFromConfidence(0.9), Time(90, 0));
  EXPECT_EQ(f.wm.getTimeFromConfidence(1.0), Time(100, 0));
}

} // namespace
