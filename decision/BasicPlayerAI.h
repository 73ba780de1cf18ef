#ifndef DECISION_BASIC_PLAYER_AI_H
#define DECISION_BASIC_PLAYER_AI_H

#include "skills/BasicPlayer.h"

// The skills that need the trained pass and shot ratings; the networks join
// it with the learned rating.
class BasicPlayerAI : public BasicPlayer {
public:
  BasicPlayerAI(CommandQueue* act, WorldModel* wm, ServerSettings* ss, PlayerSettings* ps)
      : BasicPlayer(act, wm, ss, ps) {}
};

#endif
