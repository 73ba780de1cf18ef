#ifndef WORLD_PLAY_MODE_STATE_H
#define WORLD_PLAY_MODE_STATE_H

#include "soccer/PlayModeT.h"
#include "soccer/SenseT.h"

// The referee's play mode as the own team reads it: the mode last announced
// and the side the team plays on, which tells a mode of "us" from one of
// "them". Every predicate judges the mode it is given (PM_ILLEGAL: the
// current one); those of a side are false while the own side is unknown.
// A plain value: a copy answers alike.
class PlayModeState {
public:
  PlayModeT getPlayMode() const { return m_playMode; }
  void setPlayMode(PlayModeT pm) { m_playMode = pm; }
  SideT getSide() const { return m_side; }
  void setSide(SideT side) { m_side = side; }

  bool isKickOffUs(PlayModeT pm = PM_ILLEGAL) const;
  bool isKickOffThem(PlayModeT pm = PM_ILLEGAL) const;
  bool isKickInUs(PlayModeT pm = PM_ILLEGAL) const;
  bool isKickInThem(PlayModeT pm = PM_ILLEGAL) const;
  bool isCornerKickUs(PlayModeT pm = PM_ILLEGAL) const;
  bool isCornerKickThem(PlayModeT pm = PM_ILLEGAL) const;
  bool isGoalKickUs(PlayModeT pm = PM_ILLEGAL) const;
  bool isGoalKickThem(PlayModeT pm = PM_ILLEGAL) const;
  bool isFreeKickUs(PlayModeT pm = PM_ILLEGAL) const;
  bool isFreeKickThem(PlayModeT pm = PM_ILLEGAL) const;
  bool isIndirectFreeKickUs(PlayModeT pm = PM_ILLEGAL) const;
  bool isIndirectFreeKickThem(PlayModeT pm = PM_ILLEGAL) const;
  bool isFreeKickFaultUs(PlayModeT pm = PM_ILLEGAL) const;
  bool isFreeKickFaultThem(PlayModeT pm = PM_ILLEGAL) const;
  bool isBackPassUs(PlayModeT pm = PM_ILLEGAL) const;
  bool isBackPassThem(PlayModeT pm = PM_ILLEGAL) const;
  bool isOffsideUs(PlayModeT pm = PM_ILLEGAL) const;
  bool isOffsideThem(PlayModeT pm = PM_ILLEGAL) const;
  bool isPenaltySetupUs(PlayModeT pm = PM_ILLEGAL) const;
  bool isPenaltySetupThem(PlayModeT pm = PM_ILLEGAL) const;
  bool isPenaltyReadyUs(PlayModeT pm = PM_ILLEGAL) const;
  bool isPenaltyReadyThem(PlayModeT pm = PM_ILLEGAL) const;
  bool isPenaltyTakenUs(PlayModeT pm = PM_ILLEGAL) const;
  bool isPenaltyTakenThem(PlayModeT pm = PM_ILLEGAL) const;
  bool isPenaltyUs(PlayModeT pm = PM_ILLEGAL) const;
  bool isPenaltyThem(PlayModeT pm = PM_ILLEGAL) const;
  bool isPenalty(PlayModeT pm = PM_ILLEGAL) const;
  bool isBeforeKickOff(PlayModeT pm = PM_ILLEGAL) const;
  bool isPause(PlayModeT pm = PM_ILLEGAL) const;
  bool isDeadBallUs(PlayModeT pm = PM_ILLEGAL) const;
  bool isDeadBallThem(PlayModeT pm = PM_ILLEGAL) const;

private:
  // True when `pm` is the own (bUs) or the opponents' variant of the pair
  // (left, right); never with an unknown side.
  bool isSideMode(PlayModeT pm, PlayModeT pmLeft, PlayModeT pmRight, bool bUs) const;
  PlayModeT currentIfIllegal(PlayModeT pm) const { return pm == PM_ILLEGAL ? m_playMode : pm; }

  PlayModeT m_playMode = PM_BEFORE_KICK_OFF;
  SideT m_side = SIDE_ILLEGAL;
};

#endif
