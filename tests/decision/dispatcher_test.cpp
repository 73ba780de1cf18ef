#include "decision/DecisionFixture.h"
#include "skills/SkillCommands.h"
#include "support/WorldModelProbe.h"
#include "world/BallObject.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Dispatcher, ModesNobodyChoosesQueueNothingAndSaySo) {
  for (int iMode : {7, 10, 14, 15, 18, 40}) {
    DecisionFixture f;
    f.placeAgent(VecPosition(0, 0));
    f.place(OBJECT_BALL, VecPosition(3, 0));
    // The capture starts after the situation is set up, so only output of performAction is
    // compared. The text must match in full: one further line on stderr fails the test.
    testing::internal::CaptureStderr();
    f.player.performAction(static_cast<ActionT>(iMode));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "(Player::generateAction) The requested action mode is not implemented\n")
        << iMode;
    EXPECT_TRUE(f.queue.m_commands.empty()) << iMode;
  }
}

TEST(Dispatcher, IllegalModeDoesNothing) {
  DecisionFixture f;
  f.player.performAction(ACT_ILLEGAL);
  EXPECT_TRUE(f.queue.m_commands.empty());
}

TEST(Dispatcher, SearchTurnsAlignsTheNeckAndWidensTheView) {
  DecisionFixture f;
  f.setSeeNow(true);
  // The neck starts 30 degrees off the body, so bringing it back in line takes a turn of -30.
  f.placeAgent(VecPosition(0, 0), 0.0, 30.0);
  f.player.performAction(ACT_SEARCH_BALL);
  EXPECT_EQ(f.queue.primary().m_commandType, CMD_TURN);
  ASSERT_NE(f.queue.first(CMD_TURNNECK), nullptr);
  EXPECT_NEAR(f.queue.first(CMD_TURNNECK)->m_dAngle, -30.0, 1e-9);
  ASSERT_NE(f.queue.first(CMD_CHANGEVIEW), nullptr);
  EXPECT_EQ(f.queue.first(CMD_CHANGEVIEW)->m_viewAngle, VA_WIDE);

  // A view that is already wide needs no command, so a second search from that state must not
  // queue a view change.
  DecisionFixture wide;
  wide.setView(VA_WIDE, VQ_HIGH);
  wide.player.performAction(ACT_SEARCH_BALL);
  EXPECT_EQ(wide.queue.count(CMD_CHANGEVIEW), 0);
}

TEST(Dispatcher, KickModeStopsAMovingBallWhenTheChoiceIsNoKick) {
  // A tired taker of its own free kick only turns to the goal: the rolling
  // ball is stopped meanwhile.
  DecisionFixture f(9);
  f.setPlayMode(PM_FREE_KICK_LEFT);
  f.placeAgent(VecPosition(10, 0), 90.0);
  f.place(OBJECT_BALL, VecPosition(10.5, 0), 0, VecPosition(0.5, 0.3));
  f.setStamina(f.ss.getRecoverDecThr() * f.ss.getStaminaMax() + 1500);
  // Confirms the premise: if the choice were a kick, the rule tested here, stopping the ball in
  // place of a turn, would not come into play.
  ASSERT_EQ(f.player.determinePlayerActionWithBall().m_commandType, CMD_TURN);
  // Computed before performAction, from the same ball position and speed that the action will see.
  const SoccerCommand freeze = f.player.freezeBall();
  f.player.performAction(ACT_KICK_BALL);
  EXPECT_TRUE(sameCommand(f.queue.primary(), freeze));
  EXPECT_EQ(f.queue.count(CMD_TURNNECK), 1) << "the neck always scans with the ball";
}

TEST(Dispatcher, KickModeCarriesOutAChosenKickOfAMovingBall) {
  // Stopping the ball in place of a chosen kick would undo every kick of a
  // sequence after its first, so shots over two kicks never left the foot.
  struct Case {
    const char* name;
    VecPosition posAgent;
    double angBody;
    VecPosition velBall;
  };
  const Case cases[] = {
      {"in midfield, rolling away", {10, 0}, 0.0, {0.5, 0.3}},
      {"own half, rolling across", {-20, 15}, 0.0, {0.3, -0.3}},
  };
  for (const Case& k : cases) {
    DecisionFixture f(9);
    f.placeAgent(k.posAgent, k.angBody);
    // The polar offset puts the ball half a metre from the agent along its body direction, so the
    // first case has it at (10.5, 0) and the second at (-19.5, 15).
    f.place(OBJECT_BALL, k.posAgent + VecPosition(0.5, k.angBody, POLAR), 0, k.velBall);
    const SoccerCommand chosen = f.player.determinePlayerActionWithBall();
    ASSERT_EQ(chosen.m_commandType, CMD_KICK) << k.name;
    // If the chosen kick equalled the stopping kick, the final comparison would pass whichever of
    // the two was carried out.
    ASSERT_FALSE(sameCommand(chosen, f.player.freezeBall())) << k.name;
    f.player.performAction(ACT_KICK_BALL);
    EXPECT_TRUE(sameCommand(f.queue.primary(), chosen)) << k.name;
  }
}

TEST(Dispatcher, KickModeKicksTheBallAwayFromAnOpponentAboutToReachIt) {
  DecisionFixture f(9);
  f.placeAgent(VecPosition(0, 0));
  f.place(OBJECT_BALL, VecPosition(0.6, 0), 0, VecPosition(0.3, 0));
  // The opponent faces the ball from about 0.95 m. After one step of 0.3 the ball is at (0.9, 0),
  // only about 0.67 m from where he stands now.
  f.placePlayer(OBJECT_OPPONENT_1, VecPosition(1.5, 0.3), 180);
  testing::internal::CaptureStdout();
  const SoccerCommand away = f.player.kickBallFromCloseOpponent(OBJECT_OPPONENT_1);
  f.player.performAction(ACT_KICK_BALL);
  // Ends the capture and drops the text. The framework allows one stdout capture at a time, so it
  // must be closed before another can start.
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(away.m_commandType, CMD_KICK);
  EXPECT_TRUE(sameCommand(f.queue.primary(), away));
}

TEST(Dispatcher, KickModeKeepsTheChoiceForABallAtRest) {
  DecisionFixture f(9);
  f.placeAgent(VecPosition(10, 0));
  f.place(OBJECT_BALL, VecPosition(10.5, 0));
  const SoccerCommand chosen = f.player.determinePlayerActionWithBall();
  f.player.performAction(ACT_KICK_BALL);
  ASSERT_FALSE(chosen.isIllegal());
  EXPECT_TRUE(sameCommand(f.queue.primary(), chosen));
}

// A marker whose man has gone unseen for a few cycles turns his head to him
// while the ball is seen well; without the setting, or with his man seen
// just now, the head scans the field.
TEST(Dispatcher, AMarkerLooksAtHisManWhenHeHasNotSeenHimLately) {
  struct Case {
    const char* name;
    int iWatch;
    int iManAge;
    bool bLooksAtMan;
  } cases[] = {
      {"unseen for six cycles: looked at", 1, 6, true},
      {"seen three cycles ago: scan", 1, 3, false},
      {"the setting off: scan", 0, 6, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DecisionFixture f(3);
    f.ps.setWatchMarkedMan(c.iWatch);
    f.place(OBJECT_BALL, VecPosition(-20, 0));
    f.place(OBJECT_OPPONENT_9, VecPosition(-19.5, 0));   // on the ball
    f.place(OBJECT_TEAMMATE_7, VecPosition(-22, 0.5));   // presses him from the goal side
    f.place(OBJECT_TEAMMATE_6, VecPosition(-27, 1));     // covers behind him
    f.place(OBJECT_OPPONENT_10, VecPosition(-34, -5), c.iManAge);
    f.placeAgent(VecPosition(-36, -4), 0.0);
    ASSERT_EQ(f.player.getManToWatch(), OBJECT_OPPONENT_10);
    f.player.performAction(ACT_TURN_BODY_TO_BALL);
    const SoccerCommand* neck = f.queue.first(CMD_TURNNECK);
    ASSERT_NE(neck, nullptr);
    const SoccerCommand toMan = f.player.turnNeckToObject(OBJECT_OPPONENT_10, f.queue.primary());
    EXPECT_EQ(sameCommand(*neck, toMan), c.bLooksAtMan) << neck->m_dAngle << " " << toMan.m_dAngle;
  }
}

TEST(Dispatcher, TackleByBodyDirectionAndWhereTheBallIs) {
  // The real server pushes no ball backwards ("max_back_tackle_power" 0):
  // facing the own half, the tackle pushes along the body. An older server's
  // backward push is taken where it has one.
  struct Case {
    double angBody;
    VecPosition posAgent;
    double dBackPower;
    double dPower;
  };
  const Case cases[] = {
      {0.0, VecPosition(-45, 0), 0.0, 100.0},      // forward, in the own penalty area: full
      {0.0, VecPosition(-20, 0), 0.0, 50.0},       // forward, elsewhere: half
      {89.0, VecPosition(-20, 0), 0.0, 50.0},      // still facing the opponents' half
      {180.0, VecPosition(-20, 0), 0.0, 50.0},     // facing the own half: along the body
      {-120.0, VecPosition(-45, 10), 0.0, 100.0},  // the same in the penalty area
      {180.0, VecPosition(-45, 0), 100.0, -100.0}, // backward push, penalty area: full
      {-120.0, VecPosition(-20, 0), 100.0, -50.0}, // backward push elsewhere: half
  };
  for (const Case& c : cases) {
    DecisionFixture f(3);
    f.ss.setMaxBackTacklePower(c.dBackPower);
    f.placeAgent(c.posAgent, c.angBody);
    f.place(OBJECT_BALL, c.posAgent + VecPosition(1.5, c.angBody, POLAR));
    f.player.performAction(ACT_TACKLE);
    const SoccerCommand t = f.queue.primary();
    ASSERT_EQ(t.m_commandType, CMD_TACKLE);
    EXPECT_DOUBLE_EQ(t.m_dPower, c.dPower) << c.angBody << " at " << c.posAgent.getX();
    EXPECT_EQ(f.queue.count(CMD_TURNNECK), 1);
  }
}

TEST(Dispatcher, SlowMoveHalvesTheDash) {
  DecisionFixture f(7);
  f.setPlayMode(PM_KICK_IN_LEFT);
  f.place(OBJECT_BALL, VecPosition(20, 34));
  const VecPosition posStrat = f.wm.getStrategicPosition(-1);
  // Ten metres short of the target and facing it along the x axis, so no turn is needed first and
  // the full-speed move is a plain dash whose power can be halved.
  f.placeAgent(posStrat - VecPosition(10, 0), 0.0);
  const SoccerCommand full =
      f.player.moveToPos(posStrat, f.ps.getPlayerWhenToTurnAngle(), 0.0, false);
  ASSERT_EQ(full.m_commandType, CMD_DASH);
  f.player.performAction(ACT_MOVE_TO_STRATEGIC_POSITION_SLOW);
  EXPECT_DOUBLE_EQ(f.queue.primary().m_dPower, 0.5 * full.m_dPower);
}

TEST(Dispatcher, TeleportsToTheStrategicPosition) {
  DecisionFixture f(7);
  f.setPlayMode(PM_BEFORE_KICK_OFF);
  f.formations.setFormation(FT_INITIAL);
  f.player.performAction(ACT_TELEPORT_TO_STRATEGIC_POSITION);
  const VecPosition posStrat = f.wm.getStrategicPosition(-1);
  const SoccerCommand m = f.queue.primary();
  ASSERT_EQ(m.m_commandType, CMD_MOVE);
  EXPECT_DOUBLE_EQ(m.m_dX, posStrat.getX());
  EXPECT_DOUBLE_EQ(m.m_dY, posStrat.getY());
}

TEST(Dispatcher, CatchesABallTheOpponentsPlayedLast) {
  // No last kicker is set here, so the catch rests on the fixture's starting state. The next test
  // has the same positions and differs by its setLastKicked call.
  DecisionFixture f(1);
  f.placeAgent(VecPosition(-50, 0));
  f.place(OBJECT_BALL, VecPosition(-49, 0.5));
  f.player.performAction(ACT_CATCH_BALL);
  const SoccerCommand c = f.queue.primary();
  ASSERT_EQ(c.m_commandType, CMD_CATCH);
  EXPECT_TRUE(sameCommand(c, f.player.catchBall()));
  EXPECT_EQ(f.queue.count(CMD_TURNNECK), 1);
}

TEST(Dispatcher, ClearsABallTheOwnTeamPlayedLastInsteadOfCatchingIt) {
  DecisionFixture f(1);
  f.placeAgent(VecPosition(-50, 0));
  f.place(OBJECT_BALL, VecPosition(-49, 0.5));
  static_cast<BallObject*>(f.wm.getObjectPtrFromType(OBJECT_BALL))->setLastKicked(SIDE_LEFT);
  const SoccerCommand clear = f.player.clearBall(CLEAR_BALL_DEFENSIVE, SIDE_ILLEGAL, nullptr);
  ASSERT_EQ(clear.m_commandType, CMD_KICK);
  f.player.performAction(ACT_CATCH_BALL);
  EXPECT_TRUE(sameCommand(f.queue.primary(), clear));
  EXPECT_EQ(f.queue.count(CMD_CATCH), 0);
}

// The goalkeeper guards the goal on the bisector of the ball's angle at the
// goal, further out the further the ball (a tenth of its distance, from 1 to
// 2.5 m), and faces the ball once there.
TEST(Dispatcher, DefendsTheGoalOnItsGuardPointFacingTheBall) {
  struct Distance {
    VecPosition posBall;
    double dGuardX;
  };
  // Distances count from the goal centre at (-52.5, 0). A ball at x = -30 is 22.5 m away and gives
  // 2.25. At x = 10 it is 62.5 m away, and 6.25 is cut to 2.5. At x = -45 it is 7.5 m away, and
  // 0.75 is raised to 1.
  const Distance distances[] = {{VecPosition(-30, 0), -52.5 + 2.25},
                                {VecPosition(10, 0), -52.5 + 2.5},
                                {VecPosition(-45, 0), -52.5 + 1.0}};
  for (const Distance& d : distances) {
    DecisionFixture f(1);
    f.place(OBJECT_BALL, d.posBall);
    // With the ball on the x axis the bisector is that axis too, so adding the guard distance to
    // the goal line at -52.5 gives the guard point's x.
    EXPECT_NEAR(f.player.goalieGuardDistance() - 52.5, d.dGuardX, 1e-9) << d.posBall;
  }

  struct Case {
    const char* name;
    VecPosition posAgent;
    double angBody;
    CommandT expected;
    double dPowerSign; // for a dash
  };
  // The ball straight in front of the goal: the guard point is (-50.25, 0).
  const Case cases[] = {
      {"on the point facing away: turn to the ball", VecPosition(-50.25, 0), 180.0, CMD_TURN, 0},
      {"on the point facing the ball: nothing to do", VecPosition(-50.25, 0), 0.0, CMD_ILLEGAL, 0},
      {"in front of it facing the field: back up", VecPosition(-47.5, 0), 0.0, CMD_DASH, -1},
      {"far to the side: turn towards it", VecPosition(-50.25, 9), 0.0, CMD_TURN, 0},
  };
  for (const Case& c : cases) {
    DecisionFixture f(1);
    f.placeAgent(c.posAgent, c.angBody);
    f.place(OBJECT_BALL, VecPosition(-30, 0));
    f.player.performAction(ACT_DEFEND_GOAL);
    // When no body command is queued this yields CMD_ILLEGAL, which is how the case with nothing
    // to do is recognised.
    const SoccerCommand primary = f.queue.primary();
    EXPECT_EQ(primary.m_commandType, c.expected) << c.name;
    if (c.expected == CMD_DASH) {
      // The product is positive only if the power has the expected sign and is not zero.
      EXPECT_GT(primary.m_dPower * c.dPowerSign, 0.0) << c.name;
    }
    // The neck turn is due in each case, even when the body has nothing to do.
    EXPECT_EQ(f.queue.count(CMD_TURNNECK), 1) << c.name;
  }
}

// The penalty kicker of the left team, shooting at the right goal.
struct PenaltyKicker : DecisionFixture {
  PenaltyKicker() : DecisionFixture(10) {
    setPlayMode(PM_PENALTY_READY_LEFT);
    WorldModelProbe(wm).setSidePenalty(SIDE_RIGHT);
    WorldModelProbe(wm).setPlayerForPenalty(10);
    placeAgent(VecPosition(41, 0));
  }
};

TEST(Dispatcher, PenaltyGoesToEitherCornerAboutEquallyOften) {
  int iLeft = 0;
  int iRight = 0;
  PenaltyKicker f;
  f.place(OBJECT_BALL, VecPosition(41.5, 0));
  const SoccerCommand toLeft = f.player.kickTo(VecPosition(52.5, -6.5), f.ss.getBallSpeedMax());
  const SoccerCommand toRight = f.player.kickTo(VecPosition(52.5, 6.5), f.ss.getBallSpeedMax());
  // With equal commands every shot would count as left, and the tally would say nothing about the
  // draw.
  ASSERT_FALSE(sameCommand(toLeft, toRight));
  for (int i = 0; i < 400; ++i) {
    // Without this, primary() could still find a command from an earlier round instead of this
    // round's shot.
    f.queue.emptyQueue();
    f.player.performAction(ACT_KICK_PENALTY);
    const SoccerCommand c = f.queue.primary();
    if (sameCommand(c, toLeft))
      ++iLeft;
    else if (sameCommand(c, toRight))
      ++iRight;
    else
      ADD_FAILURE() << "neither corner";
  }
  // A fair coin gives 200 +- 30 (three standard deviations) of 400.
  EXPECT_NEAR(iLeft, 200, 30);
  EXPECT_EQ(iLeft + iRight, 400);
}

TEST(Dispatcher, PenaltyDrawsRepeatWithTheSeed) {
  // Each call builds its own fixture and seeds it before the first shot, so two runs differ in
  // nothing but the seed. The kick angle stands for the corner drawn.
  auto draws = [](std::uint64_t iSeed) {
    PenaltyKicker f;
    f.wm.setRandomSeed(iSeed);
    f.place(OBJECT_BALL, VecPosition(41.5, 0));
    std::vector<double> angles;
    for (int i = 0; i < 20; ++i) {
      f.queue.emptyQueue();
      f.player.performAction(ACT_KICK_PENALTY);
      angles.push_back(f.queue.primary().m_dAngle);
    }
    return angles;
  };
  EXPECT_EQ(draws(7), draws(7));
  // With two equally likely corners, 20 independent draws agree throughout by chance about once in
  // a million (2 to the power 20).
  EXPECT_NE(draws(7), draws(8));
}

TEST(Dispatcher, PenaltyBallOutOfReachIsRunForWhenSeveralKicksAreAllowed) {
  PenaltyKicker f;
  // Four metres ahead of the kicker and rolling away towards the goal.
  f.place(OBJECT_BALL, VecPosition(45, 0), 0, VecPosition(0.8, 0));
  f.ss.setPenAllowMultKicks(true);
  f.player.performAction(ACT_KICK_PENALTY);
  EXPECT_TRUE(sameCommand(f.queue.primary(), f.player.intercept(false)));

  // The situation stays the same and only the rule changes, so the different command must come
  // from that setting.
  f.queue.emptyQueue();
  f.ss.setPenAllowMultKicks(false);
  f.player.performAction(ACT_KICK_PENALTY);
  EXPECT_EQ(f.queue.primary().m_commandType, CMD_KICK) << "one kick only: kicked at once";
}

TEST(Dispatcher, TurnsToTheCentreBeforeKickOff) {
  DecisionFixture f(7);
  f.setPlayMode(PM_BEFORE_KICK_OFF);
  f.placeAgent(VecPosition(-20, 10), 90.0);
  f.player.performAction(ACT_TURN_BODY_TO_CENTER);
  // From (-20, 10) the centre lies at about -26.6 degrees. With the body at 90 that calls for a
  // turn of roughly -116.6 degrees.
  EXPECT_TRUE(sameCommand(f.queue.primary(), f.player.turnBodyToPoint(VecPosition(0, 0), 0)));
  EXPECT_EQ(f.queue.count(CMD_TURNNECK), 1);
}

TEST(Dispatcher, ShootOutInterceptionLooksWithTheNarrowViewAllowedAndNoNeckScan) {
  DecisionFixture f(7);
  f.setPlayMode(PM_PENALTY_TAKEN_LEFT);
  WorldModelProbe(f.wm).setSidePenalty(SIDE_RIGHT);
  f.placeAgent(VecPosition(40, 0));
  f.place(OBJECT_BALL, VecPosition(42, 1));
  f.player.performAction(ACT_INTERCEPT);
  EXPECT_EQ(f.queue.count(CMD_TURNNECK), 0);
  ASSERT_NE(f.queue.first(CMD_CHANGEVIEW), nullptr);
  EXPECT_EQ(f.queue.first(CMD_CHANGEVIEW)->m_viewAngle, VA_NARROW);
}

} // namespace

namespace {

// The agent with the ball at its feet, facing the dribble point, and an
// opponent known well 1.5 m behind it: no way past that opponent.
struct BallWithOpponentBehind : DecisionFixture {
  BallWithOpponentBehind() : DecisionFixture(10) {
    const VecPosition posAgent(10.9, 0.5);
    // The direction works out to about 18 degrees. Ball and opponent are both placed along this
    // line, half a metre ahead and 1.5 m behind, so the agent stands between them and they are 2 m
    // apart.
    const double angDribble = (VecPosition(52.5, 14.02) - posAgent).getDirection();
    placeAgent(posAgent, angDribble);
    place(OBJECT_BALL, posAgent + VecPosition(0.5, angDribble, POLAR));
    place(OBJECT_OPPONENT_4, posAgent - VecPosition(1.5, angDribble, POLAR));
  }
};

TEST(FieldWithBall, NoWayPastACloseOpponentStillMovesTheBall) {
  BallWithOpponentBehind f;
  // Secures the premise: with a legal way past the opponent, the choice below could be that
  // command instead of the fallback dribble.
  ASSERT_TRUE(f.player.outplayOpponent(OBJECT_OPPONENT_4, VecPosition(52.5, 14.02)).isIllegal());
  const SoccerCommand c = f.player.determinePlayerActionWithBall();
  EXPECT_FALSE(c.isIllegal());
  // The close dribble, the ball kept near with the opponent at his back.
  EXPECT_TRUE(sameCommand(c, f.player.dribble(f.player.chooseDribbleDirection(), DRIBBLE_WITHBALL)));
}

} // namespace
