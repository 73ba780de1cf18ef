#ifndef WORLD_PERCEPTION_STATE_H
#define WORLD_PERCEPTION_STATE_H

#include "world/SenseData.h"

// The raw texts perception works from, as taken over from the inbox: the
// last visual message, body sense and hear message, and the count of visual
// messages stored so far (a new count means a new text to copy). Plain data
// owned by the world model.
struct PerceptionState {
  static constexpr std::size_t MAX_MSG = SenseData::MAX_MSG;

  char m_strLastSeeMessage[MAX_MSG + 1] = "";
  char m_strLastSenseMessage[MAX_MSG + 1] = "";
  char m_strLastHearMessage[MAX_MSG + 1] = "";
  unsigned m_iSeeMessageCount = 0;
};

#endif
