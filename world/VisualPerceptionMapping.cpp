// The numbers of the players a visual message showed without one: the
// nearest record each may be, else the first free one.
#include "world/VisualPerception.h"

#include "world/WorldModel.h"

bool VisualPerception::mapUnknownPlayers(WorldModel& wm, Time time) {
  const double dTolerance = wm.getPlayerSettings()->getPlayerDistTolerance();
  for (int i = 0; i < m_iNrUnknownPlayers; ++i) {
    PlayerObject& unknown = m_unknownPlayers[i];
    const ObjectT type = unknown.getType();
    const VecPosition posRel = unknown.getRelativePosition();

    // Steps 1 and 2: the nearest record it may be, not seen in this message.
    ObjectT best = OBJECT_ILLEGAL;
    double dBest = 1000.0;
    const bool bTeammates = !SoccerTypes::isOpponent(type);
    const bool bOpponents = !SoccerTypes::isTeammate(type);
    for (int n = 0; n < 22; ++n) {
      const bool bMate = n < 11;
      if ((bMate && !bTeammates) || (!bMate && !bOpponents)) continue;
      const ObjectT cand = bMate ? SoccerTypes::getTeammateObjectFromIndex(n)
                                 : SoccerTypes::getOpponentObjectFromIndex(n - 11);
      if (!wm.isConfidenceGood(cand) || wm.getTimeLastSeen(cand) == time) continue;
      if (type != OBJECT_PLAYER_UNKNOWN && !unknown.isInRange(cand)) continue;
      const double d = wm.getRelativePosition(cand).getDistanceTo(posRel);
      if (d < dBest) {
        dBest = d;
        best = cand;
      }
    }

    // Step 3: near enough to be that player.
    ObjectT target = OBJECT_ILLEGAL;
    if (best != OBJECT_ILLEGAL && dBest < dTolerance) target = best;
    // Step 4: else the first free slot it may be.
    else if (type == OBJECT_TEAMMATE_UNKNOWN)
      target = getFirstEmptySpotInSet(wm, OBJECT_SET_TEAMMATES, i);
    else if (type == OBJECT_OPPONENT_UNKNOWN)
      target = getFirstEmptySpotInSet(wm, OBJECT_SET_OPPONENTS, i);
    else if (type == OBJECT_PLAYER_UNKNOWN &&
             unknown.getRelativeDistance() < wm.getServerSettings()->getVisibleDistance())
      target = getFirstEmptySpotInSet(wm, OBJECT_SET_OPPONENTS, -1);

    PlayerObject* record = target == OBJECT_ILLEGAL
                               ? nullptr
                               : static_cast<PlayerObject*>(wm.getObjectPtrFromType(target));
    // No free slot, or the agent's own record: dropped.
    if (record == nullptr || target == wm.getAgentObjectType()) continue;
    unknown.setType(target);
    *record = unknown;
  }
  // Step 5: the list belongs to one visual message.
  m_iNrUnknownPlayers = 0;
  return true;
}

// An index that names no used unknown-player entry matches no slot: a range
// that does not exist cannot admit anyone.
ObjectT VisualPerception::getFirstEmptySpotInSet(const WorldModel& wm, ObjectSetT set,
                                                 int iUnknownPlayer) const {
  const PlayerObject* unknown = nullptr;
  if (iUnknownPlayer != -1) {
    unknown = getUnknownPlayer(iUnknownPlayer);
    if (unknown == nullptr) return OBJECT_ILLEGAL;
  }
  return getFirstEmptySpot(wm, set, unknown);
}

ObjectT VisualPerception::getFirstEmptySpot(const WorldModel& wm, ObjectSetT set,
                                            const PlayerObject* unknown) {
  int iIndex = -1;
  ObjectT objFree = OBJECT_ILLEGAL;
  for (ObjectT p = wm.iterateObjectStart(iIndex, set, 0.0); p != OBJECT_ILLEGAL;
       p = wm.iterateObjectNext(iIndex, set, 0.0)) {
    if (wm.getConfidence(p) < wm.getPlayerSettings()->getPlayerConfThr() &&
        p != wm.getAgentObjectType() && (unknown == nullptr || unknown->isInRange(p))) {
      objFree = p;
      break;
    }
  }
  wm.iterateObjectDone(iIndex);
  return objFree;
}
