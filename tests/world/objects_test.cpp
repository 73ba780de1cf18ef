/*
 * Checks the small state-holding classes of the world model one at a time, with no world model or
 * server message involved. Each test builds an object on the stack, drives it through its setters
 * and reads the result back through getters or printed text, so the tests share no state and can
 * run in any order. Where a rule has edges, a local table lists the inputs on both sides of them
 * and a loop reports the failing row.
 */
#include "world/AgentObject.h"
#include "world/BallObject.h"
#include "world/FixedObject.h"
#include "world/PlayerObject.h"
#include "world/Stamina.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

struct ConfidenceCase {
  Time seen;
  Time now;
  double expected;
};

// Confidence is 1 minus 0.01 for each step since the sighting, so 62 - 50 = 12 steps give 0.88.
// Both ends are pinned: the result stays at 0 for old sightings as well as for one dated after the
// time asked about.
TEST(ObjectConfidence, FallsByOneHundredthPerCycle) {
  const ConfidenceCase cases[] = {
      {Time(-1, 0), Time(50, 0), 0.0},  // never seen
      {Time(50, 0), Time(50, 0), 1.0},  // seen now
      {Time(50, 0), Time(62, 0), 0.88}, // twelve cycles ago
      {Time(50, 0), Time(150, 0), 0.0}, // a hundred cycles ago
      {Time(50, 0), Time(400, 0), 0.0}, // long ago, never negative
      {Time(60, 0), Time(50, 0), 0.0},  // a sighting after the time asked about
      {Time(50, 0), Time(50, 3), 0.97}, // stopped steps count like cycles
  };
  for (const ConfidenceCase& c : cases) {
    // A new ball for each row keeps one row's sighting from reaching the next.
    BallObject ball;
    ball.setTimeLastSeen(c.seen);
    EXPECT_NEAR(ball.getConfidence(c.now), c.expected, 1e-12) << c.seen << " at " << c.now;
  }
}

TEST(DynamicObject, TinyVelocityIsStoredAsZeroButKeepsItsTime) {
  BallObject ball;
  ball.setGlobalVelocity(VecPosition(0.00005, 0.00005), Time(7, 0));
  EXPECT_EQ(ball.getGlobalVelocity(), VecPosition(0, 0));
  // The time stamp must advance even though the speed was dropped, so that a ball seen at rest
  // counts as fresh information.
  EXPECT_EQ(ball.getTimeGlobalVelocity(), Time(7, 0));
  ball.setGlobalVelocity(VecPosition(0.3, -0.4), Time(8, 0));
  // The length of (0.3, -0.4) is sqrt(0.09 + 0.16) = 0.5.
  EXPECT_DOUBLE_EQ(ball.getSpeed(), 0.5);
}

TEST(ObjectRelative, DistanceAndDirectionFromPolarValues) {
  FixedObject flag;
  flag.setRelativePosition(10.0, -30.0, Time(3, 0));
  EXPECT_NEAR(flag.getRelativeDistance(), 10.0, 1e-9);
  EXPECT_NEAR(flag.getRelativeAngle(), -30.0, 1e-9);
  EXPECT_EQ(flag.getTimeRelativePosition(), Time(3, 0));
}

// A setter returns false when the value was out of range, but it still stores the nearest bound:
// effort 1.5 is refused and reads back as 1.0.
TEST(Stamina, SettersClampAndReport) {
  Stamina sta;
  EXPECT_FALSE(sta.setEffort(1.5));
  EXPECT_EQ(sta.getEffort(), 1.0);
  EXPECT_FALSE(sta.setRecovery(-0.2));
  EXPECT_EQ(sta.getRecovery(), 0.0);
  EXPECT_FALSE(sta.setStamina(-3));
  EXPECT_EQ(sta.getStamina(), 0.0);
  EXPECT_TRUE(sta.setStamina(3500));
  EXPECT_TRUE(sta.setEffort(0.8));

  const Stamina clamped(-5.0, 2.0, 0.5); // the constructor clamps like the setters
  EXPECT_EQ(clamped.getStamina(), 0.0);
  EXPECT_EQ(clamped.getEffort(), 1.0);
  EXPECT_EQ(clamped.getRecovery(), 0.5);
}

TEST(Stamina, TirednessBoundsBelongToTheLessTiredClass) {
  const struct {
    double stamina;
    TiredNessT expected;
  } cases[] = {
      {1599.0, TIREDNESS_VERY_BAD}, {1600.0, TIREDNESS_BAD},     {2199.0, TIREDNESS_BAD},
      {2200.0, TIREDNESS_AVERAGE},  {3199.0, TIREDNESS_AVERAGE}, {3200.0, TIREDNESS_GOOD},
  };
  // The bounds in the table hold for these two arguments only; other values need a new table.
  for (const auto& c : cases)
    EXPECT_EQ(Stamina(c.stamina).getTiredNess(0.3, 4000.0), c.expected) << c.stamina;
}

// Both ends of a range belong to it, and both must be players: a range starting at the ball
// refuses a teammate even though its upper end is valid.
TEST(PlayerObject, IdentityRange) {
  const struct {
    ObjectT min, max, probe;
    bool expected;
  } cases[] = {
      {OBJECT_TEAMMATE_1, OBJECT_OPPONENT_11, OBJECT_TEAMMATE_1, true},
      {OBJECT_TEAMMATE_1, OBJECT_OPPONENT_11, OBJECT_OPPONENT_11, true},
      {OBJECT_OPPONENT_1, OBJECT_OPPONENT_11, OBJECT_TEAMMATE_11, false},
      {OBJECT_OPPONENT_1, OBJECT_OPPONENT_11, OBJECT_OPPONENT_4, true},
      {OBJECT_TEAMMATE_5, OBJECT_TEAMMATE_8, OBJECT_TEAMMATE_4, false},
      {OBJECT_TEAMMATE_5, OBJECT_TEAMMATE_8, OBJECT_TEAMMATE_8, true},
      {OBJECT_TEAMMATE_5, OBJECT_TEAMMATE_8, OBJECT_TEAMMATE_UNKNOWN, false},
      // A range with an illegal bound (never set) admits nobody.
      {OBJECT_ILLEGAL, OBJECT_ILLEGAL, OBJECT_TEAMMATE_3, false},
      {OBJECT_TEAMMATE_1, OBJECT_ILLEGAL, OBJECT_TEAMMATE_3, false},
      {OBJECT_BALL, OBJECT_TEAMMATE_11, OBJECT_TEAMMATE_3, false},
  };
  for (const auto& c : cases) {
    PlayerObject player;
    player.setPossibleRange(c.min, c.max);
    EXPECT_EQ(player.isInRange(c.probe), c.expected) << c.min << ".." << c.max << " " << c.probe;
  }
  // A player whose range was never set must not match by default.
  EXPECT_FALSE(PlayerObject().isInRange(OBJECT_TEAMMATE_1));
}

TEST(AgentObject, NeckAngleCarriesTheBodyAlong) {
  AgentObject agent(8000.0);
  EXPECT_EQ(agent.getStamina().getStamina(), 8000.0);
  EXPECT_EQ(agent.getStamina().getEffort(), 1.0);
  EXPECT_EQ(agent.getGlobalNeckAngle(), UnknownAngleValue);

  agent.setBodyAngleRelToNeck(30.0);
  agent.setGlobalNeckAngle(170.0);
  EXPECT_EQ(agent.getGlobalNeckAngle(), 170.0);
  // Body direction is neck plus relative angle, wrapped: 170 + 30 = 200 becomes -160.
  EXPECT_EQ(agent.getGlobalBodyAngle(), -160.0);
  EXPECT_EQ(agent.getTimeGlobalAngles(), Time(-1, 0)); // no time stamp is set
}

TEST(ObjectCopy, AssignmentCopiesEveryField) {
  PlayerObject a;
  a.setType(OBJECT_OPPONENT_3);
  a.setGlobalPosition(VecPosition(1, 2), Time(4, 0));
  a.setGlobalVelocity(VecPosition(0.5, 0), Time(4, 0));
  a.setIsGoalie(true);
  a.setPossibleRange(OBJECT_OPPONENT_2, OBJECT_OPPONENT_5);
  a.setRelativeNeckAngle(12.0, Time(4, 0));
  PlayerObject b;
  // Declared first and assigned afterwards, so that the assignment operator runs and not the copy
  // constructor.
  b = a;
  EXPECT_EQ(b.getType(), OBJECT_OPPONENT_3);
  EXPECT_EQ(b.getGlobalPosition(), VecPosition(1, 2));
  EXPECT_EQ(b.getGlobalVelocity(), VecPosition(0.5, 0));
  EXPECT_TRUE(b.getIsGoalie());
  EXPECT_TRUE(b.isInRange(OBJECT_OPPONENT_4));
  EXPECT_EQ(b.getRelativeNeckAngle(), 12.0);
}

TEST(ObjectShow, LinesNameTheObject) {
  std::ostringstream os;
  BallObject ball;
  ball.setType(OBJECT_BALL);
  ball.show(os);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the rest of the line free.
  EXPECT_EQ(os.str().rfind("(b)r: ", 0), 0u) << os.str();

  // Empties the stream, otherwise the next comparison would also see the ball's text.
  os.str("");
  Stamina(3000, 0.9, 1).show(os);
  EXPECT_EQ(os.str(), "(sta:3000, eff:0.9, rec: 1)");

  os.str("");
  PlayerObject player;
  player.setType(OBJECT_TEAMMATE_4);
  player.show("Alpha", os);
  EXPECT_EQ(os.str().rfind("(p Alpha 4) conf: ", 0), 0u) << os.str();
}

} // namespace
