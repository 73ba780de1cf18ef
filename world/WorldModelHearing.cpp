// Heard positions into the records: a heard report counts as a sighting as
// old as its confidence says (getTimeFromConfidence), and replaces only what
// the model knows less well.
#include "world/WorldModel.h"

bool WorldModel::processPerfectHearInfoBall(VecPosition pos, VecPosition vel, double dConf) {
  if (dConf <= m_ball.getConfidence(getCurrentTime())) return false;
  const Time time = getTimeFromConfidence(dConf);
  m_ball.setGlobalPosition(pos, time);
  m_ball.setGlobalVelocity(vel, time);
  m_ball.setTimeLastSeen(time);
  updateObjectRelativeFromGlobal(OBJECT_BALL);
  return true;
}

bool WorldModel::processPerfectHearInfo(ObjectT o, VecPosition pos, double dConf, bool bIsGoalie) {
  if (o == OBJECT_BALL || o == getAgentObjectType()) return false;
  if (!SoccerTypes::isKnownPlayer(o)) return processUnsureHearInfo(o, pos, dConf);
  PlayerObject* player = static_cast<PlayerObject*>(getObjectPtrFromType(o));
  if (player == nullptr) return false;
  if (player->getConfidence(getCurrentTime()) >= dConf && player->getIsKnownPlayer()) return false;
  const Time time = getTimeFromConfidence(dConf);
  player->setGlobalPosition(pos, time);
  player->setTimeLastSeen(time);
  player->setGlobalVelocity(VecPosition(0.0, 0.0), time);
  player->setIsKnownPlayer(true);
  player->setIsGoalie(bIsGoalie);
  updateObjectRelativeFromGlobal(o);
  return true;
}

bool WorldModel::processUnsureHearInfo(ObjectT o, VecPosition pos, double dConf) {
  if (o != OBJECT_TEAMMATE_UNKNOWN && o != OBJECT_OPPONENT_UNKNOWN) return false;
  const ObjectSetT set = o == OBJECT_TEAMMATE_UNKNOWN ? OBJECT_SET_TEAMMATES : OBJECT_SET_OPPONENTS;
  const double dTolerance = m_playerSettings->getPlayerDistTolerance();

  // Step 1: a player already known near that spot (the agent itself says
  // nothing new about itself).
  double dDist = 1000.0;
  const ObjectT objClosest = getClosestInSetTo(set, pos, &dDist);
  if (objClosest != OBJECT_ILLEGAL && dDist < dTolerance) {
    if (objClosest == getAgentObjectType()) return false;
    return processPerfectHearInfo(objClosest, pos, dConf, false);
  }

  // Step 2: otherwise the first record that holds nobody seen well.
  const ObjectT objFree = m_visualPerception.getFirstEmptySpotInSet(*this, set);
  if (objFree == OBJECT_ILLEGAL) return false;
  if (!processPerfectHearInfo(objFree, pos, dConf, false)) return false;
  setIsKnownPlayer(objFree, false);
  return true;
}
