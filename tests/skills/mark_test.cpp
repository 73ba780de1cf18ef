// Marking on constructed states with the default parameters
// ("player_when_to_turn" 20, ball_decay 0.94). The marked opponent stands at
// (-20, 10), so the marking point is taken from (-21, 10).
#include "SkillCommands.h"
#include "SkillFixture.h"

#include <gtest/gtest.h>

namespace {

const VecPosition OPPONENT(-20, 10);

TEST(GetMarkingPosition, TakesTheSideOfTheKind) {
  struct Case {
    const char* name;
    int type;
    VecPosition velBall;
    VecPosition expected; // unknown: no point
  };
  const VecPosition unknown(UnknownDoubleValue, UnknownDoubleValue);
  const Case cases[] = {
      {"towards the goal", MARK_GOAL, {0, 0}, {-22.906249, 9.394842}},
      {"towards the ball", MARK_BALL, {0, 0}, {-19.194279, 9.140133}},
      // The ball 3 cycles ahead: 2.8236 m further along x.
      {"towards the moving ball", MARK_BALL, {1, 0}, {-19.155872, 9.225924}},
      {"on the bisector", MARK_BISECTOR, {0, 0}, {-21.136915, 8.004692}},
      // An unknown kind marks nowhere, not the centre spot.
      {"kind 0", 0, {0, 0}, unknown},
      {"kind 4", 4, {0, 0}, unknown},
  };
  for (const Case& c : cases) {
    SkillFixture f;
    f.placeAgent({-30, 0}, 0);
    f.place(OBJECT_BALL, {0, 0}, 0, c.velBall);
    f.placePlayer(OBJECT_OPPONENT_9, OPPONENT, 180);
    const VecPosition pos =
        f.skills.getMarkingPosition(OBJECT_OPPONENT_9, 2.0, static_cast<MarkT>(c.type));
    EXPECT_NEAR(pos.getX(), c.expected.getX(), 1e-5) << c.name;
    EXPECT_NEAR(pos.getY(), c.expected.getY(), 1e-5) << c.name;
  }
}

TEST(Mark, GoesToThePointOrWaitsFacingTheOwnGoal) {
  struct Case {
    const char* name;
    ObjectT o;
    VecPosition posAgent;
    double angBody;
    int type;
    VecPosition posTo; // where the agent moves; unknown: it turns to face its goal
    double angWhenToTurn;
  };
  const VecPosition faceGoal(UnknownDoubleValue, UnknownDoubleValue);
  const Case cases[] = {
      // Upfield of the agent and near: wait; far: only as far as its x.
      {"near, upfield", OBJECT_OPPONENT_9, {-25, 9}, 0, MARK_GOAL, faceGoal, 0},
      {"far, upfield", OBJECT_OPPONENT_9, {-35, 0}, 0, MARK_GOAL, {-35, 9.394842}, 7},
      // The body's line cuts the line from the ball to the opponent at
      // (-19.09, 9.09), near the marking point: run there.
      {"cutting the ball's line",
       OBJECT_OPPONENT_9,
       {-15, 5},
       135,
       MARK_BALL,
       {-19.090909, 9.090909},
       90},
      // The body points elsewhere: straight to the point.
      {"not cutting it", OBJECT_OPPONENT_9, {-15, 5}, 0, MARK_BALL, {-19.194279, 9.140133}, 7},
      // On the ball's line 0.2 m from the point: nothing to cut, there.
      {"there", OBJECT_OPPONENT_9, {-19, 9.047619}, 0, MARK_BALL, faceGoal, 0},
  };
  for (const Case& c : cases) {
    SkillFixture f;
    f.placeAgent(c.posAgent, c.angBody);
    f.place(OBJECT_BALL, {0, 0});
    f.placePlayer(OBJECT_OPPONENT_9, OPPONENT, 180);
    const SoccerCommand com = f.skills.mark(c.o, 2.0, static_cast<MarkT>(c.type));
    if (!BasicPlayer::isKnownPoint(c.posTo)) {
      EXPECT_TRUE(sameCommand(com, f.skills.turnBodyToPoint(c.posAgent - VecPosition(10, 0), 1)))
          << c.name;
      continue;
    }
    const SoccerCommand expected = f.skills.moveToPos(c.posTo, c.angWhenToTurn, 3.0, false);
    EXPECT_EQ(com.m_commandType, expected.m_commandType) << c.name;
    EXPECT_NEAR(com.m_dPower, expected.m_dPower, 1e-4) << c.name;
    EXPECT_NEAR(com.m_dAngle, expected.m_dAngle, 1e-4) << c.name;
  }
}

TEST(Mark, TheBallIsMarkedUntilWithinOneAndAHalfMetres) {
  for (double dAway : {1.0, 3.0}) {
    SkillFixture f;
    f.place(OBJECT_BALL, {0, 0});
    // The ball's marking point towards the goal: (-3, -0.0571).
    const VecPosition posMark = f.skills.getMarkingPosition(OBJECT_BALL, 2.0, MARK_GOAL);
    f.placeAgent(posMark + VecPosition(0, dAway), 0);
    const SoccerCommand com = f.skills.mark(OBJECT_BALL, 2.0, MARK_GOAL);
    if (dAway < 1.5)
      EXPECT_TRUE(sameCommand(com, f.skills.turnBodyToObject(OBJECT_BALL)));
    else
      EXPECT_TRUE(sameCommand(com, f.skills.moveToPos(posMark, 30.0, 3.0, false)));
  }
}

TEST(Mark, NeverUpfieldOfTheOffsideLineLessTwoMetres) {
  // One opponent at x = 31 (no goalkeeper seen) and the ball at x = 10: the
  // offside line is at 31. Marked towards the ball the point is (29.5, 0),
  // within two metres of the line.
  struct Case {
    const char* name;
    PlayModeT pm;
    double dExpectedX;
  };
  const Case cases[] = {
      {"in play", PM_PLAY_ON, 29.0},
      // Their free kick for our offside: behind the ball as well.
      {"our offside", PM_OFFSIDE_LEFT, 9.0},
  };
  for (const Case& c : cases) {
    SkillFixture f;
    f.setPlayMode(c.pm);
    f.placeAgent({35, 0}, 90);
    f.place(OBJECT_BALL, {10, 0});
    f.placePlayer(OBJECT_OPPONENT_9, {31, 0}, 180);
    ASSERT_NEAR(f.wm.getOffsideX(), 31.0, 1e-9) << c.name;
    const SoccerCommand com = f.skills.mark(OBJECT_OPPONENT_9, 0.5, MARK_BALL);
    EXPECT_TRUE(sameCommand(
        com, f.skills.moveToPos({c.dExpectedX, 0}, f.ps.getPlayerWhenToTurnAngle(), 3.0, false)))
        << c.name;
  }
}

TEST(Mark, ABodyLineParallelToTheBallsLineIsNoShortcut) {
  // The ball at (-1, -6), the opponent at (-1, 2): the agent's body runs
  // along the ball's line, which it never cuts (an unchecked crossing would
  // be the centre spot, 3.6 m from the marking point).
  SkillFixture f;
  f.placeAgent({1, 2}, (VecPosition(-2, 2) - VecPosition(-1, -6)).getDirection());
  f.place(OBJECT_BALL, {-1, -6});
  f.placePlayer(OBJECT_OPPONENT_9, {-1, 2}, 180);
  const VecPosition posMark = f.skills.getMarkingPosition(OBJECT_OPPONENT_9, 1.0, MARK_GOAL);
  const SoccerCommand com = f.skills.mark(OBJECT_OPPONENT_9, 1.0, MARK_GOAL);
  EXPECT_FALSE(sameCommand(com, f.skills.moveToPos({0, 0}, 90.0, 3.0, false)));
  EXPECT_TRUE(
      sameCommand(com, f.skills.moveToPos(posMark, f.ps.getPlayerWhenToTurnAngle(), 3.0, false)));
}

} // namespace
