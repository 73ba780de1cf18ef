#ifndef TESTS_RUNTIME_SCRIPTED_SERVER_H
#define TESTS_RUNTIME_SCRIPTED_SERVER_H

#include "runtime/Connection.h"
#include "support/UdpPeer.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string>

// What the runtime's threaded tests share: the scripted server's messages,
// the registration through its init port, and the player program started
// against it with a parameter file of its own.

// A body sense that counts `iDashes` dashes and nothing else.
inline std::string scriptedSenseBody(int iCycle, int iDashes) {
  return "(sense_body " + std::to_string(iCycle) +
         " (view_mode high normal) (stamina 8000 1) (speed 0 0) (head_angle 0) (kick 0) (dash " +
         std::to_string(iDashes) +
         ") (turn 0) (say 0) (turn_neck 0) (catch 0) (move 0) (change_view 0))";
}

// Registers `connection` as player 3 of Alpha through `initPort`; the
// server answers from `server`'s own port with cycles of `iStepMs`.
inline void registerThrough(Connection& connection, UdpPeer& initPort, UdpPeer& server,
                            int iStepMs) {
  connection.sendMessage("(init Alpha (version 9.35))");
  ASSERT_EQ(initPort.receive(), "(init Alpha (version 9.35))");
  server.sendTo(initPort.getLastSender(), "(init l 3 before_kick_off)");
  server.sendTo(initPort.getLastSender(),
                "(server_param (simulator_step " + std::to_string(iStepMs) + "))");
}

// The player program as number `iNumber` of Alpha against the init port
// `iPort`, with `strSettings` as its parameter file in a folder of its own,
// which goes with the object. `pipe` reads its output; it is null when the
// folder, the file or the process could not be made.
struct PlayerProgramRun {
  PlayerProgramRun(const char* strSettings, int iPort, int iNumber) {
    if (mkdtemp(strDir) == nullptr) return;
    strConf = std::string(strDir) + "/player.conf";
    std::FILE* conf = std::fopen(strConf.c_str(), "w");
    if (conf == nullptr) return;
    std::fputs(strSettings, conf);
    std::fclose(conf);
    const std::string cmd = std::string(PLAYER_BINARY) + " -port " + std::to_string(iPort) +
                            " -n " + std::to_string(iNumber) + " -t Alpha -p " + strConf +
                            " -f " PROJECT_ROOT_DIR "/formations.conf";
    pipe = popen(cmd.c_str(), "r");
  }
  ~PlayerProgramRun() {
    if (!strConf.empty()) std::remove(strConf.c_str());
    std::remove(strDir);
  }
  PlayerProgramRun(const PlayerProgramRun&) = delete;
  PlayerProgramRun& operator=(const PlayerProgramRun&) = delete;

  // The output up to the program's end.
  std::string readToEnd() const {
    std::string output;
    char buf[256];
    while (fgets(buf, sizeof(buf), pipe) != nullptr)
      output += buf;
    return output;
  }

  char strDir[32] = "/tmp/player_program_XXXXXX";
  std::string strConf;
  FILE* pipe = nullptr;
};

#endif
