#ifndef WORLD_PLAY_STATISTICS_H
#define WORLD_PLAY_STATISTICS_H

#include "soccer/Time.h"

// The counters the main loop reports at shutdown: cycles that became holes
// and the teammates and opponents seen, counted once a cycle. Plain data
// owned by the world model.
struct PlayStatistics {
  int m_iNrHoles = 0;
  // The holes after a send that may have come late (the command sender
  // judges them and counts them in the inbox).
  int m_iNrLateHoles = 0;
  int m_iNrTeammatesSeen = 0;
  int m_iNrOpponentsSeen = 0;
  Time m_timePlayersCounted{-1, 0};
};

#endif
