// Looking around: the body scan, the neck control, the view width, and
// talking.
#include "skills/BasicPlayer.h"

#include "skills/VisualSystem.h"
#include "soccer/SoccerTypes.h"
#include "world/WorldModel.h"

namespace {

// Beyond these distances to the ball the wide, then the normal view is
// chosen: far play needs the overview more than the detail.
constexpr double WIDE_VIEW_BALL_DIST = 50.0;
constexpr double NORMAL_VIEW_BALL_DIST = 30.0;

} // namespace

SoccerCommand BasicPlayer::communicate(const char* strMsg) const {
  return SoccerCommand(CMD_SAY, strMsg);
}

SoccerCommand BasicPlayer::scanFieldWithBody() {
  const int iSign = WM->getAgentBodyAngleRelToNeck() > 0.0 ? 1 : -1;
  // The body turns after this cycle; the wide view must be in force by then.
  if (WM->getAgentViewAngle() != VA_WIDE && ACT != nullptr)
    ACT->putCommandInQueue(SoccerCommand(CMD_CHANGEVIEW, VA_WIDE, VQ_HIGH));
  return SoccerCommand(CMD_TURN, iSign * 2.0 * SoccerTypes::getHalfViewAngleValue(VA_WIDE));
}

SoccerCommand BasicPlayer::scanFieldWithNeck(SoccerCommand com, ViewAngleT va) const {
  if (va == VA_ILLEGAL) va = WM->getAgentViewAngle();
  VisualSystem visual(WM, SS, PS);
  return SoccerCommand(CMD_TURNNECK, visual.getBestAngleForNeck(com, va));
}

SoccerCommand BasicPlayer::selectViewMode(SoccerCommand com, bool bNarrowAllowed,
                                          bool bWideOnOwnGoalKick) const {
  const double dDist =
      WM->predictAgentPosAfterCommand(com).getDistanceTo(WM->predictBallPosAfterCommand(com));
  ViewAngleT va = VA_NORMAL;
  if (bWideOnOwnGoalKick && WM->getPlayModeState().isGoalKickUs())
    va = VA_WIDE;
  else if (dDist > WIDE_VIEW_BALL_DIST)
    va = VA_WIDE;
  else if (dDist > NORMAL_VIEW_BALL_DIST)
    va = VA_NORMAL;
  else if (bNarrowAllowed)
    va = VA_NARROW;
  const ViewQualityT vq = VQ_HIGH;
  if (va == WM->getAgentViewAngle() && vq == WM->getAgentViewQuality())
    return SoccerCommand(CMD_ILLEGAL);
  return SoccerCommand(CMD_CHANGEVIEW, va, vq);
}
