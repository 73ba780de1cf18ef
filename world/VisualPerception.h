#ifndef WORLD_VISUAL_PERCEPTION_H
#define WORLD_VISUAL_PERCEPTION_H

#include "geometry/VecPosition.h"
#include "soccer/ObjectT.h"
#include "soccer/Time.h"
#include "world/BearingSightings.h"
#include "world/PlayerObject.h"

class WorldModel;

// What a visual message showed, written into the world model's records: the
// flags, goals and lines by their relative positions, the ball and the
// players with what their entries carried, the landmarks seen by direction
// only for self-localisation, and a number for each player seen without
// one. It works through the model's records (getObjectPtrFromType) and
// queries; of its own it keeps the players seen without a number from the
// entries of a message until the mapping gives them one.
//
// Frame: the relative directions keep the server's sign: positive turns
// from the neck direction towards the server's +y (the bottom touch line).
class VisualPerception {
public:
  static constexpr int MAX_UNKNOWN_PLAYERS = 22;

  // The time information of a visual message belongs to: its own cycle, with
  // the stopped count of the see time (or else of the current time) of that
  // cycle; an older visual message is not taken for news of the current
  // cycle. Unknown (-1, 0) when the text is no visual message.
  static Time getTimeOfSeeMessage(const WorldModel& wm, const char* strMsg);
  // The entries of a visual message without the final mapping: the
  // unnumbered players stay listed (getUnknownPlayer); the landmarks seen by
  // direction only go to `bearings`. Returns how many entries were stored.
  int processSeeEntries(WorldModel& wm, const char* strTeamName, BearingSightings& bearings,
                        const char* strMsg, Time time);
  // Stores one object of a visual message. Values that were absent are
  // UnknownDoubleValue; an object seen by direction only, an object without a
  // record and the agent itself are ignored (false).
  bool processNewObjectInfo(WorldModel& wm, ObjectT o, Time time, double dDist, int iDir,
                            double dDistChange, double dDirChange, double dBodyFacingDir,
                            double dHeadFacingDir, double dPointDir, bool bIsGoalie,
                            bool bIsTackling, ObjectT objMin, ObjectT objMax);
  // The highest number an unnumbered player can have, given the rest of the
  // message after it (the server lists each team by increasing number and
  // never the agent itself); OBJECT_ILLEGAL for a player of unknown team or
  // when the rest leaves no number from 1 to 11.
  static ObjectT getMaxRangeUnknownPlayer(const WorldModel& wm, const char* strTeamName, ObjectT o,
                                          const char* strRest);
  // The ball and players of a global visual message (and the ball after a
  // goal); other objects are ignored.
  static bool processSeeGlobalInfo(WorldModel& wm, ObjectT o, Time time, VecPosition pos,
                                   VecPosition vel, double dBodyAngle, double dNeckAngle);
  // Forgets the ball and opponents whose estimate lies where the agent looked
  // without seeing them.
  static void removeGhosts(WorldModel& wm);
  int getNrUnknownPlayers() const { return m_iNrUnknownPlayers; }
  // Null for an index outside the used entries.
  const PlayerObject* getUnknownPlayer(int i) const;
  // Gives numbers to the unnumbered players of the visual message and
  // empties their list.
  bool mapUnknownPlayers(WorldModel& wm, Time time);
  // The first member not seen well (and not the agent) that lies in the
  // identity range of the unknown player with that index (-1: any), or of
  // the record `unknown` (null: any).
  ObjectT getFirstEmptySpotInSet(const WorldModel& wm, ObjectSetT set,
                                 int iUnknownPlayer = -1) const;
  static ObjectT getFirstEmptySpot(const WorldModel& wm, ObjectSetT set,
                                   const PlayerObject* unknown = nullptr);

private:
  PlayerObject m_unknownPlayers[MAX_UNKNOWN_PLAYERS];
  int m_iNrUnknownPlayers = 0;
};

#endif
