/*
 * Checks which action the goalkeeper chooses, and which command comes of it, in situations built
 * by hand on a DecisionFixture. A table of cases, each with a play mode and a setup function,
 * feeds one parameterised test of the chosen action. A second group puts the ball at his feet and
 * walks through the cycles after a catch: wait, move, wait, kick. The last tests look at the
 * command for saving a shot and at the view angle. A test builds its world before it asks the
 * player, and cases share no fixture, so their order does not matter.
 */
#include "decision/DecisionFixture.h"
#include "skills/SkillCommands.h"
#include "support/WorldModelProbe.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One row of the table. The setup function places the men and the ball in a fixture that already
// has the play mode, so a row states only what matters to its rule.
struct GoalieCase {
  const char* name;
  PlayModeT pm;
  std::function<void(DecisionFixture&)> setup;
  ActionT expected;
};

// GoogleTest finds this overload through the argument's type and prints the name as the parameter
// of the test. It has to stay in the namespace of GoalieCase, or the lookup misses it and the raw
// bytes are printed instead.
void PrintTo(const GoalieCase& c, std::ostream* os) {
  *os << c.name;
}

class GoalieModeTest : public testing::TestWithParam<GoalieCase> {};

// The mode and the penalty side are set before the row's setup runs, because a setup may read the
// strategic position from the world model or override the penalty taker.
TEST_P(GoalieModeTest, FirstRuleThatAppliesWins) {
  const GoalieCase& c = GetParam();
  DecisionFixture f(1);
  f.setPlayMode(c.pm);
  WorldModelProbe(f.wm).setSidePenalty(SIDE_LEFT);
  c.setup(f);
  EXPECT_EQ(f.player.determineGoalieActionMode(), c.expected) << c.name;
}

// The goalkeeper `dOff` beside its strategic position (along y).
void besideStrategicPosition(DecisionFixture& f, double dOff) {
  // The shift is along one axis only, so the distance from the place is |dOff| itself. The penalty
  // rows at 0.5 and 0.6 need that, as they lie on either side of the limit.
  f.placeAgent(f.wm.getStrategicPosition(-1) + VecPosition(0, dOff));
}

// Neighbouring rows often differ in a single fact, such as the age of the ball or one opponent, so
// that a failure points to the rule that fact decides. Keep such pairs together when changing
// positions.
const GoalieCase kGoalieCases[] = {
    {"before kick-off, far from the place: teleport", PM_BEFORE_KICK_OFF,
     [](DecisionFixture& f) { f.placeAgent(VecPosition(-30, 10)); },
     ACT_TELEPORT_TO_STRATEGIC_POSITION},
    {"before kick-off, at the place: face the centre", PM_BEFORE_KICK_OFF,
     [](DecisionFixture& f) {
       // The formation is chosen first because the next call reads the strategic position. One
       // metre off still counts as being there before kick-off, while in the penalty set-up 0.6 m
       // already sends him back.
       f.formations.setFormation(FT_INITIAL);
       besideStrategicPosition(f, 1.0);
     },
     ACT_TURN_BODY_TO_CENTER},
    {"their penalty set-up, 0.6 from the place: go there", PM_PENALTY_SETUP_RIGHT,
     [](DecisionFixture& f) { besideStrategicPosition(f, 0.6); }, ACT_MOVE_TO_STRATEGIC_POSITION},
    {"their penalty set-up, exactly 0.5 from the place: face the ball", PM_PENALTY_SETUP_RIGHT,
     [](DecisionFixture& f) { besideStrategicPosition(f, 0.5); }, ACT_TURN_BODY_TO_BALL},
    {"our penalty set-up, away from the place: go there", PM_PENALTY_SETUP_LEFT,
     [](DecisionFixture& f) { besideStrategicPosition(f, 3.0); }, ACT_MOVE_TO_STRATEGIC_POSITION},
    {"our penalty and the goalkeeper kicks", PM_PENALTY_READY_LEFT,
     [](DecisionFixture& f) { WorldModelProbe(f.wm).setPlayerForPenalty(1); }, ACT_KICK_PENALTY},
    {"our penalty, another kicks: nothing to do", PM_PENALTY_READY_LEFT,
     [](DecisionFixture& f) { WorldModelProbe(f.wm).setPlayerForPenalty(9); }, ACT_ILLEGAL},
    {"their penalty, getting ready: face the ball", PM_PENALTY_READY_RIGHT, [](DecisionFixture&) {},
     ACT_TURN_BODY_TO_BALL},
    {"their penalty taken: go for the ball", PM_PENALTY_TAKEN_RIGHT, [](DecisionFixture&) {},
     ACT_INTERCEPT_GOALIE},
    {"our penalty taken: nothing to do", PM_PENALTY_TAKEN_LEFT, [](DecisionFixture&) {},
     ACT_ILLEGAL},
    {"ball not seen for a while: search it", PM_PLAY_ON,
     [](DecisionFixture& f) {
       f.placeAgent(VecPosition(-50, 0));
       // The same places as in the catch row below; only the age of 30 differs. It shows that
       // searching goes before catching: an old ball is not caught even when it is remembered 1 m
       // away.
       f.place(OBJECT_BALL, VecPosition(-49, 0), 30);
     },
     ACT_SEARCH_BALL},
    {"ball within the catchable area in the own penalty area: catch", PM_PLAY_ON,
     [](DecisionFixture& f) {
       f.placeAgent(VecPosition(-50, 0));
       f.place(OBJECT_BALL, VecPosition(-49, 0));
     },
     ACT_CATCH_BALL},
    {"ball at the feet outside the penalty area: kick", PM_PLAY_ON,
     [](DecisionFixture& f) {
       f.placeAgent(VecPosition(-30, 0));
       // The ball is 0.5 m away, nearer than in the catch row, but at x -29.5 it is in front of
       // the penalty area, where he may not use his hands.
       f.place(OBJECT_BALL, VecPosition(-29.5, 0));
     },
     ACT_KICK_BALL},
    {"ball rolling into the penalty area, the goalkeeper first to it", PM_PLAY_ON,
     [](DecisionFixture& f) {
       f.placeAgent(VecPosition(-48, 0));
       f.place(OBJECT_BALL, VecPosition(-36, 2), 0, VecPosition(-1.2, 0));
     },
     ACT_INTERCEPT_GOALIE},
    {"the same ball with an opponent on it: guard the goal", PM_PLAY_ON,
     [](DecisionFixture& f) {
       f.placeAgent(VecPosition(-48, 0));
       f.place(OBJECT_BALL, VecPosition(-36, 2), 0, VecPosition(-1.2, 0));
       // The opponent stands 0.5 m from the ball and the keeper about 12 m, so he is no longer
       // first to it. Nothing else changes from the row above.
       f.place(OBJECT_OPPONENT_9, VecPosition(-36.5, 2));
     },
     ACT_DEFEND_GOAL},
    {"a shot at the goal with a defender nearer to it: go for it", PM_PLAY_ON,
     [](DecisionFixture& f) {
       f.placeAgent(VecPosition(-50, 0));
       // The ball's way meets the goal line at y = -6 + 22.5 * 0.5 / 2.5 = -1.5, between the
       // posts. The defender stands on that way, 3 m nearer in x, and still does not keep the
       // goalkeeper from going.
       f.place(OBJECT_BALL, VecPosition(-30, -6), 0, VecPosition(-2.5, 0.5));
       f.place(OBJECT_TEAMMATE_3, VecPosition(-33, -5.4));
     },
     ACT_INTERCEPT_GOALIE},
    {"a cross wide of the post, to an opponent at the far end: guard the goal", PM_PLAY_ON,
     [](DecisionFixture& f) {
       f.placeAgent(VecPosition(-50, 0));
       // Here the way meets the goal line at y = -6 - 22.5 * 1.0 / 2.5 = -15, well outside the
       // post at about 7, so the speed alone does not make it a shot.
       f.place(OBJECT_BALL, VecPosition(-30, -6), 0, VecPosition(-2.5, -1.0));
       f.place(OBJECT_OPPONENT_9, VecPosition(-48, -14));
     },
     ACT_DEFEND_GOAL},
    {"a shot too slow to reach the goal line: guard the goal", PM_PLAY_ON,
     [](DecisionFixture& f) {
       f.placeAgent(VecPosition(-50, 0));
       // With a ball decay of 0.94 a cycle it rolls 1.5 / 0.06 = 25 m in all and stops near x -45,
       // short of the line at -52.5, although it points at the middle of the goal.
       f.place(OBJECT_BALL, VecPosition(-20, 0), 0, VecPosition(-1.5, 0));
     },
     ACT_DEFEND_GOAL},
    {"a ball the goalkeeper reaches first, but outside his area: guard the goal", PM_PLAY_ON,
     [](DecisionFixture& f) {
       f.placeAgent(VecPosition(-48, 0));
       // The ball rolls about 0.5 / 0.06 = 8 m and stays at y 28, beyond the side of the penalty
       // area at about 20. Being first to it is not enough for him to leave the goal.
       f.place(OBJECT_BALL, VecPosition(-25, 28), 0, VecPosition(-0.5, 0));
     },
     ACT_DEFEND_GOAL},
    {"a loose ball in the area an opponent reaches a cycle sooner: guard", PM_PLAY_ON,
     [](DecisionFixture& f) {
       f.placeAgent(VecPosition(-50, 0));
       f.place(OBJECT_BALL, VecPosition(-44, 12), 0, VecPosition(0, 0));
       // The opponent is 5.8 m from the resting ball, the goalkeeper 13.4 m.
       f.place(OBJECT_OPPONENT_9, VecPosition(-41, 17));
     },
     ACT_DEFEND_GOAL},
    {"the same ball with the opponent further off: step out for it", PM_PLAY_ON,
     [](DecisionFixture& f) {
       f.placeAgent(VecPosition(-50, 0));
       f.place(OBJECT_BALL, VecPosition(-44, 12), 0, VecPosition(0, 0));
       // Now the opponent is 21.3 m away against the goalkeeper's 13.4 m, which turns the choice
       // round.
       f.place(OBJECT_OPPONENT_9, VecPosition(-30, 28));
     },
     ACT_INTERCEPT_GOALIE},
    {"ball far up the field: guard the goal", PM_PLAY_ON,
     [](DecisionFixture& f) {
       f.placeAgent(VecPosition(-48, 0));
       f.place(OBJECT_BALL, VecPosition(10, 2));
     },
     ACT_DEFEND_GOAL},
    {"their corner kick: guard the goal", PM_CORNER_KICK_RIGHT,
     [](DecisionFixture& f) {
       f.placeAgent(VecPosition(-48, 0));
       f.place(OBJECT_BALL, VecPosition(-52, 33.5));
     },
     ACT_DEFEND_GOAL},
    {"our goal kick, the ball not at the feet: go to it", PM_GOAL_KICK_LEFT,
     [](DecisionFixture& f) {
       f.placeAgent(VecPosition(-48, 0));
       // The ball is 9 m off in his own goal kick and he goes to it; in the free kick of the next
       // row he stays on guard with the ball 12 m off.
       f.place(OBJECT_BALL, VecPosition(-47, 9));
     },
     ACT_INTERCEPT_GOALIE},
    {"our free kick, the ball not at the feet: guard the goal", PM_FREE_KICK_LEFT,
     [](DecisionFixture& f) {
       f.placeAgent(VecPosition(-48, 0));
       f.place(OBJECT_BALL, VecPosition(-40, 9));
     },
     ACT_DEFEND_GOAL},
    {"our free kick with the ball at the feet: kick", PM_FREE_KICK_LEFT,
     [](DecisionFixture& f) {
       f.placeAgent(VecPosition(-48, 0));
       f.place(OBJECT_BALL, VecPosition(-47.5, 0));
     },
     ACT_KICK_BALL},
    {"anything else (their kick-in): face the ball", PM_KICK_IN_RIGHT,
     [](DecisionFixture& f) {
       f.placeAgent(VecPosition(-48, 0));
       f.place(OBJECT_BALL, VecPosition(-20, 34));
     },
     ACT_TURN_BODY_TO_BALL},
};

// The tests are numbered by their place in the table, as in
// Rules/GoalieModeTest.FirstRuleThatAppliesWins/0. Inserting a row shifts the numbers after it, so
// filters by number then pick other cases.
INSTANTIATE_TEST_SUITE_P(Rules, GoalieModeTest, testing::ValuesIn(kGoalieCases));

// The goalkeeper holding the ball in its own free kick, `iSinceCatch`
// cycles after the catch.
struct HoldingGoalie : DecisionFixture {
  // The catch is dated back from the current time instead of letting cycles run. The body points
  // along x with the ball 0.5 m in front, so he already faces the half-way line; a test that wants
  // a turn has to place him again.
  explicit HoldingGoalie(int iSinceCatch, PlayModeT pm = PM_FREE_KICK_LEFT) : DecisionFixture(1) {
    setPlayMode(pm);
    WorldModelProbe(wm).setTimeLastCatch(wm.getCurrentTime() - iSinceCatch);
    placeAgent(VecPosition(-47, -4), 0.0);
    place(OBJECT_BALL, VecPosition(-46.5, -4));
  }
};

// The counts sit around the borders of the sequence: 24 is the last waiting cycle before the move
// at 25, which has its own test, 26 to 28 wait again, and 29 kicks.
TEST(GoalieWithBall, WaitsFacingTheHalfWayLineThenMovesThenKicks) {
  {
    HoldingGoalie g(10);
    g.placeAgent(VecPosition(-47, -4), 90.0);
    EXPECT_TRUE(sameCommand(g.player.determineGoalieActionWithBall(),
                            g.player.turnBodyToPoint(VecPosition(0, -4), 1)));
  }
  {
    HoldingGoalie g(24);
    EXPECT_TRUE(g.player.determineGoalieActionWithBall().isIllegal()) << "already facing it";
  }
  for (int t : {26, 27, 28}) {
    HoldingGoalie g(t);
    EXPECT_TRUE(g.player.determineGoalieActionWithBall().isIllegal()) << t;
  }
  {
    HoldingGoalie g(29);
    const SoccerCommand c = g.player.determineGoalieActionWithBall();
    EXPECT_EQ(c.m_commandType, CMD_KICK);
    // No teammate to pass to: long and wide on his own side.
    EXPECT_TRUE(sameCommand(c, g.player.kickTo(VecPosition(-5, -28), 2.0)));
  }
}

// Left means negative y here. The corner changes only when the left has more opponents: 2 against
// 1 gives y 10.08, while a tie, with or without opponents, stays at -10.08.
TEST(GoalieWithBall, MovesToTheFrontCornerWithFewerOpponents) {
  struct Case {
    int iNearLeft;
    int iNearRight;
    double dExpectedY;
  };
  const Case cases[] = {{0, 0, -10.08}, {1, 1, -10.08}, {2, 1, 10.08}, {1, 2, -10.08}};
  for (const Case& c : cases) {
    HoldingGoalie g(25);
    // The count runs on through both loops, so the right side gets other opponents than the left.
    // Starting again from 0 would move the first ones across instead of adding to them.
    int iOpp = 0;
    for (int i = 0; i < c.iNearLeft; ++i)
      g.place(SoccerTypes::getOpponentObjectFromIndex(iOpp++), VecPosition(-35, -12 + i));
    for (int i = 0; i < c.iNearRight; ++i)
      g.place(SoccerTypes::getOpponentObjectFromIndex(iOpp++), VecPosition(-35, 12 + i));
    const SoccerCommand m = g.player.determineGoalieActionWithBall();
    // Stops here if the command is no move, since the coordinates checked below have a meaning
    // only for a move.
    ASSERT_EQ(m.m_commandType, CMD_MOVE);
    EXPECT_DOUBLE_EQ(m.m_dX, -40.95);
    EXPECT_DOUBLE_EQ(m.m_dY, c.dExpectedY) << c.iNearLeft << " left, " << c.iNearRight << " right";
  }
}

TEST(GoalieWithBall, OwnGoalKickIsNoMoveCycle) {
  // Cycle 25 moves only in a free kick; in a goal kick the ball is not held.
  HoldingGoalie g(25, PM_GOAL_KICK_LEFT);
  // His body already points along x, so a waiting turn cannot hide the answer: no command at all.
  EXPECT_TRUE(g.player.determineGoalieActionWithBall().isIllegal());
}

TEST(GoalieWithBall, InPlayTheBallIsClearedLongAndWide) {
  DecisionFixture f(1);
  f.placeAgent(VecPosition(-30, 6));
  f.place(OBJECT_BALL, VecPosition(-29.5, 6));
  const SoccerCommand c = f.player.determineGoalieActionWithBall();
  EXPECT_EQ(c.m_commandType, CMD_KICK);
  // The target's side follows his own: from y 6 the kick goes to y 28, where the holding
  // goalkeeper at y -4 kicks to -28.
  EXPECT_TRUE(sameCommand(c, f.player.kickTo(VecPosition(-5, 28), 2.0)));
}

TEST(GoalieWithBall, NothingInOtherSetPieces) {
  DecisionFixture f(1);
  f.setPlayMode(PM_KICK_IN_LEFT);
  f.placeAgent(VecPosition(-30, 6));
  f.place(OBJECT_BALL, VecPosition(-29.5, 6));
  EXPECT_TRUE(f.player.determineGoalieActionWithBall().isIllegal());
}

TEST(GoalieWithBall, WaitingTurnComparesDirectionsTheShortWayRound) {
  // Beyond the half-way line the half-way line lies behind (direction 180);
  // a body at -175 faces it within 5 degrees and does not turn.
  HoldingGoalie g(10);
  // Plain subtraction would give 180 - (-175) = 355 degrees and make him turn; brought into the
  // range of a half turn it is 5.
  g.placeAgent(VecPosition(5, -4), -175.0);
  g.place(OBJECT_BALL, VecPosition(4.5, -4));
  EXPECT_TRUE(g.player.determineGoalieActionWithBall().isIllegal());
}

// A shot past the goalkeeper's left while his body points 30 degrees to his
// right, out into the field: neither a dash along the body nor one backwards
// reaches its way; a dash aslant does as soon as a turn and a dash, and it is
// the one taken on a server that dashes by direction, with the setting on.
TEST(GoalieSave, MeetsAShotAslantRatherThanTurningFirst) {
  struct Case {
    const char* name;
    int iAslant;
    bool bByDirection;
    bool bAslant;
  } cases[] = {
      {"aslant allowed: a dash with a direction", 1, true, true},
      {"aslant off: no dash with a direction", 0, true, false},
      {"an older server: no dash with a direction", 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DecisionFixture f(1);
    f.setPlayMode(PM_PLAY_ON);
    // The two server parameters go together: a minimum dash power of 0 with a reduced back dash
    // rate stands for dashing by direction, a minimum of -100 with the full rate for the older way
    // of dashing backwards with negative power.
    f.ss.setMinDashPower(c.bByDirection ? 0.0 : -100.0);
    f.ss.setBackDashRate(c.bByDirection ? 0.7 : 1.0);
    f.ps.setGoalieSaveAslant(c.iAslant);
    f.placeAgent(VecPosition(-50, 0), -30.0);
    // The shot runs from 6 m in front of him towards (-52.5, 3) and passes about 2 m from where he
    // stands, on the side his body is turned away from.
    const VecPosition posBall(-44, 0);
    f.place(OBJECT_BALL, posBall, 0,
            VecPosition(2.6, (VecPosition(-52.5, 3) - posBall).getDirection(), POLAR));
    // Makes sure the situation counts as a shot before the save is judged; otherwise a change in
    // that test could make the rows without a slanted dash pass for the wrong reason.
    ASSERT_TRUE(f.player.isShotAtOwnGoal());
    const SoccerCommand com = f.player.saveShot();
    // Only a dash with a direction strictly between straight ahead and straight back counts. The
    // check against UnknownDoubleValue keeps a dash that carries no direction from being taken for
    // a slanted one.
    const bool bAslant = com.m_commandType == CMD_DASH && com.m_dAngle != UnknownDoubleValue &&
                         std::fabs(com.m_dAngle) > 0.0 && std::fabs(com.m_dAngle) < 180.0;
    EXPECT_EQ(bAslant, c.bAslant) << com.m_commandType << " " << com.m_dAngle;
  }
}

// Guarding his goal he takes the narrow view (seen twice as often) while the
// ball is nearer than "goalie_narrow_view_dist", the normal one otherwise
// and with the setting 0.
TEST(GoalieView, NarrowWhileTheBallIsNear) {
  struct Case {
    const char* name;
    double dSetting;
    // From the goalkeeper at (-50, 0) these balls are 15.8 m and 27.5 m away, on either side of
    // 25. With the setting 0 no distance is smaller, so the view stays normal.
    VecPosition posBall;
    ViewAngleT expected;
  } cases[] = {
      {"15 m away, setting 25", 25, {-35, 5}, VA_NARROW},
      {"27 m away, setting 25", 25, {-23, 5}, VA_NORMAL},
      {"15 m away, setting 0", 0, {-35, 5}, VA_NORMAL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DecisionFixture f(1);
    f.setPlayMode(PM_PLAY_ON);
    f.ps.setGoalieNarrowViewDist(c.dSetting);
    f.placeAgent(VecPosition(-50, 0), 0.0);
    f.place(OBJECT_BALL, c.posBall);
    f.player.performAction(ACT_DEFEND_GOAL);
    // A view command is queued only if one was given; without it the angle he already has goes on,
    // so that one is compared.
    const SoccerCommand* view = f.queue.first(CMD_CHANGEVIEW);
    const ViewAngleT va = view != nullptr ? view->m_viewAngle : f.wm.getAgentViewAngle();
    EXPECT_EQ(va, c.expected);
  }
}

} // namespace
