/*
 * Checks how the world model interprets play modes from the point of view of its own team. A
 * fixture gives the model a side, and the predicates then get a mode either as an argument or,
 * without one, from the mode the model currently holds. Paired questions are tested from both
 * sides, dead balls by the team that may play them, and a model without a side has to deny every
 * such question put to it here.
 */
#include "WorldFixture.h"

#include <gtest/gtest.h>

namespace {

using Predicate = bool (WorldModel::*)(PlayModeT) const;

// One pair of member functions with the two modes that should tell them apart. The table is
// written in terms of left and right, and the loop turns that into own and other.
struct PairCase {
  const char* name;
  Predicate us;
  Predicate them;
  PlayModeT left;  // the mode when the left team is meant
  PlayModeT right; // the mode when the right team is meant
};

// Each predicate pair answers for the own side: what is "us" on the left is
// "them" on the right.
TEST(PlayModePredicates, EveryPairForBothSides) {
  // The last three rows use the same pair, because isPenaltyUs and isPenaltyThem cover several
  // stages of a penalty: a miss, a score and the ready mode, which also has a narrower pair of its
  // own.
  const PairCase cases[] = {
      {"kick off", &WorldModel::isKickOffUs, &WorldModel::isKickOffThem, PM_KICK_OFF_LEFT,
       PM_KICK_OFF_RIGHT},
      {"kick in", &WorldModel::isKickInUs, &WorldModel::isKickInThem, PM_KICK_IN_LEFT,
       PM_KICK_IN_RIGHT},
      {"corner", &WorldModel::isCornerKickUs, &WorldModel::isCornerKickThem, PM_CORNER_KICK_LEFT,
       PM_CORNER_KICK_RIGHT},
      {"goal kick", &WorldModel::isGoalKickUs, &WorldModel::isGoalKickThem, PM_GOAL_KICK_LEFT,
       PM_GOAL_KICK_RIGHT},
      {"free kick", &WorldModel::isFreeKickUs, &WorldModel::isFreeKickThem, PM_FREE_KICK_LEFT,
       PM_FREE_KICK_RIGHT},
      {"indirect", &WorldModel::isIndirectFreeKickUs, &WorldModel::isIndirectFreeKickThem,
       PM_INDIRECT_FREE_KICK_LEFT, PM_INDIRECT_FREE_KICK_RIGHT},
      {"fault", &WorldModel::isFreeKickFaultUs, &WorldModel::isFreeKickFaultThem,
       PM_FREE_KICK_FAULT_LEFT, PM_FREE_KICK_FAULT_RIGHT},
      {"back pass", &WorldModel::isBackPassUs, &WorldModel::isBackPassThem, PM_BACK_PASS_LEFT,
       PM_BACK_PASS_RIGHT},
      {"offside", &WorldModel::isOffsideUs, &WorldModel::isOffsideThem, PM_OFFSIDE_LEFT,
       PM_OFFSIDE_RIGHT},
      {"pen setup", &WorldModel::isPenaltySetupUs, &WorldModel::isPenaltySetupThem,
       PM_PENALTY_SETUP_LEFT, PM_PENALTY_SETUP_RIGHT},
      {"pen ready", &WorldModel::isPenaltyReadyUs, &WorldModel::isPenaltyReadyThem,
       PM_PENALTY_READY_LEFT, PM_PENALTY_READY_RIGHT},
      {"pen taken", &WorldModel::isPenaltyTakenUs, &WorldModel::isPenaltyTakenThem,
       PM_PENALTY_TAKEN_LEFT, PM_PENALTY_TAKEN_RIGHT},
      {"penalty", &WorldModel::isPenaltyUs, &WorldModel::isPenaltyThem, PM_PENALTY_MISS_LEFT,
       PM_PENALTY_MISS_RIGHT},
      {"penalty score", &WorldModel::isPenaltyUs, &WorldModel::isPenaltyThem, PM_PENALTY_SCORE_LEFT,
       PM_PENALTY_SCORE_RIGHT},
      {"penalty ready", &WorldModel::isPenaltyUs, &WorldModel::isPenaltyThem, PM_PENALTY_READY_LEFT,
       PM_PENALTY_READY_RIGHT},
  };
  for (SideT side : {SIDE_LEFT, SIDE_RIGHT}) {
    WorldFixture f(side);
    const WorldModel& wm = f.wm;
    for (const PairCase& c : cases) {
      // For a model on the right the columns change places: PM_KICK_IN_RIGHT is then the own kick
      // in and PM_KICK_IN_LEFT the other.
      const PlayModeT own = side == SIDE_LEFT ? c.left : c.right;
      const PlayModeT other = side == SIDE_LEFT ? c.right : c.left;
      EXPECT_TRUE((wm.*c.us)(own)) << c.name << " side " << side;
      // Checking both halves on both modes catches a predicate that ignores the side, which a test
      // of the true answers alone would miss.
      EXPECT_FALSE((wm.*c.them)(own)) << c.name << " side " << side;
      EXPECT_TRUE((wm.*c.them)(other)) << c.name << " side " << side;
      EXPECT_FALSE((wm.*c.us)(other)) << c.name << " side " << side;
      // Open play belongs to neither team, so no predicate may simply return the opposite of its
      // partner.
      EXPECT_FALSE((wm.*c.us)(PM_PLAY_ON)) << c.name;
    }
  }
}

TEST(PlayModePredicates, DeadBallsGoToTheTeamThatMayPlay) {
  WorldFixture f(SIDE_LEFT);
  const WorldModel& wm = f.wm;
  // Our fault, offside or back pass gives the ball to them, and vice versa.
  for (PlayModeT pm : {PM_KICK_IN_LEFT, PM_FREE_KICK_LEFT, PM_CORNER_KICK_LEFT, PM_KICK_OFF_LEFT,
                       PM_OFFSIDE_RIGHT, PM_FREE_KICK_FAULT_RIGHT, PM_GOAL_KICK_LEFT,
                       PM_BACK_PASS_RIGHT, PM_INDIRECT_FREE_KICK_LEFT}) {
    // For this model on the left, PM_OFFSIDE_RIGHT is a fault of the opponents and so our ball,
    // while PM_KICK_IN_LEFT is ours by its own side.
    EXPECT_TRUE(wm.isDeadBallUs(pm)) << pm;
    EXPECT_FALSE(wm.isDeadBallThem(pm)) << pm;
  }
  for (PlayModeT pm : {PM_KICK_IN_RIGHT, PM_OFFSIDE_LEFT, PM_BACK_PASS_LEFT,
                       PM_FREE_KICK_FAULT_LEFT, PM_INDIRECT_FREE_KICK_RIGHT}) {
    EXPECT_TRUE(wm.isDeadBallThem(pm)) << pm;
    EXPECT_FALSE(wm.isDeadBallUs(pm)) << pm;
  }
  // Without a dead ball both answers are false, so a false from one does not imply a true from the
  // other.
  EXPECT_FALSE(wm.isDeadBallUs(PM_PLAY_ON));
  EXPECT_FALSE(wm.isDeadBallThem(PM_PLAY_ON));
}

TEST(PlayModePredicates, SideFreeModesAndTheCurrentMode) {
  WorldFixture f(SIDE_RIGHT);
  const WorldModel& wm = f.wm;
  EXPECT_TRUE(wm.isBeforeKickOff()); // the mode the model starts in
  // Both goal modes count as before kick off, whichever team scored.
  for (PlayModeT pm : {PM_BEFORE_KICK_OFF, PM_GOAL_LEFT, PM_GOAL_RIGHT})
    EXPECT_TRUE(wm.isBeforeKickOff(pm)) << pm;
  EXPECT_FALSE(wm.isBeforeKickOff(PM_PLAY_ON));
  EXPECT_TRUE(wm.isPause(PM_PLAY_OFF));
  // Without Us or Them the question ignores the side: a left and a right penalty mode both pass on
  // this right side model.
  EXPECT_TRUE(wm.isPenalty(PM_PENALTY_SETUP_LEFT));
  EXPECT_TRUE(wm.isPenalty(PM_PENALTY_SCORE_RIGHT));
  EXPECT_FALSE(wm.isPenalty(PM_TIME_OVER));

  // From here on the predicates are called without an argument and must read the mode just set.
  // The model plays on the right, so the right corner is its own.
  f.setPlayMode(PM_CORNER_KICK_RIGHT);
  EXPECT_TRUE(wm.isCornerKickUs());
  EXPECT_TRUE(wm.isDeadBallUs());
  f.setPlayMode(PM_GOAL_LEFT);
  EXPECT_TRUE(wm.isBeforeKickOff());
}

TEST(PlayModePredicates, NoSideNoOwnOrTheirMode) {
  // The rig is used as it comes, with no side set. Neither left nor right is then our own, and
  // Them must not become true merely because Us is false.
  PlayerRig rig;
  WorldModel& wm = rig.wm;
  for (PlayModeT pm : {PM_KICK_OFF_LEFT, PM_KICK_OFF_RIGHT, PM_OFFSIDE_LEFT}) {
    EXPECT_FALSE(wm.isKickOffUs(pm));
    EXPECT_FALSE(wm.isKickOffThem(pm));
    EXPECT_FALSE(wm.isOffsideUs(pm));
    EXPECT_FALSE(wm.isDeadBallUs(pm));
    EXPECT_FALSE(wm.isDeadBallThem(pm));
  }
}

} // namespace
