/*
 * Checks which action mode the decision code picks for a player in a given match situation, and
 * what it changes besides its return value. Most situations are rows of one table: a parameterised
 * test builds a fresh fixture per row, sets the play mode, lets the row's setup place the ball and
 * players, and compares the chosen mode with the expected one. Setup order matters, because a
 * player's strategic position is computed from the state at the moment it is asked for. Separate
 * tests cover the formation switch, the narrow view in a shoot-out and marking at the opponents'
 * restarts.
 */
#include "decision/DecisionFixture.h"
#include "support/WorldModelProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// The ball far up the field with a teammate at it (so the agent is not the
// fastest to it), and nobody else known.
void ballWithTeammate(DecisionFixture& f, VecPosition posBall) {
  f.place(OBJECT_BALL, posBall);
  // Half a metre on the own side of the ball: for a ball at (20, 0) the teammate stands at (19.5,
  // 0).
  f.place(OBJECT_TEAMMATE_10, posBall + VecPosition(-0.5, 0));
}

// The agent at the centre spot with the ball at its feet, just seen.
void ballAtTheFeet(DecisionFixture& f) {
  f.placeAgent(VecPosition(0, 0));
  f.place(OBJECT_BALL, VecPosition(0.5, 0));
}

// The referee's call `rm`, heard in the current cycle, gave the mode `pm`.
void callBy(DecisionFixture& f, PlayModeT pm, RefereeMessageT rm) {
  // Writing to the inbox alone does not change the world model; the next statement applies it.
  // Rows call this after the test has already set the plain mode, so that the referee's reason is
  // known as well.
  f.wm.getInbox().access()->setPlayMode(pm, rm, f.wm.getCurrentCycle());
  f.wm.applySensoryInput();
}

// Stamina left above the level where the recovery starts to decay: below
// 1000 the agent is tired (bad), below 2000 a little (average).
void setStaminaAboveDecay(DecisionFixture& f, double dLeft) {
  // The level is a share of the maximum stamina, so the rows keep their meaning when the server's
  // values change.
  f.setStamina(f.ss.getRecoverDecThr() * f.ss.getStaminaMax() + dLeft);
}

// The agent `dOff` metres beside its strategic position (along y).
void besideStrategicPosition(DecisionFixture& f, double dOff) {
  // The place is read once, here. Whatever shifts it, such as the formation, has to be set before
  // this call, or the agent ends up at another distance than `dOff`.
  f.placeAgent(f.wm.getStrategicPosition(-1) + VecPosition(0, dOff));
}

// One row of the table: a player number, the play mode and a scene, with the mode he should
// choose. `setup` runs after the play mode is set, so it may refine that mode or ask for places
// that depend on it.
struct FieldCase {
  const char* name;
  int iNumber;
  PlayModeT pm;
  std::function<void(DecisionFixture&)> setup;
  ActionT expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `FieldCase`. Without it a failing row would be printed as raw bytes.
void PrintTo(const FieldCase& c, std::ostream* os) {
  *os << c.name;
}

// Carries only the parameter; the `DecisionFixture` is built in the test body because its player
// number comes from the row.
class FieldModeTest : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldModeTest, FirstRuleThatAppliesWins) {
  const FieldCase& c = GetParam();
  DecisionFixture f(c.iNumber);
  f.setPlayMode(c.pm);
  c.setup(f);
  EXPECT_EQ(f.player.determinePlayerActionMode(), c.expected) << c.name;
}

// Several rows make two rules apply at once to pin their order, and neighbouring rows often differ
// in a single value so that only this value can explain the different result. When changing a row,
// keep its partner in step.
const FieldCase kFieldCases[] = {
    {"their kick-off: face the ball, even when it is at the feet", 9, PM_KICK_OFF_RIGHT,
     [](DecisionFixture& f) {
       f.placeAgent(VecPosition(-1, 0));
       f.place(OBJECT_BALL, VecPosition(-0.5, 0));
     },
     ACT_TURN_BODY_TO_BALL},
    {"before kick-off, far from the place: teleport", 7, PM_BEFORE_KICK_OFF,
     [](DecisionFixture& f) { f.placeAgent(VecPosition(10, 30)); },
     ACT_TELEPORT_TO_STRATEGIC_POSITION},
    {"before kick-off, 2.01 from the place: teleport", 7, PM_BEFORE_KICK_OFF,
     [](DecisionFixture& f) {
       // The decision switches to this formation by itself before kick-off, but only after the
       // setup has run. Set here already, it makes the 2.01 m count from the same place the
       // decision will use.
       f.formations.setFormation(FT_INITIAL);
       besideStrategicPosition(f, 2.01);
     },
     ACT_TELEPORT_TO_STRATEGIC_POSITION},
    {"before kick-off, 1.99 from the place: face the centre", 7, PM_BEFORE_KICK_OFF,
     [](DecisionFixture& f) {
       f.formations.setFormation(FT_INITIAL);
       // Together with 2.01 in the row before, this brackets the bound at 2 m.
       besideStrategicPosition(f, 1.99);
     },
     ACT_TURN_BODY_TO_CENTER},
    {"shoot-out, our turn and the agent kicks", 7, PM_PENALTY_READY_LEFT,
     [](DecisionFixture& f) {
       WorldModelProbe(f.wm).setSidePenalty(SIDE_RIGHT);
       // The number equals the agent's own, 7, which makes him the kicker; the next row names 8
       // instead.
       WorldModelProbe(f.wm).setPlayerForPenalty(7);
     },
     ACT_KICK_PENALTY},
    {"shoot-out, our turn but another kicks, in place: face the ball", 7, PM_PENALTY_READY_LEFT,
     [](DecisionFixture& f) {
       WorldModelProbe(f.wm).setSidePenalty(SIDE_RIGHT);
       WorldModelProbe(f.wm).setPlayerForPenalty(8);
       // 0.4 m here counts as in place and 0.6 m in the next row does not, so the bound lies
       // between them.
       besideStrategicPosition(f, 0.4);
     },
     ACT_TURN_BODY_TO_BALL},
    {"shoot-out, their turn, away from the place: go there", 7, PM_PENALTY_READY_RIGHT,
     [](DecisionFixture& f) {
       WorldModelProbe(f.wm).setSidePenalty(SIDE_RIGHT);
       // The agent's number is named here too, yet the mode is the other side's turn, so he must
       // not kick.
       WorldModelProbe(f.wm).setPlayerForPenalty(7);
       besideStrategicPosition(f, 0.6);
     },
     ACT_MOVE_TO_STRATEGIC_POSITION},
    {"ball not seen for a while: search it, even at the feet", 7, PM_PLAY_ON,
     [](DecisionFixture& f) {
       f.placeAgent(VecPosition(0, 0));
       // The last argument is the age of the sighting in cycles. The ball is as near as in the
       // kick row below, so searching has to be decided before kicking.
       f.place(OBJECT_BALL, VecPosition(0.5, 0), 30);
     },
     ACT_SEARCH_BALL},
    {"ball at the feet: kick", 7, PM_PLAY_ON, ballAtTheFeet, ACT_KICK_BALL},
    {"our free kick the referee still holds after their foul: the taker's (he kicks not yet)", 7,
     PM_FREE_KICK_LEFT,
     [](DecisionFixture& f) {
       // Only the mode is checked here: it stays the kicking one, and the choice of the command
       // within that mode is what waits for the referee.
       callBy(f, PM_FREE_KICK_LEFT, REFC_FOUL_RIGHT);
       ballAtTheFeet(f);
     },
     ACT_KICK_BALL},
    {"their free kick after our foul, ball at the feet: not played, off to his place", 7,
     PM_FREE_KICK_RIGHT,
     [](DecisionFixture& f) {
       callBy(f, PM_FREE_KICK_RIGHT, REFC_FOUL_LEFT);
       ballAtTheFeet(f);
     },
     ACT_MOVE_TO_STRATEGIC_POSITION_SLOW},
    {"defender, an opponent's ball 1.2 m ahead (95 % likely): tackle", 3, PM_PLAY_ON,
     [](DecisionFixture& f) {
       // The ball is 1.2 m from the agent and 0.5 m from the opponent.
       f.placeAgent(VecPosition(-30, 0));
       f.place(OBJECT_BALL, VecPosition(-28.8, 0));
       f.place(OBJECT_OPPONENT_9, VecPosition(-28.3, 0));
     },
     ACT_TACKLE},
    {"facing the own goal from the edge of the area: the push would stop in front of the goal, "
     "no tackle",
     3, PM_PLAY_ON,
     [](DecisionFixture& f) {
       // The previous scene mirrored, with equal distances, so only the direction of the push
       // decides. From x = -31.2 the ball has 21.3 m to the goal line at -52.5.
       f.placeAgent(VecPosition(-30, 0), 180.0);
       f.place(OBJECT_BALL, VecPosition(-31.2, 0));
       f.place(OBJECT_OPPONENT_9, VecPosition(-31.7, 0));
     },
     ACT_INTERCEPT},
    {"facing the own goal at midfield: the push stops far out, tackle", 3, PM_PLAY_ON,
     [](DecisionFixture& f) {
       // The same backward push, but from x = -1.2 the goal line is 51.3 m away.
       f.placeAgent(VecPosition(0, 0), 180.0);
       f.place(OBJECT_BALL, VecPosition(-1.2, 0));
       f.place(OBJECT_OPPONENT_9, VecPosition(-1.7, 0));
     },
     ACT_TACKLE},
    {"facing back towards the touch line: the push goes wide of the area, tackle", 3, PM_PLAY_ON,
     [](DecisionFixture& f) {
       f.placeAgent(VecPosition(-40, 15), 120.0);
       // The ball lies at about (-40.6, 16.0). Along 120 degrees it moves 1.73 m towards the touch
       // line for each metre towards the goal line.
       f.place(OBJECT_BALL, VecPosition(-40, 15) + VecPosition(1.2, 120.0, POLAR));
       f.place(OBJECT_OPPONENT_9, VecPosition(-40, 15) + VecPosition(1.7, 120.0, POLAR));
     },
     ACT_TACKLE},
    {"midfielder in the same scene tackles too", 7, PM_PLAY_ON,
     [](DecisionFixture& f) {
       f.placeAgent(VecPosition(-30, 0));
       f.place(OBJECT_BALL, VecPosition(-28.8, 0));
       f.place(OBJECT_OPPONENT_9, VecPosition(-28.3, 0));
     },
     ACT_TACKLE},
    {"the ball at the edge of reach (47 % likely): no tackle, go for it", 7, PM_PLAY_ON,
     [](DecisionFixture& f) {
       f.placeAgent(VecPosition(-30, 0));
       // 1.8 m away instead of 1.2 m. Both percentages fit a chance of 1 - (d / 2)^6: 1 - 0.047 =
       // 95 % at 1.2 m and 1 - 0.531 = 47 % at 1.8 m.
       f.place(OBJECT_BALL, VecPosition(-28.2, 0));
       f.place(OBJECT_OPPONENT_9, VecPosition(-27.7, 0));
     },
     ACT_INTERCEPT},
    {"defender, the ball seen nine cycles ago: good enough to play, too old to tackle", 3,
     PM_PLAY_ON,
     [](DecisionFixture& f) {
       f.placeAgent(VecPosition(-30, 0));
       // Nine cycles must pass the age limit for searching, which thirty does not, and fail the
       // stricter one for tackling.
       f.place(OBJECT_BALL, VecPosition(-28.8, 0), 9);
       f.place(OBJECT_OPPONENT_9, VecPosition(-28.3, 0));
     },
     ACT_INTERCEPT},
    {"fastest teammate to the ball: intercept", 7, PM_PLAY_ON,
     [](DecisionFixture& f) {
       f.placeAgent(VecPosition(0, 0));
       f.place(OBJECT_BALL, VecPosition(5, 5));
       // 21.2 m from the ball, against 7.1 m for the agent.
       f.place(OBJECT_TEAMMATE_10, VecPosition(20, 20));
     },
     ACT_INTERCEPT},
    {"a dribbler past the chaser: the centre back on his way to goal blocks him", 3, PM_PLAY_ON,
     [](DecisionFixture& f) {
       // The agent is 18.4 m from the ball and the chaser 2.2 m, so being fastest cannot explain
       // the result: blocking is reported as the interception mode too.
       f.placeAgent(VecPosition(-38, 4));
       f.place(OBJECT_BALL, VecPosition(-20, 0));
       f.place(OBJECT_OPPONENT_9, VecPosition(-19.5, 0));
       f.place(OBJECT_TEAMMATE_7, VecPosition(-18, 1)); // chases from behind
     },
     ACT_INTERCEPT},
    {"a dribbler past the chaser beyond press_block_max_x: nobody blocks him", 7, PM_PLAY_ON,
     [](DecisionFixture& f) {
       // The ball at x = 12 lies beyond this limit; the chaser is again on the wrong side of it,
       // so the limit alone rules the block out.
       f.ps.setPressBlockMaxX(0.0);
       f.place(OBJECT_BALL, VecPosition(12, 0));
       f.place(OBJECT_OPPONENT_9, VecPosition(12.5, 0));
       f.place(OBJECT_TEAMMATE_10, VecPosition(14, 1)); // chases from behind
       f.placeAgentOnStrategicPosition();
     },
     ACT_TURN_BODY_TO_BALL},
    {"a dribbler the chaser meets from the goal side: the centre back keeps his place", 3,
     PM_PLAY_ON,
     [](DecisionFixture& f) {
       f.place(OBJECT_BALL, VecPosition(-20, 0));
       f.place(OBJECT_OPPONENT_9, VecPosition(-19.5, 0));
       f.place(OBJECT_TEAMMATE_7, VecPosition(-22, 0.5));
       f.place(OBJECT_TEAMMATE_6, VecPosition(-27, 1)); // covers behind him
       // Placed last, because the place depends on where the ball is.
       f.placeAgentOnStrategicPosition();
     },
     ACT_TURN_BODY_TO_BALL},
    {"a dribbler met by the chaser: the centre back nearest the way behind him covers", 3,
     PM_PLAY_ON,
     [](DecisionFixture& f) {
       // The cover point lies this far behind the ball on the way to the own goal: from (-20, 0)
       // that is (-27, 0). Teammate 4 is 12.4 m from it, so the agent is the nearer one.
       f.ps.setCoverDist(7.0);
       f.place(OBJECT_BALL, VecPosition(-20, 0));
       f.place(OBJECT_OPPONENT_9, VecPosition(-19.5, 0));
       f.place(OBJECT_TEAMMATE_7, VecPosition(-22, 0.5)); // the chaser, goal side
       f.place(OBJECT_TEAMMATE_4, VecPosition(-30, 12));
       f.placeAgent(VecPosition(-29, 3)); // 3.2 m from the cover point (-27, 0)
     },
     ACT_MOVE_TO_STRATEGIC_POSITION},
    {"the coverer on his point faces the ball", 3, PM_PLAY_ON,
     [](DecisionFixture& f) {
       f.ps.setCoverDist(7.0);
       f.place(OBJECT_BALL, VecPosition(-20, 0));
       f.place(OBJECT_OPPONENT_9, VecPosition(-19.5, 0));
       f.place(OBJECT_TEAMMATE_7, VecPosition(-22, 0.5));
       // Half a metre off the cover point counts as being on it.
       f.placeAgent(VecPosition(-27, 0.5));
     },
     ACT_TURN_BODY_TO_BALL},
    {"a dribbler beyond cover_max_x: nobody covers, the agent keeps his place", 3, PM_PLAY_ON,
     [](DecisionFixture& f) {
       // Covering is switched on as in the rows above, so that only the x limit, -30 against a
       // ball at -20, can turn it off.
       f.ps.setCoverDist(7.0);
       f.ps.setCoverMaxX(-30.0);
       f.place(OBJECT_BALL, VecPosition(-20, 0));
       f.place(OBJECT_OPPONENT_9, VecPosition(-19.5, 0));
       f.place(OBJECT_TEAMMATE_7, VecPosition(-22, 0.5));
       f.placeAgentOnStrategicPosition();
     },
     ACT_TURN_BODY_TO_BALL},
    {"fastest, but their free kick: keep the place", 7, PM_FREE_KICK_RIGHT,
     [](DecisionFixture& f) {
       // No teammate is placed, so in open play the agent would go for this ball himself.
       f.place(OBJECT_BALL, VecPosition(5, 5));
       f.placeAgent(f.wm.getStrategicPosition(-1));
     },
     ACT_TURN_BODY_TO_BALL},
    {"a teammate is faster, far from the place: run there", 7, PM_PLAY_ON,
     [](DecisionFixture& f) {
       ballWithTeammate(f, VecPosition(20, 0));
       f.placeAgent(f.wm.getStrategicPosition(-1) + VecPosition(0, 8));
     },
     ACT_MOVE_TO_STRATEGIC_POSITION},
    {"far from the place in our set piece: run there slowly", 7, PM_KICK_IN_LEFT,
     [](DecisionFixture& f) {
       ballWithTeammate(f, VecPosition(20, 0));
       f.placeAgent(f.wm.getStrategicPosition(-1) + VecPosition(0, 8));
     },
     ACT_MOVE_TO_STRATEGIC_POSITION_SLOW},
    {"far from the place in their set piece: run there slowly", 7, PM_GOAL_KICK_RIGHT,
     [](DecisionFixture& f) {
       f.place(OBJECT_BALL, VecPosition(47, 9));
       f.place(OBJECT_OPPONENT_1, VecPosition(46.5, 9));
       f.placeAgent(f.wm.getStrategicPosition(-1) + VecPosition(0, 8));
     },
     ACT_MOVE_TO_STRATEGIC_POSITION_SLOW},
    {"far from the place but tired: face the ball", 7, PM_PLAY_ON,
     [](DecisionFixture& f) {
       ballWithTeammate(f, VecPosition(20, 0));
       f.placeAgent(f.wm.getStrategicPosition(-1) + VecPosition(0, 8));
       // 900 is below the 1000 that separates bad from average; the next row repeats the scene
       // with 1500 and runs.
       setStaminaAboveDecay(f, 900);
     },
     ACT_TURN_BODY_TO_BALL},
    {"a little tired (average) still runs", 7, PM_PLAY_ON,
     [](DecisionFixture& f) {
       ballWithTeammate(f, VecPosition(20, 0));
       f.placeAgent(f.wm.getStrategicPosition(-1) + VecPosition(0, 8));
       setStaminaAboveDecay(f, 1500);
     },
     ACT_MOVE_TO_STRATEGIC_POSITION},
    {"3 m off the place with the ball 20 m away along x: close enough", 7, PM_PLAY_ON,
     [](DecisionFixture& f) {
       // The ball 20 m beyond the largest x of a central midfielder (30).
       ballWithTeammate(f, VecPosition(50, 25));
       // Guards the premise of a 20 m gap along x (50 - 30). A failed ASSERT leaves only this
       // lambda, so the mode is still compared afterwards.
       ASSERT_DOUBLE_EQ(f.wm.getStrategicPosition(-1).getX(), 30.0);
       f.placeAgent(f.wm.getStrategicPosition(-1) + VecPosition(0, 3));
     },
     ACT_TURN_BODY_TO_BALL},
    {"3 m off the place with the ball level: too far", 7, PM_PLAY_ON,
     [](DecisionFixture& f) {
       // The ball is now about level with the place in x. The same 3 m that passed at a gap of 20
       // m is too much here: the tolerance grows with that gap.
       ballWithTeammate(f, VecPosition(-24, 25));
       f.placeAgent(f.wm.getStrategicPosition(-1) + VecPosition(0, -3));
     },
     ACT_MOVE_TO_STRATEGIC_POSITION},
    {"a ball at the unknown placeholder is neither run to nor placed against", 7, PM_PLAY_ON,
     [](DecisionFixture& f) {
       f.placeAgent(VecPosition(-20, 0));
       f.place(OBJECT_BALL, VecPosition(UnknownDoubleValue, UnknownDoubleValue));
     },
     ACT_TURN_BODY_TO_BALL},
    {"a ball position of NaN the same", 7, PM_PLAY_ON,
     [](DecisionFixture& f) {
       f.placeAgent(VecPosition(-20, 0));
       // Every ordered comparison with NaN is false, so a check that only rejects values above a
       // limit would let it through.
       f.place(OBJECT_BALL, VecPosition(std::numeric_limits<double>::quiet_NaN(), 0));
     },
     ACT_TURN_BODY_TO_BALL},
};

// Each row becomes a test of its own, named by its index, so a row inserted in the middle
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Rules, FieldModeTest, testing::ValuesIn(kFieldCases));

TEST(FieldMode, FormationFollowsThePlayMode) {
  DecisionFixture f(7);
  f.setPlayMode(PM_BEFORE_KICK_OFF);
  // Called for its side effect on the formation; the returned mode does not matter here.
  f.player.determinePlayerActionMode();
  EXPECT_EQ(f.formations.getFormation(), FT_INITIAL);
  f.setPlayMode(PM_PLAY_ON);
  f.player.determinePlayerActionMode();
  EXPECT_EQ(f.formations.getFormation(), FT_PLAY);
}

TEST(FieldMode, ShootOutForcesTheNarrowViewFirst) {
  DecisionFixture f(7);
  f.setPlayMode(PM_PENALTY_SETUP_LEFT);
  WorldModelProbe(f.wm).setSidePenalty(SIDE_RIGHT);
  // Starting from the wide view makes a change necessary.
  f.setView(VA_WIDE, VQ_HIGH);
  f.player.determinePlayerActionMode();
  ASSERT_EQ(f.queue.count(CMD_CHANGEVIEW), 1);
  EXPECT_EQ(f.queue.first(CMD_CHANGEVIEW)->m_viewAngle, VA_NARROW);
  // Only the angle changes; the quality is sent along as it was.
  EXPECT_EQ(f.queue.first(CMD_CHANGEVIEW)->m_viewQuality, VQ_HIGH);

  // The queued command is not carried out in this test, so the narrow view is set by hand, and the
  // queue emptied lest the first command be counted again.
  f.queue.emptyQueue();
  f.setView(VA_NARROW, VQ_HIGH);
  f.player.determinePlayerActionMode();
  EXPECT_EQ(f.queue.count(CMD_CHANGEVIEW), 0);
}

} // namespace

// At their corner the centre back, whose place (dropped to the goal line
// for the deep ball) is nearest, takes the man who waits in front of our
// goal before the ball comes in, when the setting asks for it; never at
// their kick-off, nor for a restart in their half, where the team keeps its
// places.
TEST(FieldMode, TheirRestartInOurHalfIsMarkedWhenTheSettingSaysSo) {
  struct Case {
    const char* name;
    int iMark;
    PlayModeT pm;
    VecPosition ball;
    bool bMarks;
  } cases[] = {
      {"their corner, the setting on: marks", 1, PM_CORNER_KICK_RIGHT, {-52, 33}, true},
      {"their kick-in in our third: marks", 1, PM_KICK_IN_RIGHT, {-40, 34}, true},
      {"the setting off: keeps his place", 0, PM_CORNER_KICK_RIGHT, {-52, 33}, false},
      {"their kick-off: keeps his place", 1, PM_KICK_OFF_RIGHT, {0, 0}, false},
      {"their free kick in their half: keeps his place", 1, PM_FREE_KICK_RIGHT, {5, 20}, false},
  };
  // In front of the own goal: 5.5 m out from the goal line and 3 m to the side.
  const VecPosition posMan(-47, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DecisionFixture f(3);
    f.ps.setMarkAtTheirRestart(c.iMark);
    // Wider than the 34 m from the middle to the touch line, so the corner at y = 33 and the
    // kick-in at y = 34 both fall within it.
    f.ps.setDeepBallHalfWidth(35.0);
    // Hands the changed settings to the formations; it must come after the changes and before any
    // place is computed.
    f.formations.takeSettings(f.ps);
    f.setPlayMode(c.pm);
    f.place(OBJECT_BALL, c.ball);
    f.place(OBJECT_OPPONENT_7, c.ball + VecPosition(0, 0.5)); // the taker
    f.place(OBJECT_OPPONENT_10, posMan);
    f.place(OBJECT_TEAMMATE_2, c.ball + VecPosition(10, -10)); // nearer the ball than the agent
    // Last again: the ball, the mode and the settings all have to stand before the place is taken.
    f.placeAgentOnStrategicPosition();
    const VecPosition posPlay = f.player.getPlayPosition();
    if (c.bMarks) {
      // Near the man is not enough: the next check also wants the agent between him and the goal,
      // at a smaller x.
      EXPECT_LT(posPlay.getDistanceTo(posMan), 2.6) << posPlay.getX() << " " << posPlay.getY();
      EXPECT_LT(posPlay.getX(), posMan.getX()); // on the goal side
      EXPECT_EQ(f.player.determinePlayerActionMode(), ACT_MOVE_TO_STRATEGIC_POSITION);
    } else {
      // Without marking, the play position has to be exactly the strategic one, not merely close
      // to it.
      EXPECT_EQ(posPlay, f.wm.getStrategicPosition(-1));
    }
  }
}
