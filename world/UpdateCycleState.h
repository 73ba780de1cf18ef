#ifndef WORLD_UPDATE_CYCLE_STATE_H
#define WORLD_UPDATE_CYCLE_STATE_H

#include "soccer/Time.h"
#include "world/CommandRecord.h"
#include "world/PlayStatistics.h"

class PlayerSettings;

// The update cycle's memory between two updates: which body sense and
// visual message it has applied, which sent commands it has already carried
// forward, what the last body sense told about collisions and kicks, and the
// interval over which it measures holes to adapt the send time, and whether
// the message handling expects a visual message in this cycle. Owned by the
// world model, which reads and writes its fields.
struct UpdateCycleState {
  // The server performed the last command of this kind at the body sense of
  // `now`: its counter moved and it was sent one or two cycles ago and has
  // not been carried forward yet.
  bool isCommandConfirmed(const CommandRecord& commands, CommandT c, Time now) const;
  // A command is applied once; the record of what was sent stays with the
  // command sender, so the update remembers what it has carried forward.
  void consumeCommand(const CommandRecord& commands, CommandT c);
  // A cycle whose commands the server did not perform is a hole, counted
  // once.
  void countHole(Time now, bool bPerformed, PlayStatistics& statistics);
  // Sends earlier when too many holes showed in the interval (the message
  // names the player).
  void adaptSendTime(Time now, bool bLastMessageSee, const PlayStatistics& statistics,
                     PlayerSettings& ps, int iPlayerNumber);

  Time m_timeLastSeeUpdate{-1, 0};
  Time m_timeLastSenseUpdate{-1, 0};
  Time m_timeCommandConsumed[CommandRecord::NR_COMMANDS];
  bool m_bWasCollision = false;
  bool m_bPerformedKick = false;
  Time m_timeLastHoleRecorded{-1, 0};
  Time m_timeBeginInterval{-1, 0};
  int m_iNrHolesLastTime = 0;
  bool m_bVisualExpected = true;
};

#endif
