// The pass makers: every teammate rated, the pass of the best value made and
// announced to the team.
#include "decision/BasicPlayerAI.h"

#include "base/Logger.h"
#include "config/PlayerSettings.h"
#include "config/ServerSettings.h"
#include "soccer/SoccerTypes.h"
#include "world/FieldConstants.h"
#include "world/TeamTalk.h"
#include "world/WorldModel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int LOG_DECISION = 100;
// Room for a team-talk text and its end.
constexpr std::size_t SAY_BUFFER = 16;
// A restart's pass prefers a receiver with room: this much value for every
// metre to his nearest opponent, counted up to the cap.
constexpr double RESTART_ROOM_VALUE = 0.02;
constexpr double RESTART_ROOM_CAP = 15.0;
// The middle in front of the own goal, where a restart is never played:
// closer to the goal line than this, and within this of the centre line.
constexpr double OWN_GOAL_FRONT_X = -FieldConstants::HALF_LENGTH + 27.5;
constexpr double OWN_GOAL_FRONT_Y = 20.0;
// A pass is worth more the more cycles its receiver is ahead of every
// opponent, counted up to this.
constexpr int PASS_MARGIN_CAP = 6;
// An opponent whose confidence has fallen below this is too old to race.
constexpr double RACE_MIN_CONFIDENCE = 0.5;

} // namespace

PassRaceResult BasicPlayerAI::racePass(ObjectT objTeam, VecPosition posTarget,
                                       double dEndSpeed) const {
  // Step 1: the ball as the pass sends it: the first speed that leaves it
  // `dEndSpeed` at the target, as far as a kick can.
  PassRaceSituation s;
  const VecPosition posBall = WM->getBallPos();
  const double dDecay = SS->getBallDecay();
  const double dDist = posBall.getDistanceTo(posTarget);
  const double dFirst = std::min(SS->getBallSpeedMax(), dEndSpeed + dDist * (1.0 - dDecay));
  s.ball.pos = posBall;
  s.ball.vel = dDist > 0.0 ? (posTarget - posBall) * (dFirst / dDist) : VecPosition(0, 0);
  s.ball.decay = dDecay;
  s.receiver = WM->getGlobalPosition(objTeam);
  s.dSpeed = SS->getPlayerSpeedMax();
  s.dKickReach = SS->getMaximalKickDist();
  s.dCatchReach = SS->getCatchableAreaL();

  // Step 2: every opponent seen lately, with how long ago.
  const ObjectT objGoalie = WM->getOppGoalieType();
  for (int j = 0; j < PassRaceSituation::kOpponents; ++j) {
    const ObjectT o = SoccerTypes::getOpponentObjectFromIndex(j);
    if (WM->getConfidence(o) < RACE_MIN_CONFIDENCE) continue;
    s.opponents[j] = WM->getGlobalPosition(o);
    s.opponentsKnown[j] = true;
    s.opponentsAge[j] = std::max(0, WM->getCurrentTime() - WM->getTimeLastSeen(o));
    if (o == objGoalie) s.goalie = j;
  }
  return runPassRace(s);
}

SoccerCommand BasicPlayerAI::makeDirectPassIfNecessary(bool bForward) {
  return makePassIfNecessary(bForward, false);
}

SoccerCommand BasicPlayerAI::makeLeadingPassIfNecessary(bool bForward) {
  return makePassIfNecessary(bForward, true);
}

bool BasicPlayerAI::findBestPass(PassChoice choice, bool bForward, bool bLeading, PassPlan* plan) {
  const VecPosition posBall = WM->getBallPos();
  const double dMinRating = PS->getPassMinRating();
  const bool bRestart = choice == PassChoice::Restart;
  bool bFound = false;
  // Every teammate but the goalkeeper and the agent, known very reliably and
  // onside, with the pass the network rates best for him.
  for (int iNr = 2; iNr <= 11; ++iNr) {
    const ObjectT objTeam = SoccerTypes::getTeammateObjectFromIndex(iNr - 1);
    if (objTeam == WM->getAgentObjectType() || !WM->isConfidenceVeryGood(objTeam)) continue;
    const VecPosition posTeam = WM->getGlobalPosition(objTeam);
    if (bForward && posTeam.getX() <= posBall.getX()) continue;
    if (!WM->isOnside(objTeam)) continue;
    double dRating = 0.0;
    double dSpeed = 0.0;
    VecPosition posTarget = posTeam;
    const bool bOk = bLeading ? isLeadingPassOk(objTeam, &posTarget, &dSpeed, &dRating)
                              : isDirectPassOk(objTeam, &dSpeed, &dRating);
    if (!bOk || dRating < dMinRating) continue;
    // Never into the own penalty area, and a restart never into the middle
    // in front of the own goal.
    if (WM->isInOwnPenaltyArea(posTarget)) continue;
    if (bRestart && posTarget.getX() < OWN_GOAL_FRONT_X &&
        std::fabs(posTarget.getY()) < OWN_GOAL_FRONT_Y)
      continue;
    // The receiver must be at the ball some cycles before every opponent.
    const double dEndSpeed = bLeading ? PS->getPassEndSpeed() : dSpeed;
    const PassRaceResult race = racePass(objTeam, posTarget, dEndSpeed);
    if (race.margin() < PS->getPassMinMargin()) continue;
    // The value: how safe, and how far towards their goal it takes the
    // ball; a restart values the receiver's room instead of the progress.
    double dValue = dRating + PS->getPassMarginWeight() * std::min(race.margin(), PASS_MARGIN_CAP);
    if (bRestart) {
      double dRoom = RESTART_ROOM_CAP;
      WM->getClosestInSetTo(OBJECT_SET_OPPONENTS, posTarget, &dRoom, PS->getPlayerConfThr());
      dValue += RESTART_ROOM_VALUE * std::min(dRoom, RESTART_ROOM_CAP);
    } else {
      dValue += PS->getPassProgressWeight() * (posTarget.getX() - posBall.getX()) /
                FieldConstants::HALF_LENGTH;
    }
    if (!bFound || dValue > plan->dValue) {
      bFound = true;
      plan->objReceiver = objTeam;
      plan->posTarget = posTarget;
      plan->dSpeed = bLeading ? PS->getPassEndSpeed() : dSpeed;
      plan->dRating = dRating;
      plan->dValue = dValue;
      plan->bLeading = bLeading;
    }
  }
  return bFound;
}

SoccerCommand BasicPlayerAI::makePass(const PassPlan& plan) {
  const SoccerCommand kick = kickTo(plan.posTarget, plan.dSpeed);
  announcePassTo(plan.objReceiver);
  Log.log(LOG_DECISION, "%s pass, rating %.2f, value %.2f", plan.bLeading ? "leading" : "direct",
          plan.dRating, plan.dValue);
  return kick;
}

SoccerCommand BasicPlayerAI::makePassIfNecessary(bool bForward, bool bLeading) {
  PassPlan plan;
  if (!findBestPass(PassChoice::Play, bForward, bLeading, &plan)) return SoccerCommand(CMD_ILLEGAL);
  return makePass(plan);
}

SoccerCommand BasicPlayerAI::makeBestPass(bool bForward) {
  PassPlan direct;
  PassPlan leading;
  const bool bDirect = findBestPass(PassChoice::Play, bForward, false, &direct);
  const bool bLeading = findBestPass(PassChoice::Play, bForward, true, &leading);
  if (!bDirect && !bLeading) return SoccerCommand(CMD_ILLEGAL);
  return makePass(bLeading && (!bDirect || leading.dValue > direct.dValue) ? leading : direct);
}

SoccerCommand BasicPlayerAI::makeRestartPass() {
  PassPlan plan;
  if (!findBestPass(PassChoice::Restart, false, false, &plan)) return SoccerCommand(CMD_ILLEGAL);
  return makePass(plan);
}

void BasicPlayerAI::announcePassTo(ObjectT objTeam) {
  char strMsg[SAY_BUFFER];
  if (ACT == nullptr || !TeamTalk::encodeObject(strMsg, sizeof(strMsg), objTeam)) return;
  ACT->putCommandInQueue(communicate(strMsg));
}
