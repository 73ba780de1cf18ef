// Dribbling and playing the ball past an opponent, on constructed states
// with the default parameters ("dribble_ang_thr" 20, "cone_width" 0.5).
#include "SkillCommands.h"
#include "SkillFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Dribble, TurnsWithTheBallWhileTheBodyIsOffTheDirection) {
  for (const double angDir : {25.0, -25.0, 180.0}) {
    SkillFixture f;
    f.placeAgent({0, 0}, 0);
    f.place(OBJECT_BALL, {0.5, 0});
    EXPECT_TRUE(
        sameCommand(f.skills.dribble(angDir, DRIBBLE_SLOW), f.skills.turnWithBallTo(angDir)))
        << angDir;
  }
}

TEST(Dribble, PlaysTheBallAheadOfTheBodyByTheKindsDistance) {
  struct Case {
    int type;
    double dDist;
  };
  // Any other kind plays the ball to the agent itself.
  const Case cases[] = {
      {DRIBBLE_WITHBALL, 4.0}, {DRIBBLE_SLOW, 5.0}, {DRIBBLE_FAST, 10.0}, {0, 0.0}, {4, 0.0}};
  for (const Case& c : cases) {
    SkillFixture f;
    // The body 15 degrees off the direction: within the threshold, and the
    // ball goes along the body, not the direction.
    f.placeAgent({-10, 3}, 15);
    f.place(OBJECT_BALL, VecPosition(-10, 3) + VecPosition(0.5, 15, POLAR));
    const SoccerCommand com = f.skills.dribble(0.0, static_cast<DribbleT>(c.type));
    const VecPosition posDribble = VecPosition(-10, 3) + VecPosition(c.dDist, 15, POLAR);
    EXPECT_EQ(com.m_commandType, CMD_KICK) << c.type;
    EXPECT_TRUE(sameCommand(com, f.skills.kickTo(posDribble, 0.5))) << c.type;
  }
}

TEST(Dribble, ThePointStaysOnTheField) {
  struct Case {
    VecPosition agent;
    double angBody;
    VecPosition expected;
  };
  const Case cases[] = {
      {{40, 29}, 90, {40, 31}},
      {{40, -29}, -90, {40, -31}},
      {{47, 0}, 0, {49.5, 0}},
      {{-47, 5}, 180, {-49.5, 5}},
      // Both lines: the corner's point.
      {{47, 29}, 45, {49.5, 31}},
  };
  for (const Case& c : cases) {
    SkillFixture f;
    f.placeAgent(c.agent, c.angBody);
    f.place(OBJECT_BALL, c.agent + VecPosition(0.5, c.angBody, POLAR));
    EXPECT_TRUE(
        sameCommand(f.skills.dribble(c.angBody, DRIBBLE_SLOW), f.skills.kickTo(c.expected, 0.5)))
        << c.agent << " " << c.angBody;
  }
}

// A ball already rolling to the dribble point needs only a touch: running
// after it gains more.
TEST(Dribble, RunsAfterTheBallInsteadOfATinyKick) {
  SkillFixture f;
  f.placeAgent({0, 0}, 0);
  // 3.5 m more to the point 4 m ahead, arriving with 0.5: about 0.66 now.
  const double dSpeed = f.wm.getKickModel().getKickSpeedToTravel(3.5, 0.5);
  f.place(OBJECT_BALL, {0.5, 0}, 0, {dSpeed, 0});
  ASSERT_LT(f.skills.kickTo({4, 0}, 0.5).m_dPower, 7.0);
  LogCapture log({560});
  const SoccerCommand com = f.skills.dribble(0.0, DRIBBLE_WITHBALL);
  EXPECT_TRUE(sameCommand(com, f.skills.intercept(false)));
  EXPECT_EQ(com.m_commandType, CMD_DASH);
  EXPECT_NE(log.text().find("wanted to dribble, but only small kick"), std::string::npos)
      << log.text();
}

// --- playing past an opponent -----------------------------------------------------------

TEST(OutplayOpponent, PlaysTheBallWhereTheAgentArrivesFirst) {
  struct Case {
    const char* name;
    ObjectT opponent;
    VecPosition posOpponent;
    VecPosition posTo;
    bool bKick;
    double dKick; // how far ahead, along the way to posTo
  };
  const Case cases[] = {
      // Nobody in the way: 20 - 2.5 m, or less when posTo is nearer.
      {"nobody, far", OBJECT_ILLEGAL, {}, {30, 0}, true, 17.5},
      {"nobody, near", OBJECT_ILLEGAL, {}, {10, 0}, true, 10.0},
      // Foot point 10 m ahead, 8 m off: equal distance 8.2 m ahead.
      {"the equal point far enough", OBJECT_OPPONENT_2, {10, 8}, {30, 0}, true, 5.7},
      // Foot point 3 m ahead, 5 m off: the equal point 5.7 m ahead, but the
      // opponent stands further from the way than the agent from its foot.
      {"the opponent off the way", OBJECT_OPPONENT_2, {3, 5}, {30, 0}, true, 20.0},
      // Foot point 5 m ahead, 4 m off: it gets there first.
      {"the opponent in the way", OBJECT_OPPONENT_2, {5, 4}, {30, 0}, false, 0},
      {"a point too close", OBJECT_ILLEGAL, {}, {2, 0}, false, 0},
  };
  for (const Case& c : cases) {
    SkillFixture f;
    f.placeAgent({0, 0}, 0);
    f.place(OBJECT_BALL, {0.5, 0});
    if (c.opponent != OBJECT_ILLEGAL) f.placePlayer(c.opponent, c.posOpponent, 180);
    const VecPosition untouched(-77, -77);
    VecPosition posShoot = untouched;
    const SoccerCommand com = f.skills.outplayOpponent(c.opponent, c.posTo, &posShoot);
    if (!c.bKick) {
      EXPECT_EQ(com.m_commandType, CMD_ILLEGAL) << c.name;
      EXPECT_EQ(posShoot, untouched) << c.name;
      continue;
    }
    EXPECT_NEAR(posShoot.getDistanceTo(VecPosition(c.dKick, 0)), 0.0, 1e-9) << c.name;
    EXPECT_TRUE(sameCommand(com, f.skills.kickTo(posShoot, 0.5))) << c.name;
  }
}

TEST(OutplayOpponent, RefusesAWayWithAnOpponentInTheCone) {
  SkillFixture f;
  f.placeAgent({0, 0}, 0);
  f.place(OBJECT_BALL, {0.5, 0});
  // Not the one to pass, but 12 m down the way, 2 m off it: within the
  // cone, which is 6 m wide there.
  f.placePlayer(OBJECT_OPPONENT_7, {12, 2}, 180);
  LogCapture log({552});
  VecPosition posShoot(-77, -77);
  EXPECT_EQ(f.skills.outplayOpponent(OBJECT_ILLEGAL, {30, 0}, &posShoot).m_commandType,
            CMD_ILLEGAL);
  EXPECT_EQ(posShoot, VecPosition(-77, -77));
  EXPECT_NE(log.text().find("outplay: is opponent in cone"), std::string::npos) << log.text();
}

TEST(OutplayOpponent, TurnsWithTheBallFirstAndLeavesThePointAlone) {
  SkillFixture f;
  f.placeAgent({0, 0}, 0);
  f.place(OBJECT_BALL, {0.5, 0});
  VecPosition posShoot(-77, -77);
  const SoccerCommand com = f.skills.outplayOpponent(OBJECT_ILLEGAL, {0, 30}, &posShoot);
  EXPECT_TRUE(sameCommand(com, f.skills.turnWithBallTo(90)));
  EXPECT_EQ(posShoot, VecPosition(-77, -77));
  // Without an output the kick is the same.
  EXPECT_TRUE(sameCommand(f.skills.outplayOpponent(OBJECT_ILLEGAL, {30, 0}),
                          f.skills.kickTo({17.5, 0}, 0.5)));
}

} // namespace
