/*
 * Turns one player's send counters into a short text report; it changes none of them and works out
 * the totals and means anew at each call.
 */
#include "runtime/SendStatistics.h"

#include <cstdio>
#include <ostream>

void SendStatistics::print(std::ostream& os, int iPlayerNumber) const {
  // The divisor of both hole means; iHolesFrozen is not part of it, since those holes are not
  // counted by cause.
  const int iHoles = iHolesLateRead + iHolesLateWakeUp + iHolesLateDecision + iHolesInTime;
  const int iSends = iByTimer + iAfterVisual;
  // With no send or no hole the mean is 0 instead of 0.0 / 0, which would print as nan; a sum of
  // 450 over 10 sends gives 45.
  auto mean = [](double dSum, int n) { return n > 0 ? dSum / n : 0.0; };
  char strLine[768];
  std::snprintf(strLine, sizeof(strLine),
                "   Sends of player %d: %d at the send moment, %d after a visual message; "
                "late wake-ups (>= %d us): %d; body senses read late: %d; mean delay from the "
                "body sense %.0f %% of the cycle, of which %.0f us in the socket\n"
                "   Holes by cause: %d late read, %d late wake-up, %d late decision, %d sent at "
                "the moment (mean delay %.0f %% of the cycle, of which %.0f us in the socket)\n"
                "   Cycles without a send: %d held back, %d nothing queued, %d failed\n",
                iPlayerNumber, iByTimer, iAfterVisual, LATE_US, iLateWakeUps, iLateReads,
                mean(dSendDelayPercent, iSends), mean(dReadDelay, iSends), iHolesLateRead,
                iHolesLateWakeUp, iHolesLateDecision, iHolesInTime,
                mean(dHoleDelayPercent, iHoles), mean(dHoleReadDelay, iHoles), iSilentHeldBack,
                iSilentNothingQueued, iSilentSendFailed);
  os << strLine;
  // The index is the command's CommandT value, so the order must follow that enum; the loop below
  // passes over a slot with an empty name.
  static const char* const names[NR_COUNTED] = {"", "dash", "turn", "turn_neck", "change_view",
                                                "catch", "kick", "move", "", "say"};
  os << "   Holes with the clock stopped: " << iHolesClockStopped
     << "; in the freeze after a tackle: " << iHolesFrozen << "; not counted by the server:";
  for (int c = 1; c < NR_COUNTED; ++c)
    if (names[c][0] != '\0') os << " " << names[c] << " " << iHolesByCommand[c];
  os << "\n";
}
