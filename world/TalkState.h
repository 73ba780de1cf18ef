#ifndef WORLD_TALK_STATE_H
#define WORLD_TALK_STATE_H

#include "soccer/SoccerTypes.h"
#include "soccer/Time.h"
#include "world/SenseData.h"

// Team talk as the world model holds it: the last teammate message with its
// sender, cycle and arrival time, how many messages were stored and how many
// of them decoded (each is decoded once), and the ball status last heard
// from the referee's check. Plain data owned by the world model.
struct TalkState {
  static constexpr std::size_t MAX_MSG = SenseData::MAX_MSG;

  char m_strPlayerMsg[MAX_MSG + 1] = "";
  int m_iCycleMsg = -1;
  Time m_timePlayerMsg{-1, 0};
  int m_iMessageSender = 0;
  unsigned m_iPlayerMsgCount = 0;
  unsigned m_iPlayerMsgCountDecoded = 0;
  Time m_timeCheckBall{-1, 0};
  BallStatusT m_bsCheckBall = BS_ILLEGAL;
};

#endif
