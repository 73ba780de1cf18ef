// Heard positions into the records: a heard report counts as a sighting as
// old as its confidence says (getTimeFromConfidence), and replaces only what
// the model knows less well.
#include "world/TeamTalkHearing.h"

#include "world/VisualPerception.h"
#include "world/WorldModel.h"

bool TeamTalkHearing::processPerfectHearInfoBall(WorldModel& wm, VecPosition pos, VecPosition vel,
                                                 double dConf) {
  DynamicObject& ball = *static_cast<DynamicObject*>(wm.getObjectPtrFromType(OBJECT_BALL));
  if (dConf <= ball.getConfidence(wm.getCurrentTime())) return false;
  const Time time = wm.getTimeFromConfidence(dConf);
  ball.setGlobalPosition(pos, time);
  ball.setGlobalVelocity(vel, time);
  ball.setTimeLastSeen(time);
  wm.updateObjectRelativeFromGlobal(OBJECT_BALL);
  return true;
}

bool TeamTalkHearing::processPerfectHearInfo(WorldModel& wm, ObjectT o, VecPosition pos,
                                             double dConf, bool bIsGoalie) {
  if (o == OBJECT_BALL || o == wm.getAgentObjectType()) return false;
  if (!SoccerTypes::isKnownPlayer(o)) return processUnsureHearInfo(wm, o, pos, dConf);
  PlayerObject* player = static_cast<PlayerObject*>(wm.getObjectPtrFromType(o));
  if (player == nullptr) return false;
  if (player->getConfidence(wm.getCurrentTime()) >= dConf && player->getIsKnownPlayer())
    return false;
  const Time time = wm.getTimeFromConfidence(dConf);
  player->setGlobalPosition(pos, time);
  player->setTimeLastSeen(time);
  player->setGlobalVelocity(VecPosition(0.0, 0.0), time);
  player->setIsKnownPlayer(true);
  player->setIsGoalie(bIsGoalie);
  wm.updateObjectRelativeFromGlobal(o);
  return true;
}

bool TeamTalkHearing::processUnsureHearInfo(WorldModel& wm, ObjectT o, VecPosition pos,
                                            double dConf) {
  if (o != OBJECT_TEAMMATE_UNKNOWN && o != OBJECT_OPPONENT_UNKNOWN) return false;
  const ObjectSetT set = o == OBJECT_TEAMMATE_UNKNOWN ? OBJECT_SET_TEAMMATES : OBJECT_SET_OPPONENTS;
  const double dTolerance = wm.getPlayerSettings()->getPlayerDistTolerance();

  // Step 1: a player already known near that spot (the agent itself says
  // nothing new about itself).
  double dDist = 1000.0;
  const ObjectT objClosest = wm.getClosestInSetTo(set, pos, &dDist);
  if (objClosest != OBJECT_ILLEGAL && dDist < dTolerance) {
    if (objClosest == wm.getAgentObjectType()) return false;
    return processPerfectHearInfo(wm, objClosest, pos, dConf, false);
  }

  // Step 2: otherwise the first record that holds nobody seen well.
  const ObjectT objFree = VisualPerception::getFirstEmptySpot(wm, set);
  if (objFree == OBJECT_ILLEGAL) return false;
  if (!processPerfectHearInfo(wm, objFree, pos, dConf, false)) return false;
  // A free record is a player's, so the heard player stays one of unknown
  // number.
  static_cast<PlayerObject*>(wm.getObjectPtrFromType(objFree))->setIsKnownPlayer(false);
  return true;
}
