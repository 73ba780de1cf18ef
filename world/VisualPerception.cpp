// Visual messages into the object records.
//
// Frame: a visual message gives each object's distance and its direction
// relative to the agent's neck, positive from the neck direction towards the
// server's +y axis (the bottom touch line, flags named "b"). The model keeps
// that sign: the stored relative position is polar(distance, direction), and
// the global position is the agent's position plus that vector turned by the
// global neck direction, in the same frame in which the flags stand
// (SoccerTypes::getGlobalPositionFlag: "t" flags at negative y). The recorded
// server traffic with its true positions pins this down (see the frame test
// of the world tests); negating the directions puts the objects metres off.
#include "world/VisualPerception.h"

#include "base/Logger.h"
#include "world/SeeMessageParser.h"
#include "world/WorldModel.h"

#include <iostream>

namespace {

// What the entries so far tell about the numbers of one team: the server
// lists each team's players by increasing uniform number, numbered or not.
struct TeamBound {
  int iNumber = 0; // highest number the entries so far can have used; 0: none
};

ObjectT playerOf(bool bTeammate, int iNumber) {
  return bTeammate ? SoccerTypes::getTeammateObjectFromIndex(iNumber - 1)
                   : SoccerTypes::getOpponentObjectFromIndex(iNumber - 1);
}

// The identity range of one unnumbered player from the running bound and
// the highest possible number; a message that leaves no number (or
// contradicts itself) gives the whole team.
void rangeOfUnknown(bool bTeammate, int iMin, ObjectT objMax, ObjectT* objMin, ObjectT* objMaxOut) {
  const int iMax = objMax == OBJECT_ILLEGAL ? 0 : SoccerTypes::getIndex(objMax) + 1;
  if (iMin < 1 || iMin > 11 || iMax < iMin) {
    *objMin = playerOf(bTeammate, 1);
    *objMaxOut = playerOf(bTeammate, 11);
    return;
  }
  *objMin = playerOf(bTeammate, iMin);
  *objMaxOut = playerOf(bTeammate, iMax);
}

void reportIllegalObject(const char* strMsg, const SeeEntry& entry) {
  Log.log(4, "Illegal object in: %s", strMsg);
  Log.log(4, "rest of message: %s", entry.strAfterName);
  std::cerr << "Illegal object in: " << strMsg << "\n"
            << "rest of message: " << entry.strAfterName << "\n"
            << "rest of message2: " << entry.strStart << "\n";
}

} // namespace

// The see time carries the stopped count the message thread gave the
// message when it arrived; it is used when it belongs to the same cycle. A
// message processed only after the body sense of a later cycle keeps its
// own cycle, so its objects do not pass for news of the current one.
Time VisualPerception::getTimeOfSeeMessage(const WorldModel& wm, const char* strMsg) {
  const int iCycle = SeeMessageParser::readHeader(&strMsg);
  if (iCycle < 0) return Time(-1, 0);
  if (wm.getTimeLastSeeMessage().getTime() == iCycle) return wm.getTimeLastSeeMessage();
  const Time now = wm.getCurrentTime();
  return Time(iCycle, now.getTime() == iCycle ? now.getTimeStopped() : 0);
}

int VisualPerception::processSeeEntries(WorldModel& wm, const char* strTeamName,
                                        BearingSightings& bearings, const char* strMsg, Time time) {
  const char* p = strMsg;
  if (SeeMessageParser::readHeader(&p) < 0) return 0;

  TeamBound boundTeammates;
  TeamBound boundOpponents;
  int iNrStored = 0;
  bearings.clear(time);
  SeeEntry entry;
  SeeMessageParser::Result result;
  while ((result = SeeMessageParser::readEntry(&p, strTeamName, &entry)) ==
         SeeMessageParser::ENTRY) {
    ObjectT o = entry.object;
    if (o == OBJECT_ILLEGAL) {
      reportIllegalObject(strMsg, entry);
      continue;
    }
    // A landmark without a distance (a low-quality view) still tells its
    // direction, which self-localisation uses; its record takes nothing.
    if (entry.dDist == UnknownDoubleValue && (SoccerTypes::isFlag(o) || SoccerTypes::isLine(o)) &&
        wm.getObjectPtrFromType(o) != nullptr) {
      const int iDir = entry.iDir;
      bearings.add(o, SoccerTypes::isLine(o) ? (iDir < 0 ? iDir + 90 : iDir - 90) : iDir);
      continue;
    }
    ObjectT objMin = o;
    ObjectT objMax = o;
    const bool bTeammate = SoccerTypes::isTeammate(o);
    if (bTeammate || SoccerTypes::isOpponent(o)) {
      TeamBound& bound = bTeammate ? boundTeammates : boundOpponents;
      if (SoccerTypes::isKnownPlayer(o)) {
        bound.iNumber = SoccerTypes::getIndex(o) + 1;
      } else {
        ++bound.iNumber;
        if (bTeammate && bound.iNumber == wm.getPlayerNumber()) ++bound.iNumber;
        rangeOfUnknown(bTeammate, bound.iNumber,
                       getMaxRangeUnknownPlayer(wm, strTeamName, o, entry.strAfterName), &objMin,
                       &objMax);
        if (objMin == objMax) o = objMin; // the neighbours leave one number
      }
    } else if (o == OBJECT_PLAYER_UNKNOWN) {
      objMin = OBJECT_ILLEGAL;
      objMax = OBJECT_ILLEGAL;
    }
    if (processNewObjectInfo(wm, o, time, entry.dDist, entry.iDir, entry.dDistChange,
                             entry.dDirChange, entry.dBodyFacingDir, entry.dHeadFacingDir,
                             entry.dPointDir, entry.bIsGoalie, entry.bIsTackling, objMin, objMax))
      ++iNrStored;
  }
  if (result == SeeMessageParser::CUT)
    Log.log(4, "(WorldModel::processLastSeeMessage) visual message cut off: %s", strMsg);
  return iNrStored;
}

ObjectT VisualPerception::getMaxRangeUnknownPlayer(const WorldModel& wm, const char* strTeamName,
                                                   ObjectT o, const char* strRest) {
  const bool bTeammate = o == OBJECT_TEAMMATE_UNKNOWN || SoccerTypes::isTeammate(o);
  const bool bOpponent = o == OBJECT_OPPONENT_UNKNOWN || SoccerTypes::isOpponent(o);
  if (!bTeammate && !bOpponent) return OBJECT_ILLEGAL;
  // Walking the later players of the team backwards from number 11, every
  // entry takes one number below the next; a numbered entry fixes the
  // count, so only the first numbered one and the entries before it count.
  // The agent never sees itself, so its own number is left out.
  int iNrBefore = 0;
  const int iNumber =
      SeeMessageParser::findNextNumberedPlayer(strRest, bTeammate, strTeamName, &iNrBefore);
  int iMax = iNumber > 0 ? iNumber : 12;
  for (int i = 0; i <= iNrBefore && iMax > 0; ++i) {
    --iMax;
    if (bTeammate && iMax == wm.getPlayerNumber()) --iMax;
  }
  if (iMax < 1 || iMax > 11) return OBJECT_ILLEGAL;
  return playerOf(bTeammate, iMax);
}

const PlayerObject* VisualPerception::getUnknownPlayer(int i) const {
  if (i < 0 || i >= m_iNrUnknownPlayers || i >= MAX_UNKNOWN_PLAYERS) return nullptr;
  return &m_unknownPlayers[i];
}
