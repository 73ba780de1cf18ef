#ifndef SKILLS_BASIC_PLAYER_H
#define SKILLS_BASIC_PLAYER_H

#include "soccer/CommandQueue.h"
#include "soccer/SoccerCommand.h"

class PlayerSettings;
class ServerSettings;
class WorldModel;

// The library of skills: each turns an intention into exactly one command
// for the current cycle, read from the world model and its predictions, and
// never sends it; the decision layer queues what it returns. Holds the four
// shared objects of the process without owning them.
class BasicPlayer {
public:
  BasicPlayer(CommandQueue* act, WorldModel* wm, ServerSettings* ss, PlayerSettings* ps)
      : ACT(act), WM(wm), SS(ss), PS(ps) {}
  BasicPlayer(const BasicPlayer&) = delete;
  BasicPlayer& operator=(const BasicPlayer&) = delete;

  SoccerCommand communicate(const char* strMsg) const;

protected:
  CommandQueue* ACT;
  WorldModel* WM;
  ServerSettings* SS;
  PlayerSettings* PS;
};

#endif
