/*
 * Turns commands and messages into text and folds it bytewise into one running hash, so their
 * order counts.
 */
#include "tools/tracebench/SignatureQueue.h"

#include <cstdio>

void SignatureQueue::fold(const char* str) {
  for (; *str != '\0'; ++str) {
    // Without the cast, bytes above 127 would sign-extend where char is signed.
    m_iHash ^= static_cast<unsigned char>(*str);
    m_iHash *= 0x100000001b3ULL;
  }
  // A separator, so that "ab" + "c" and "a" + "bc" differ.
  m_iHash ^= 0xffU;
  m_iHash *= 0x100000001b3ULL;
}

void SignatureQueue::fold(int i) {
  char str[16];
  std::snprintf(str, sizeof(str), "%d", i);
  fold(str);
}

bool SignatureQueue::putCommandInQueue(SoccerCommand command) {
  // Refused before any fold, so hash and count stay unchanged.
  if (command.isIllegal()) return false;
  char str[SoccerCommand::MAX_COMMAND_TEXT];
  fold(m_iCycle);
  fold(command.getCommandString(str, sizeof(str), m_ss));
  fold(command.m_iTimes);
  ++m_iNrCommands;
  return true;
}

// Messages alter the hash but not the command count.
bool SignatureQueue::sendMessage(const char* strMsg) {
  fold(m_iCycle);
  fold(strMsg);
  return true;
}
