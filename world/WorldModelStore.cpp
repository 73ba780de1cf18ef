// Plain store operations of the world model: times, identity, penalties and
// the accessors by object.
#include "world/WorldModel.h"

#include "world/FieldConstants.h"

#include <cstdio>
#include <iostream>

// --- times and identity -----------------------------------------------------

Time WorldModel::getCurrentTime() const {
  // With player number 0 the time follows the see messages, otherwise the sense messages.
  // Confidence values are computed against this time, so the choice affects them too.
  return m_iPlayerNumber != 0 ? m_timeLastSenseMessage : m_timeLastSeeMessage;
}

int WorldModel::getTimeSinceLastCatch() const {
  // A catch time of -1 means there was none yet; 1000 cycles then stands for "long ago", so that
  // tests for a recent catch normally fail.
  if (m_timeLastCatch.getTime() == -1) return 1000;
  return m_timeLastSenseMessage - m_timeLastCatch;
}

bool WorldModel::isBallHeldByReferee() const {
  // Only the cycle is compared, not the count of stopped steps, so the answer stays true while the
  // clock stands: a call at cycle 250 holds at (250,0) and (250,3) and ends at 251. applyEvent
  // sets m_iCallCycle to -1 on a play mode that comes without such a call, which ends it earlier.
  return m_iCallCycle >= 0 && getCurrentTime().getTime() == m_iCallCycle;
}

bool WorldModel::isLastKickRefused() const {
  return m_commands.isRefused(CMD_KICK, m_timeLastSenseMessage);
}

int WorldModel::getTimeSinceLastTackle() const {
  if (m_timeLastTackle.getTime() == -1) return 1000;
  return m_timeLastSenseMessage - m_timeLastTackle;
}

bool WorldModel::setOurTeamName(const char* str) {
  // A name that is too long is cut to the buffer and null becomes an empty name. The inbox is
  // given the stored copy, so both sides hold the same text.
  std::snprintf(m_strTeamName, sizeof(m_strTeamName), "%s", str != nullptr ? str : "");
  m_inbox.access()->setOurTeamName(m_strTeamName);
  return true;
}

bool WorldModel::setPlayMode(PlayModeT pm) {
  m_playModeState.setPlayMode(pm);
  // Our own goal kick is treated like a catch made now: the counts since the last catch and tackle
  // restart at 0, and strategicBallPos places the ball accordingly. Side and sense time must
  // already be current, which is why applySensoryInput copies them before it applies the events.
  const bool bOwnGoalKick = (pm == PM_GOAL_KICK_LEFT && getSide() == SIDE_LEFT) ||
                            (pm == PM_GOAL_KICK_RIGHT && getSide() == SIDE_RIGHT);
  if (bOwnGoalKick) {
    m_timeLastCatch = m_timeLastSenseMessage;
    m_timeLastTackle = m_timeLastSenseMessage;
  }
  return true;
}

int WorldModel::addOneToGoalDiff() {
  return ++m_iGoalDiff;
}

int WorldModel::subtractOneFromGoalDiff() {
  return --m_iGoalDiff;
}

bool WorldModel::updateSSToHeteroPlayerType(int iIndex) {
  // The type must have been stored before it can be copied into the settings; applySensoryInput
  // therefore stores pending types before it applies the events that lead here.
  if (m_serverSettings == nullptr || !m_playerTypes.copyInto(iIndex, *m_serverSettings)) {
    std::cerr << "(WorldModel::updateSSToHeteroPlayerType) unknown player type " << iIndex << "\n";
    return false;
  }
  return true;
}

// --- penalties ------------------------------------------------------------------

bool WorldModel::setNextPlayerForPenalty() {
  // The turn goes down through the player numbers and wraps: 11 becomes 10, while 1 drops to 0 and
  // is set back to 11.
  if (--m_iPlayerForPenalty <= 0) m_iPlayerForPenalty = 11;
  return true;
}

// The shoot-out's mark is where the server puts the ball: "pen_dist_x" out
// from the goal line of the goal used (10 m from the centre spot by default),
// not the penalty spot of a match.
VecPosition WorldModel::getPenaltyPoint(SideT side) const {
  const double dX = FieldConstants::HALF_LENGTH - m_serverSettings->getPenDistX();
  // Coordinates are seen from our team, with our goal at negative x whichever side we play. With a
  // half length of 52.5 and a distance of 42.5, dX is 10, giving (-10, 0) at our goal and (10, 0)
  // at theirs.
  return side == getSide() ? VecPosition(-dX, 0.0) : VecPosition(dX, 0.0);
}

bool WorldModel::isObjectInPenaltyPoint(ObjectT o) const {
  return Circle(getPenaltyPoint(m_sidePenalty), 3.0).isInside(getGlobalPosition(o));
}

// --- the agent --------------------------------------------------------------------

TiredNessT WorldModel::getAgentTiredNess() const {
  return m_agent.getStamina().getTiredNess(m_serverSettings->getRecoverDecThr(),
                                           m_serverSettings->getStaminaMax());
}

double WorldModel::getAgentViewFrequency(ViewAngleT va, ViewQualityT vq) const {
  // An illegal angle or quality stands for the agent's current one; each is replaced
  // independently, so a caller can vary one and keep the other.
  return getViewFrequency(va == VA_ILLEGAL ? getAgentViewAngle() : va,
                          vq == VQ_ILLEGAL ? getAgentViewQuality() : vq);
}

// --- any object ----------------------------------------------------------------------

VecPosition WorldModel::getGlobalPosition(ObjectT o) const {
  // A flag's position is computed from our side and the goal width instead of being read from a
  // stored object, so this test has to come before the lookup.
  if (SoccerTypes::isFlag(o))
    return SoccerTypes::getGlobalPositionFlag(o, getSide(), m_serverSettings->getGoalWidth());
  const Object* obj = getObjectPtrFromType(o);
  if (obj == nullptr) return VecPosition(UnknownDoubleValue, UnknownDoubleValue);
  return obj->getGlobalPosition();
}

Time WorldModel::getTimeGlobalPosition(ObjectT o) const {
  const Object* obj = getObjectPtrFromType(o);
  return obj != nullptr ? obj->getTimeGlobalPosition() : Time(UnknownTime, 0);
}

namespace {

// The cast is unchecked and decided by o alone, so obj must be the object looked up for that same
// o. A null obj stays null, which lets callers test once for both "no object" and "does not move".
const DynamicObject* asDynamic(const Object* obj, ObjectT o) {
  const bool bMoves = o == OBJECT_BALL || SoccerTypes::isKnownPlayer(o) ||
                      o == OBJECT_TEAMMATE_GOALIE || o == OBJECT_OPPONENT_GOALIE;
  return bMoves ? static_cast<const DynamicObject*>(obj) : nullptr;
}

// Works like asDynamic but leaves out the ball, which has no body or neck angle.
const PlayerObject* asPlayer(const Object* obj, ObjectT o) {
  const bool bPlayer =
      SoccerTypes::isKnownPlayer(o) || o == OBJECT_TEAMMATE_GOALIE || o == OBJECT_OPPONENT_GOALIE;
  return bPlayer ? static_cast<const PlayerObject*>(obj) : nullptr;
}

} // namespace

VecPosition WorldModel::getGlobalVelocity(ObjectT o) const {
  const DynamicObject* obj = asDynamic(getObjectPtrFromType(o), o);
  return obj != nullptr ? obj->getGlobalVelocity()
                        : VecPosition(UnknownDoubleValue, UnknownDoubleValue);
}

Time WorldModel::getTimeGlobalVelocity(ObjectT o) const {
  const DynamicObject* obj = asDynamic(getObjectPtrFromType(o), o);
  return obj != nullptr ? obj->getTimeGlobalVelocity() : Time(UnknownTime, 0);
}

double WorldModel::getRelativeDistance(ObjectT o) const {
  const Object* obj = getObjectPtrFromType(o);
  return obj != nullptr ? obj->getRelativeDistance() : UnknownDoubleValue;
}

VecPosition WorldModel::getRelativePosition(ObjectT o) const {
  const Object* obj = getObjectPtrFromType(o);
  return obj != nullptr ? obj->getRelativePosition()
                        : VecPosition(UnknownDoubleValue, UnknownDoubleValue);
}

double WorldModel::getRelativeAngle(ObjectT o, bool bWithBody) const {
  const Object* obj = getObjectPtrFromType(o);
  if (obj == nullptr) return UnknownAngleValue;
  double dAngle = obj->getRelativeAngle();
  // The stored angle is relative to the neck; subtracting the body's angle relative to the neck
  // makes it relative to the body. With 170 stored and a body angle of -30 the result is 200,
  // which normalizeAngle turns into -160.
  if (bWithBody) dAngle -= getAgentBodyAngleRelToNeck();
  return VecPosition::normalizeAngle(dAngle);
}

double WorldModel::getGlobalBodyAngle(ObjectT o) const {
  const PlayerObject* obj = asPlayer(getObjectPtrFromType(o), o);
  return obj != nullptr ? obj->getGlobalBodyAngle() : UnknownAngleValue;
}

double WorldModel::getGlobalNeckAngle(ObjectT o) const {
  const PlayerObject* obj = asPlayer(getObjectPtrFromType(o), o);
  return obj != nullptr ? obj->getGlobalNeckAngle() : UnknownAngleValue;
}

Time WorldModel::getTimeGlobalAngles(ObjectT o) const {
  const PlayerObject* obj = asPlayer(getObjectPtrFromType(o), o);
  return obj != nullptr ? obj->getTimeGlobalAngles() : Time(-1, 0);
}

double WorldModel::getGlobalAngle(ObjectT o) const {
  // Only lines have an angle here; a player's directions come from getGlobalBodyAngle and
  // getGlobalNeckAngle.
  if (!SoccerTypes::isLine(o)) return UnknownAngleValue;
  return SoccerTypes::getGlobalAngleLine(o, getSide());
}

double WorldModel::getConfidence(ObjectT o) const {
  const Object* obj = getObjectPtrFromType(o);
  // Confidence is worked out for the current time on each call, so it can change without new
  // information about the object. Without an object it is 0.0, which fails a test against a
  // positive threshold.
  return obj != nullptr ? obj->getConfidence(getCurrentTime()) : 0.0;
}

bool WorldModel::isKnownPlayer(ObjectT o) const {
  const PlayerObject* obj = asPlayer(getObjectPtrFromType(o), o);
  // Two conditions are joined: o must be a player type, and the object's own flag, set through
  // setIsKnownPlayer, must be true.
  return obj != nullptr && obj->getIsKnownPlayer();
}

Time WorldModel::getTimeLastSeen(ObjectT o) const {
  const Object* obj = getObjectPtrFromType(o);
  return obj != nullptr ? obj->getTimeLastSeen() : Time(-1, 0);
}

Time WorldModel::getTimeChangeInformation(ObjectT o) const {
  const DynamicObject* obj = asDynamic(getObjectPtrFromType(o), o);
  return obj != nullptr ? obj->getTimeChangeInformation() : Time(-1, 0);
}

bool WorldModel::setIsKnownPlayer(ObjectT o, bool b) {
  // The const comes only from asPlayer, which the const getters share; in this non-const method
  // the lookup itself yields a modifiable object.
  PlayerObject* obj = const_cast<PlayerObject*>(asPlayer(getObjectPtrFromType(o), o));
  return obj != nullptr && obj->setIsKnownPlayer(b);
}

bool WorldModel::setTimeLastSeen(ObjectT o, Time time) {
  Object* obj = getObjectPtrFromType(o);
  return obj != nullptr && obj->setTimeLastSeen(time);
}
