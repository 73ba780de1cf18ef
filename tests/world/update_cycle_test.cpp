#include "WorldFixture.h"
#include "support/WorldModelProbe.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// A body sense of `iCycle` as the message reader records it: the measured
// speed relative to the neck, no head turn, and the command counters.
void senseBody(WorldFixture& f, int iCycle, double dSpeed = 0.0, double dSpeedDir = 0.0) {
  SenseInbox::Access in = f.wm.getInbox().access();
  in->processNewAgentInfo(VQ_HIGH, VA_NORMAL, 8000, 1, dSpeed, dSpeedDir, 0);
  in->setTimeLastSenseMessage(Time(iCycle, 0));
}

// The command sender's record of what it sent in the cycle `iCycle`.
void sent(WorldFixture& f, SoccerCommand com, int iCycle) {
  SenseInbox::Access in = f.wm.getInbox().access();
  in->getCommands().processQueuedCommands(&com, 1, Time(iCycle, 0));
}

// The server's counter of a command kind moves (it performed one).
void performed(WorldFixture& f, CommandT c) {
  SenseInbox::Access in = f.wm.getInbox().access();
  CommandRecord& rec = in->getCommands();
  rec.setNrOfCommands(c, rec.getNrOfCommands(c) + 1);
}

TEST(UpdateAfterSense, WithoutCommandsTheMeasurementDecides) {
  WorldFixture f(SIDE_LEFT, 5, 100);
  f.placeAgent(VecPosition(-20, 10));
  f.place(OBJECT_BALL, VecPosition(20, 0));
  senseBody(f, 101);
  EXPECT_TRUE(f.wm.updateAll());
  EXPECT_NEAR(f.wm.getAgentGlobalPosition().getDistanceTo(VecPosition(-20, 10)), 0.0, 1e-9);
  EXPECT_EQ(f.wm.getAgentGlobalVelocity(), VecPosition(0, 0));
  EXPECT_EQ(f.wm.getTimeGlobalPosition(f.wm.getAgentObjectType()), Time(101, 0));
  // Moving, it covers what the server measured.
  senseBody(f, 102, 0.4, 0.0);
  f.wm.updateAll();
  EXPECT_NEAR(f.wm.getAgentGlobalPosition().getX(), -20 + 0.4 / 0.4, 1e-9);
  EXPECT_NEAR(f.wm.getAgentGlobalVelocity().getX(), 0.4, 1e-9);
}

TEST(UpdateAfterSense, AReversedShrunkVelocityAfterADashIsACollision) {
  const struct {
    const char* name;
    bool bPlayerNearer;
  } cases[] = {{"with the ball", false}, {"with a player", true}};
  for (const auto& c : cases) {
    WorldFixture f(SIDE_LEFT, 5, 100);
    f.setPlayMode(PM_PLAY_ON);
    f.placeAgent(VecPosition(0, 0), 45.0, VecPosition(0.5, 0.5));
    f.place(OBJECT_BALL, VecPosition(1.4, 1.0), 0);
    if (c.bPlayerNearer) f.place(OBJECT_OPPONENT_2, VecPosition(0.3, 0.3), 0);
    f.placeAgent(VecPosition(0, 0), 45.0, VecPosition(0.5, 0.5));
    sent(f, SoccerCommand(CMD_DASH, 100), 100);
    performed(f, CMD_DASH);
    // Measured: backwards and small (the server reverses colliding players).
    senseBody(f, 101, 0.05, 180.0);
    f.wm.updateAll();
    EXPECT_TRUE(WorldModelProbe(f.wm).wasCollision()) << c.name;
    const VecPosition vel = f.wm.getAgentGlobalVelocity();
    EXPECT_NEAR(vel.getMagnitude(), 0.05, 1e-9) << c.name;
    EXPECT_LT(vel.getX(), 0.0) << c.name;
    // A collision with the ball puts it 0.2 m from the agent.
    const double dBall = f.wm.getBallPos().getDistanceTo(f.wm.getAgentGlobalPosition());
    if (c.bPlayerNearer)
      EXPECT_GT(dBall, 0.5) << c.name;
    else
      EXPECT_NEAR(dBall, 0.2, 1e-9) << c.name;
  }
}

TEST(UpdateAfterSense, AConfirmedKickIsAppliedOnce) {
  WorldFixture f(SIDE_LEFT, 5, 100);
  f.setPlayMode(PM_PLAY_ON);
  f.placeAgent(VecPosition(0, 0));
  f.place(OBJECT_BALL, VecPosition(0.6, 0), 0);
  f.placeAgent(VecPosition(0, 0));
  sent(f, SoccerCommand(CMD_KICK, 100, 0), 100);
  performed(f, CMD_KICK);
  senseBody(f, 101);
  f.wm.updateAll();
  EXPECT_TRUE(WorldModelProbe(f.wm).isKickPerformed());
  const double dSpeed = f.wm.getBallSpeed();
  EXPECT_GT(dSpeed, 1.0);
  // The next body sense comes before any new kick: the kick stays applied
  // once, the ball only rolls on.
  performed(f, CMD_KICK); // even were the counter to move again
  senseBody(f, 102);
  f.wm.updateAll();
  EXPECT_FALSE(WorldModelProbe(f.wm).isKickPerformed());
  EXPECT_NEAR(f.wm.getBallSpeed(), dSpeed * 0.94, 1e-9);
}

TEST(UpdateAfterSense, AMoveSetsThePositionAtOnce) {
  WorldFixture f(SIDE_LEFT, 5, 0);
  f.placeAgent(VecPosition(0, 0));
  sent(f, SoccerCommand(CMD_MOVE, -30, 12), 0);
  performed(f, CMD_MOVE);
  senseBody(f, 1);
  f.wm.updateAll();
  EXPECT_EQ(f.wm.getAgentGlobalPosition(), VecPosition(-30, 12));
  EXPECT_EQ(f.wm.getAgentGlobalVelocity(), VecPosition(0, 0));
}

// Every cycle the commands of the cycle before are judged; five holes in the
// first 400 cycles (1.25 %) make the late send moment earlier.
TEST(UpdateCycle, TooManyHolesLowerTheSendMoment) {
  const struct {
    double dWaitSeeEnd;
    double expected;
    bool bMessage;
  } cases[] = {{0.85, 0.80, true}, {0.70, 0.70, false}};
  for (const auto& c : cases) {
    WorldFixture f(SIDE_LEFT, 5, 0);
    f.ps.setFractionWaitSeeEnd(c.dWaitSeeEnd);
    CaptureStderr();
    for (int cycle = 1; cycle <= 399; ++cycle) {
      if (cycle % 50 == 0 && cycle <= 250)
        sent(f, SoccerCommand(CMD_DASH, 50), cycle - 1); // lost: the counter stays
      senseBody(f, cycle);
      f.wm.updateAll();
    }
    const std::string err = GetCapturedStderr();
    EXPECT_EQ(f.wm.getNrHoles(), 5) << c.dWaitSeeEnd;
    EXPECT_NEAR(f.ps.getFractionWaitSeeEnd(), c.expected, 1e-9);
    EXPECT_EQ(f.wm.getInbox().access()->getFractionWaitSeeEnd(), f.ps.getFractionWaitSeeEnd());
    EXPECT_EQ(err.find("Lowered send time to 0.8 for player number 5; nr of holes is 1.25%") !=
                  std::string::npos,
              c.bMessage)
        << err;
  }
}

// With adapt_send_on_late only the holes the command sender judged late
// count: five refused commands leave the moment where it is, five late ones
// lower it.
TEST(UpdateCycle, WithAdaptSendOnLateOnlyLateHolesLowerTheSendMoment) {
  for (bool bLate : {false, true}) {
    WorldFixture f(SIDE_LEFT, 5, 0);
    f.ps.setAdaptSendOnLate(1);
    CaptureStderr();
    for (int cycle = 1; cycle <= 399; ++cycle) {
      if (cycle % 50 == 0 && cycle <= 250) {
        sent(f, SoccerCommand(CMD_DASH, 50), cycle - 1);
        if (bLate) f.wm.getInbox().access()->addLateHole();
      }
      senseBody(f, cycle);
      f.wm.updateAll();
    }
    GetCapturedStderr();
    EXPECT_EQ(f.wm.getNrHoles(), 5) << bLate;
    EXPECT_NEAR(f.ps.getFractionWaitSeeEnd(), bLate ? 0.80 : 0.85, 1e-9) << bLate;
  }
}

TEST(UpdateCycle, SeenPlayersAreCountedOncePerCycle) {
  WorldFixture f(SIDE_LEFT, 5, 10);
  f.placeAgent(VecPosition(0, 0));
  f.place(OBJECT_OPPONENT_1, VecPosition(30, 0));
  f.place(OBJECT_OPPONENT_2, VecPosition(20, 0));
  f.place(OBJECT_TEAMMATE_3, VecPosition(-20, 0));
  senseBody(f, 11);
  f.wm.updateAll();
  EXPECT_EQ(f.wm.getNrOpponentsSeen(), 2);
  EXPECT_EQ(f.wm.getNrTeammatesSeen(), 2); // the agent counts as a teammate
  f.wm.updateAll();                        // nothing new
  EXPECT_EQ(f.wm.getNrOpponentsSeen(), 2);
}

// A visual message whose flags place the agent at `pos` with neck `dNeck`.
std::string seeFrom(int iCycle, VecPosition pos, double dNeck) {
  const ObjectT flags[] = {OBJECT_FLAG_R_T,    OBJECT_FLAG_R_B,   OBJECT_FLAG_G_R_T,
                           OBJECT_FLAG_G_R_B,  OBJECT_FLAG_P_R_C, OBJECT_FLAG_R_0,
                           OBJECT_FLAG_T_R_30, OBJECT_FLAG_B_R_30};
  std::string text = "(see " + std::to_string(iCycle);
  for (ObjectT o : flags) {
    const VecPosition rel = SoccerTypes::getGlobalPositionFlag(o, SIDE_LEFT, 14.02) - pos;
    char strName[32];
    SoccerTypes::getObjectStr(strName, sizeof(strName), o, "Alpha");
    char strEntry[96];
    std::snprintf(strEntry, sizeof(strEntry), " (%s %.1f %.0f)", strName, rel.getMagnitude(),
                  VecPosition::normalizeAngle(rel.getDirection() - dNeck));
    text += strEntry;
  }
  return text + ")";
}

TEST(UpdateCycle, ABodySenseAndAVisualMessageOfOneCycleApplyTheSenseFirst) {
  WorldFixture f(SIDE_LEFT, 5, 100);
  f.setPlayMode(PM_PLAY_ON);
  f.placeAgent(VecPosition(9, 5));
  // The agent runs at 0.4 m a cycle; the visual message shows it at (10, 5).
  const std::string see = seeFrom(101, VecPosition(10, 5), 0.0);
  {
    SenseInbox::Access in = f.wm.getInbox().access();
    in->processNewAgentInfo(VQ_HIGH, VA_NORMAL, 8000, 1, 0.4, 0, 0);
    in->setTimeLastSenseMessage(Time(101, 0));
    in->storeSeeMessage(see.c_str());
    in->setTimeLastSeeMessage(Time(101, 0));
  }
  f.wm.updateAll();
  // Had the body sense come last, it would have carried the agent a metre on.
  EXPECT_LT(f.wm.getAgentGlobalPosition().getDistanceTo(VecPosition(10, 5)), 0.3);
  EXPECT_NEAR(f.wm.getAgentGlobalNeckAngle(), 0.0, 1.0);
}

} // namespace
