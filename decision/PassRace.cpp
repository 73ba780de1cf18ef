#include "decision/PassRace.h"

#include <algorithm>
#include <cmath>

PassRaceResult runPassRace(const PassRaceSituation& s) {
  PassRaceResult r;
  r.iReceiver = cyclesToReachBall(s.ball, s.receiver, s.dSpeed, s.dKickReach, 0, s.iMaxCycles);
  r.iOpponent = s.iMaxCycles + 1;
  for (int j = 0; j < PassRaceSituation::kOpponents; ++j) {
    if (!s.opponentsKnown[j]) continue;
    double dReach = s.dKickReach + std::min(s.dAgeReachMax, s.dAgeReach * s.opponentsAge[j]);
    int iDelay = s.iOpponentDelay;
    if (j == s.goalie) {
      // His hands count only where he may use them: judged where the ball
      // will be when he could first be there with his feet.
      const int iFeet = cyclesToReachBall(s.ball, s.opponents[j], s.dSpeed, dReach, iDelay,
                                          s.iMaxCycles);
      const VecPosition posThen = s.ball.after(iFeet);
      if (posThen.getX() > s.dGoalieAreaX && std::fabs(posThen.getY()) < s.dGoalieAreaY)
        dReach += s.dCatchReach - s.dKickReach;
    }
    const int i = cyclesToReachBall(s.ball, s.opponents[j], s.dSpeed, dReach, iDelay, s.iMaxCycles);
    if (i < r.iOpponent) {
      r.iOpponent = i;
      r.iOpponentIndex = j;
    }
  }
  return r;
}
