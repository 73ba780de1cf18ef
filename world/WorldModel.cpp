#include "world/WorldModel.h"

#include <cstdio>

// Step 1: the records get their types; the agent starts with full stamina.
WorldModel::WorldModel(ServerSettings* ss, PlayerSettings* ps, Formations* fs)
    : m_serverSettings(ss), m_playerSettings(ps), m_formations(fs),
      m_agent(ss != nullptr ? ss->getStaminaMax() : 4000.0) {
  m_ball.setType(OBJECT_BALL);
  m_agent.setType(OBJECT_ILLEGAL);
  for (int i = 0; i < MAX_TEAMMATES; ++i)
    m_teammates[i].setType(SoccerTypes::getTeammateObjectFromIndex(i));
  for (int i = 0; i < MAX_OPPONENTS; ++i)
    m_opponents[i].setType(SoccerTypes::getOpponentObjectFromIndex(i));
  if (m_playerSettings != nullptr)
    publishForMessageThread();
}

WorldModel::WorldModel(const WorldModel* wm)
    : m_serverSettings(wm->m_serverSettings), m_playerSettings(wm->m_playerSettings),
      m_formations(wm->m_formations), m_timeLastSeeMessage(wm->m_timeLastSeeMessage),
      m_timeLastSenseMessage(wm->m_timeLastSenseMessage), m_timeLastCatch(wm->m_timeLastCatch),
      m_timeLastTackle(wm->m_timeLastTackle),
      m_timeLastRefereeMessage(wm->m_timeLastRefereeMessage), m_iPlayerNumber(wm->m_iPlayerNumber),
      m_sideSide(wm->m_sideSide), m_sidePenalty(wm->m_sidePenalty),
      m_iPlayerForPenalty(wm->m_iPlayerForPenalty), m_playMode(wm->m_playMode),
      m_iGoalDiff(wm->m_iGoalDiff), m_ball(wm->m_ball), m_agent(wm->m_agent),
      m_iNrUnknownPlayers(wm->m_iNrUnknownPlayers), m_commands(wm->m_commands),
      m_timeCheckBall(wm->m_timeCheckBall), m_bsCheckBall(wm->m_bsCheckBall),
      m_iCycleMsg(wm->m_iCycleMsg), m_timePlayerMsg(wm->m_timePlayerMsg),
      m_iMessageSender(wm->m_iMessageSender), m_posPointedSite(wm->m_posPointedSite),
      m_bWasCollision(wm->m_bWasCollision), m_bPerformedKick(wm->m_bPerformedKick),
      m_iNrHoles(wm->m_iNrHoles), m_iNrOpponentsSeen(wm->m_iNrOpponentsSeen),
      m_iNrTeammatesSeen(wm->m_iNrTeammatesSeen), m_iSeeMessageCount(wm->m_iSeeMessageCount) {
  for (int i = 0; i < MAX_HETERO_TYPES; ++i) {
    m_heteroPlayerTypes[i] = wm->m_heteroPlayerTypes[i];
    m_bHeteroPlayerKnown[i] = wm->m_bHeteroPlayerKnown[i];
  }
  std::snprintf(m_strTeamName, sizeof(m_strTeamName), "%s", wm->m_strTeamName);
  std::snprintf(m_strOpponentTeamName, sizeof(m_strOpponentTeamName), "%s",
                wm->m_strOpponentTeamName);
  for (int i = 0; i < MAX_TEAMMATES; ++i)
    m_teammates[i] = wm->m_teammates[i];
  for (int i = 0; i < MAX_OPPONENTS; ++i)
    m_opponents[i] = wm->m_opponents[i];
  for (int i = 0; i < MAX_UNKNOWN_PLAYERS; ++i)
    m_unknownPlayers[i] = wm->m_unknownPlayers[i];
  for (int i = 0; i < MAX_FLAGS; ++i)
    m_flags[i] = wm->m_flags[i];
  for (int i = 0; i < MAX_LINES; ++i)
    m_lines[i] = wm->m_lines[i];
  for (int i = 0; i < MAX_PARTICLES; ++i) {
    m_particlesPosAgent[i] = wm->m_particlesPosAgent[i];
    m_particlesPosBall[i] = wm->m_particlesPosBall[i];
    m_particlesVelBall[i] = wm->m_particlesVelBall[i];
  }
  std::snprintf(m_strPlayerMsg, sizeof(m_strPlayerMsg), "%s", wm->m_strPlayerMsg);
  std::snprintf(m_strLastSeeMessage, sizeof(m_strLastSeeMessage), "%s", wm->m_strLastSeeMessage);
  std::snprintf(m_strLastSenseMessage, sizeof(m_strLastSenseMessage), "%s",
                wm->m_strLastSenseMessage);
  std::snprintf(m_strLastHearMessage, sizeof(m_strLastHearMessage), "%s", wm->m_strLastHearMessage);
  m_inbox.access()->setOurTeamName(m_strTeamName);
}

Object* WorldModel::getObjectPtrFromType(ObjectT o) {
  return const_cast<Object*>(static_cast<const WorldModel*>(this)->getObjectPtrFromType(o));
}

const Object* WorldModel::getObjectPtrFromType(ObjectT o) const {
  if (o == OBJECT_ILLEGAL) return nullptr;
  if (SoccerTypes::isKnownPlayer(o)) {
    if (o == m_agent.getType()) return &m_agent;
    const int i = SoccerTypes::getIndex(o);
    if (i < 0 || i >= MAX_TEAMMATES) return nullptr;
    return SoccerTypes::isTeammate(o) ? &m_teammates[i] : &m_opponents[i];
  }
  if (SoccerTypes::isFlag(o) || SoccerTypes::isGoal(o)) {
    const int i = SoccerTypes::getIndex(o);
    return (i >= 0 && i < MAX_FLAGS) ? &m_flags[i] : nullptr;
  }
  if (SoccerTypes::isLine(o)) {
    const int i = SoccerTypes::getIndex(o);
    return (i >= 0 && i < MAX_LINES) ? &m_lines[i] : nullptr;
  }
  if (o == OBJECT_BALL) return &m_ball;
  if (o == OBJECT_OPPONENT_GOALIE) return getObjectPtrFromType(getOppGoalieType());
  if (o == OBJECT_TEAMMATE_GOALIE) return getObjectPtrFromType(getOwnGoalieType());
  return nullptr;
}
