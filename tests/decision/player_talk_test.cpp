#include "decision/Player.h"
#include "support/ConnectedRig.h"

#include <gtest/gtest.h>

namespace {

// A registered goalkeeper (no registration delay) with one-millisecond
// cycles for the slow registration send.
struct TalkFixture : ConnectedRig {
  TalkFixture()
      : // The step is shortened before the player registers (a slow send).
        player((ss.setSimulatorStep(1), &act), &wm, &ss, &ps, &formations, "Alpha", 9.35, -1) {
    server.receive(); // the registration
    registerAgent(SIDE_LEFT, 1);
  }

  // A body sense of `iCycle`; with bSeen the ball is seen with its changes.
  void cycle(int iCycle, bool bSeen, double dDist = 20.0) {
    wm.getInbox().access()->setTimeLastSenseMessage(Time(iCycle, 0));
    wm.applySensoryInput();
    DynamicObject* ball = static_cast<DynamicObject*>(wm.getObjectPtrFromType(OBJECT_BALL));
    ball->setRelativePosition(dDist, 0.0, wm.getCurrentTime());
    if (bSeen) {
      ball->setRelativeDistanceChange(0.1, wm.getCurrentTime());
      ball->setTimeLastSeen(wm.getCurrentTime());
      ball->setGlobalPosition(VecPosition(0, 0), wm.getCurrentTime());
      ball->setGlobalVelocity(VecPosition(0, 0), wm.getCurrentTime());
    }
  }

  Player player;
};

TEST(BallStatusTalk, SaidEveryHearDecayCyclesWhileTheBallIsSeen) {
  TalkFixture f;
  f.ss.setHearDecay(2);
  std::vector<int> said;
  for (int cycle = 100; cycle <= 102; ++cycle) {
    f.cycle(cycle, true);
    if (f.player.shallISaySomething()) {
      f.player.setTimeLastSay(f.wm.getCurrentTime());
      said.push_back(cycle);
    }
  }
  EXPECT_EQ(said, (std::vector<int>{100, 102}));
}

TEST(BallStatusTalk, OnlyWhenThisAgentKnowsTheBall) {
  TalkFixture f;
  f.cycle(50, false); // seen long ago, far away
  EXPECT_FALSE(f.player.amIAgentToSaySomething());
  f.cycle(51, false, 2.0); // felt close to the body
  EXPECT_TRUE(f.player.amIAgentToSaySomething());
  f.cycle(0, true); // in cycle 0 nobody speaks
  EXPECT_FALSE(f.player.shallISaySomething());
}

TEST(BallStatusTalk, TheSayCommandCarriesTheBallStatus) {
  TalkFixture f;
  f.cycle(10, true);
  const SoccerCommand say = f.player.sayBallStatus();
  EXPECT_EQ(say.m_commandType, CMD_SAY);
  EXPECT_STREQ(say.m_strSayMessage, "b52342727"); // ball at rest on the centre spot
}

} // namespace
