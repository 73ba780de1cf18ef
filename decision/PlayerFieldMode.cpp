// The field player's choice of action mode.
#include "decision/Player.h"

#include "base/Logger.h"
#include "config/Formations.h"
#include "config/PlayerSettings.h"
#include "decision/MarkAssignment.h"
#include "decision/PressAssignment.h"
#include "soccer/SoccerTypes.h"
#include "world/WorldModel.h"

#include <cmath>

namespace {

// Before a kick-off the agent teleports when farther than this from its place.
constexpr double TELEPORT_DIST = 2.0;
// In a shoot-out the agent counts as in place within this distance.
constexpr double PENALTY_PLACE_DIST = 0.5;
// How far from its strategic position the agent may stand: this much, plus
// a tenth of its distance to the ball along the field.
constexpr double STRATEGIC_SLACK = 1.5;
constexpr double STRATEGIC_SLACK_PER_METRE = 0.1;
// An opponent this close to the ball is on it.
constexpr double CARRIER_DIST = 3.0;
// A free kick this soon after the goalkeeper's catch is his.
constexpr int KEEPERS_BALL_CYCLES = 200;
// The opponents have the ball when one of them is the nearest player to it
// within this; a marker is at his point within this.
constexpr double CONTROL_RADIUS = 10.0;
constexpr double MARK_THERE_DIST = 1.0;
// The carrier is on the ball within this; a teammate this much nearer to the
// own goal than the ball is on its goal side already.
constexpr double BLOCK_CARRIER_DIST = 2.0;
constexpr double BLOCK_GOAL_SIDE_MARGIN = 1.0;

// The defenders and midfielders: who marks and who covers.
bool isBackPlayer(PlayerT type) {
  return type == PT_DEFENDER_1 || type == PT_DEFENDER_2 || type == PT_MIDFIELDER_1 ||
         type == PT_MIDFIELDER_2;
}

} // namespace

ActionT Player::determinePlayerActionMode() {
  const VecPosition posAgent = WM->getAgentGlobalPosition();

  // Rule 1: the opponents kick off.
  if (WM->getPlayModeState().isKickOffThem()) return ACT_TURN_BODY_TO_BALL;

  // Rule 2: before the kick-off every player takes its place. Without a
  // known place there is nowhere to teleport to.
  if (WM->getPlayModeState().isBeforeKickOff()) {
    useFormation(FT_INITIAL);
    const VecPosition posStrat = WM->getStrategicPosition(-1);
    if (isKnownPosition(posStrat) && posAgent.getDistanceTo(posStrat) > TELEPORT_DIST)
      return ACT_TELEPORT_TO_STRATEGIC_POSITION;
    return ACT_TURN_BODY_TO_CENTER;
  }

  // Rule 3: the penalty shoot-out, with the narrow view.
  if (WM->getPlayModeState().isPenalty()) {
    if (WM->getAgentViewAngle() != VA_NARROW)
      ACT->putCommandInQueue(SoccerCommand(CMD_CHANGEVIEW, VA_NARROW, VQ_HIGH));
    if (WM->getPlayModeState().isPenaltyReadyUs() && WM->shallIKickPenalty())
      return ACT_KICK_PENALTY;
    const VecPosition posStrat = WM->getStrategicPosition(-1);
    if (!isKnownPosition(posStrat) || posAgent.getDistanceTo(posStrat) < PENALTY_PLACE_DIST)
      return ACT_TURN_BODY_TO_BALL;
    return ACT_MOVE_TO_STRATEGIC_POSITION;
  }

  // Rule 4: play and set pieces.
  useFormation(FT_PLAY);
  if (WM->getConfidence(OBJECT_BALL) < PS->getBallConfThr()) return ACT_SEARCH_BALL;
  // While the referee holds the ball for their restart, the ball at the
  // feet is not ours to play (our own taker's kicks wait, see
  // determinePlayerActionWithBall).
  if (WM->isBallKickable() &&
      !(WM->isBallHeldByReferee() && WM->getPlayModeState().isDeadBallThem()))
    return ACT_KICK_BALL;

  // An opponent's ball within reach of a tackle likely to take it.
  if (WM->isConfidenceVeryGood(OBJECT_BALL) && WM->isBallKickableByOpponents() &&
      WM->getTackleSuccessProbability() >= PS->getTackleMinProbability() && isTackleUseful())
    return ACT_TACKLE;

  // Going to the ball, and the room around the strategic position, need
  // the ball's position.
  const bool bBallKnown = isKnownPosition(WM->getBallPos());
  // The goal kick and the free kick after a catch are the goalkeeper's.
  const bool bKeepersBall =
      WM->getPlayModeState().isGoalKickUs() ||
      (WM->getPlayModeState().isFreeKickUs() && WM->getTimeSinceLastCatch() < KEEPERS_BALL_CYCLES);
  int iCycles = 0;
  if (bBallKnown && !bKeepersBall &&
      WM->getFastestInSetTo(OBJECT_SET_TEAMMATES, OBJECT_BALL, &iCycles) ==
          WM->getAgentObjectType() &&
      !WM->getPlayModeState().isDeadBallThem()) {
    Log.log(100, "I am fastest to ball; can get there in %d cycles", iCycles);
    return ACT_INTERCEPT;
  }

  // An opponent on the ball whom the chaser does not meet from the goal
  // side: the teammate who first stands on his way to the goal blocks him.
  if (bBallKnown && WM->getPlayMode() == PM_PLAY_ON &&
      getGoalSideBlocker() == WM->getAgentObjectType()) {
    Log.log(100, "I block the carrier's way to goal");
    return ACT_INTERCEPT;
  }

  // A dribbler who gets past the first finds a second of ours waiting on
  // his way.
  VecPosition posCover;
  if (bBallKnown && getCoverer(&posCover) == WM->getAgentObjectType()) {
    Log.log(100, "I cover the carrier's way to goal");
    if (posAgent.getDistanceTo(posCover) > MARK_THERE_DIST) return ACT_MOVE_TO_STRATEGIC_POSITION;
    return ACT_TURN_BODY_TO_BALL;
  }

  // While they have the ball, the marker of a threatening opponent keeps
  // close to his marking point.
  VecPosition posMark;
  if (bBallKnown && isMarkingTime() && getMarkingPoint(&posMark)) {
    if (posAgent.getDistanceTo(posMark) > MARK_THERE_DIST) return ACT_MOVE_TO_STRATEGIC_POSITION;
    return ACT_TURN_BODY_TO_BALL;
  }

  const VecPosition posStrat = WM->getStrategicPosition(-1);
  const double dAllowed =
      std::fabs(posAgent.getX() - WM->getBallPos().getX()) * STRATEGIC_SLACK_PER_METRE +
      STRATEGIC_SLACK;
  if (bBallKnown && isKnownPosition(posStrat) && posAgent.getDistanceTo(posStrat) > dAllowed) {
    const TiredNessT tired = WM->getAgentTiredNess();
    if (tired == TIREDNESS_GOOD || tired == TIREDNESS_AVERAGE)
      return WM->getPlayModeState().isDeadBallUs() || WM->getPlayModeState().isDeadBallThem()
                 ? ACT_MOVE_TO_STRATEGIC_POSITION_SLOW
                 : ACT_MOVE_TO_STRATEGIC_POSITION;
    return ACT_TURN_BODY_TO_BALL;
  }
  return ACT_TURN_BODY_TO_BALL;
}

bool Player::getMarkingPoint(VecPosition* pos, ObjectT* objMarked) const {
  // Step 1: the places of ours and who may mark: defenders and midfielders,
  // but not the teammate who goes for the ball (he presses its carrier), the
  // one who blocks the carrier's way nor the one who covers it.
  MarkSituation s;
  const ObjectT objFastest = WM->getFastestInSetTo(OBJECT_SET_TEAMMATES, OBJECT_BALL, nullptr);
  const ObjectT objBlocker = getGoalSideBlocker();
  const ObjectT objCoverer = getCoverer();
  for (int i = 0; i < MarkSituation::kPlayers; ++i) {
    const PlayerT type = m_formations->getPlayerType(i);
    const ObjectT obj = SoccerTypes::getTeammateObjectFromIndex(i);
    s.oursPlace[i] = WM->getFormationPlace(i);
    s.oursMarks[i] = isKnownPosition(s.oursPlace[i]) && isBackPlayer(type) && obj != objFastest &&
                     obj != objBlocker && obj != objCoverer;
  }
  // Step 2: theirs, and the one nearest the ball, who is pressed.
  const VecPosition posBall = WM->getBallPos();
  double dCarrier = CARRIER_DIST;
  for (int j = 0; j < MarkSituation::kPlayers; ++j) {
    const ObjectT o = SoccerTypes::getOpponentObjectFromIndex(j);
    s.theirsKnown[j] = WM->getConfidence(o) >= PS->getPlayerConfThr();
    if (!s.theirsKnown[j]) continue;
    s.theirs[j] = WM->getGlobalPosition(o);
    if (s.theirs[j].getDistanceTo(posBall) < dCarrier) {
      dCarrier = s.theirs[j].getDistanceTo(posBall);
      s.carrier = j;
    }
  }
  s.ownGoal = WM->getPosOwnGoal();
  s.dThreatDist = PS->getMarkThreatDist();
  s.dMarkRadius = PS->getMarkRadius();

  // Step 3: the agent's own mark.
  int markOf[MarkSituation::kPlayers];
  assignMarks(s, markOf);
  const int iMe = WM->getPlayerNumber() - 1;
  if (iMe < 0 || iMe >= MarkSituation::kPlayers || markOf[iMe] < 0) return false;
  const ObjectT objMark = SoccerTypes::getOpponentObjectFromIndex(markOf[iMe]);
  const VecPosition posMark = getMarkingPosition(objMark, PS->getMarkCloseDist(), MARK_BISECTOR);
  if (!isKnownPosition(posMark)) return false;
  *pos = posMark;
  if (objMarked != nullptr) *objMarked = objMark;
  return true;
}

ObjectT Player::getManToWatch() const {
  VecPosition pos;
  ObjectT objMark = OBJECT_ILLEGAL;
  if (isMarkingTime() && getMarkingPoint(&pos, &objMark)) return objMark;
  return OBJECT_ILLEGAL;
}

ObjectT Player::getGoalSideBlocker() const {
  // Step 1: an opponent on the ball, and the teammate who goes for it; when
  // he is on the goal side already he stops the carrier himself.
  if (!isKnownPosition(WM->getBallPos()) || WM->getBallPos().getX() > PS->getPressBlockMaxX() ||
      !WM->isBallControlledByOpponents(BLOCK_CARRIER_DIST))
    return OBJECT_ILLEGAL;
  const VecPosition posBall = WM->getBallPos();
  const VecPosition posGoal = WM->getPosOwnGoal();
  const ObjectT objFastest = WM->getFastestInSetTo(OBJECT_SET_TEAMMATES, OBJECT_BALL, nullptr);
  if (objFastest != OBJECT_ILLEGAL &&
      WM->getGlobalPosition(objFastest).getDistanceTo(posGoal) <
          posBall.getDistanceTo(posGoal) - BLOCK_GOAL_SIDE_MARGIN)
    return OBJECT_ILLEGAL;

  // Step 2: the field players of ours known well enough, but the chaser.
  PressSituation s;
  fillPressSituation(&s, objFastest, OBJECT_ILLEGAL, false);
  s.carrier = posBall;
  s.ownGoal = posGoal;
  s.dBlockDist = PS->getPressBlockDist();

  // Step 3: who stands on his way first.
  const int iBlocker = chooseBlocker(s);
  return iBlocker < 0 ? OBJECT_ILLEGAL : SoccerTypes::getTeammateObjectFromIndex(iBlocker);
}

void Player::fillPressSituation(PressSituation* s, ObjectT objSkip1, ObjectT objSkip2,
                                bool bBackOnly) const {
  for (int i = 0; i < PressSituation::kPlayers; ++i) {
    const ObjectT obj = SoccerTypes::getTeammateObjectFromIndex(i);
    const PlayerT type = m_formations->getPlayerType(i);
    if (obj == objSkip1 || obj == objSkip2 || type == PT_GOALKEEPER) continue;
    if (bBackOnly && !isBackPlayer(type)) continue;
    const bool bMe = obj == WM->getAgentObjectType();
    if (!bMe && WM->getConfidence(obj) < PS->getPlayerConfThr()) continue;
    s->ours[i] = bMe ? WM->getAgentGlobalPosition() : WM->getGlobalPosition(obj);
    s->oursBlocks[i] = isKnownPosition(s->ours[i]);
  }
}

ObjectT Player::getCoverer(VecPosition* pos) const {
  // Step 1: an opponent on the ball in front of the own goal, in play.
  if (PS->getCoverDist() <= 0.0 || WM->getPlayMode() != PM_PLAY_ON ||
      !isKnownPosition(WM->getBallPos()) || WM->getBallPos().getX() > PS->getCoverMaxX() ||
      !WM->isBallControlledByOpponents(BLOCK_CARRIER_DIST))
    return OBJECT_ILLEGAL;

  // Step 2: the defenders and midfielders, but the chaser and the blocker.
  PressSituation s;
  fillPressSituation(&s, WM->getFastestInSetTo(OBJECT_SET_TEAMMATES, OBJECT_BALL, nullptr),
                     getGoalSideBlocker(), true);
  s.carrier = WM->getBallPos();
  s.ownGoal = WM->getPosOwnGoal();

  // Step 3: who is nearest the cover point.
  const int iCoverer = chooseCoverer(s, PS->getCoverDist());
  if (iCoverer < 0) return OBJECT_ILLEGAL;
  if (pos != nullptr) *pos = coverPoint(s, PS->getCoverDist());
  return SoccerTypes::getTeammateObjectFromIndex(iCoverer);
}

VecPosition Player::getPlayPosition() const {
  VecPosition posMark;
  if (getCoverer(&posMark) == WM->getAgentObjectType()) return posMark;
  if (isMarkingTime() && getMarkingPoint(&posMark)) return posMark;
  return WM->getStrategicPosition(-1);
}

bool Player::isMarkingTime() const {
  const PlayModeState& modes = WM->getPlayModeState();
  if (modes.isPenalty()) return false;
  // Their restart in our half: the men who wait for the ball near our goal
  // are marked before it is played, not found free once it is.
  if (PS->getMarkAtTheirRestart() != 0 && modes.isDeadBallThem() && !modes.isKickOffThem() &&
      isKnownPosition(WM->getBallPos()) && WM->getBallPos().getX() < 0.0)
    return true;
  return WM->getPlayMode() == PM_PLAY_ON && WM->isBallControlledByOpponents(CONTROL_RADIUS);
}
