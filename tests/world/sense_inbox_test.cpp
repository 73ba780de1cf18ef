/*
 * Feeds events into a world model's inbox and checks what the model and its settings store hold
 * afterwards. Each test fills the inbox through an Access object, which is gone before
 * applySensoryInput runs, and only that call carries the queued events over. The checks after it
 * read the world model directly, or through WorldModelProbe. Along the way the tests cover input
 * that does not fit: unknown player types, overlong texts, tiles outside the grid and more events
 * than the inbox holds.
 */
#include "WorldFixture.h"
#include "support/WorldModelProbe.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(SenseInbox, EventsApplyInArrivalOrder) {
  WorldFixture f(SIDE_LEFT, 1, 300);
  {
    SenseInbox::Access in = f.wm.getInbox().access();
    in->setPlayMode(PM_GOAL_KICK_LEFT); // the own goal kick, overtaken at once
    in->setPlayMode(PM_PLAY_ON);
    in->addOneToGoalDiff();
    in->addOneToGoalDiff();
    in->subtractOneFromGoalDiff();
    in->setNextPlayerForPenalty();
  }
  f.wm.applySensoryInput();
  EXPECT_EQ(f.wm.getPlayMode(), PM_PLAY_ON);
  EXPECT_EQ(f.wm.getTimeSinceLastCatch(), 0); // the goal kick was not lost
  // Two goals added and one taken away leave 1; the second apply below must not count them again.
  EXPECT_EQ(WorldModelProbe(f.wm).getGoalDiff(), 1);
  EXPECT_EQ(f.wm.getPlayerForPenalty(), 10);
  // Applied events are gone.
  f.wm.applySensoryInput();
  EXPECT_EQ(WorldModelProbe(f.wm).getGoalDiff(), 1);
}

TEST(SenseInbox, GoalPutsTheBallInTheCentreAndCatchStopsIt) {
  WorldFixture f(SIDE_RIGHT, 1, 300);
  f.place(OBJECT_BALL, VecPosition(30, 10), 0, VecPosition(1.5, 0));
  f.wm.getInbox().access()->processSeeGlobalInfo(OBJECT_BALL, Time(300, 0), VecPosition(0, 0),
                                                 VecPosition(0, 0), 0, 0);
  f.wm.applySensoryInput();
  EXPECT_EQ(f.wm.getBallPos(), VecPosition(0, 0));
  EXPECT_EQ(f.wm.getBallVelocity(), VecPosition(0, 0));
  EXPECT_EQ(f.wm.getTimeGlobalPosition(OBJECT_BALL), Time(300, 0));

  // The ball gets a new speed because the sighting above left it at rest, and the velocity check
  // below would then pass even if the catch did nothing.
  f.place(OBJECT_BALL, VecPosition(-45, 0), 0, VecPosition(-1, 0));
  f.wm.getInbox().access()->processCatchedBall(REFC_GOALIE_CATCH_BALL_LEFT, Time(300, 0));
  f.wm.applySensoryInput();
  EXPECT_EQ(f.wm.getBallVelocity(), VecPosition(0, 0));
  EXPECT_EQ(f.wm.getTimeSinceLastCatch(), 1000); // the opponents' keeper caught it
  // Either keeper's catch stops the ball, but only one by the own side, here the right, restarts
  // the catch clock: caught at 300 and asked at 300 gives 0.
  f.wm.getInbox().access()->processCatchedBall(REFC_GOALIE_CATCH_BALL_RIGHT, Time(300, 0));
  f.wm.applySensoryInput();
  EXPECT_EQ(f.wm.getTimeSinceLastCatch(), 0);
}

TEST(SenseInbox, SeeGlobalPlayerGetsNeckFromBodyPlusRelativeNeck) {
  WorldFixture f;
  f.wm.getInbox().access()->processSeeGlobalInfo(OBJECT_OPPONENT_4, Time(100, 0), VecPosition(3, 4),
                                                 VecPosition(0.2, 0), 170, 30);
  f.wm.applySensoryInput();
  EXPECT_EQ(f.wm.getGlobalBodyAngle(OBJECT_OPPONENT_4), 170.0);
  // 170 + 30 = 200 lies outside the range of -180 to 180 degrees, so it wraps to 200 - 360 = -160.
  EXPECT_EQ(WorldModelProbe(f.wm).getGlobalNeckAngle(OBJECT_OPPONENT_4), -160.0);
  EXPECT_TRUE(f.wm.isKnownPlayer(OBJECT_OPPONENT_4));
  EXPECT_EQ(f.wm.getConfidence(OBJECT_OPPONENT_4), 1.0);
}

TEST(SenseInbox, ParametersAndPlayerTypesAreAppliedByTheMainThread) {
  WorldFixture f;
  HeteroPlayerSettings type17;
  type17.setPlayerSpeedMax(1.05);
  type17.setStaminaIncMax(46.667);
  type17.setPlayerDecay(0.444423);
  type17.setInertiaMoment(6.11058);
  type17.setDashPowerRate(0.00572217);
  type17.setPlayerSize(0.3);
  type17.setKickableMargin(0.740377);
  type17.setKickRand(0.140377);
  type17.setExtraStamina(75.1419);
  type17.setEffortMax(0.899);
  type17.setEffortMin(0.499);
  {
    SenseInbox::Access in = f.wm.getInbox().access();
    EXPECT_TRUE(in->storeServerParam("kickable_margin", "1.0"));
    EXPECT_TRUE(in->storeServerParam("simulator_step", "20"));
    // The real server announces 18 types; all fit.
    EXPECT_TRUE(in->processNewHeteroPlayer(17, type17));
    // The capture starts after the accepted calls, so the text searched below comes from the four
    // refusals. GetCapturedStderr must follow, as it also ends the capture.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(in->processNewHeteroPlayer(SenseData::MAX_HETERO_TYPES, type17));
    EXPECT_FALSE(in->processNewHeteroPlayer(-1, type17));
    EXPECT_FALSE(in->updateSSToHeteroPlayerType(SenseData::MAX_HETERO_TYPES + 5));
    EXPECT_FALSE(in->updateSSToHeteroPlayerType(3)); // never announced
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("(WorldModel::processNewHeteroPlayer)"), std::string::npos);
    EXPECT_NE(err.find("(WorldModel::updateSSToHeteroPlayerType)"), std::string::npos);
    EXPECT_EQ(f.ss.getKickableMargin(), 0.7); // nothing reaches the store yet
  }
  f.wm.applySensoryInput();
  EXPECT_EQ(f.ss.getKickableMargin(), 1.0);
  // The margin of 1.0 plus 0.385 for the player and ball sizes (0.3 + 0.085); a distance still
  // based on the old margin of 0.7 would be 1.085.
  EXPECT_DOUBLE_EQ(f.ss.getMaximalKickDist(), 1.385);
  EXPECT_EQ(f.ss.getSimulatorStep(), 20);
  EXPECT_TRUE(f.wm.getPlayerTypes().isHeteroPlayerTypeKnown(17));
  EXPECT_EQ(f.wm.getPlayerTypes().getInfoHeteroPlayer(17).getPlayerDecay(),
            0.444423);
  // Asking for a type number outside the table yields the unknown value.
  EXPECT_EQ(f.wm.getPlayerTypes().getInfoHeteroPlayer(99).getPlayerDecay(),
            UnknownDoubleValue);

  // Type 17 was announced in an earlier batch, so a known type must stay known after the inbox has
  // been applied.
  EXPECT_TRUE(f.wm.getInbox().access()->updateSSToHeteroPlayerType(17));
  f.wm.applySensoryInput();
  EXPECT_EQ(f.ss.getPlayerDecay(), 0.444423);
  // The chosen type's margin replaces the 1.0 that the server parameter set before.
  EXPECT_EQ(f.ss.getKickableMargin(), 0.740377);
  EXPECT_EQ(f.ss.getEffortMin(), 0.499);
}

TEST(SenseInbox, OverlongTextsAreCutToTheirBuffers) {
  WorldFixture f;
  const std::string huge(10000, 'x');
  {
    SenseInbox::Access in = f.wm.getInbox().access();
    in->storeSeeMessage(huge.c_str());
    in->storeSenseMessage(huge.c_str());
    in->storeHearMessage(huge.c_str());
    in->storePlayerMessage(4, huge.c_str(), 100);
    in->setOppTeamName(huge.c_str());
    // Unlike the texts above, an overlong parameter value is reported as a failure.
    EXPECT_FALSE(in->storeServerParam("goal_width", huge.c_str()));
  }
  f.wm.applySensoryInput();
  // The string is built up to the terminator, so this size also shows that the cut text is still
  // terminated.
  EXPECT_EQ(std::string(f.wm.getLastSeeMessage()).size(), SenseData::MAX_MSG);
  EXPECT_EQ(std::string(WorldModelProbe(f.wm).getLastSenseMessage()).size(), SenseData::MAX_MSG);
  EXPECT_EQ(std::string(WorldModelProbe(f.wm).getLastHearMessage()).size(), SenseData::MAX_MSG);
  EXPECT_EQ(std::string(WorldModelProbe(f.wm).getPlayerMessage()).size(), SenseData::MAX_MSG);
  EXPECT_EQ(WorldModelProbe(f.wm).getPlayerMessageSender(), 4);
  EXPECT_EQ(std::string(WorldModelProbe(f.wm).getOppTeamName()).size(), 63u);
  // This name is set on the world model itself, so no apply is needed before the check.
  f.wm.setOurTeamName(huge.c_str());
  EXPECT_EQ(std::string(WorldModelProbe(f.wm).getOurTeamName()).size(), 63u);
}

TEST(SenseInbox, TeamGraphicTilesOutsideTheGridAreIgnored) {
  WorldFixture f;
  {
    SenseInbox::Access in = f.wm.getInbox().access();
    EXPECT_TRUE(in->setTeamGraphicOk(31, 7));
    EXPECT_FALSE(in->setTeamGraphicOk(32, 0));
    EXPECT_FALSE(in->setTeamGraphicOk(0, -1));
  }
  f.wm.applySensoryInput();
  EXPECT_TRUE(WorldModelProbe(f.wm).getTeamGraphic().getTeamGraphicOk(31, 7));
  EXPECT_FALSE(WorldModelProbe(f.wm).getTeamGraphic().getTeamGraphicOk(32, 0));
  // A count of 1 shows that the refused tiles were not stored under some other position either.
  EXPECT_EQ(WorldModelProbe(f.wm).getTeamGraphic().getTeamGraphicOkCount(), 1);
}

TEST(SenseInbox, EventsBeyondTheCapacityAreDroppedNotOverrun) {
  WorldFixture f;
  {
    SenseInbox::Access in = f.wm.getInbox().access();
    // Every event adds one goal, so the goal difference at the end equals the number of events
    // that were kept.
    for (int i = 0; i < SenseData::MAX_EVENTS + 10; ++i)
      in->addOneToGoalDiff();
    EXPECT_EQ(in->getNrEvents(), SenseData::MAX_EVENTS);
    EXPECT_EQ(in->getNrDroppedEvents(), 10);
  }
  f.wm.applySensoryInput();
  EXPECT_EQ(WorldModelProbe(f.wm).getGoalDiff(), SenseData::MAX_EVENTS);
}

TEST(SenseInbox, ApplyReportsANewBodySense) {
  WorldFixture f(SIDE_LEFT, 2, 10);
  EXPECT_FALSE(f.wm.applySensoryInput());
  // The model stands at cycle 10, so a body sense from cycle 11 is new: apply returns true and the
  // current time moves on to 11.
  f.wm.getInbox().access()->setTimeLastSenseMessage(Time(11, 0));
  EXPECT_TRUE(f.wm.applySensoryInput());
  EXPECT_EQ(f.wm.getCurrentTime(), Time(11, 0));
}

} // namespace
