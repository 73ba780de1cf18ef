#ifndef TESTS_DECISION_DECISION_FIXTURE_H
#define TESTS_DECISION_DECISION_FIXTURE_H

#include "decision/Player.h"
#include "skills/SkillFixture.h"

#include <vector>

// Keeps every command the decision queues, in order, and the primary one
// as the real queue would (the last body command put replaces an earlier).
class DecisionQueue : public CommandQueue {
public:
  bool putCommandInQueue(SoccerCommand command) override {
    if (command.isIllegal()) return false;
    m_commands.push_back(command);
    return true;
  }
  bool sendCommands() override { return true; }
  void emptyQueue() override { m_commands.clear(); }
  bool isQueueEmpty() override { return m_commands.empty(); }
  bool sendCommand(SoccerCommand) override { return true; }
  bool sendMessage(const char*) override { return true; }
  bool sendCommandDirect(SoccerCommand) override { return true; }
  bool sendMessageDirect(const char*) override { return true; }
  Time getTimeLastSent() override { return Time(-1, 0); }

  static bool isPrimary(CommandT c) {
    return c == CMD_DASH || c == CMD_TURN || c == CMD_KICK || c == CMD_CATCH || c == CMD_MOVE ||
           c == CMD_TACKLE;
  }
  // The body command that would go out; CMD_ILLEGAL when none.
  SoccerCommand primary() const {
    SoccerCommand c(CMD_ILLEGAL);
    for (const SoccerCommand& q : m_commands)
      if (isPrimary(q.m_commandType)) c = q;
    return c;
  }
  int count(CommandT kind) const {
    int n = 0;
    for (const SoccerCommand& q : m_commands)
      n += q.m_commandType == kind ? 1 : 0;
    return n;
  }
  const SoccerCommand* first(CommandT kind) const {
    for (const SoccerCommand& q : m_commands)
      if (q.m_commandType == kind) return &q;
    return nullptr;
  }

  std::vector<SoccerCommand> m_commands;
};

// A constructed world (play_on, left side, cycle 100) with the team's own
// formations and a Player on it whose commands go to a DecisionQueue. The
// agent with number `iNumber` takes that number's formation slot (1 is the
// goalkeeper, 2 to 5 defenders, 6 to 8 midfielders, 9 to 11 attackers).
struct DecisionFixture : SkillFixture {
  explicit DecisionFixture(int iNumber = 7)
      : SkillFixture(iNumber),
        // Registered as slot 0 so that the constructor does not wait its
        // turn to register; the slot is set right after.
        player((formations.setPlayerInFormation(0), &queue), &wm, &ss, &ps, &formations, "Alpha",
               9.35, -1) {
    formations.readFormations(PROJECT_ROOT_DIR "/formations.conf");
    formations.setPlayerInFormation(iNumber - 1);
    setStamina(ss.getStaminaMax());
  }

  // The agent standing exactly on its strategic position, facing along x.
  void placeAgentOnStrategicPosition() {
    placeAgent(wm.getStrategicPosition(-1));
    placeAgent(wm.getStrategicPosition(-1));
  }

  DecisionQueue queue;
  Player player;
};

#endif
