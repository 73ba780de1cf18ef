#include "runtime/SendStatistics.h"

#include <cstdio>
#include <ostream>

void SendStatistics::print(std::ostream& os, int iPlayerNumber) const {
  const int iHoles = iHolesLateWakeUp + iHolesLateDecision + iHolesInTime;
  char strLine[512];
  std::snprintf(strLine, sizeof(strLine),
                "   Sends of player %d: %d at the send moment, %d after a visual message; "
                "late wake-ups (>= %d us): %d\n"
                "   Holes by cause: %d late wake-up, %d late decision, %d sent at the moment "
                "(mean send delay %.0f %% of the cycle)\n"
                "   Cycles without a send: %d held back, %d nothing queued, %d failed, %d no try\n",
                iPlayerNumber, iByTimer, iAfterVisual, LATE_WAKE_UP_US, iLateWakeUps,
                iHolesLateWakeUp, iHolesLateDecision, iHolesInTime,
                iHoles > 0 ? dHoleDelayPercent / iHoles : 0.0, iSilentHeldBack,
                iSilentNothingQueued, iSilentSendFailed, iSilentNoAttempt);
  os << strLine;
}
