// Turning the body and the neck, and searching for the ball by turning.
#include "skills/BasicPlayer.h"

#include "config/ServerSettings.h"
#include "geometry/Angles.h"
#include "soccer/SoccerTypes.h"
#include "world/WorldModel.h"

namespace {

// How far back a search counts as the one still running.
constexpr int SEARCH_MEMORY_CYCLES = 3;
// The part of the widest view one search turn covers, so that successive
// views overlap a little.
constexpr double SEARCH_VIEW_FRACTION = 0.9;
// The turn while no new visual message has come: small, so that the body
// does not sweep past a sector before it was seen.
constexpr double SEARCH_TURN_WITHOUT_SEE = 1.0;

} // namespace

SoccerCommand BasicPlayer::alignNeckWithBody() const {
  return SoccerCommand(CMD_TURNNECK, WM->getAgentBodyAngleRelToNeck());
}

SoccerCommand BasicPlayer::turnBodyToPoint(VecPosition pos, int iCycles) const {
  const VecPosition posAgent = WM->predictAgentPos(iCycles, 0);
  const double ang =
      VecPosition::normalizeAngle((pos - posAgent).getDirection() - WM->getAgentGlobalBodyAngle());
  return SoccerCommand(CMD_TURN, WM->getMotionModel().getAngleForTurn(ang, WM->getAgentSpeed()));
}

SoccerCommand BasicPlayer::turnBackToPoint(VecPosition pos, int iCycles) const {
  const VecPosition posAgent = WM->predictAgentPos(iCycles, 0);
  const double ang = VecPosition::normalizeAngle((pos - posAgent).getDirection() -
                                                 (WM->getAgentGlobalBodyAngle() + 180.0));
  return SoccerCommand(CMD_TURN, WM->getMotionModel().getAngleForTurn(ang, WM->getAgentSpeed()));
}

SoccerCommand BasicPlayer::turnBodyToObject(ObjectT o) const {
  return turnBodyToPoint(WM->predictPosAfterNrCycles(o, 1, 100), 1);
}

SoccerCommand BasicPlayer::turnNeckToPoint(VecPosition pos, SoccerCommand com) const {
  // Step 1: where the body and the neck will be after this cycle's command.
  VecPosition posAgent;
  VecPosition velAgent;
  double angBody = 0.0;
  double angNeck = 0.0;
  Stamina sta;
  WM->predictAgentStateAfterCommand(com, &posAgent, &velAgent, &angBody, &angNeck, &sta);

  // Step 2: the wanted neck angle relative to the body, within the neck's
  // range.
  double ang = VecPosition::normalizeAngle((pos - posAgent).getDirection() - angBody);
  if (ang < SS->getMinNeckAng()) ang = SS->getMinNeckAng();
  if (ang > SS->getMaxNeckAng()) ang = SS->getMaxNeckAng();

  // Step 3: the turn from the current relative neck angle to the wanted one.
  return SoccerCommand(CMD_TURNNECK, ang + VecPosition::normalizeAngle(angBody - angNeck));
}

SoccerCommand BasicPlayer::turnNeckToObject(ObjectT o, SoccerCommand com) const {
  return turnNeckToPoint(WM->predictPosAfterNrCycles(o, 1, 100), com);
}

SoccerCommand BasicPlayer::searchBall() {
  // Step 1: most of the widest view in one turn, made up for the inertia.
  const double angTurn = WM->getMotionModel().getAngleForTurn(
      SEARCH_VIEW_FRACTION * 2.0 * SoccerTypes::getHalfViewAngleValue(VA_WIDE),
      WM->getAgentSpeed());

  // Step 2: a new search turns towards where the ball was last seen.
  const Time now = WM->getCurrentTime();
  if (now.getTimeDifference(m_timeLastSearch) > SEARCH_MEMORY_CYCLES) {
    const double angBody = WM->getAgentGlobalBodyAngle();
    const double angBall = (WM->getBallPos() - WM->getAgentGlobalPosition()).getDirection();
    m_iSearchSign =
        isAngInInterval(angBall, angBody, VecPosition::normalizeAngle(angBody + 180.0)) ? 1 : -1;
  }
  m_timeLastSearch = now;

  // Step 3: the big turn only on new visual information.
  if (WM->getTimeLastSeeMessage() == now) return SoccerCommand(CMD_TURN, m_iSearchSign * angTurn);
  return SoccerCommand(CMD_TURN, SEARCH_TURN_WITHOUT_SEE);
}
