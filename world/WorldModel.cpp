#include "world/WorldModel.h"

#include <cstdio>

// Step 1: the records get their types; the agent starts with full stamina.
WorldModel::WorldModel(ServerSettings* ss, PlayerSettings* ps, Formations* fs)
    : m_serverSettings(ss), m_playerSettings(ps), m_kickModel(ss), m_motionModel(ss),
      m_formations(fs), m_agent(ss != nullptr ? ss->getStaminaMax() : 4000.0) {
  m_ball.setType(OBJECT_BALL);
  m_agent.setType(OBJECT_ILLEGAL);
  for (int i = 0; i < MAX_TEAMMATES; ++i)
    m_teammates[i].setType(SoccerTypes::getTeammateObjectFromIndex(i));
  for (int i = 0; i < MAX_OPPONENTS; ++i)
    m_opponents[i].setType(SoccerTypes::getOpponentObjectFromIndex(i));
  if (m_playerSettings != nullptr) publishForMessageThread();
}

// The ball's source gets the complement, so the two filters never draw the
// same sequence.
void WorldModel::setRandomSeed(std::uint64_t iSeed) {
  m_localization.setRandomSeed(iSeed);
  m_ballEstimation.setRandomSeed(~iSeed);
}

Object* WorldModel::getObjectPtrFromType(ObjectT o) {
  // The cast is legal because this overload runs on a non-const model, whose records are non-const
  // too.
  return const_cast<Object*>(static_cast<const WorldModel*>(this)->getObjectPtrFromType(o));
}

const Object* WorldModel::getObjectPtrFromType(ObjectT o) const {
  // The ball and the numbered players first and by plain arithmetic: the
  // queries over the players ask for them thousands of times a cycle.
  if (o == OBJECT_BALL) return &m_ball;
  if (o >= OBJECT_TEAMMATE_1 && o <= OBJECT_TEAMMATE_11)
    return o == m_agent.getType() ? static_cast<const Object*>(&m_agent)
                                  : &m_teammates[o - OBJECT_TEAMMATE_1];
  if (o >= OBJECT_OPPONENT_1 && o <= OBJECT_OPPONENT_11)
    return o == m_agent.getType() ? static_cast<const Object*>(&m_agent)
                                  : &m_opponents[o - OBJECT_OPPONENT_1];
  if (o == OBJECT_ILLEGAL) return nullptr;
  if (SoccerTypes::isFlag(o) || SoccerTypes::isGoal(o)) {
    const int i = SoccerTypes::getIndex(o);
    return (i >= 0 && i < MAX_FLAGS) ? &m_flags[i] : nullptr;
  }
  if (SoccerTypes::isLine(o)) {
    const int i = SoccerTypes::getIndex(o);
    return (i >= 0 && i < MAX_LINES) ? &m_lines[i] : nullptr;
  }
  if (o == OBJECT_OPPONENT_GOALIE) return getObjectPtrFromType(getOppGoalieType());
  if (o == OBJECT_TEAMMATE_GOALIE) return getObjectPtrFromType(getOwnGoalieType());
  return nullptr;
}
