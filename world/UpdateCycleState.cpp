#include "world/UpdateCycleState.h"

#include "base/Invariant.h"
#include "base/Logger.h"
#include "config/PlayerSettings.h"

#include <iostream>

bool UpdateCycleState::isCommandConfirmed(const CommandRecord& commands, CommandT c,
                                          Time now) const {
  if (!commands.isPerformed(c)) return false;
  const Time timeSent = commands.getQueuedCommand(c).m_time;
  // After steps with the clock stopped the cycle before is the last of them.
  return (timeSent == commands.getTimeJudged(now) || timeSent == now - 1 || timeSent == now - 2) &&
         timeSent != m_timeCommandConsumed[c];
}

void UpdateCycleState::consumeCommand(const CommandRecord& commands, CommandT c) {
  PLAYER_INVARIANT(c >= 0 && c < CommandRecord::NR_COMMANDS);
  m_timeCommandConsumed[c] = commands.getQueuedCommand(c).m_time;
}

void UpdateCycleState::countHole(Time now, bool bPerformed, PlayStatistics& statistics) {
  if (!bPerformed && now != m_timeLastHoleRecorded) {
    Log.log(2, "HOLE recorded");
    m_timeLastHoleRecorded = now;
    ++statistics.m_iNrHoles;
  }
}

// Too many holes mean the commands arrive too late: after a visual message
// late in the cycle, send earlier. Judged every 400 cycles over the interval
// since the last change; with adapt_send_on_late only by the holes after a
// send that may have come late, since most holes are commands the server
// refused (a kick out of reach, a player frozen after a tackle), which an
// earlier moment does not help.
void UpdateCycleState::adaptSendTime(Time now, bool bLastMessageSee,
                                     const PlayStatistics& statistics, PlayerSettings& ps,
                                     int iPlayerNumber) {
  const int iCycles = now - m_timeBeginInterval;
  if (bLastMessageSee || iCycles < 1 || iCycles % 400 != 0) return;
  const int iHoles =
      ps.getAdaptSendOnLate() != 0 ? statistics.m_iNrLateHoles : statistics.m_iNrHoles;
  const double dPercentage = 100.0 * (iHoles - m_iNrHolesLastTime) / iCycles;
  const double dWaitSeeEnd = ps.getFractionWaitSeeEnd();
  if (dPercentage <= 1.0 || dWaitSeeEnd <= 0.7) return;
  ps.setFractionWaitSeeEnd(dWaitSeeEnd - 0.05);
  m_timeBeginInterval = now;
  std::cerr << "Lowered send time to " << ps.getFractionWaitSeeEnd() << " for player number "
            << iPlayerNumber << "; nr of holes is " << dPercentage << "%\n";
  m_iNrHolesLastTime = iHoles;
}
