#include "world/UpdateCycleState.h"

#include "base/Invariant.h"

bool UpdateCycleState::isCommandConfirmed(const CommandRecord& commands, CommandT c,
                                          Time now) const {
  if (!commands.isPerformed(c)) return false;
  const Time timeSent = commands.getQueuedCommand(c).m_time;
  return (timeSent == now - 1 || timeSent == now - 2) && timeSent != m_timeCommandConsumed[c];
}

void UpdateCycleState::consumeCommand(const CommandRecord& commands, CommandT c) {
  PLAYER_INVARIANT(c >= 0 && c < CommandRecord::NR_COMMANDS);
  m_timeCommandConsumed[c] = commands.getQueuedCommand(c).m_time;
}
