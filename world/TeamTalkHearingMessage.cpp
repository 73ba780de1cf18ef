// Team talk: the decoding of what a teammate said (the texts themselves are
// TeamTalk's).
#include "world/TeamTalkHearing.h"

#include "base/Logger.h"
#include "world/TeamTalk.h"
#include "world/WorldModel.h"

bool TeamTalkHearing::processPlayerMessage(WorldModel& wm, const TalkState& talk,
                                           VecPosition* posPointedSite) {
  switch (talk.m_strPlayerMsg[0]) {
  case 'b': {
    VecPosition posBall;
    VecPosition velBall;
    if (!TeamTalk::decodeBallStatus(talk.m_strPlayerMsg, &posBall, &velBall)) break;
    // The own eyes win: a ball seen with its changes in the last three
    // cycles, or believed within the distance at which it is felt. That
    // belief counts only while the ball's record is fresh (good confidence);
    // a relative distance left over from a sighting long ago is no belief.
    if (wm.getTimeChangeInformation(OBJECT_BALL) >= wm.getCurrentTime() - 3) return false;
    if (wm.isConfidenceGood(OBJECT_BALL) &&
        wm.getRelativeDistance(OBJECT_BALL) <= wm.getServerSettings()->getVisibleDistance())
      return false;
    // A message cannot be younger than the current cycle; were its cycle
    // later, the report would pass for a sighting in the future.
    int iAge = wm.getCurrentCycle() - talk.m_iCycleMsg;
    if (iAge < 0) iAge = 0;
    return processPerfectHearInfoBall(wm, posBall, velBall, 1.0 - iAge / 100.0);
  }
  case 'v':
    if (!TeamTalk::decodeVector(talk.m_strPlayerMsg, posPointedSite)) break;
    return true;
  case 'o': {
    // A pass announcement: understood, but nothing in the store depends on it.
    ObjectT objReceiver = OBJECT_ILLEGAL;
    if (!TeamTalk::decodeObject(talk.m_strPlayerMsg, &objReceiver)) break;
    Log.log(4, "(WorldModel::processPlayerMessage) pass announced to %d",
            static_cast<int>(objReceiver));
    return true;
  }
  default:
    break;
  }
  Log.log(4, "(WorldModel::processPlayerMessage) ignored: %s", talk.m_strPlayerMsg);
  return false;
}
