#ifndef WORLD_COMMAND_RECORD_H
#define WORLD_COMMAND_RECORD_H

#include "soccer/SoccerCommand.h"
#include "soccer/Time.h"

// What was sent to the server and what it performed: per command kind, the
// last command sent with the time it was sent, the server's counter of
// performed commands from the last body sense, and whether that counter moved
// at the last body sense. The update cycle compares the two to find the
// cycles whose commands got lost (holes), and the command sender holds back
// while the previous commands are not performed.
class CommandRecord {
public:
  static constexpr int NR_COMMANDS = CMD_COMPRESSION + 1;
  static constexpr int MAX_SENT = 10;

  CommandRecord();

  // Stores the server's counter; a counter that differs from the stored one
  // marks its command as performed.
  bool setNrOfCommands(CommandT c, int n);
  int getNrOfCommands(CommandT c) const;
  bool isPerformed(CommandT c) const;

  // Records the commands sent at `now` (and stamps them with it); more than
  // MAX_SENT commands are refused with a message.
  bool processQueuedCommands(SoccerCommand* commands, int iNr, Time now);
  const SoccerCommand& getQueuedCommand(CommandT c) const;

  // The time of the body sense whose counters were stored last; the one
  // before it is the cycle whose commands they judge.
  void setSenseTime(Time timeSense);
  // The cycle whose commands the counters of `timeSense` judge: that of the
  // body sense before it, which after steps with the clock stopped is the
  // last of them, not `timeSense` - 1 (the first); `timeSense` - 1 while
  // no earlier body sense is known.
  Time getTimeJudged(Time timeSense) const;
  // The command of kind `c` was sent in the cycle judged by `timeSense` and
  // its counter did not move: the server did not perform it.
  bool isRefused(CommandT c, Time timeSense) const;
  // False when a command sent in the cycle judged by `timeSense` was not
  // performed according to its counters.
  bool isQueuedActionPerformed(Time timeSense) const;

private:
  static bool isValid(CommandT c) { return c >= 0 && c < NR_COMMANDS; }

  SoccerCommand m_queuedCommands[NR_COMMANDS];
  bool m_bPerformedCommands[NR_COMMANDS] = {};
  int m_iCommandCounters[NR_COMMANDS] = {};
  Time m_timeSense{-1, 0};
  Time m_timeSenseBefore{-1, 0};
};

#endif
