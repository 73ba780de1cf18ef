// Where the neck looks: the urgency of the players, the choice between them
// and the ball, the middle between object and ball per view width and the
// neck's range (+-90 by default). The agent stands at the origin facing +x
// unless a test says otherwise; without a body command it barely drifts.
#include "SkillFixture.h"
#include "skills/VisualSystem.h"
#include "support/WorldModelProbe.h"

#include <gtest/gtest.h>

namespace {

const SoccerCommand NO_COMMAND;

// A player record's urgency with influence 1.
double urgency(VisualSystem& visual, const VisualObject* obj) {
  return obj != nullptr ? visual.getUrgency(*obj, 1.0) : -1.0;
}

TEST(VisualSystem, WithEveryPlayerSeenNowTheBallIsChosen) {
  SkillFixture f;
  f.placeAgent({0, 0}, 0);
  f.place(OBJECT_BALL, {20, 0});
  for (int i = 0; i < 11; ++i) {
    // The agent (number 5) is no teammate to place.
    if (i != 4) f.place(SoccerTypes::getTeammateObjectFromIndex(i), {10.0 + i, -10.0});
    f.place(SoccerTypes::getOpponentObjectFromIndex(i), {10.0 + i, 10.0});
  }
  VisualSystem visual(&f.wm, &f.ss, &f.ps);
  EXPECT_EQ(visual.getUrgentObject(NO_COMMAND), OBJECT_BALL);
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(urgency(visual, visual.getTeammate(i)), 0.0) << i;
    EXPECT_EQ(urgency(visual, visual.getOpponent(i)), 0.0) << i;
  }
}

TEST(VisualSystem, UrgencyIsStalenessTimesTheBallRankWeight) {
  SkillFixture f;
  f.placeAgent({0, 0}, 0);
  f.place(OBJECT_BALL, {20, 0});
  f.place(OBJECT_TEAMMATE_2, {18, 0}, 50); // confidence 0.5, nearest to the ball
  f.place(OBJECT_TEAMMATE_3, {17, 0}, 95); // confidence 0.05
  f.place(OBJECT_OPPONENT_4, {15, 5}, 20); // confidence 0.8, second of its team
  f.place(OBJECT_OPPONENT_7, {19, 0}, 0);
  VisualSystem visual(&f.wm, &f.ss, &f.ps);
  visual.initObjects({20, 0}, {0, 0}, 0);
  EXPECT_NEAR(urgency(visual, visual.getTeammate(1)), 0.5, 1e-12);
  EXPECT_NEAR(visual.getUrgency(*visual.getTeammate(1), 2.0), 1.0, 1e-12);
  EXPECT_EQ(urgency(visual, visual.getTeammate(2)), 0.0);
  EXPECT_NEAR(urgency(visual, visual.getOpponent(3)), 0.2 * 10.0 / 11.0, 1e-12);
  EXPECT_EQ(visual.getUrgentObject(NO_COMMAND), OBJECT_TEAMMATE_2);
  EXPECT_EQ(visual.getTeammate(11), nullptr);
  EXPECT_EQ(visual.getOpponent(-1), nullptr);
}

TEST(VisualSystem, APlayerBehindIsNeverChosen) {
  SkillFixture f;
  f.placeAgent({0, 0}, 0);
  f.place(OBJECT_BALL, {20, 0});
  // Very stale and next to the ball, but 135 degrees off the body.
  f.place(OBJECT_OPPONENT_2, {-14, 14}, 80);
  VisualSystem visual(&f.wm, &f.ss, &f.ps);
  EXPECT_EQ(visual.getUrgentObject(NO_COMMAND), OBJECT_BALL);
  EXPECT_EQ(urgency(visual, visual.getOpponent(1)), 0.0);

  // A fresher player ahead is preferred to it.
  f.place(OBJECT_TEAMMATE_9, {10, 10}, 10);
  EXPECT_EQ(visual.getUrgentObject(NO_COMMAND), OBJECT_TEAMMATE_9);
}

TEST(VisualSystem, TheBallWinsWhenItsInformationIsOldOrItIsNearButNotFelt) {
  struct Case {
    const char* name;
    double dBallDist;
    int iBallAge;
    ObjectT expected;
  };
  const Case cases[] = {
      {"fresh and far", 20, 0, OBJECT_TEAMMATE_2},
      {"seen last cycle", 20, 1, OBJECT_TEAMMATE_2},
      {"confidence 0.98", 20, 2, OBJECT_BALL},
      {"nearer than 10 m, beyond feeling", 8, 0, OBJECT_BALL},
      {"within feeling distance", 2, 0, OBJECT_TEAMMATE_2},
  };
  for (const Case& c : cases) {
    SkillFixture f;
    f.placeAgent({0, 0}, 0);
    f.place(OBJECT_BALL, {c.dBallDist, 0}, c.iBallAge);
    f.place(OBJECT_TEAMMATE_2, {10, 5}, 60);
    VisualSystem visual(&f.wm, &f.ss, &f.ps);
    EXPECT_EQ(visual.getUrgentObject(NO_COMMAND), c.expected) << c.name;
  }
}

TEST(VisualSystem, TiesGoToTheLowerNumberAndTeammatesFirst) {
  SkillFixture f;
  f.placeAgent({0, 0}, 0);
  f.place(OBJECT_BALL, {30, 0});
  f.place(OBJECT_OPPONENT_3, {20, 0}, 50);
  f.place(OBJECT_TEAMMATE_4, {20, 0}, 50);
  VisualSystem visual(&f.wm, &f.ss, &f.ps);
  EXPECT_EQ(visual.getUrgentObject(NO_COMMAND), OBJECT_TEAMMATE_4);
}

TEST(VisualSystem, RanksFollowTheExchangeSort) {
  // Agent 11 at (50, 0); the ball at the origin; teammates 1 and 2 equally
  // far from it, 3 nearer, 4 to 10 further along the x axis.
  SkillFixture f(11);
  f.placeAgent({50, 0}, 180);
  f.place(OBJECT_TEAMMATE_1, {20, 0});
  f.place(OBJECT_TEAMMATE_2, {0, 20});
  f.place(OBJECT_TEAMMATE_3, {5, 0});
  for (int i = 3; i < 10; ++i)
    f.place(SoccerTypes::getTeammateObjectFromIndex(i), {30.0 + i + 1, 0});
  VisualSystem visual(&f.wm, &f.ss, &f.ps);
  visual.initObjects({0, 0}, {50, 0}, 180);

  auto tm = [&](int iNumber) { return visual.getTeammate(iNumber - 1); };
  // By distance to the ball: 3, then 2 before 1 (the exchange of 1 and 3
  // put 1 behind 2), then 4 to 11.
  EXPECT_DOUBLE_EQ(tm(3)->getBallPriority(), 1.0);
  EXPECT_DOUBLE_EQ(tm(2)->getBallPriority(), 10.0 / 11.0);
  EXPECT_DOUBLE_EQ(tm(1)->getBallPriority(), 9.0 / 11.0);
  EXPECT_DOUBLE_EQ(tm(11)->getBallPriority(), 1.0 / 11.0);
  // By distance to the agent: 11 itself first, 2 last.
  EXPECT_DOUBLE_EQ(tm(11)->getAgentPriority(), 1.0);
  EXPECT_DOUBLE_EQ(tm(1)->getAgentPriority(), 3.0 / 11.0);
  EXPECT_DOUBLE_EQ(tm(2)->getAgentPriority(), 1.0 / 11.0);
  // Behind: the largest x first.
  EXPECT_DOUBLE_EQ(tm(11)->getBehindPriority(), 1.0);
  EXPECT_DOUBLE_EQ(tm(2)->getBehindPriority(), 1.0 / 11.0);
  EXPECT_DOUBLE_EQ(tm(3)->getBehindPriority(), 2.0 / 11.0);
  // Unseen opponents all at one place keep the order of their numbers.
  EXPECT_DOUBLE_EQ(visual.getOpponent(0)->getBallPriority(), 1.0);
  EXPECT_DOUBLE_EQ(visual.getOpponent(10)->getBallPriority(), 1.0 / 11.0);
  // The records themselves.
  EXPECT_DOUBLE_EQ(tm(1)->getDistanceToBall(), 20.0);
  EXPECT_DOUBLE_EQ(tm(1)->getDistanceToAgent(), 30.0);
  EXPECT_NEAR(tm(2)->getAngle(), -21.801409, 1e-6);
  EXPECT_DOUBLE_EQ(tm(2)->getY(), 20.0);
}

TEST(VisualSystem, TheAgentsOwnRecordIsBlankedOnlyWithANumber) {
  SkillFixture f(5);
  f.placeAgent({0, 0}, 0);
  f.place(OBJECT_BALL, {20, 0});
  f.place(OBJECT_TEAMMATE_1, {10, 0}, 50);
  f.place(OBJECT_OPPONENT_1, {10, 1}, 50);
  VisualSystem registered(&f.wm, &f.ss, &f.ps);
  registered.initObjects({20, 0}, {0, 0}, 0);
  EXPECT_EQ(registered.getTeammate(4)->getConfidence(), 0.0);
  EXPECT_DOUBLE_EQ(registered.getTeammate(0)->getConfidence(), 0.5);

  // Before the server's reply no number is known and no record is the
  // agent's: nothing is blanked, nothing outside the records is touched.
  for (int iNumber : {-1, 12}) {
    WorldModelProbe(f.wm).setPlayerNumber(iNumber);
    VisualSystem unregistered(&f.wm, &f.ss, &f.ps);
    unregistered.initObjects({20, 0}, {0, 0}, 0);
    EXPECT_DOUBLE_EQ(unregistered.getTeammate(0)->getConfidence(), 0.5) << iNumber;
    EXPECT_DOUBLE_EQ(unregistered.getOpponent(0)->getConfidence(), 0.5) << iNumber;
    EXPECT_EQ(unregistered.getUrgentObject(NO_COMMAND), OBJECT_TEAMMATE_1) << iNumber;
  }
}

TEST(NeckAngle, TheMiddleOfObjectAndBallOnlyWhenBothFitTheView) {
  struct Case {
    const char* name;
    double angObject;
    double angBall;
    ViewAngleT va;
    double expected;
  };
  const Case cases[] = {
      // Narrow: half width 22.5, the middle at most 12.5 from the object.
      {"narrow, 15 off", 30, 0, VA_NARROW, 30}, {"narrow, 12 off", 34, 10, VA_NARROW, 22},
      {"normal, 15 off", 30, 0, VA_NORMAL, 15}, {"normal, 40 off", 80, 0, VA_NORMAL, 80},
      {"wide, 40 off", 80, 0, VA_WIDE, 40},     {"wide, the other side", -60, 40, VA_WIDE, -10},
  };
  for (const Case& c : cases) {
    SkillFixture f;
    f.placeAgent({0, 0}, 0);
    f.place(OBJECT_BALL, VecPosition(20, c.angBall, POLAR));
    f.place(OBJECT_TEAMMATE_2, VecPosition(15, c.angObject, POLAR), 50);
    VisualSystem visual(&f.wm, &f.ss, &f.ps);
    EXPECT_NEAR(visual.getBestAngleForNeck(NO_COMMAND, c.va), c.expected, 1e-3) << c.name;
  }
}

TEST(NeckAngle, AFeltBallLetsTheNeckLookStraightAtTheObject) {
  SkillFixture f;
  f.placeAgent({0, 0}, 0);
  f.place(OBJECT_BALL, {2, 0});
  f.place(OBJECT_TEAMMATE_2, VecPosition(15, 30, POLAR), 50);
  VisualSystem visual(&f.wm, &f.ss, &f.ps);
  EXPECT_NEAR(visual.getBestAngleForNeck(NO_COMMAND, VA_WIDE), 30.0, 1e-3);
}

TEST(NeckAngle, ClampedAtTheNeckRangeAndCountedFromTheCurrentNeck) {
  struct Case {
    const char* name;
    double angNeckRel;
    double angBall;
    SoccerCommand com;
    double expected;
  };
  const Case cases[] = {
      {"ball beyond the left end", 30, 120, SoccerCommand(), 60},
      {"ball beyond the right end", -10, -150, SoccerCommand(), -80},
      {"within the range", 20, 50, SoccerCommand(), 30},
      // After a body turn of 90 the ball lies at 30; the neck turned along.
      {"after a body turn", 20, 120, SoccerCommand(CMD_TURN, 90.0), 10},
  };
  for (const Case& c : cases) {
    SkillFixture f;
    f.placeAgent({0, 0}, 0, c.angNeckRel);
    // Seen two cycles ago: the ball is looked at whatever else there is.
    f.place(OBJECT_BALL, VecPosition(20, c.angBall, POLAR), 2);
    f.place(OBJECT_TEAMMATE_2, {10, 0}, 50);
    VisualSystem visual(&f.wm, &f.ss, &f.ps);
    EXPECT_NEAR(visual.getBestAngleForNeck(c.com, VA_NORMAL), c.expected, 1e-3) << c.name;
  }
}

} // namespace
