#include "../frame/UdpPeer.h"
#include "config/Formations.h"
#include "config/PlayerSettings.h"
#include "config/ServerSettings.h"
#include "decision/Player.h"
#include "frame/ActHandler.h"
#include "frame/Connection.h"
#include "world/WorldModel.h"

#include <gtest/gtest.h>

namespace {

// A registered goalkeeper (no registration delay) with one-millisecond
// cycles for the slow registration send.
struct TalkFixture {
  TalkFixture()
      : formations(PROJECT_ROOT_DIR "/formations.conf", FT_PLAY, 0), wm(&ss, &ps, &formations),
        connection("127.0.0.1", server.getPort(), 3300), act(&connection, &wm, &ss),
        // The step is shortened before the player registers (a slow send).
        player((ss.setSimulatorStep(1), &act), &wm, &ss, &ps, &formations, "Alpha", 9.35, -1) {
    server.receive(); // the registration
    SenseInbox::Access in = wm.getInbox().access();
    in->setSide(SIDE_LEFT);
    in->setPlayerNumber(1);
    in->setAgentObjectType(OBJECT_TEAMMATE_1);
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

  UdpPeer server;
  ServerSettings ss;
  PlayerSettings ps;
  Formations formations;
  WorldModel wm;
  Connection connection;
  ActHandler act;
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
