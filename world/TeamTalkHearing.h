#ifndef WORLD_TEAM_TALK_HEARING_H
#define WORLD_TEAM_TALK_HEARING_H

#include "geometry/VecPosition.h"
#include "soccer/ObjectT.h"
#include "world/TalkState.h"

class WorldModel;

// What a teammate said, written into the world model's records: the
// team-talk message decoded (a ball status, a pointed position or a pass
// announcement, see TeamTalk), and the positions heard, each taken as a
// sighting as old as its confidence says (getTimeFromConfidence) that
// replaces only what the model knows less well. It works through the
// model's records and queries and keeps nothing of its own.
class TeamTalkHearing {
public:
  // Decodes the message `talk` holds; a pointed position goes to
  // `posPointedSite`. False when the message was ignored.
  static bool processPlayerMessage(WorldModel& wm, const TalkState& talk,
                                   VecPosition* posPointedSite);
  static bool processPerfectHearInfoBall(WorldModel& wm, VecPosition pos, VecPosition vel,
                                         double dConf);
  static bool processPerfectHearInfo(WorldModel& wm, ObjectT o, VecPosition pos, double dConf,
                                     bool bIsGoalie);
  static bool processUnsureHearInfo(WorldModel& wm, ObjectT o, VecPosition pos, double dConf);
};

#endif
