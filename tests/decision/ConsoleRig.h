/*
 * Runs console command lines on a Player without a server and keeps the results for inspection.
 * ConsoleQueue stores queued commands as text and sent messages as they are, while the player's
 * console output goes to a string stream. A test calls run() and then reads these records.
 */
#ifndef TESTS_DECISION_CONSOLE_RIG_H
#define TESTS_DECISION_CONSOLE_RIG_H

#include "decision/Player.h"
#include "support/PlayerRig.h"

#include <sstream>
#include <string>
#include <vector>

// Keeps what the console queues and sends instead of talking to a server.
class ConsoleQueue : public CommandQueue {
public:
  explicit ConsoleQueue(ServerSettings* ss) : m_ss(ss) {}

  bool putCommandInQueue(SoccerCommand command) override {
    char str[SoccerCommand::MAX_COMMAND_TEXT];
    queued.push_back(command.getCommandString(str, sizeof(str), m_ss));
    // Kept in step with queued: the same index belongs to the same command.
    times.push_back(command.m_iTimes);
    return true;
  }
  bool sendCommands() override { return true; }
  // Does nothing, so the record survives when the player empties its queue.
  void emptyQueue() override {}
  bool isQueueEmpty() override { return queued.empty(); }
  bool sendCommand(SoccerCommand) override { return true; }
  bool sendMessage(const char* strMsg) override {
    messages.emplace_back(strMsg);
    return true;
  }
  bool sendCommandDirect(SoccerCommand) override { return true; }
  bool sendMessageDirect(const char* strMsg) override { return sendMessage(strMsg); }
  Time getTimeLastSent() override { return Time(-1, 0); }

  std::vector<std::string> queued;
  std::vector<int> times;
  std::vector<std::string> messages;

private:
  ServerSettings* m_ss;
};

// A registered field player at (-10, 0) facing the opponent's goal, whose
// console writes into a string.
struct ConsoleRig : PlayerRig {
  virtual ~ConsoleRig() = default;
  ConsoleRig() : queue(&ss), player(&queue, &wm, &ss, &ps, &formations, "Alpha", 9.35, -1) {
    queue.messages.clear(); // the registration
    registerAgent(SIDE_LEFT, 2, 10);
    // Set in the body because out is declared after player and is constructed later.
    player.setConsoleOutput(&out);
  }

  void run(const char* strLine) {
    std::string line(strLine);
    player.executeStringCommand(&line[0]);
  }

  ConsoleQueue queue;
  Player player;
  std::ostringstream out;
};

#endif
