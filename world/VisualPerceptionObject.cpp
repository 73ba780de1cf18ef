// One object of a visual message into its record.
#include "world/VisualPerception.h"

#include "base/Logger.h"
#include "world/WorldModel.h"

namespace {

// A numbered player just seen may already stand in the model under its own
// number from the mapping of unnumbered players of earlier messages (a
// record not marked known). The nearest such copy of its team within the
// matching tolerance is taken to be the same player and forgotten.
void forgetStaleCopy(WorldModel& wm, ObjectT o, VecPosition posRelative) {
  const ObjectSetT set = SoccerTypes::isTeammate(o) ? OBJECT_SET_TEAMMATES : OBJECT_SET_OPPONENTS;
  double dBest = 1000.0;
  ObjectT objBest = OBJECT_ILLEGAL;
  int iIndex = -1;
  for (ObjectT p = wm.iterateObjectStart(iIndex, set); p != OBJECT_ILLEGAL;
       p = wm.iterateObjectNext(iIndex, set)) {
    if (p == wm.getAgentObjectType() || wm.isKnownPlayer(p)) continue;
    const double d = wm.getRelativePosition(p).getDistanceTo(posRelative);
    if (d < dBest) {
      dBest = d;
      objBest = p;
    }
  }
  wm.iterateObjectDone(iIndex);
  if (objBest != OBJECT_ILLEGAL && dBest < wm.getPlayerSettings()->getPlayerDistTolerance())
    wm.setTimeLastSeen(objBest, Time(-1, 0));
}

int uniformNumber(ObjectT o) {
  return SoccerTypes::isKnownPlayer(o) ? SoccerTypes::getIndex(o) + 1 : 0;
}

} // namespace

bool VisualPerception::processNewObjectInfo(WorldModel& wm, ObjectT o, Time time, double dDist,
                                            int iDir, double dDistChange, double dDirChange,
                                            double dBodyFacingDir, double dHeadFacingDir,
                                            double dPointDir, bool bIsGoalie, bool bIsTackling,
                                            ObjectT objMin, ObjectT objMax) {
  // Step 1: only what was seen with a distance has a place.
  if (o == OBJECT_ILLEGAL || dDist == UnknownDoubleValue) return false;

  // Steps 2 and 3: flags, goals and lines. A line is kept by the direction of
  // the perpendicular from the agent to it.
  if (SoccerTypes::isFlag(o) || SoccerTypes::isLine(o)) {
    Object* fixed = wm.getObjectPtrFromType(o);
    if (fixed == nullptr) return false;
    if (SoccerTypes::isLine(o)) iDir = iDir < 0 ? iDir + 90 : iDir - 90;
    fixed->setRelativePosition(dDist, iDir, time);
    fixed->setTimeLastSeen(time);
    fixed->setType(o);
    return true;
  }

  // Step 4: the record of the ball, of a numbered player, or the next entry
  // of the unnumbered players. Objects without a record (the close-range
  // "(F)" and "(G)", whose flag or goal is not named) end here.
  DynamicObject* record = nullptr;
  PlayerObject* player = nullptr;
  if (o == OBJECT_BALL) {
    record = static_cast<DynamicObject*>(wm.getObjectPtrFromType(OBJECT_BALL));
  } else if (SoccerTypes::isKnownPlayer(o)) {
    if (o == wm.getAgentObjectType()) return false;
    player = static_cast<PlayerObject*>(wm.getObjectPtrFromType(o));
    if (player == nullptr) return false;
    player->setIsKnownPlayer(true);
    record = player;
  } else if (SoccerTypes::isPlayer(o)) {
    if (m_iNrUnknownPlayers >= MAX_UNKNOWN_PLAYERS) {
      Log.log(4, "(WorldModel::processNewObjectInfo) no room for another unnumbered player");
      return false;
    }
    player = &m_unknownPlayers[m_iNrUnknownPlayers++];
    *player = PlayerObject();
    player->setIsKnownPlayer(false);
    player->setPossibleRange(objMin, objMax);
    Log.log(459, "range %f: %d (%d)-%d (%d)", dDist, static_cast<int>(objMin),
            uniformNumber(objMin), static_cast<int>(objMax), uniformNumber(objMax));
    record = player;
  } else {
    return false;
  }

  // Step 5: what the entry carried, all stamped with the message's time.
  record->setRelativePosition(dDist, iDir, time);
  if (dDistChange != UnknownDoubleValue) record->setRelativeDistanceChange(dDistChange, time);
  if (dDirChange != UnknownDoubleValue) record->setRelativeAngleChange(dDirChange, time);
  if (player != nullptr) {
    if (dBodyFacingDir != UnknownDoubleValue) player->setRelativeBodyAngle(dBodyFacingDir, time);
    if (dHeadFacingDir != UnknownDoubleValue) player->setRelativeNeckAngle(dHeadFacingDir, time);
    if (dPointDir != UnknownDoubleValue) player->setRelativePointDirAngle(dPointDir, time);
    player->setIsGoalie(bIsGoalie);
    player->setIsTackling(bIsTackling);
  }
  record->setType(o);
  record->setTimeLastSeen(time);

  // Step 6: a numbered player replaces a copy the mapping left of it.
  if (SoccerTypes::isKnownPlayer(o)) forgetStaleCopy(wm, o, record->getRelativePosition());
  return true;
}

bool VisualPerception::processSeeGlobalInfo(WorldModel& wm, ObjectT o, Time time, VecPosition pos,
                                            VecPosition vel, double dBodyAngle, double dNeckAngle) {
  if (o == OBJECT_ILLEGAL) return false;
  if (SoccerTypes::isKnownPlayer(o)) {
    PlayerObject* player = static_cast<PlayerObject*>(wm.getObjectPtrFromType(o));
    if (player == nullptr) return false;
    player->setTimeLastSeen(time);
    player->setGlobalPosition(pos, time);
    player->setGlobalVelocity(vel, time);
    player->setGlobalBodyAngle(dBodyAngle, time);
    player->setGlobalNeckAngle(VecPosition::normalizeAngle(dBodyAngle + dNeckAngle), time);
    player->setIsKnownPlayer(true);
    return true;
  }
  if (o == OBJECT_BALL) {
    DynamicObject* ball = static_cast<DynamicObject*>(wm.getObjectPtrFromType(OBJECT_BALL));
    ball->setTimeLastSeen(time);
    ball->setGlobalPosition(pos, time);
    ball->setGlobalVelocity(vel, time);
    return true;
  }
  return false;
}
