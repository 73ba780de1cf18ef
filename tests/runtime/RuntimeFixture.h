#ifndef TESTS_RUNTIME_RUNTIME_FIXTURE_H
#define TESTS_RUNTIME_RUNTIME_FIXTURE_H

#include "runtime/SenseHandler.h"
#include "support/PlayerRig.h"

#include <string>

// The message handling of one player without a socket: messages are handed
// to the handler as the message thread would, and the main thread's side is
// the world model after applySensoryInput().
struct RuntimeFixture : PlayerRig {
  explicit RuntimeFixture(const char* strTeam = "Alpha")
      : PlayerRig(0, Formation::TeamFile, strTeam), sense(nullptr, &wm, &ss, &ps, nullptr) {}

  bool feed(const std::string& strMsg) { return sense.analyzeMessage(strMsg.c_str()); }
  WorldModel& apply() {
    wm.applySensoryInput();
    return wm;
  }
  // Registers as a player of `side` with `iNumber`.
  void init(char side = 'l', int iNumber = 3) {
    feed(std::string("(init ") + side + " " + std::to_string(iNumber) + " before_kick_off)");
  }
  static std::string senseBody(int iCycle, const char* strView = "high normal") {
    return "(sense_body " + std::to_string(iCycle) + " (view_mode " + strView +
           ") (stamina 7000 0.9) (speed 0.5 -30) (head_angle 45) (kick 1) (dash 2) (turn 3) "
           "(say 4) (turn_neck 5) (catch 6) (move 7) (change_view 8))";
  }

  SenseHandler sense;
};

#endif
