// Aural messages: the referee, the coach and teammates.
#include "runtime/SenseHandler.h"

#include "base/Logger.h"
#include "base/Parse.h"
#include "world/WorldModel.h"

#include <cstring>

namespace {

// The text of a quoted message: everything up to the closing quote (or the
// end of the datagram), cut to the buffer.
void copyQuoted(char* strOut, std::size_t iSize, const char* p) {
  std::size_t i = 0;
  while (p[i] != '\0' && p[i] != '"' && i + 1 < iSize) {
    strOut[i] = p[i];
    ++i;
  }
  strOut[i] = '\0';
}

} // namespace

bool SenseHandler::analyzeHearMessage(SenseData& in, const char* strMsg) {
  // Step 1: the raw text; a player's message carries its cycle first.
  in.storeHearMessage(strMsg);
  Log.log(1, "HEAR MSG: %s", strMsg);
  const char* p = strMsg;
  Parse::skipCharacters(6, &p); // "(hear "
  const int iHearCycle =
      SoccerTypes::isPlayer(in.getAgentObjectType()) ? Parse::parseFirstInt(&p) : -1;

  // Step 2: the sender.
  switch (Parse::gotoFirstNonSpace(&p)) {
  case 'r':
    return analyzeRefereeMessage(in, p, iHearCycle);
  case 'c': {
    Parse::skipCharacters(7, &p); // coach "
    char strText[SenseData::MAX_MSG + 1];
    copyQuoted(strText, sizeof(strText), p);
    in.storePlayerMessage(0, strText, in.getCurrentTime().getTime());
    return true;
  }
  case 's': // our own message
    return true;
  default:
    analyzePlayerMessage(in, p);
    return true;
  }
}

bool SenseHandler::analyzeRefereeMessage(SenseData& in, const char* strMsg, int iHearCycle) {
  const char* p = strMsg;
  const Time now = in.getCurrentTime();
  in.setTimeLastRefereeMessage(now);
  Parse::gotoFirstOccurenceOf(' ', &p);
  if (!SoccerTypes::isPlayer(in.getAgentObjectType())) Parse::parseFirstInt(&p);
  if (Parse::gotoFirstNonSpace(&p) == '"' || *p == '\0') return true; // free text of the referee

  const RefereeMessageT rm = SoccerTypes::getRefereeMessageFromStr(p);
  Log.log(2, " referee message: %s %s",
          SoccerTypes::printable(SoccerTypes::getRefereeMessageStr(rm)), in.getLastHearMessage());
  const PlayModeT pm = SoccerTypes::getPlayModeFromRefereeMessage(rm);
  if (pm != PM_ILLEGAL)
    in.setPlayMode(pm, rm, iHearCycle >= 0 ? iHearCycle : now.getTime());

  const SideT side = in.getSide();
  switch (rm) {
  case REFC_GOAL_LEFT:
  case REFC_GOAL_RIGHT:
    if ((rm == REFC_GOAL_LEFT) == (side == SIDE_LEFT))
      in.addOneToGoalDiff();
    else
      in.subtractOneFromGoalDiff();
    in.processSeeGlobalInfo(OBJECT_BALL, now, VecPosition(0, 0), VecPosition(0, 0), 0, 0);
    break;
  case REFC_GOALIE_CATCH_BALL_LEFT:
  case REFC_GOALIE_CATCH_BALL_RIGHT:
    in.processCatchedBall(rm, now);
    break;
  case REFC_PENALTY_ONFIELD_LEFT:
    in.setSidePenalty(SIDE_LEFT);
    break;
  case REFC_PENALTY_ONFIELD_RIGHT:
    in.setSidePenalty(SIDE_RIGHT);
    break;
  case REFC_PENALTY_SETUP_LEFT:
  case REFC_PENALTY_SETUP_RIGHT:
    if ((rm == REFC_PENALTY_SETUP_LEFT) == (side == SIDE_LEFT) && side != SIDE_ILLEGAL)
      in.setNextPlayerForPenalty();
    break;
  default:
    break;
  }
  return true;
}

// DIRECTION our NUMBER "TEXT": a teammate's message. The opponents' ("opp")
// and any message heard by a process that is not a player are dropped.
bool SenseHandler::analyzePlayerMessage(SenseData& in, const char* strMsg) {
  const char* p = strMsg;
  Parse::gotoFirstNonSpace(&p);
  if (in.getPlayerNumber() == 0 || std::strlen(p) <= 1 || *p == 'o') return false;
  Parse::parseFirstInt(&p); // the direction
  Parse::gotoFirstNonSpace(&p);
  if (std::strlen(p) <= 1 || p[1] == 'p') return false;
  const int iSender = Parse::parseFirstInt(&p);
  Parse::gotoFirstNonSpace(&p);
  Parse::skipCharacters(1, &p); // the opening quote
  if (std::strlen(p) <= 3) return false;
  char strText[SenseData::MAX_MSG + 1];
  copyQuoted(strText, sizeof(strText), p);
  in.storePlayerMessage(iSender, strText, in.getCurrentTime().getTime());
  return true;
}
