#include "decision/DecisionFixture.h"
#include "skills/SkillCommands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

// The shipped networks name their weight files relative to the project's
// folder, where the player runs: fixtures that rate passes or shots are
// built there.
struct InProjectFolder {
  InProjectFolder() : m_old(std::filesystem::current_path()) {
    std::filesystem::current_path(PROJECT_ROOT_DIR);
  }
  ~InProjectFolder() { std::filesystem::current_path(m_old); }
  std::filesystem::path m_old;
};

struct RatingFixture : InProjectFolder, DecisionFixture {
  explicit RatingFixture(int iNumber) : DecisionFixture(iNumber) {}
};

struct ShotFixture : RatingFixture {
  ShotFixture() : RatingFixture(10) {}
};

// The agent at `pos` with the ball at its feet.
void withBall(DecisionFixture& f, VecPosition pos, double angBody = 0.0) {
  f.placeAgent(pos, angBody);
  f.place(OBJECT_BALL, pos + VecPosition(0.5, angBody, POLAR));
}

TEST(FieldWithBall, ATiredTakerOfTheOwnSetPieceOnlyFacesTheGoal) {
  for (SideT side : {SIDE_LEFT, SIDE_RIGHT}) {
    DecisionFixture f(7);
    f.wm.getInbox().access()->setSide(side);
    f.wm.applySensoryInput();
    f.setPlayMode(side == SIDE_LEFT ? PM_FREE_KICK_LEFT : PM_FREE_KICK_RIGHT);
    withBall(f, VecPosition(0, 10), 90.0);
    f.setStamina(f.ss.getRecoverDecThr() * f.ss.getStaminaMax() + 1500); // average
    const SoccerCommand c = f.player.determinePlayerActionWithBall();
    EXPECT_TRUE(sameCommand(
        c, f.player.turnBodyToObject(side == SIDE_RIGHT ? OBJECT_GOAL_L : OBJECT_GOAL_R)))
        << side;
  }
}

// His sight put the still ball within his reach, but the server did not
// perform the kick he sent the cycle before: he steps nearer instead of
// kicking again; a kick it performed leaves the restart as it was.
TEST(FieldWithBall, ATakerWhoseKickAtTheStillBallWasRefusedStepsNearer) {
  for (const bool bRefused : {true, false}) {
    SCOPED_TRACE(bRefused);
    RatingFixture f(7);
    f.setPlayMode(PM_FREE_KICK_LEFT);
    f.place(OBJECT_TEAMMATE_9, VecPosition(5, 25));
    f.place(OBJECT_OPPONENT_4, VecPosition(20, -10));
    SoccerCommand kick(CMD_KICK, 50.0, 0.0);
    {
      SenseInbox::Access in = f.wm.getInbox().access();
      in->getCommands().processQueuedCommands(&kick, 1, f.wm.getCurrentTime());
      if (!bRefused) in->getCommands().setNrOfCommands(CMD_KICK, 1);
    }
    f.advance(1);
    withBall(f, VecPosition(0, 10), 90.0);
    f.place(OBJECT_BALL, VecPosition(0, 11)); // 1 m ahead: within the reach he believes
    ASSERT_TRUE(f.wm.isBallKickable());
    const SoccerCommand c = f.player.determinePlayerActionWithBall();
    if (bRefused) {
      ASSERT_EQ(c.m_commandType, CMD_DASH);
      EXPECT_GT(c.m_dPower, 0.0); // towards the ball, which lies ahead
      const double dNext = f.wm.predictAgentPosAfterCommand(c).getDistanceTo(f.wm.getBallPos());
      EXPECT_LT(dNext, 0.9);
      EXPECT_GT(dNext, f.ss.getPlayerSize() + f.ss.getBallSize());
    } else {
      EXPECT_NE(c.m_commandType, CMD_DASH); // the restart as ever (here he faces the goal first)
    }
  }
}

// While the referee holds the ball after a call, the taker who would pass
// faces the ball instead (the server refuses every kick); once the free
// kick is given, or the clock has gone on, he passes.
TEST(FieldWithBall, TheTakerKicksOnlyOnceTheRefereeGivesTheRestart) {
  const struct {
    const char* name;
    PlayModeT pm;
    RefereeMessageT call;
    int iThen; // 0: nothing more; 1: the free kick given; 2: the next cycle
    bool bKicks;
  } cases[] = {
      {"held after their foul", PM_FREE_KICK_LEFT, REFC_FOUL_RIGHT, 0, false},
      {"held after their offside", PM_OFFSIDE_RIGHT, REFC_OFFSIDE_RIGHT, 0, false},
      {"the free kick given", PM_FREE_KICK_LEFT, REFC_FOUL_RIGHT, 1, true},
      {"the clock gone on, no mode heard", PM_FREE_KICK_LEFT, REFC_FOUL_RIGHT, 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RatingFixture f(7);
    f.wm.getInbox().access()->setPlayMode(c.pm, c.call, f.wm.getCurrentCycle());
    f.wm.applySensoryInput();
    if (c.iThen == 1) {
      f.wm.getInbox().access()->setPlayMode(PM_FREE_KICK_LEFT, REFC_FREE_KICK_LEFT,
                                            f.wm.getCurrentCycle());
      f.wm.applySensoryInput();
    } else if (c.iThen == 2) {
      f.advance(1);
      f.setStamina(f.ss.getStaminaMax()); // the body sense's default would tire him
    }
    withBall(f, VecPosition(0, 10), 90.0);
    f.place(OBJECT_TEAMMATE_9, VecPosition(5, 25));
    f.place(OBJECT_OPPONENT_4, VecPosition(20, -10));
    ASSERT_EQ(f.wm.isBallHeldByReferee(), !c.bKicks);
    const SoccerCommand com = f.player.determinePlayerActionWithBall();
    if (c.bKicks)
      EXPECT_EQ(com.m_commandType, CMD_KICK);
    else
      EXPECT_TRUE(sameCommand(com, f.player.turnBodyToObject(OBJECT_BALL)));
  }
}

TEST(FieldWithBall, AFreshTakerWithSomebodyToPassToKicksTheSetPieceAtOnce) {
  RatingFixture f(7);
  f.setPlayMode(PM_FREE_KICK_LEFT);
  withBall(f, VecPosition(0, 10), 90.0);
  f.place(OBJECT_TEAMMATE_9, VecPosition(5, 25));
  f.place(OBJECT_OPPONENT_4, VecPosition(20, -10));
  const SoccerCommand c = f.player.determinePlayerActionWithBall();
  EXPECT_EQ(c.m_commandType, CMD_KICK);
}

TEST(FieldWithBall, TooTiredToDribbleItPassesToTheMiddle) {
  DecisionFixture f(7);
  withBall(f, VecPosition(-10, 20));
  f.setStamina(f.ss.getRecoverDecThr() * f.ss.getStaminaMax() + 500);
  const SoccerCommand c = f.player.determinePlayerActionWithBall();
  EXPECT_TRUE(sameCommand(c, f.player.directPass(VecPosition(-10, 0), PASS_FAST)));
}

// The own kick-off: the taker, facing their goal, passes to a teammate with
// room when he knows where they are; when he has not seen them for a while
// he first turns to look at them rather than kick the ball forward blind.
TEST(FieldWithBall, TheKickOffGoesToATeammateTheTakerFirstLooksFor) {
  for (const int iAge : {0, 20}) {
    RatingFixture f(10);
    f.setPlayMode(PM_KICK_OFF_LEFT);
    withBall(f, VecPosition(-0.5, 0), 0.0);
    f.place(OBJECT_TEAMMATE_7, VecPosition(-22, -13), iAge);
    f.place(OBJECT_TEAMMATE_8, VecPosition(-24, 0), iAge);
    f.place(OBJECT_TEAMMATE_6, VecPosition(-22, 13), iAge);
    f.place(OBJECT_OPPONENT_9, VecPosition(9.2, 3));
    f.place(OBJECT_OPPONENT_10, VecPosition(9.2, -3));
    f.place(OBJECT_OPPONENT_11, VecPosition(12, 20));
    const SoccerCommand c = f.player.determinePlayerActionWithBall();
    if (iAge == 0) {
      ASSERT_EQ(c.m_commandType, CMD_KICK);
      // Backwards, to one of the three.
      EXPECT_GT(std::fabs(c.m_dAngle), 90.0) << c.m_dAngle;
    } else {
      EXPECT_TRUE(sameCommand(c, f.player.turnBodyToPoint(VecPosition(-52.5, 0), 1)));
    }
  }
}

// Every kick-off of the match is a new one: the taker who has not seen his
// teammates looks back for them again, however long ago the last kick-off
// was (he had kicked at their goal from the centre after the first).
TEST(FieldWithBall, EveryKickOffOfTheMatchLooksBackForTheTeammatesFirst) {
  RatingFixture f(10);
  f.setPlayMode(PM_KICK_OFF_LEFT);
  for (int iKickOff = 0; iKickOff < 2; ++iKickOff) {
    for (int i = 0; i < 3; ++i) {
      withBall(f, VecPosition(-0.5, 0), 0.0);
      f.setStamina(f.ss.getStaminaMax());
      f.place(OBJECT_TEAMMATE_7, VecPosition(-22, -13), 20);
      f.place(OBJECT_TEAMMATE_8, VecPosition(-24, 0), 20);
      f.place(OBJECT_TEAMMATE_6, VecPosition(-22, 13), 20);
      EXPECT_TRUE(sameCommand(f.player.determinePlayerActionWithBall(),
                              f.player.turnBodyToPoint(VecPosition(-52.5, 0), 1)))
          << "kick-off " << iKickOff << ", cycle " << i;
      f.advance(1);
    }
    // The next kick-off after a goal, 180 cycles on.
    f.advance(180);
  }
}

// With "kick_off_long" the kick-off goes long into the corner of their
// half with fewer opponents.
TEST(FieldWithBall, AKickOffPlayedLongGoesToTheEmptierCornerOfTheirHalf) {
  for (const double dCrowdedY : {25.0, -25.0}) {
    DecisionFixture f(10);
    f.ps.setKickOffLong(1);
    f.setPlayMode(PM_KICK_OFF_LEFT);
    withBall(f, VecPosition(-0.5, 0), 0.0);
    f.place(OBJECT_TEAMMATE_8, VecPosition(-24, 0));
    f.place(OBJECT_OPPONENT_7, VecPosition(38, dCrowdedY));
    f.place(OBJECT_OPPONENT_8, VecPosition(33, dCrowdedY - 5));
    f.place(OBJECT_OPPONENT_9, VecPosition(35, -dCrowdedY));
    const SoccerCommand c = f.player.determinePlayerActionWithBall();
    EXPECT_TRUE(sameCommand(c, f.player.kickTo(VecPosition(40, -dCrowdedY), f.ss.getBallSpeedMax())))
        << dCrowdedY;
  }
}

// With nobody about the ball goes straight at their goal with the fast
// dribble, the ball 10 m ahead.
TEST(FieldWithBall, WithNobodyAboutItDribblesFastAtTheGoal) {
  for (const VecPosition pos : {VecPosition(-30, 10), VecPosition(-30, -10), VecPosition(5, 0)}) {
    DecisionFixture f(7);
    const double ang = (VecPosition(52.5, 0) - pos).getDirection();
    withBall(f, pos, ang);
    const SoccerCommand c = f.player.determinePlayerActionWithBall();
    EXPECT_TRUE(sameCommand(c, f.player.dribble(ang, DRIBBLE_FAST))) << pos;
  }
}

// An opponent close ahead turns the dribble away from him, and the ball is
// kept close.
TEST(FieldWithBall, AnOpponentCloseAheadTurnsTheDribbleAwayAndKeepsItClose) {
  for (const double dSide : {60.0, -60.0}) {
    DecisionFixture f(7);
    const VecPosition pos(-10, 0);
    withBall(f, pos, 0.0);
    f.place(OBJECT_OPPONENT_6, pos + VecPosition(4.0, dSide, POLAR));
    const double ang = f.player.chooseDribbleDirection();
    EXPECT_GT(std::fabs(VecPosition::normalizeAngle(ang - dSide)), 60.0) << dSide;
    const SoccerCommand c = f.player.determinePlayerActionWithBall();
    EXPECT_TRUE(sameCommand(c, f.player.dribble(ang, DRIBBLE_WITHBALL))) << dSide;
  }
}

// Pressed in the own third with nobody to pass to: long and wide on the
// ball's side, as fast as the ball goes.
TEST(FieldWithBall, PressedInTheOwnThirdItClearsLongAndWide) {
  for (const double dSideY : {-10.0, 10.0}) {
    DecisionFixture f(3);
    const VecPosition pos(-40, dSideY);
    withBall(f, pos, 0.0);
    f.place(OBJECT_OPPONENT_9, pos + VecPosition(3.0, 0.0));
    const SoccerCommand c = f.player.determinePlayerActionWithBall();
    EXPECT_TRUE(sameCommand(
        c, f.player.kickTo(VecPosition(0, dSideY < 0 ? -30 : 30), f.ss.getBallSpeedMax())))
        << dSideY;
  }
}

TEST(FieldWithBall, ShootsAtTheCornerTheGoalkeeperLeavesOpen) {
  struct Case {
    double dGoalieY;
    double dCornerY;
  };
  for (const Case& k : {Case{-4.0, 5.608}, Case{4.0, -5.608}}) {
    ShotFixture f;
    withBall(f, VecPosition(40, 0));
    f.place(OBJECT_OPPONENT_1, VecPosition(51, k.dGoalieY));
    double dProb = 0.0;
    f.player.isShotOk(VecPosition(52.5, k.dCornerY), &dProb);
    ASSERT_GT(dProb, 0.8) << "the open corner rates as a good shot";
    EXPECT_TRUE(sameCommand(f.player.determinePlayerActionWithBall(),
                            f.player.kickTo(VecPosition(52.5, k.dCornerY), f.ss.getBallSpeedMax())))
        << k.dGoalieY;
  }
}

} // namespace
