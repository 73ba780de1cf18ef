#ifndef TESTS_WORLD_WORLD_FIXTURE_H
#define TESTS_WORLD_WORLD_FIXTURE_H

#include "support/PlayerRig.h"

// A world model with default parameters, registered as a player of the given
// side and number, at a given cycle. Objects are placed the way a global
// visual message places them (position, velocity, seen at the current time
// or some cycles earlier), through the inbox, as the message thread would.
class WorldFixture : public PlayerRig {
public:
  explicit WorldFixture(SideT side = SIDE_LEFT, int iNumber = 5, int iCycle = 100)
      : PlayerRig(iNumber - 1) {
    registerAgent(side, iNumber, iCycle);
  }

  // Places an object as last seen `iAge` cycles ago.
  void place(ObjectT o, VecPosition pos, int iAge = 0, VecPosition vel = VecPosition(0, 0)) {
    const Time seen = wm.getCurrentTime() - iAge;
    wm.getInbox().access()->processSeeGlobalInfo(o, seen, pos, vel, 0.0, 0.0);
    wm.applySensoryInput();
  }

  void setPlayMode(PlayModeT pm) {
    wm.getInbox().access()->setPlayMode(pm);
    wm.applySensoryInput();
  }

  // Puts the agent at `pos`, seen now, with body and neck along `angBody`,
  // and recomputes what it perceives (updateRelative).
  void placeAgent(VecPosition pos, double angBody = 0.0, VecPosition vel = VecPosition(0, 0)) {
    AgentObject* agent =
        static_cast<AgentObject*>(wm.getObjectPtrFromType(wm.getAgentObjectType()));
    const Time now = wm.getCurrentTime();
    agent->setGlobalPosition(pos, now);
    agent->setGlobalVelocity(vel, now);
    agent->setBodyAngleRelToNeck(0.0);
    agent->setGlobalNeckAngle(angBody);
    agent->setTimeLastSeen(now);
    updateRelative();
  }

  // The relative positions of the ball and the players, from their global
  // positions and the agent's; call it after placing them.
  void updateRelative() {
    for (int i = OBJECT_BALL; i < OBJECT_ILLEGAL; ++i) {
      const ObjectT o = static_cast<ObjectT>(i);
      if (o == OBJECT_BALL || SoccerTypes::isKnownPlayer(o)) wm.updateObjectRelativeFromGlobal(o);
    }
  }
};

#endif
