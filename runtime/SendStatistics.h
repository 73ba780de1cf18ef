#ifndef RUNTIME_SEND_STATISTICS_H
#define RUNTIME_SEND_STATISTICS_H

#include <iosfwd>

// What became of each cycle's commands, counted by the command queue so that
// a hole (the server did not perform what was sent the cycle before) or a
// cycle without a send can be traced to its cause. Only counting: nothing
// here changes when or what is sent.
struct SendStatistics {
  // Who sent.
  int iByTimer = 0;     // at the send moment
  int iAfterVisual = 0; // by the main loop, right after a visual message
  // A timer that woke this much or more after its deadline, or a message
  // that waited this long in the socket, was late (microseconds).
  static constexpr int LATE_US = 1000;
  int iLateWakeUps = 0;
  // Holes, by what the send of the cycle before had been like: its body
  // sense read late (it had waited LATE_US or more in the socket); sent by
  // a timer that woke LATE_US or more late; by the main loop later than the
  // cycle's send moment (its decision came late); or at its moment.
  int iHolesLateRead = 0;
  int iHolesLateWakeUp = 0;
  int iHolesLateDecision = 0;
  int iHolesInTime = 0;
  // Of the sends that became holes, summed: the delay from the body sense's
  // receipt by the kernel to the send, in per cent of the cycle, and the
  // time the body sense waited in the socket (microseconds).
  double dHoleDelayPercent = 0.0;
  double dHoleReadDelay = 0.0;
  // Holes while the clock stood still (the play stopped, or just restarting)
  // and, of all holes, which kinds of command sent the cycle before the
  // server did not count (by CommandT, up to CMD_SAY).
  int iHolesClockStopped = 0;
  // Holes in the freeze after the agent's own tackle: for tackle_cycles
  // cycles from it the server performs no dash, turn, kick or tackle, so
  // what was sent then could not be performed whenever it went out. Counted
  // here and by command, not by cause.
  int iHolesFrozen = 0;
  static constexpr int NR_COUNTED = 10;
  int iHolesByCommand[NR_COUNTED] = {};
  // Of all sends: the same sums, and the body senses read late.
  double dSendDelayPercent = 0.0;
  double dReadDelay = 0.0;
  int iLateReads = 0;
  // Cycles in which nothing went out, by why the last attempt failed:
  // held back (the server had not performed the commands before), nothing
  // queued yet (the decision was still running at the send moment), or a
  // failed send.
  int iSilentHeldBack = 0;
  int iSilentNothingQueued = 0;
  int iSilentSendFailed = 0;

  void print(std::ostream& os, int iPlayerNumber) const;
};

#endif
