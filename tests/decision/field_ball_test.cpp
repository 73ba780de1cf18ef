#include "decision/DecisionFixture.h"
#include "skills/SkillCommands.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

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

TEST(FieldWithBall, AFreshTakerKicksTheSetPieceAtOnce) {
  DecisionFixture f(7);
  f.setPlayMode(PM_FREE_KICK_LEFT);
  withBall(f, VecPosition(0, 10), 90.0);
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

TEST(FieldWithBall, DribblesToTheNearerSideOfTheGoal) {
  struct Case {
    VecPosition pos;
    double dTargetY;
  };
  // A tie (y = 0) goes to the left point.
  const Case cases[] = {{{-30, 10}, 14.02}, {{-30, -10}, -14.02}, {{-30, 0}, -14.02}};
  for (const Case& k : cases) {
    DecisionFixture f(7);
    const double ang = (VecPosition(52.5, k.dTargetY) - k.pos).getDirection();
    withBall(f, k.pos, ang);
    const SoccerCommand c = f.player.determinePlayerActionWithBall();
    // Nobody about, fresh and the way nearly straight: the slow dribble, the
    // ball 5 m ahead instead of the 4 m of the close one.
    EXPECT_TRUE(sameCommand(c, f.player.dribble(ang, DRIBBLE_SLOW))) << k.pos;
  }
}

TEST(FieldWithBall, AnOpponentCloseAheadMakesTheDribbleCareful) {
  DecisionFixture f(7);
  const VecPosition pos(-30, 10);
  const double ang = (VecPosition(52.5, 14.02) - pos).getDirection();
  withBall(f, pos, ang);
  f.place(OBJECT_OPPONENT_6, pos + VecPosition(4.0, ang + 60.0, POLAR));
  const SoccerCommand c = f.player.determinePlayerActionWithBall();
  EXPECT_TRUE(sameCommand(c, f.player.dribble(ang, DRIBBLE_WITHBALL)));
}

// The shipped networks name their weight files relative to the project's
// folder, where the player runs: the fixture is built there.
struct InProjectFolder {
  InProjectFolder() : m_old(std::filesystem::current_path()) {
    std::filesystem::current_path(PROJECT_ROOT_DIR);
  }
  ~InProjectFolder() { std::filesystem::current_path(m_old); }
  std::filesystem::path m_old;
};

struct ShotFixture : InProjectFolder, DecisionFixture {
  ShotFixture() : DecisionFixture(10) {}
};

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
