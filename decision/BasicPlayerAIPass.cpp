// The pass makers: the first good pass to a teammate, announced to the team.
#include "decision/BasicPlayerAI.h"

#include "config/PlayerSettings.h"
#include "frame/Logger.h"
#include "soccer/SoccerTypes.h"
#include "world/WorldModel.h"

namespace {

constexpr int LOG_DECISION = 100;
// A pass made must rate clearly better than a coin toss.
constexpr double MIN_PASS_RATING = 0.6;
// Room for a team-talk text and its end.
constexpr std::size_t SAY_BUFFER = 16;

} // namespace

SoccerCommand BasicPlayerAI::makeDirectPassIfNecessary(bool bForward) {
  return makePassIfNecessary(bForward, false);
}

SoccerCommand BasicPlayerAI::makeLeadingPassIfNecessary(bool bForward) {
  return makePassIfNecessary(bForward, true);
}

SoccerCommand BasicPlayerAI::makePassIfNecessary(bool bForward, bool bLeading) {
  // Step 1: the receiver, from number 11 down; the goalkeeper never is one,
  // nor is the agent itself.
  const VecPosition posBall = WM->getBallPos();
  ObjectT objChosen = OBJECT_ILLEGAL;
  VecPosition posPass;
  double dSpeed = 0.0;
  for (int iNr = 11; iNr >= 2 && objChosen == OBJECT_ILLEGAL; --iNr) {
    const ObjectT objTeam = SoccerTypes::getTeammateObjectFromIndex(iNr - 1);
    if (objTeam == WM->getAgentObjectType() || !WM->isConfidenceVeryGood(objTeam)) continue;
    if (bForward && WM->getGlobalPosition(objTeam).getX() <= posBall.getX()) continue;
    double dRating = 0.0;
    VecPosition posCand;
    double dCandSpeed = 0.0;
    const bool bOk = bLeading ? isLeadingPassOk(objTeam, &posCand, &dCandSpeed, &dRating)
                              : isDirectPassOk(objTeam, &dCandSpeed, &dRating);
    if (bOk && dRating > MIN_PASS_RATING && WM->isOnside(objTeam)) {
      objChosen = objTeam;
      posPass = bLeading ? posCand : WM->getGlobalPosition(objTeam);
      dSpeed = bLeading ? PS->getPassEndSpeed() : dCandSpeed;
    }
  }
  if (objChosen == OBJECT_ILLEGAL) return SoccerCommand(CMD_ILLEGAL);

  // Step 2: the kick, and the receiver told at once.
  const SoccerCommand kick = kickTo(posPass, dSpeed);
  announcePassTo(objChosen);
  Log.log(LOG_DECISION, bLeading ? "make leading pass" : "make direct pass");
  return kick;
}

void BasicPlayerAI::announcePassTo(ObjectT objTeam) {
  char strMsg[SAY_BUFFER];
  if (ACT == nullptr || !WorldModel::freeformSayObject(strMsg, sizeof(strMsg), objTeam)) return;
  ACT->putCommandInQueue(communicate(strMsg));
}
