#include "RuntimeFixture.h"
#include "runtime/Connection.h"
#include "runtime/SendMoment.h"
#include "support/UdpPeer.h"
#include "support/WorldModelProbe.h"

#include <chrono>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <poll.h>
#include <string>
#include <vector>

namespace {

using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

TEST(InitMessage, SetsSideNumberObjectAndPlayMode) {
  const struct {
    const char* msg;
    SideT side;
    int number;
    ObjectT agent;
    PlayModeT pm;
  } cases[] = {
      {"(init r 7 before_kick_off)", SIDE_RIGHT, 7, OBJECT_TEAMMATE_7, PM_BEFORE_KICK_OFF},
      {"(init l 1 play_on)", SIDE_LEFT, 1, OBJECT_TEAMMATE_1, PM_PLAY_ON},
      {"(init l 0 before_kick_off)", SIDE_LEFT, 0, OBJECT_COACH, PM_BEFORE_KICK_OFF},
      {"(init ok)", SIDE_ILLEGAL, 0, OBJECT_TRAINER, PM_BEFORE_KICK_OFF},
  };
  for (const auto& c : cases) {
    RuntimeFixture f;
    EXPECT_TRUE(f.feed(c.msg)) << c.msg;
    WorldModel& wm = f.apply();
    EXPECT_EQ(wm.getSide(), c.side) << c.msg;
    EXPECT_EQ(wm.getPlayerNumber(), c.number) << c.msg;
    EXPECT_EQ(wm.getAgentObjectType(), c.agent) << c.msg;
    EXPECT_EQ(wm.getPlayMode(), c.pm) << c.msg;
  }
}

TEST(InitMessage, ANumberOutsideTheTeamIsRefused) {
  RuntimeFixture f;
  CaptureStderr();
  EXPECT_FALSE(f.feed("(init l 12 before_kick_off)"));
  EXPECT_NE(GetCapturedStderr().find("(SenseHandler::analyzeInitMessage) player number 12"),
            std::string::npos);
  EXPECT_EQ(f.apply().getSide(), SIDE_ILLEGAL);
}

TEST(SenseBody, StoresTheBodyStateAndCommandCounts) {
  RuntimeFixture f;
  f.init();
  EXPECT_TRUE(f.feed(RuntimeFixture::senseBody(12, "low wide")));
  WorldModel& wm = f.apply();
  EXPECT_EQ(wm.getCurrentTime(), Time(12, 0));
  EXPECT_EQ(wm.getAgentViewQuality(), VQ_LOW);
  EXPECT_EQ(wm.getAgentViewAngle(), VA_WIDE);
  EXPECT_EQ(wm.getAgentStamina().getStamina(), 7000.0);
  EXPECT_EQ(wm.getAgentEffort(), 0.9);
  EXPECT_EQ(wm.getAgentBodyAngleRelToNeck(), -45.0); // the head angle, negated
  const struct {
    CommandT c;
    int n;
  } counts[] = {{CMD_KICK, 1},     {CMD_DASH, 2},  {CMD_TURN, 3}, {CMD_SAY, 4},
                {CMD_TURNNECK, 5}, {CMD_CATCH, 6}, {CMD_MOVE, 7}, {CMD_CHANGEVIEW, 8}};
  for (const auto& c : counts)
    EXPECT_EQ(WorldModelProbe(wm).getNrOfCommands(c.c), c.n) << c.c;
  EXPECT_STREQ(WorldModelProbe(wm).getLastSenseMessage(),
               RuntimeFixture::senseBody(12, "low wide").c_str());
}

// A head angle beyond the range of int is read saturated, and negating the
// most negative int would overflow; the body sense is still read whole.
TEST(SenseBody, AnAbsurdHeadAngleIsNegatedWithoutOverflow) {
  const struct {
    const char* strAngle;
    double dStored;
  } cases[] = {{"-90999999999999", 2147483648.0}, {"90999999999999", -2147483647.0}};
  for (const auto& c : cases) {
    RuntimeFixture f;
    f.init();
    std::string strMsg = RuntimeFixture::senseBody(12);
    const std::string kHead = "(head_angle 45)";
    strMsg.replace(strMsg.find(kHead), kHead.size(),
                   std::string("(head_angle ") + c.strAngle + ")");
    EXPECT_TRUE(f.feed(strMsg)) << c.strAngle;
    EXPECT_EQ(f.wm.getInbox().access()->getAgentSense().dHeadAngle, c.dStored) << c.strAngle;
    WorldModel& wm = f.apply();
    EXPECT_EQ(wm.getCurrentTime(), Time(12, 0)) << c.strAngle;
    EXPECT_EQ(WorldModelProbe(wm).getNrOfCommands(CMD_CHANGEVIEW), 8) << c.strAngle;
  }
}

TEST(SenseBody, TheSameCycleAgainIsAStoppedClock) {
  RuntimeFixture f;
  f.init();
  // The clock starts as (0, 1), so the first body sense of cycle 0 is
  // already its second step.
  f.feed(RuntimeFixture::senseBody(0));
  EXPECT_EQ(f.apply().getCurrentTime(), Time(0, 2));
  f.feed(RuntimeFixture::senseBody(0));
  f.feed(RuntimeFixture::senseBody(0));
  EXPECT_EQ(f.apply().getCurrentTime(), Time(0, 4));
  f.feed(RuntimeFixture::senseBody(1));
  EXPECT_EQ(f.apply().getCurrentTime(), Time(1, 0));
}

TEST(SeeMessage, AVisualMessageOfAnotherCycleIsRefusedAndNotStored) {
  RuntimeFixture f;
  f.init();
  f.feed(RuntimeFixture::senseBody(56));
  EXPECT_TRUE(f.feed("(see 56 ((b) 3 4))"));
  CaptureStderr();
  EXPECT_FALSE(f.feed("(see 57 ((b) 9 9))"));
  EXPECT_EQ(GetCapturedStderr(),
            "(SenseHandler:analyzeSeeMessage) see with different time as sense:56 vs. 57\n");
  WorldModel& wm = f.apply();
  EXPECT_STREQ(wm.getLastSeeMessage(), "(see 56 ((b) 3 4))");
  EXPECT_EQ(wm.getTimeLastSeeMessage(), Time(56, 0));
}

TEST(SeeMessage, OnlyTheFirstOfACycleWakesTheMainThread) {
  RuntimeFixture f;
  f.init();
  f.feed(RuntimeFixture::senseBody(20));
  f.wm.getInbox().waitForNewInformation(0); // the main thread took the body sense
  EXPECT_TRUE(f.feed("(see 20 ((b) 3 4))"));
  EXPECT_TRUE(f.wm.getInbox().waitForNewInformation(0));
  EXPECT_TRUE(f.feed("(see 20 ((b) 5 6))"));
  EXPECT_FALSE(f.wm.getInbox().waitForNewInformation(0));
  EXPECT_STREQ(f.apply().getLastSeeMessage(), "(see 20 ((b) 5 6))"); // still copied
}

// The send moments of the three-cycle pattern, in percent of a cycle.
TEST(SendTimer, DelaysFollowTheVisualPattern) {
  RuntimeFixture f;
  f.init();
  const int iStep = f.sense.getSimStep();
  // Normal width, high quality: a visual message every one and a half
  // cycles, at the start of cycles 1, 4, 7 and in the middle of 2, 5, 8. A
  // visual message two cycles after the last one marks a cycle start.
  std::vector<int> seen;
  std::vector<bool> expected;
  for (int cycle = 1; cycle <= 8; ++cycle) {
    f.feed(RuntimeFixture::senseBody(cycle));
    seen.push_back(f.sense.getTimeSignal() * 100 / iStep);
    {
      SenseInbox::Access in = f.wm.getInbox().access();
      expected.push_back(in->isVisualExpected());
    }
    if (cycle % 3 != 0) f.feed("(see " + std::to_string(cycle) + " ((b) 1 1))");
  }
  // The first body sense knows no view mode yet and waits "wait_see_end".
  EXPECT_EQ(seen, (std::vector<int>{85, 85, 61, 70, 85, 61, 70, 85}));
  // The cycles of "wait_no_see" expect no visual message.
  EXPECT_EQ(expected, (std::vector<bool>{true, true, false, true, true, false, true, true}));

  // Narrow width: every cycle waits "wait_see_end".
  RuntimeFixture narrow;
  narrow.init();
  for (int cycle = 1; cycle <= 4; ++cycle) {
    narrow.feed(RuntimeFixture::senseBody(cycle, "high narrow"));
    narrow.feed("(see " + std::to_string(cycle) + " ((b) 1 1))");
    EXPECT_EQ(narrow.sense.getTimeSignal() * 100 / iStep, 85) << cycle;
  }
}

// A send moment that only records what it is armed with.
struct RecordedMoment : SendMoment {
  void arm(int iMicroseconds) override { iArmed = iMicroseconds; }
  void disarm() override { iArmed = -1; }
  int getLastLateness() const override { return 0; }
  int iArmed = -1;
};

// A body sense that waited in the socket: its wait is known from the
// kernel's stamp, and with send_from_receipt the moment comes that much
// sooner after its reading.
TEST(SendTimer, WithSendFromReceiptTheMomentCountsFromTheKernelsReceipt) {
  for (int iFromReceipt : {0, 1}) {
    PlayerRig rig(0, PlayerRig::Formation::TeamFile, "Alpha");
    rig.ps.setSendFromReceipt(iFromReceipt);
    UdpPeer server;
    Connection connection("127.0.0.1", server.getPort(), 3300);
    RecordedMoment moment;
    SenseHandler sense(&connection, &rig.wm, &rig.ss, &rig.ps, &moment);
    connection.sendMessage("(init Alpha (version 9.35))");
    server.receive();
    // The kernel turns its receive stamps on a little after the first socket
    // asks for them; until then a datagram is stamped when it is read. One
    // datagram read a few milliseconds after its arrival lets that pass.
    server.reply(RuntimeFixture::senseBody(0));
    pollfd pfdFirst{connection.getSocket(), POLLIN, 0};
    ASSERT_GT(poll(&pfdFirst, 1, 2000), 0);
    poll(nullptr, 0, 5);
    char bufFirst[3320];
    ASSERT_EQ(connection.receiveMessage(bufFirst, 3300), 1);
    server.reply(RuntimeFixture::senseBody(1));
    // The datagram waits in the socket until 20 ms have passed.
    const auto sent = std::chrono::steady_clock::now();
    pollfd pfd{connection.getSocket(), POLLIN, 0};
    ASSERT_GT(poll(&pfd, 1, 2000), 0);
    while (std::chrono::steady_clock::now() - sent < std::chrono::milliseconds(20))
      poll(nullptr, 0, 1);
    char buf[3320];
    ASSERT_EQ(connection.receiveMessage(buf, 3300), 1);
    EXPECT_GE(connection.getLastReadDelay(), 19000) << iFromReceipt;
    sense.analyzeMessage(buf);
    if (iFromReceipt == 0)
      EXPECT_EQ(moment.iArmed, sense.getTimeSignal());
    else
      EXPECT_LE(moment.iArmed, sense.getTimeSignal() - 19000);
  }
}

TEST(SendTimer, FollowsTheCycleLengthTheServerAnnounces) {
  RuntimeFixture f;
  EXPECT_EQ(f.sense.getSimStep(), 100000);
  f.feed("(server_param (simulator_step 20)(slow_down_factor 1))");
  EXPECT_EQ(f.sense.getSimStep(), 20000);
  f.init();
  f.feed(RuntimeFixture::senseBody(1, "high narrow"));
  EXPECT_EQ(f.sense.getTimeSignal(), 17000);
}

TEST(SendTimer, KeepsTheCycleLengthWhenTheAnnouncedOneDoesNotFit) {
  // A step whose microseconds overflow an int (found by fuzzing) or one that
  // is not positive leaves the cycle length as it was.
  RuntimeFixture f;
  for (const char* strStep : {"333333333", "2147484", "0", "-20"}) {
    f.feed(std::string("(server_param (simulator_step ") + strStep + "))");
    EXPECT_EQ(f.sense.getSimStep(), 100000) << strStep;
  }
  f.feed("(server_param (simulator_step 2147483))");
  EXPECT_EQ(f.sense.getSimStep(), 2147483000);
}

TEST(HearMessage, RefereeMessages) {
  const struct {
    char side;
    const char* word;
    int goalDiff;
    PlayModeT pm;
  } cases[] = {
      {'l', "goal_r_1", -1, PM_GOAL_RIGHT},      {'l', "goal_l_2", 1, PM_GOAL_LEFT},
      {'r', "goal_r", 1, PM_GOAL_RIGHT},         {'l', "kick_off_l", 0, PM_KICK_OFF_LEFT},
      {'l', "half_time", 0, PM_BEFORE_KICK_OFF}, // changes nothing but the referee time
      {'l', "drop_ball", 0, PM_BEFORE_KICK_OFF}, // the server says play_on next
  };
  for (const auto& c : cases) {
    RuntimeFixture f;
    f.init(c.side);
    f.feed(RuntimeFixture::senseBody(40));
    EXPECT_TRUE(f.feed(std::string("(hear 40 referee ") + c.word + ")"));
    WorldModel& wm = f.apply();
    EXPECT_EQ(WorldModelProbe(wm).getGoalDiff(), c.goalDiff) << c.word;
    EXPECT_EQ(wm.getPlayMode(), c.pm) << c.word;
    EXPECT_EQ(WorldModelProbe(wm).getTimeLastRefereeMessage(), Time(40, 0)) << c.word;
    if (c.goalDiff != 0) {
      EXPECT_EQ(wm.getBallPos(), VecPosition(0, 0)) << c.word;
      EXPECT_EQ(wm.getTimeGlobalPosition(OBJECT_BALL), Time(40, 0)) << c.word;
    }
  }
}

// A foul, an offside, a free kick fault or a back pass holds the ball, the
// clock stopped, until the restart the next cycle; a restart's own mode
// does not.
TEST(HearMessage, ARefereeCallHoldsTheBallUntilTheNextModeOrCycle) {
  const struct {
    const char* word;
    bool bHeld;
  } cases[] = {
      {"foul_charge_r", true},  {"foul_push_l", true}, {"foul_l", true},
      {"offside_r", true},      {"free_kick_fault_l", true}, {"back_pass_r", true},
      {"free_kick_l", false},   {"kick_in_r", false},  {"play_on", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    RuntimeFixture f;
    f.init('l');
    f.feed(RuntimeFixture::senseBody(40));
    f.feed(std::string("(hear 40 referee ") + c.word + ")");
    EXPECT_EQ(f.apply().isBallHeldByReferee(), c.bHeld);
    f.feed(RuntimeFixture::senseBody(40)); // a step with the clock stopped
    EXPECT_EQ(f.apply().isBallHeldByReferee(), c.bHeld);
    f.feed(RuntimeFixture::senseBody(41));
    EXPECT_FALSE(f.apply().isBallHeldByReferee());
  }
  RuntimeFixture f;
  f.init('l');
  f.feed(RuntimeFixture::senseBody(40));
  f.feed("(hear 40 referee foul_charge_r)");
  f.feed("(hear 40 referee free_kick_l)");
  EXPECT_FALSE(f.apply().isBallHeldByReferee());
}

TEST(HearMessage, PenaltyAndCatchMessages) {
  RuntimeFixture f;
  f.init('r', 9);
  f.feed(RuntimeFixture::senseBody(70));
  f.feed("(hear 70 referee penalty_onfield_l)");
  f.feed("(hear 70 referee penalty_setup_r)");
  f.feed("(hear 70 referee penalty_setup_l)"); // the other team's kicker
  f.feed("(hear 70 referee goalie_catch_ball_r)");
  WorldModel& wm = f.apply();
  EXPECT_EQ(wm.getSidePenalty(), SIDE_LEFT);
  EXPECT_EQ(wm.getPlayerForPenalty(), 10);
  EXPECT_EQ(wm.getTimeSinceLastCatch(), 0);
}

TEST(HearMessage, TeammatesAreStoredAndOpponentsDropped) {
  RuntimeFixture f;
  f.init();
  f.feed(RuntimeFixture::senseBody(30));
  EXPECT_TRUE(f.feed("(hear 30 -35 opp \"R7t*mU9gr3\")"));
  EXPECT_STREQ(WorldModelProbe(f.apply()).getPlayerMessage(), "");
  EXPECT_TRUE(f.feed("(hear 30 -26 our 4 \"b55gbi8if9\")"));
  EXPECT_TRUE(f.feed("(hear 30 self \"b11111111\")"));
  WorldModel& wm = f.apply();
  EXPECT_STREQ(WorldModelProbe(wm).getPlayerMessage(), "b55gbi8if9");
  EXPECT_EQ(WorldModelProbe(wm).getPlayerMessageSender(), 4);
  EXPECT_EQ(WorldModelProbe(wm).getTimePlayerMessage(), Time(30, 0));
  // A cut datagram stores what there is, never more.
  EXPECT_TRUE(f.feed("(hear 30 -26 our 5 \"b1234"));
  EXPECT_STREQ(WorldModelProbe(f.apply()).getPlayerMessage(), "b1234");
  EXPECT_TRUE(f.feed("(hear 30 12 our"));
  EXPECT_STREQ(WorldModelProbe(f.apply()).getPlayerMessage(), "b1234");
}

TEST(ParameterMessages, ServerParamsReadEachNameAtItsOwnEntry) {
  RuntimeFixture f;
  CaptureStderr();
  f.feed("(server_param (coach_port 6001)(goal_width 14.5)(kickable_margin 1)(port 6000)"
         "(olcoach_port 7777)(simulator_step 100)(player_size 0.3)(ball_size 0.085))");
  const std::string err = GetCapturedStderr();
  f.apply();
  EXPECT_EQ(f.ss.getPort(), 6000); // not the coach's port, which comes first
  EXPECT_EQ(f.ss.getCoachPort(), 6001);
  EXPECT_EQ(f.ss.getOlCoachPort(), 6002); // read but not stored: the default
  EXPECT_EQ(f.ss.getGoalWidth(), 14.5);
  EXPECT_DOUBLE_EQ(f.ss.getMaximalKickDist(), 1.385);
  // Names the message lacks are reported and keep their values.
  EXPECT_NE(err.find("(SenseHandler::readServerParam) error finding player_decay\n"),
            std::string::npos);
  EXPECT_EQ(f.ss.getPlayerDecay(), 0.4);
}

TEST(ParameterMessages, PlayerParamsAndTypes) {
  RuntimeFixture f;
  f.init('l', 3);
  f.feed("(player_param (player_types 18)(subs_max 3)(pt_max 1)"
         "(player_speed_max_delta_min 0)(player_speed_max_delta_max 0))");
  f.feed("(player_type (id 14)(player_speed_max 1.05)(stamina_inc_max 44.831)"
         "(player_decay 0.40044)(inertia_moment 5.01101)(dash_power_rate 0.00602817)"
         "(player_size 0.3)(kickable_margin 0.769452)(kick_rand 0.169452)"
         "(extra_stamina 70.2668)(effort_max 0.931053)(effort_min 0.531053)"
         "(kick_power_rate 0.027))");
  EXPECT_FALSE(f.feed("(change_player_type 5)"));   // another team's change
  EXPECT_TRUE(f.feed("(change_player_type 4 14)"));  // a teammate's: recorded
  EXPECT_FALSE(f.feed("(change_player_type 12 3)")); // no such teammate
  EXPECT_TRUE(f.feed("(change_player_type 3 14)"));
  WorldModel& wm = f.apply();
  EXPECT_EQ(wm.getPlayerTypes().getTypeOf(4), 14);
  EXPECT_EQ(wm.getPlayerTypes().getTypeOf(3), 14);
  EXPECT_EQ(wm.getPlayerTypes().getTypeOf(5), -1);
  EXPECT_EQ(f.ss.getPlayerTypes(), 18);
  EXPECT_NEAR(wm.getPlayerTypes().getInfoHeteroPlayer(14).getKickableMargin(),
              0.769452, 1e-12);
  EXPECT_NEAR(f.ss.getKickableMargin(), 0.769452, 1e-12);
  EXPECT_NEAR(f.ss.getEffortMin(), 0.531053, 1e-12);
}

TEST(OkMessages, CheckBallTeamNamesAndGraphic) {
  RuntimeFixture f("Bravo");
  f.init('l', 2);
  EXPECT_TRUE(f.feed("(ok check_ball 33 in_field)"));
  EXPECT_TRUE(f.feed("(ok team_names (team l Alpha) (team r Bravo))"));
  EXPECT_TRUE(f.feed("(ok team_graphic 3 5)"));
  EXPECT_FALSE(f.feed("(ok team_graphic 40 5)"));
  EXPECT_TRUE(f.feed("(ok say)"));
  WorldModel& wm = f.apply();
  EXPECT_EQ(WorldModelProbe(wm).getTimeCheckBall(), Time(33, 0));
  EXPECT_EQ(WorldModelProbe(wm).getCheckBallStatus(), BS_IN_FIELD);
  EXPECT_EQ(wm.getSide(), SIDE_RIGHT);
  EXPECT_STREQ(WorldModelProbe(wm).getOppTeamName(), "Alpha");
  EXPECT_TRUE(WorldModelProbe(wm).getTeamGraphic().getTeamGraphicOk(3, 5));
  EXPECT_EQ(WorldModelProbe(wm).getTeamGraphic().getTeamGraphicOkCount(), 1);

  RuntimeFixture alone("Alpha");
  alone.feed("(ok team_names (team l Alpha))");
  EXPECT_EQ(alone.apply().getSide(), SIDE_LEFT);
  EXPECT_STREQ(WorldModelProbe(alone.wm).getOppTeamName(), "Opponent");
  alone.feed("(ok team_names (team l Alpha) (team r Charlie))");
  EXPECT_STREQ(WorldModelProbe(alone.apply()).getOppTeamName(), "Charlie");
}

TEST(Dispatch, UnknownAndErrorMessagesAreReportedAndIgnored) {
  RuntimeFixture f;
  f.init('l', 6);
  f.feed(RuntimeFixture::senseBody(8));
  CaptureStderr();
  CaptureStdout();
  EXPECT_FALSE(f.feed("(error unknown_command)"));
  EXPECT_FALSE(f.feed("(warning message_not_null_terminated)"));
  EXPECT_FALSE(f.feed("(reconnect l before_kick_off)"));
  EXPECT_FALSE(f.feed("x"));
  const std::string out = GetCapturedStdout();
  const std::string err = GetCapturedStderr();
  EXPECT_EQ(out, "(error unknown_command)");
  EXPECT_NE(err.find("((8,0), 6) (SenseHandler::analyzeMessage) ignored message: "
                     "(error unknown_command)\n"),
            std::string::npos);
  EXPECT_NE(err.find("ignored message: (warning message_not_null_terminated)\n"),
            std::string::npos);
}

TEST(Dispatch, TruncatedMessagesNeverReadPastTheirEnd) {
  // Each text is copied into a buffer of exactly its size, so a read past
  // its end is caught by the address sanitizer.
  const char* texts[] = {"(",
                         "(s",
                         "(se",
                         "(sense_body",
                         "(sense_body 3 (view_mode",
                         "(see",
                         "(see_global 4 ((b",
                         "(hear",
                         "(hear 3 referee",
                         "(hear 3 -4 our",
                         "(init",
                         "(init l",
                         "(ok",
                         "(ok team_names (team l",
                         "(ok team_graphic",
                         "(player_type",
                         "(change_player_type",
                         "(server_param (goal_width",
                         "(ok check_ball 3"};
  RuntimeFixture f;
  f.init('l', 3);
  f.feed(RuntimeFixture::senseBody(8));
  for (const char* text : texts) {
    const std::size_t iLen = std::strlen(text);
    std::unique_ptr<char[]> exact(new char[iLen + 1]);
    std::memcpy(exact.get(), text, iLen + 1);
    CaptureStderr();
    CaptureStdout();
    f.sense.analyzeMessage(exact.get());
    GetCapturedStderr();
    GetCapturedStdout();
  }
  // Nothing half-read changed who the player is.
  WorldModel& wm = f.apply();
  EXPECT_EQ(wm.getPlayerNumber(), 3);
  EXPECT_EQ(wm.getSide(), SIDE_LEFT);
}

} // namespace
