#ifndef WORLD_UPDATE_CYCLE_STATE_H
#define WORLD_UPDATE_CYCLE_STATE_H

#include "soccer/Time.h"
#include "world/CommandRecord.h"

// The update cycle's memory between two updates: which body sense and
// visual message it has applied, which sent commands it has already carried
// forward, what the last body sense told about collisions and kicks, and the
// interval over which it measures holes to adapt the send time. Plain data
// owned by the world model.
struct UpdateCycleState {
  Time m_timeLastSeeUpdate{-1, 0};
  Time m_timeLastSenseUpdate{-1, 0};
  Time m_timeCommandConsumed[CommandRecord::NR_COMMANDS];
  bool m_bWasCollision = false;
  bool m_bPerformedKick = false;
  Time m_timeLastHoleRecorded{-1, 0};
  Time m_timeBeginInterval{-1, 0};
  int m_iNrHolesLastTime = 0;
};

#endif
