/*
 * Checks what WorldModel stores and derives: object records, field positions, message times,
 * penalty kickers, the agent's view and stamina, copying and the text dump. Tests that feed
 * sensory data write it to the inbox through access() and then call applySensoryInput(), after
 * which the model's getters show it. Members outside the ordinary interface are reached through
 * WorldModelProbe, which wraps the same model, so changes made through it are visible in the model
 * itself.
 */
#include "WorldFixture.h"
#include "support/WorldModelProbe.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

TEST(WorldModelLookup, EveryObjectKindFindsItsRecord) {
  WorldFixture f(SIDE_LEFT, 5);
  WorldModel& wm = f.wm;
  // The agent stands in for its own teammate record.
  EXPECT_EQ(wm.getObjectPtrFromType(OBJECT_TEAMMATE_5),
            wm.getObjectPtrFromType(wm.getAgentObjectType()));
  EXPECT_EQ(wm.getObjectPtrFromType(OBJECT_TEAMMATE_5)->getType(), OBJECT_TEAMMATE_5);

  // Unknown players, the coach and the trainer have no record. The two goalie types are aliases
  // that resolve to an identified player's record, so they give null while nobody is identified.
  const struct {
    ObjectT o;
    bool hasRecord;
  } cases[] = {
      {OBJECT_BALL, true},
      {OBJECT_GOAL_L, true},
      {OBJECT_GOAL_R, true},
      {OBJECT_FLAG_L_T, true},
      {OBJECT_FLAG_C, true},
      {OBJECT_LINE_T, true},
      {OBJECT_TEAMMATE_1, true},
      {OBJECT_TEAMMATE_11, true},
      {OBJECT_OPPONENT_1, true},
      {OBJECT_OPPONENT_11, true},
      {OBJECT_TEAMMATE_UNKNOWN, false},
      {OBJECT_OPPONENT_UNKNOWN, false},
      {OBJECT_PLAYER_UNKNOWN, false},
      {OBJECT_GOAL_UNKNOWN, false},
      {OBJECT_COACH, false},
      {OBJECT_TRAINER, false},
      {OBJECT_ILLEGAL, false},
      {OBJECT_TEAMMATE_GOALIE, false},
      {OBJECT_OPPONENT_GOALIE, false}, // none identified yet
  };
  for (const auto& c : cases)
    EXPECT_EQ(wm.getObjectPtrFromType(c.o) != nullptr, c.hasRecord) << c.o;

  // Distinct objects have distinct records, of their own type.
  for (ObjectT o : {OBJECT_TEAMMATE_3, OBJECT_OPPONENT_3, OBJECT_BALL})
    EXPECT_EQ(wm.getObjectPtrFromType(o)->getType(), o);
  EXPECT_NE(wm.getObjectPtrFromType(OBJECT_TEAMMATE_3), wm.getObjectPtrFromType(OBJECT_OPPONENT_3));
}

// The getters must answer with the unknown value of their own kind instead of failing. That covers
// types without a record and also questions that do not fit the object, such as a flag's velocity
// or the ball's body angle.
TEST(WorldModelLookup, ObjectsWithoutARecordGiveUnknownValues) {
  WorldFixture f;
  const WorldModel& wm = f.wm;
  EXPECT_EQ(wm.getGlobalPosition(OBJECT_TEAMMATE_UNKNOWN),
            VecPosition(UnknownDoubleValue, UnknownDoubleValue));
  EXPECT_EQ(wm.getGlobalVelocity(OBJECT_FLAG_C),
            VecPosition(UnknownDoubleValue, UnknownDoubleValue));
  EXPECT_EQ(wm.getTimeGlobalPosition(OBJECT_COACH), Time(UnknownTime, 0));
  EXPECT_EQ(wm.getRelativeDistance(OBJECT_ILLEGAL), UnknownDoubleValue);
  EXPECT_EQ(wm.getRelativeAngle(OBJECT_PLAYER_UNKNOWN), UnknownAngleValue);
  EXPECT_EQ(wm.getGlobalBodyAngle(OBJECT_BALL), UnknownAngleValue);
  EXPECT_EQ(WorldModelProbe(wm).getGlobalAngle(OBJECT_BALL), UnknownAngleValue);
  EXPECT_EQ(wm.getConfidence(OBJECT_TEAMMATE_UNKNOWN), 0.0);
  EXPECT_FALSE(wm.isKnownPlayer(OBJECT_OPPONENT_UNKNOWN));
  EXPECT_EQ(wm.getTimeLastSeen(OBJECT_COACH), Time(-1, 0));
}

TEST(WorldModelField, FixedPositionsFollowTheSide) {
  for (SideT side : {SIDE_LEFT, SIDE_RIGHT}) {
    WorldFixture f(side);
    // The model's coordinates put the own goal at x = -52.5 on either side. For the right team the
    // field is therefore turned by 180 degrees, and both x and y change sign: OBJECT_FLAG_L_T goes
    // from (-52.5, -34) to (52.5, 34).
    const double dSign = side == SIDE_LEFT ? 1.0 : -1.0;
    EXPECT_EQ(f.wm.getGlobalPosition(OBJECT_GOAL_L), VecPosition(-52.5 * dSign, 0));
    EXPECT_EQ(f.wm.getPosOwnGoal(), VecPosition(-52.5, 0)) << side;
    EXPECT_EQ(WorldModelProbe(f.wm).getPosOpponentGoal(), VecPosition(52.5, 0)) << side;
    EXPECT_EQ(f.wm.getGlobalPosition(OBJECT_FLAG_L_T), VecPosition(-52.5 * dSign, -34 * dSign));
    // The shoot-out's mark, "pen_dist_x" (42.5) out from the goal line.
    EXPECT_EQ(f.wm.getPenaltyPoint(side), VecPosition(-10, 0));
    // 52.5 - 42.5 = 10, so the mark lies 10 m from the centre, on the negative half for the own
    // side and on the positive half for the other.
    EXPECT_EQ(f.wm.getPenaltyPoint(side == SIDE_LEFT ? SIDE_RIGHT : SIDE_LEFT), VecPosition(10, 0));
  }
}

TEST(WorldModelTimes, SinceLastCatchAndTackle) {
  WorldFixture f(SIDE_LEFT, 1, 200);
  // 1000 is the answer as long as no catch or tackle time has been set.
  EXPECT_EQ(f.wm.getTimeSinceLastCatch(), 1000);
  EXPECT_EQ(WorldModelProbe(f.wm).getTimeSinceLastTackle(), 1000);
  // The own goal kick sets both reference times to the last body sense.
  f.setPlayMode(PM_GOAL_KICK_LEFT);
  EXPECT_EQ(f.wm.getTimeSinceLastCatch(), 0);
  EXPECT_EQ(WorldModelProbe(f.wm).getTimeSinceLastTackle(), 0);
  // The elapsed time is counted in body senses: the reference is 200 and the new sense 207, which
  // gives 7.
  f.wm.getInbox().access()->setTimeLastSenseMessage(Time(207, 0));
  f.wm.applySensoryInput();
  EXPECT_EQ(f.wm.getTimeSinceLastCatch(), 7);
  // The opponents' goal kick does not.
  WorldFixture g(SIDE_RIGHT, 1, 200);
  g.setPlayMode(PM_GOAL_KICK_LEFT);
  EXPECT_EQ(g.wm.getTimeSinceLastCatch(), 1000);
}

TEST(WorldModelTimes, CurrentTimeOfAPlayerIsTheBodySense) {
  WorldFixture f(SIDE_LEFT, 4, 30);
  {
    // The braces end the Access object's life before applySensoryInput() runs. The one-line form
    // further down does the same, since its temporary dies at the semicolon.
    SenseInbox::Access in = f.wm.getInbox().access();
    in->setTimeLastSeeMessage(Time(29, 0));
  }
  f.wm.applySensoryInput();
  EXPECT_EQ(f.wm.getCurrentTime(), Time(30, 0));
  EXPECT_FALSE(WorldModelProbe(f.wm).isLastMessageSee());
  // On equal times the visual message counts as the last one; at 29 against a body sense at 30 it
  // did not.
  f.wm.getInbox().access()->setTimeLastSeeMessage(Time(30, 0));
  f.wm.applySensoryInput();
  EXPECT_TRUE(WorldModelProbe(f.wm).isLastMessageSee());
  // A process that is not a player (number 0) goes by its visual messages.
  f.wm.getInbox().access()->setPlayerNumber(0);
  f.wm.getInbox().access()->setTimeLastSeeMessage(Time(44, 0));
  f.wm.applySensoryInput();
  EXPECT_EQ(f.wm.getCurrentTime(), Time(44, 0));
}

TEST(WorldModelPenalty, KickersCountDownAndWrap) {
  WorldFixture f(SIDE_LEFT, 10);
  WorldModel& wm = f.wm;
  // The shoot-out starts with number 11 and counts down, so player 10 has his turn after one step.
  // Stepping on from 1 wraps to 11, and so does a number below the range such as -4.
  EXPECT_EQ(wm.getPlayerForPenalty(), 11);
  EXPECT_FALSE(wm.shallIKickPenalty());
  WorldModelProbe(wm).setNextPlayerForPenalty();
  EXPECT_EQ(wm.getPlayerForPenalty(), 10);
  EXPECT_TRUE(wm.shallIKickPenalty());
  WorldModelProbe(wm).setPlayerForPenalty(1);
  WorldModelProbe(wm).setNextPlayerForPenalty();
  EXPECT_EQ(wm.getPlayerForPenalty(), 11);
  WorldModelProbe(wm).setPlayerForPenalty(-4);
  WorldModelProbe(wm).setNextPlayerForPenalty();
  EXPECT_EQ(wm.getPlayerForPenalty(), 11);

  // The point is on the opponents' half unless the shoot-out is at the own goal.
  WorldModelProbe(wm).setSidePenalty(SIDE_RIGHT);
  // The mark is at (10, 0), so (11, 2) is about 2.24 m away and inside the 3 m limit.
  f.place(OBJECT_BALL, VecPosition(11.0, 2.0));
  EXPECT_TRUE(WorldModelProbe(wm).isObjectInPenaltyPoint(OBJECT_BALL));
  f.place(OBJECT_BALL, VecPosition(7.0, 0.0)); // exactly 3 m away is outside
  EXPECT_FALSE(WorldModelProbe(wm).isObjectInPenaltyPoint(OBJECT_BALL));
}

// Normal width with high quality is 1.0. Wide doubles it, narrow halves it, and low quality halves
// it again: wide and low gives 2.0 * 0.5 = 1.0, narrow and low 0.25.
TEST(WorldModelAgent, ViewFrequencyTable) {
  WorldFixture f;
  const struct {
    ViewAngleT va;
    ViewQualityT vq;
    double expected;
  } cases[] = {
      {VA_NORMAL, VQ_HIGH, 1.0}, {VA_WIDE, VQ_LOW, 1.0},    {VA_NARROW, VQ_LOW, 0.25},
      {VA_WIDE, VQ_HIGH, 2.0},   {VA_NARROW, VQ_HIGH, 0.5}, {VA_NORMAL, VQ_LOW, 0.5},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WorldModelProbe(f.wm).getAgentViewFrequency(c.va, c.vq), c.expected)
        << c.va << " " << c.vq;

  // The illegal values stand for the agent's current width and quality.
  EXPECT_EQ(WorldModelProbe(f.wm).getAgentViewFrequency(), 0.0);
  {
    SenseInbox::Access in = f.wm.getInbox().access();
    // The last two angles differ on purpose-free grounds of checking: the body angle read back
    // below must be the final argument, -35.0, and not its neighbour -20.0.
    in->processNewAgentInfo(VQ_HIGH, VA_WIDE, 3000.0, 0.9, 0.4, -20.0, -35.0);
    in->setTimeLastSenseMessage(Time(101, 0));
  }
  f.wm.applySensoryInput();
  EXPECT_EQ(WorldModelProbe(f.wm).getAgentViewFrequency(), 2.0);
  // Only the width is given here, so the quality still comes from the agent's current state, which
  // is high: 0.5 * 1.0.
  EXPECT_EQ(WorldModelProbe(f.wm).getAgentViewFrequency(VA_NARROW), 0.5);
  EXPECT_EQ(f.wm.getAgentStamina().getStamina(), 3000.0);
  EXPECT_EQ(f.wm.getAgentEffort(), 0.9);
  EXPECT_EQ(f.wm.getAgentBodyAngleRelToNeck(), -35.0);
  EXPECT_EQ(f.wm.getAgentTiredNess(), TIREDNESS_AVERAGE);
}

TEST(WorldModelRelative, AngleWithBodySubtractsTheBodyAngle) {
  WorldFixture f;
  Object* ball = f.wm.getObjectPtrFromType(OBJECT_BALL);
  ball->setRelativePosition(5.0, 170.0, f.wm.getCurrentTime());
  {
    SenseInbox::Access in = f.wm.getInbox().access();
    in->processNewAgentInfo(VQ_HIGH, VA_NORMAL, 8000, 1, 0, 0, -30.0);
    in->setTimeLastSenseMessage(Time(101, 0));
  }
  f.wm.applySensoryInput();
  EXPECT_NEAR(f.wm.getRelativeAngle(OBJECT_BALL), 170.0, 1e-9);
  // 170 - (-30) = 200, which is normalised into the range around zero as 200 - 360 = -160.
  EXPECT_NEAR(f.wm.getRelativeAngle(OBJECT_BALL, true), -160.0, 1e-9);
}

TEST(WorldModelCopy, CopiesTheModelButNotTheInbox) {
  WorldFixture f(SIDE_RIGHT, 7);
  f.place(OBJECT_OPPONENT_2, VecPosition(10, -3));
  WorldModelProbe(f.wm).addOneToGoalDiff();
  // The constructor takes a pointer to the source model. Side, number, goal difference, positions
  // and team names must all come across.
  WorldModel copy(&f.wm);
  EXPECT_EQ(copy.getSide(), SIDE_RIGHT);
  EXPECT_EQ(copy.getPlayerNumber(), 7);
  EXPECT_EQ(WorldModelProbe(copy).getGoalDiff(), 1);
  EXPECT_EQ(copy.getGlobalPosition(OBJECT_OPPONENT_2), VecPosition(10, -3));
  EXPECT_STREQ(WorldModelProbe(copy).getOurTeamName(), "Alpha");
  // Changing the copy leaves the original alone.
  WorldModelProbe(copy).subtractOneFromGoalDiff();
  // The copy went from 1 back to 0; the original still holds 1 because the counter is not shared.
  EXPECT_EQ(WorldModelProbe(f.wm).getGoalDiff(), 1);
}

TEST(WorldModelShow, DumpNamesTheTeamAndTheGeneralInfo) {
  WorldFixture f;
  f.place(OBJECT_BALL, VecPosition(1, 1));
  std::ostringstream os;
  f.wm.show(os);
  const std::string text = os.str();
  // rfind with start position 0 can only match at the very beginning, so this checks the dump's
  // opening lines, where the time is the fixture's default of (100,0).
  EXPECT_EQ(text.rfind("Worldmodel ((100,0))\n========================\n", 0), 0u) << text;
  EXPECT_NE(text.find("Teamname: Alpha\n"), std::string::npos);
  EXPECT_NE(text.find("(b)r: "), std::string::npos);
  EXPECT_NE(text.find("side: l\n"), std::string::npos);
  EXPECT_NE(text.find("playmode: before_kick_off\n"), std::string::npos);
}

} // namespace
