// What a visual message did not show: the ball and the opponents whose
// estimate lies where the agent looked are forgotten.
#include "world/VisualPerception.h"

#include "base/Logger.h"
#include "world/WorldModel.h"

#include <cmath>

void VisualPerception::removeGhosts(WorldModel& wm) {
  const double dCone = 0.85 * SoccerTypes::getHalfViewAngleValue(wm.getAgentViewAngle());
  const Time timeSee = wm.getTimeLastSeeMessage();
  DynamicObject& ball = *static_cast<DynamicObject*>(wm.getObjectPtrFromType(OBJECT_BALL));

  // Steps 1 and 2: a ball that should have been seen.
  if (ball.getTimeLastSeen() != timeSee) {
    const double dDir = std::fabs(ball.getRelativeAngle());
    if (dDir < dCone) {
      Log.log(556, "ball not in cone: set time ball at -1 %f %f", dDir, dCone);
      ball.setTimeLastSeen(Time(-1, 0));
    } else if (wm.getServerSettings()->getVisibleDistance() > 0.9 * ball.getRelativeDistance()) {
      Log.log(556, "ball not in vis. dist: set time ball at -1 %f %f", dDir, dCone);
      ball.setTimeLastSeen(Time(-1, 0));
    }
  }

  // Step 3: opponents that should have been seen.
  const double dConfThr = wm.getPlayerSettings()->getPlayerConfThr();
  for (int i = 0; i < WorldModel::MAX_OPPONENTS; ++i) {
    const ObjectT o = SoccerTypes::getOpponentObjectFromIndex(i);
    Object& opp = *wm.getObjectPtrFromType(o);
    if (wm.getConfidence(o) < dConfThr || opp.getTimeLastSeen() == timeSee) continue;
    const double dDir = std::fabs(opp.getRelativeAngle());
    if (dDir < dCone) {
      Log.log(556, "opp %d not in cone: set time at -1 %f %f", i + 1, dDir, dCone);
      opp.setTimeLastSeen(Time(-1, 0));
    }
  }
}
