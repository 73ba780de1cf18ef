// Who says the ball status, and when.
#include "config/ServerSettings.h"
#include "decision/Player.h"
#include "world/TeamTalk.h"
#include "world/WorldModel.h"

bool Player::shallISaySomething() const {
  const int iSinceLastSay = WM->getCurrentTime() - m_timeLastSay;
  // The gap since m_timeLastSay must be at least getHearDecay(), so a gap exactly equal to it
  // already allows speaking.
  return iSinceLastSay >= SS->getHearDecay() && amIAgentToSaySomething() &&
         WM->getCurrentCycle() > 0;
}

// Either ball information that changed in this very cycle or a ball nearer than the visible
// distance is enough.
bool Player::amIAgentToSaySomething() const {
  return WM->getTimeChangeInformation(OBJECT_BALL) == WM->getCurrentTime() ||
         WM->getRelativeDistance(OBJECT_BALL) < SS->getVisibleDistance();
}

SoccerCommand Player::sayBallStatus() const {
  char strMsg[SoccerCommand::MAX_SAY_MSG];
  // When encoding fails, the default command is returned and strMsg is never read.
  if (!TeamTalk::encodeBallStatus(strMsg, sizeof(strMsg), WM->getGlobalPosition(OBJECT_BALL),
                                  WM->getGlobalVelocity(OBJECT_BALL)))
    return SoccerCommand();
  return communicate(strMsg);
}
