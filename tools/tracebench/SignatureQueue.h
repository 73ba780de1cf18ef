#ifndef TOOLS_TRACEBENCH_SIGNATURE_QUEUE_H
#define TOOLS_TRACEBENCH_SIGNATURE_QUEUE_H

#include "soccer/CommandQueue.h"

#include <cstdint>

class ServerSettings;

// A command queue that sends nothing: it folds every command the player
// decides (queued or sent at once) into a 64-bit FNV-1a hash of the
// command's protocol text, its repetitions and the cycle it was decided in.
// The hash depends only on what was decided, never on timing, so it is the
// same on every run and machine and changes only when behaviour does.
class SignatureQueue : public CommandQueue {
public:
  explicit SignatureQueue(const ServerSettings* ss) : m_ss(ss) {}

  void setCycle(int iCycle) { m_iCycle = iCycle; }
  std::uint64_t getSignature() const { return m_iHash; }
  int getNrCommands() const { return m_iNrCommands; }

  bool putCommandInQueue(SoccerCommand command) override;
  bool sendCommands() override { return true; }
  void emptyQueue() override {}
  bool isQueueEmpty() override { return true; }
  bool sendCommand(SoccerCommand command) override { return putCommandInQueue(command); }
  bool sendMessage(const char* strMsg) override;
  bool sendCommandDirect(SoccerCommand command) override { return putCommandInQueue(command); }
  bool sendMessageDirect(const char* strMsg) override { return sendMessage(strMsg); }
  Time getTimeLastSent() override { return Time(-1, 0); }

private:
  void fold(const char* str);
  void fold(int i);

  const ServerSettings* m_ss;
  std::uint64_t m_iHash = 0xcbf29ce484222325ULL;
  int m_iCycle = 0;
  int m_iNrCommands = 0;
};

#endif
