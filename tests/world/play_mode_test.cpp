/*
 * Checks how play modes, which name the left or right team, become answers from the agent's point
 * of view, us or them. A fixture gives the world model a side; the tests hold its play mode state
 * by reference and either pass a mode to a predicate or set the mode in the model and ask without
 * an argument. This covers the paired predicates, the right to a dead ball, modes that need no
 * side, and a model without a side.
 */
#include "WorldFixture.h"

#include <gtest/gtest.h>

namespace {

using Predicate = bool (PlayModeState::*)(PlayModeT) const;

struct PairCase {
  const char* name;
  // A pointer to member carries no default argument, so a call through the table has to pass the
  // mode explicitly.
  Predicate us;
  Predicate them;
  PlayModeT left;  // the mode when the left team is meant
  PlayModeT right; // the mode when the right team is meant
};

// Each predicate pair answers for the own side: what is "us" on the left is
// "them" on the right.
TEST(PlayModePredicates, EveryPairForBothSides) {
  const PairCase cases[] = {
      {"kick off", &PlayModeState::isKickOffUs, &PlayModeState::isKickOffThem, PM_KICK_OFF_LEFT,
       PM_KICK_OFF_RIGHT},
      {"kick in", &PlayModeState::isKickInUs, &PlayModeState::isKickInThem, PM_KICK_IN_LEFT,
       PM_KICK_IN_RIGHT},
      {"corner", &PlayModeState::isCornerKickUs, &PlayModeState::isCornerKickThem,
       PM_CORNER_KICK_LEFT, PM_CORNER_KICK_RIGHT},
      {"goal kick", &PlayModeState::isGoalKickUs, &PlayModeState::isGoalKickThem, PM_GOAL_KICK_LEFT,
       PM_GOAL_KICK_RIGHT},
      {"free kick", &PlayModeState::isFreeKickUs, &PlayModeState::isFreeKickThem, PM_FREE_KICK_LEFT,
       PM_FREE_KICK_RIGHT},
      {"indirect", &PlayModeState::isIndirectFreeKickUs, &PlayModeState::isIndirectFreeKickThem,
       PM_INDIRECT_FREE_KICK_LEFT, PM_INDIRECT_FREE_KICK_RIGHT},
      {"fault", &PlayModeState::isFreeKickFaultUs, &PlayModeState::isFreeKickFaultThem,
       PM_FREE_KICK_FAULT_LEFT, PM_FREE_KICK_FAULT_RIGHT},
      {"back pass", &PlayModeState::isBackPassUs, &PlayModeState::isBackPassThem, PM_BACK_PASS_LEFT,
       PM_BACK_PASS_RIGHT},
      {"offside", &PlayModeState::isOffsideUs, &PlayModeState::isOffsideThem, PM_OFFSIDE_LEFT,
       PM_OFFSIDE_RIGHT},
      {"pen setup", &PlayModeState::isPenaltySetupUs, &PlayModeState::isPenaltySetupThem,
       PM_PENALTY_SETUP_LEFT, PM_PENALTY_SETUP_RIGHT},
      {"pen ready", &PlayModeState::isPenaltyReadyUs, &PlayModeState::isPenaltyReadyThem,
       PM_PENALTY_READY_LEFT, PM_PENALTY_READY_RIGHT},
      {"pen taken", &PlayModeState::isPenaltyTakenUs, &PlayModeState::isPenaltyTakenThem,
       PM_PENALTY_TAKEN_LEFT, PM_PENALTY_TAKEN_RIGHT},
      {"penalty", &PlayModeState::isPenaltyUs, &PlayModeState::isPenaltyThem, PM_PENALTY_MISS_LEFT,
       PM_PENALTY_MISS_RIGHT},
      {"penalty score", &PlayModeState::isPenaltyUs, &PlayModeState::isPenaltyThem,
       PM_PENALTY_SCORE_LEFT, PM_PENALTY_SCORE_RIGHT},
      {"penalty ready", &PlayModeState::isPenaltyUs, &PlayModeState::isPenaltyThem,
       PM_PENALTY_READY_LEFT, PM_PENALTY_READY_RIGHT},
  };
  for (SideT side : {SIDE_LEFT, SIDE_RIGHT}) {
    // The model is built anew for each side, and the expected roles swap with it: in the kick off
    // row, own is PM_KICK_OFF_LEFT on the left but PM_KICK_OFF_RIGHT on the right.
    WorldFixture f(side);
    const PlayModeState& modes = f.wm.getPlayModeState();
    for (const PairCase& c : cases) {
      const PlayModeT own = side == SIDE_LEFT ? c.left : c.right;
      const PlayModeT other = side == SIDE_LEFT ? c.right : c.left;
      // Both predicates are asked about both modes, so one that ignores the side, or that holds
      // for either team, fails here.
      EXPECT_TRUE((modes.*c.us)(own)) << c.name << " side " << side;
      EXPECT_FALSE((modes.*c.them)(own)) << c.name << " side " << side;
      EXPECT_TRUE((modes.*c.them)(other)) << c.name << " side " << side;
      EXPECT_FALSE((modes.*c.us)(other)) << c.name << " side " << side;
      EXPECT_FALSE((modes.*c.us)(PM_PLAY_ON)) << c.name;
    }
  }
}

TEST(PlayModePredicates, DeadBallsGoToTheTeamThatMayPlay) {
  WorldFixture f(SIDE_LEFT);
  const PlayModeState& modes = f.wm.getPlayModeState();
  // Our fault, offside or back pass gives the ball to them, and vice versa.
  for (PlayModeT pm : {PM_KICK_IN_LEFT, PM_FREE_KICK_LEFT, PM_CORNER_KICK_LEFT, PM_KICK_OFF_LEFT,
                       PM_OFFSIDE_RIGHT, PM_FREE_KICK_FAULT_RIGHT, PM_GOAL_KICK_LEFT,
                       PM_BACK_PASS_RIGHT, PM_INDIRECT_FREE_KICK_LEFT}) {
    // The pair predicates name the offender, these name the team that restarts: for
    // PM_OFFSIDE_RIGHT with the agent on the left, isOffsideThem and isDeadBallUs are both true.
    EXPECT_TRUE(modes.isDeadBallUs(pm)) << pm;
    EXPECT_FALSE(modes.isDeadBallThem(pm)) << pm;
  }
  for (PlayModeT pm : {PM_KICK_IN_RIGHT, PM_OFFSIDE_LEFT, PM_BACK_PASS_LEFT,
                       PM_FREE_KICK_FAULT_LEFT, PM_INDIRECT_FREE_KICK_RIGHT}) {
    EXPECT_TRUE(modes.isDeadBallThem(pm)) << pm;
    EXPECT_FALSE(modes.isDeadBallUs(pm)) << pm;
  }
  // With the ball in play neither holds, so a false isDeadBallUs does not mean that the ball is
  // theirs.
  EXPECT_FALSE(modes.isDeadBallUs(PM_PLAY_ON));
  EXPECT_FALSE(modes.isDeadBallThem(PM_PLAY_ON));
}

TEST(PlayModePredicates, SideFreeModesAndTheCurrentMode) {
  WorldFixture f(SIDE_RIGHT);
  const PlayModeState& modes = f.wm.getPlayModeState();
  EXPECT_TRUE(modes.isBeforeKickOff()); // the mode the model starts in
  // A goal by either team counts as before kick off, so the answer does not depend on the agent's
  // side.
  for (PlayModeT pm : {PM_BEFORE_KICK_OFF, PM_GOAL_LEFT, PM_GOAL_RIGHT})
    EXPECT_TRUE(modes.isBeforeKickOff(pm)) << pm;
  EXPECT_FALSE(modes.isBeforeKickOff(PM_PLAY_ON));
  EXPECT_TRUE(modes.isPause(PM_PLAY_OFF));
  EXPECT_TRUE(modes.isPenalty(PM_PENALTY_SETUP_LEFT));
  EXPECT_TRUE(modes.isPenalty(PM_PENALTY_SCORE_RIGHT));
  EXPECT_FALSE(modes.isPenalty(PM_TIME_OVER));

  // The reference taken above sees the new mode, so the calls without an argument now answer for
  // it. The agent plays on the right, which makes this corner its own.
  f.setPlayMode(PM_CORNER_KICK_RIGHT);
  EXPECT_TRUE(modes.isCornerKickUs());
  EXPECT_TRUE(modes.isDeadBallUs());
  f.setPlayMode(PM_GOAL_LEFT);
  EXPECT_TRUE(modes.isBeforeKickOff());
}

TEST(PlayModePredicates, NoSideNoOwnOrTheirMode) {
  PlayerRig rig;
  const PlayModeState& modes = rig.wm.getPlayModeState();
  // Without a side neither team can be called us, so both halves of a pair are false. One must
  // therefore not be derived by negating the other.
  for (PlayModeT pm : {PM_KICK_OFF_LEFT, PM_KICK_OFF_RIGHT, PM_OFFSIDE_LEFT}) {
    EXPECT_FALSE(modes.isKickOffUs(pm));
    EXPECT_FALSE(modes.isKickOffThem(pm));
    EXPECT_FALSE(modes.isOffsideUs(pm));
    EXPECT_FALSE(modes.isDeadBallUs(pm));
    EXPECT_FALSE(modes.isDeadBallThem(pm));
  }
}

} // namespace
