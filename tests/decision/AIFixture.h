#ifndef TESTS_DECISION_AI_FIXTURE_H
#define TESTS_DECISION_AI_FIXTURE_H

#include "config/PlayerSettings.h"
#include "decision/BasicPlayerAI.h"
#include "skills/SkillFixture.h"

#include <memory>
#include <vector>

// Keeps what is put in the queue.
class RecordingQueue : public CommandQueue {
public:
  bool putCommandInQueue(SoccerCommand command) override {
    queued.push_back(command);
    return true;
  }
  bool sendCommands() override { return true; }
  void emptyQueue() override { queued.clear(); }
  bool isQueueEmpty() override { return queued.empty(); }
  bool sendCommand(SoccerCommand) override { return true; }
  bool sendMessage(const char*) override { return true; }
  bool sendCommandDirect(SoccerCommand) override { return true; }
  bool sendMessageDirect(const char*) override { return true; }
  Time getTimeLastSent() override { return Time(); }

  std::vector<SoccerCommand> queued;
};

// A constructed world in play (agent number 5 of the left team, ball at its
// feet unless placed elsewhere) and the learned ratings over it, built from
// the network files the fixture's client parameters name once build() runs.
struct AIFixture : SkillFixture {
  void useNetworks(const std::string& strDirect, const std::string& strLeading,
                   const std::string& strShot) {
    ps.setDirectPassParamsFile(strDirect.c_str());
    ps.setLeadingPassParamsFile(strLeading.c_str());
    ps.setShotParamsFile(strShot.c_str());
  }
  BasicPlayerAI& build() {
    ai = std::make_unique<BasicPlayerAI>(&queue, &wm, &ss, &ps);
    return *ai;
  }
  // The agent at `pos` facing the opponents' goal with the ball just in
  // front of its body.
  void placeKicker(VecPosition pos) {
    placeAgent(pos, 0.0);
    place(OBJECT_BALL, pos + VecPosition(0.5, 0.0));
  }

  RecordingQueue queue;
  std::unique_ptr<BasicPlayerAI> ai;
};

#endif
