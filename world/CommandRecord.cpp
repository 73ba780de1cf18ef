/*
 * Decides which sent commands took effect, by setting counters against send times. Queuing stamps
 * a command and keeps the newest per type; a changed counter marks its type performed. A command
 * is refused when its stamp equals the judged time and its counter stood still, so counters and
 * sense time must both be current before asking.
 */
#include "world/CommandRecord.h"

#include <iostream>

CommandRecord::CommandRecord() {
  for (int i = 0; i < NR_COMMANDS; ++i)
    m_queuedCommands[i].m_commandType = static_cast<CommandT>(i);
}

bool CommandRecord::setNrOfCommands(CommandT c, int n) {
  if (!isValid(c)) return false;
  // A repeated call with the same count clears the flag again.
  m_bPerformedCommands[c] = (n != m_iCommandCounters[c]);
  m_iCommandCounters[c] = n;
  return true;
}

int CommandRecord::getNrOfCommands(CommandT c) const {
  return isValid(c) ? m_iCommandCounters[c] : 0;
}

bool CommandRecord::isPerformed(CommandT c) const {
  return isValid(c) && m_bPerformedCommands[c];
}

bool CommandRecord::processQueuedCommands(SoccerCommand* commands, int iNr, Time now) {
  if (iNr > MAX_SENT) {
    std::cerr << "(WorldModel::setQueuedCommands) queuedCommands array cannot "
              << "contain so many commands!\n";
    return false;
  }
  for (int i = 0; i < iNr; ++i) {
    commands[i].m_time = now;
    if (isValid(commands[i].m_commandType))
      m_queuedCommands[commands[i].m_commandType] = commands[i];
  }
  return true;
}

const SoccerCommand& CommandRecord::getQueuedCommand(CommandT c) const {
  return m_queuedCommands[isValid(c) ? c : CMD_ILLEGAL];
}

void CommandRecord::setSenseTime(Time timeSense) {
  // A repeat must not shift the times, or the sense would judge itself.
  if (timeSense == m_timeSense) return;
  m_timeSenseBefore = m_timeSense;
  m_timeSense = timeSense;
}

Time CommandRecord::getTimeJudged(Time timeSense) const {
  // Senses at 10 and then 12 judge commands stamped 10, not 11.
  if (timeSense == m_timeSense && m_timeSenseBefore.getTime() >= 0) return m_timeSenseBefore;
  return timeSense - 1;
}

bool CommandRecord::isRefused(CommandT c, Time timeSense) const {
  return isValid(c) && m_queuedCommands[c].m_time == getTimeJudged(timeSense) &&
         !m_bPerformedCommands[c];
}

bool CommandRecord::isQueuedActionPerformed(Time timeSense) const {
  for (int c = CMD_ILLEGAL; c <= CMD_SAY; ++c)
    if (isRefused(static_cast<CommandT>(c), timeSense)) return false;
  // Also true when nothing was queued at the judged time.
  return true;
}
