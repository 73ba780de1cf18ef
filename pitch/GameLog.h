#pragma once

#include "pitch/PlayMode.h"
#include "pitch/World.h"

#include <cstdio>
#include <ctime>
#include <string>

// GameLog: the match record in the server's text game log, version 5
// ("ULG5"): the parameter header, then per step the play mode and team lines
// when they change and a "show" line with ball and all 22 players, and at
// the end the result message. Log viewers of the league read this format.
namespace pitch {

class ParamsMessages;

class GameLog {
public:
  GameLog() = default;
  ~GameLog();
  GameLog(const GameLog&) = delete;
  GameLog& operator=(const GameLog&) = delete;

  bool open(const std::string& path, const ParamsMessages& params);
  bool isOpen() const { return m_file != nullptr; }
  // One step's record (play mode, teams if changed, show).
  void record(const World& world);
  // The closing result message and team line.
  void finish(const World& world);
  void close();
  void flush();

private:
  void writePlayer(const World& world, int slot);
  void writeTeams(const World& world);

  std::FILE* m_file = nullptr;
  std::time_t m_start = 0;
  PlayMode m_lastMode = PlayMode::Count;
  char m_lastTeams[2][World::kTeamNameMax + 1] = {{0}, {0}};
  int m_lastScore[2] = {-1, -1};
  int m_lastPenScored[2] = {0, 0};
  int m_lastPenMissed[2] = {0, 0};
};

} // namespace pitch
