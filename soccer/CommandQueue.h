#ifndef SOCCER_COMMAND_QUEUE_H
#define SOCCER_COMMAND_QUEUE_H

#include "soccer/SoccerCommand.h"
#include "soccer/Time.h"

// Where the skills and the decision put the commands they choose. The
// runtime's ActHandler is the one implementation; the layers above the world
// model reach it only through this, so they never depend on the connection.
// The functions keep the meaning ActHandler documents.
class CommandQueue {
public:
  virtual ~CommandQueue() = default;

  virtual bool putCommandInQueue(SoccerCommand command) = 0;
  virtual bool sendCommands() = 0;
  virtual void emptyQueue() = 0;
  virtual bool isQueueEmpty() = 0;

  virtual bool sendCommand(SoccerCommand command) = 0;
  virtual bool sendMessage(const char* strMsg) = 0;
  virtual bool sendCommandDirect(SoccerCommand command) = 0;
  virtual bool sendMessageDirect(const char* strMsg) = 0;

  virtual Time getTimeLastSent() = 0;

protected:
  CommandQueue() = default;
  CommandQueue(const CommandQueue&) = default;
  CommandQueue& operator=(const CommandQueue&) = default;
};

#endif
