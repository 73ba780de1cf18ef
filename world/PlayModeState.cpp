// The play-mode predicates, answered for the own side.
#include "world/PlayModeState.h"

// Every predicate that tells "us" from "them" ends here. The caller passes the left mode before
// the right one; swapping them would silently exchange the two teams.
bool PlayModeState::isSideMode(PlayModeT pm, PlayModeT pmLeft, PlayModeT pmRight, bool bUs) const {
  pm = currentIfIllegal(pm);
  // An unknown side has to stop here: the comparison below would otherwise take it for the right
  // side.
  if (m_side == SIDE_ILLEGAL) return false;
  // True when the left variant is the one to match: we play left and ask about us, or we play
  // right and ask about them. Playing right with bUs false gives false == false, so pmLeft is
  // chosen.
  const bool bOwnLeft = (m_side == SIDE_LEFT) == bUs;
  return pm == (bOwnLeft ? pmLeft : pmRight);
}

bool PlayModeState::isKickOffUs(PlayModeT pm) const {
  return isSideMode(pm, PM_KICK_OFF_LEFT, PM_KICK_OFF_RIGHT, true);
}
bool PlayModeState::isKickOffThem(PlayModeT pm) const {
  return isSideMode(pm, PM_KICK_OFF_LEFT, PM_KICK_OFF_RIGHT, false);
}
bool PlayModeState::isKickInUs(PlayModeT pm) const {
  return isSideMode(pm, PM_KICK_IN_LEFT, PM_KICK_IN_RIGHT, true);
}
bool PlayModeState::isKickInThem(PlayModeT pm) const {
  return isSideMode(pm, PM_KICK_IN_LEFT, PM_KICK_IN_RIGHT, false);
}
bool PlayModeState::isCornerKickUs(PlayModeT pm) const {
  return isSideMode(pm, PM_CORNER_KICK_LEFT, PM_CORNER_KICK_RIGHT, true);
}
bool PlayModeState::isCornerKickThem(PlayModeT pm) const {
  return isSideMode(pm, PM_CORNER_KICK_LEFT, PM_CORNER_KICK_RIGHT, false);
}
bool PlayModeState::isGoalKickUs(PlayModeT pm) const {
  return isSideMode(pm, PM_GOAL_KICK_LEFT, PM_GOAL_KICK_RIGHT, true);
}
bool PlayModeState::isGoalKickThem(PlayModeT pm) const {
  return isSideMode(pm, PM_GOAL_KICK_LEFT, PM_GOAL_KICK_RIGHT, false);
}
bool PlayModeState::isFreeKickUs(PlayModeT pm) const {
  return isSideMode(pm, PM_FREE_KICK_LEFT, PM_FREE_KICK_RIGHT, true);
}
bool PlayModeState::isFreeKickThem(PlayModeT pm) const {
  return isSideMode(pm, PM_FREE_KICK_LEFT, PM_FREE_KICK_RIGHT, false);
}
// Indirect free kicks are modes of their own, which isFreeKickUs does not match; isDeadBallUs
// therefore asks for both.
bool PlayModeState::isIndirectFreeKickUs(PlayModeT pm) const {
  return isSideMode(pm, PM_INDIRECT_FREE_KICK_LEFT, PM_INDIRECT_FREE_KICK_RIGHT, true);
}
bool PlayModeState::isIndirectFreeKickThem(PlayModeT pm) const {
  return isSideMode(pm, PM_INDIRECT_FREE_KICK_LEFT, PM_INDIRECT_FREE_KICK_RIGHT, false);
}
// Faults, back passes and offsides name the side that committed them.
bool PlayModeState::isFreeKickFaultUs(PlayModeT pm) const {
  return isSideMode(pm, PM_FREE_KICK_FAULT_LEFT, PM_FREE_KICK_FAULT_RIGHT, true);
}
bool PlayModeState::isFreeKickFaultThem(PlayModeT pm) const {
  return isSideMode(pm, PM_FREE_KICK_FAULT_LEFT, PM_FREE_KICK_FAULT_RIGHT, false);
}
bool PlayModeState::isBackPassUs(PlayModeT pm) const {
  return isSideMode(pm, PM_BACK_PASS_LEFT, PM_BACK_PASS_RIGHT, true);
}
bool PlayModeState::isBackPassThem(PlayModeT pm) const {
  return isSideMode(pm, PM_BACK_PASS_LEFT, PM_BACK_PASS_RIGHT, false);
}
bool PlayModeState::isOffsideUs(PlayModeT pm) const {
  return isSideMode(pm, PM_OFFSIDE_LEFT, PM_OFFSIDE_RIGHT, true);
}
bool PlayModeState::isOffsideThem(PlayModeT pm) const {
  return isSideMode(pm, PM_OFFSIDE_LEFT, PM_OFFSIDE_RIGHT, false);
}
// Setup, ready and taken have their own predicates; the miss and score modes are tested only
// inside isPenaltyUs and isPenaltyThem.
bool PlayModeState::isPenaltySetupUs(PlayModeT pm) const {
  return isSideMode(pm, PM_PENALTY_SETUP_LEFT, PM_PENALTY_SETUP_RIGHT, true);
}
bool PlayModeState::isPenaltySetupThem(PlayModeT pm) const {
  return isSideMode(pm, PM_PENALTY_SETUP_LEFT, PM_PENALTY_SETUP_RIGHT, false);
}
bool PlayModeState::isPenaltyReadyUs(PlayModeT pm) const {
  return isSideMode(pm, PM_PENALTY_READY_LEFT, PM_PENALTY_READY_RIGHT, true);
}
bool PlayModeState::isPenaltyReadyThem(PlayModeT pm) const {
  return isSideMode(pm, PM_PENALTY_READY_LEFT, PM_PENALTY_READY_RIGHT, false);
}
bool PlayModeState::isPenaltyTakenUs(PlayModeT pm) const {
  return isSideMode(pm, PM_PENALTY_TAKEN_LEFT, PM_PENALTY_TAKEN_RIGHT, true);
}
bool PlayModeState::isPenaltyTakenThem(PlayModeT pm) const {
  return isSideMode(pm, PM_PENALTY_TAKEN_LEFT, PM_PENALTY_TAKEN_RIGHT, false);
}

// `pm` is handed on as it came, since isSideMode replaces PM_ILLEGAL by the current mode in each
// call.
bool PlayModeState::isPenaltyUs(PlayModeT pm) const {
  return isSideMode(pm, PM_PENALTY_MISS_LEFT, PM_PENALTY_MISS_RIGHT, true) ||
         isSideMode(pm, PM_PENALTY_SCORE_LEFT, PM_PENALTY_SCORE_RIGHT, true) ||
         isPenaltySetupUs(pm) || isPenaltyReadyUs(pm) || isPenaltyTakenUs(pm);
}

bool PlayModeState::isPenaltyThem(PlayModeT pm) const {
  return isSideMode(pm, PM_PENALTY_MISS_LEFT, PM_PENALTY_MISS_RIGHT, false) ||
         isSideMode(pm, PM_PENALTY_SCORE_LEFT, PM_PENALTY_SCORE_RIGHT, false) ||
         isPenaltySetupThem(pm) || isPenaltyReadyThem(pm) || isPenaltyTakenThem(pm);
}

// Needs no side, so it can be true while isPenaltyUs and isPenaltyThem are both false. The range
// test relies on the order of PlayModeT: the penalty modes must stay together, from
// PM_PENALTY_SETUP_LEFT to PM_PENALTY_SCORE_RIGHT.
bool PlayModeState::isPenalty(PlayModeT pm) const {
  pm = currentIfIllegal(pm);
  return pm >= PM_PENALTY_SETUP_LEFT && pm <= PM_PENALTY_SCORE_RIGHT;
}

// A goal by either side counts too, and the own side need not be known.
bool PlayModeState::isBeforeKickOff(PlayModeT pm) const {
  pm = currentIfIllegal(pm);
  return pm == PM_BEFORE_KICK_OFF || pm == PM_GOAL_LEFT || pm == PM_GOAL_RIGHT;
}

bool PlayModeState::isPause(PlayModeT pm) const {
  return currentIfIllegal(pm) == PM_PLAY_OFF;
}

// Joins our own set plays with the offences of the opponents, because those modes name the
// offender. With us on the left, PM_OFFSIDE_RIGHT makes isOffsideThem true and so the ball is
// ours. Penalty modes are not included.
bool PlayModeState::isDeadBallUs(PlayModeT pm) const {
  return isKickInUs(pm) || isFreeKickUs(pm) || isCornerKickUs(pm) || isKickOffUs(pm) ||
         isOffsideThem(pm) || isFreeKickFaultThem(pm) || isGoalKickUs(pm) || isBackPassThem(pm) ||
         isIndirectFreeKickUs(pm);
}

// The mirror of isDeadBallUs: a new kind of dead ball has to be added to both. While the side is
// unknown both are false, so a false result here does not mean that the ball is ours.
bool PlayModeState::isDeadBallThem(PlayModeT pm) const {
  return isFreeKickThem(pm) || isKickInThem(pm) || isCornerKickThem(pm) || isKickOffThem(pm) ||
         isGoalKickThem(pm) || isFreeKickFaultUs(pm) || isOffsideUs(pm) || isBackPassUs(pm) ||
         isIndirectFreeKickThem(pm);
}
