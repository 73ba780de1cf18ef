#include "support/ConnectedRig.h"
#include "support/WorldModelProbe.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <string>

namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// A command queue sending to a scripted server; the body sense of each
// cycle is recorded in the inbox as the message thread would.
struct QueueFixture : ConnectedRig {
  QueueFixture() { newCycle(10, {}); }

  // A body sense of `iCycle` (its `iStopped`th step with the clock stopped)
  // whose counters say which commands were performed since the last one.
  void newCycle(int iCycle, std::initializer_list<CommandT> performed, int iStopped = 0) {
    SenseInbox::Access in = wm.getInbox().access();
    for (CommandT c : performed)
      in->getCommands().setNrOfCommands(c, in->getCommands().getNrOfCommands(c) + 1);
    for (int c = CMD_DASH; c <= CMD_SAY; ++c)
      if (std::find(performed.begin(), performed.end(), c) == performed.end())
        in->getCommands().setNrOfCommands(
            static_cast<CommandT>(c), in->getCommands().getNrOfCommands(static_cast<CommandT>(c)));
    in->getCommands().setSenseTime(Time(iCycle, iStopped));
    in->setTimeLastSenseMessage(Time(iCycle, iStopped));
  }

  std::string sent() { return server.receive(300); }
};

TEST(CommandQueue, TheLastCommandOfAKindWinsAndThePrimaryGoesFirst) {
  QueueFixture f;
  f.act.putCommandInQueue(SoccerCommand(CMD_TURNNECK, 10));
  f.act.putCommandInQueue(SoccerCommand(CMD_DASH, 50));
  f.act.putCommandInQueue(SoccerCommand(CMD_DASH, 80));
  f.act.putCommandInQueue(SoccerCommand(CMD_TURNNECK, 20));
  f.act.putCommandInQueue(SoccerCommand(CMD_SAY, "b52342727"));
  EXPECT_TRUE(f.act.sendCommands());
  EXPECT_EQ(f.sent(), "(dash 80)(turn_neck 20)(say b52342727)");
  EXPECT_TRUE(f.act.isQueueEmpty());

  f.newCycle(11, {CMD_DASH, CMD_TURNNECK, CMD_SAY});
  f.act.putCommandInQueue(SoccerCommand(CMD_TURNNECK, 5));
  f.act.putCommandInQueue(SoccerCommand(CMD_KICK, 50, 30));
  EXPECT_TRUE(f.act.sendCommands());
  EXPECT_EQ(f.sent(), "(kick 50 30)(turn_neck 5)");
}

TEST(CommandQueue, OneDatagramPerCycle) {
  QueueFixture f;
  f.act.putCommandInQueue(SoccerCommand(CMD_TURN, 30));
  EXPECT_TRUE(f.act.sendCommands());
  EXPECT_EQ(f.sent(), "(turn 30)");
  f.act.putCommandInQueue(SoccerCommand(CMD_TURN, 40));
  EXPECT_FALSE(f.act.sendCommands());
  EXPECT_EQ(f.sent(), "");
  EXPECT_FALSE(f.act.isQueueEmpty()); // kept for the next cycle
  f.newCycle(11, {CMD_TURN});
  EXPECT_TRUE(f.act.sendCommands());
  EXPECT_EQ(f.sent(), "(turn 40)");
}

// With a hold-back fraction only a command that left late in its cycle
// holds the next cycle back: an early one that the server did not count was
// refused, not delayed.
TEST(CommandQueue, WithAHoldBackFractionOnlyALateSendHoldsBack) {
  QueueFixture f;
  f.act.setHoldBackAfter(0.9);
  {
    SenseInbox::Access in = f.wm.getInbox().access();
    in->setSenseArrival(std::chrono::steady_clock::now(), 0, 85000, 100000);
  }
  f.act.putCommandInQueue(SoccerCommand(CMD_KICK, 100, 0));
  ASSERT_TRUE(f.act.sendCommands()); // right after the body sense
  f.sent();
  f.newCycle(11, {}); // not counted
  f.act.putCommandInQueue(SoccerCommand(CMD_DASH, 70));
  EXPECT_TRUE(f.act.sendCommands());
  EXPECT_EQ(f.sent(), "(dash 70)");

  // A send a whole cycle after its body sense's receipt may be late.
  f.newCycle(12, {});
  {
    SenseInbox::Access in = f.wm.getInbox().access();
    in->setSenseArrival(std::chrono::steady_clock::now() - std::chrono::milliseconds(100), 0,
                        85000, 100000);
  }
  f.act.putCommandInQueue(SoccerCommand(CMD_DASH, 60));
  ASSERT_TRUE(f.act.sendCommands());
  f.sent();
  f.newCycle(13, {});
  f.act.putCommandInQueue(SoccerCommand(CMD_DASH, 50));
  EXPECT_FALSE(f.act.sendCommands());
  EXPECT_EQ(f.sent(), "");
  // Of the two holes only the second followed a send that may have been late.
  EXPECT_EQ(f.wm.getInbox().access()->getNrLateHoles(), 1);
}

// What became of each cycle's commands is counted by cause; counting
// changes nothing of what is sent.
TEST(CommandQueue, CountsSendsHolesAndCyclesWithoutASendByCause) {
  QueueFixture f;
  f.act.putCommandInQueue(SoccerCommand(CMD_DASH, 60));
  ASSERT_TRUE(f.act.sendCommandsAtSendMoment());
  f.sent();
  f.newCycle(11, {}); // not performed: a hole, and this cycle is held back
  f.act.putCommandInQueue(SoccerCommand(CMD_DASH, 70));
  EXPECT_FALSE(f.act.sendCommands());
  EXPECT_FALSE(f.act.sendCommandsAtSendMoment());
  f.newCycle(12, {CMD_DASH});
  EXPECT_TRUE(f.act.sendCommands());
  EXPECT_EQ(f.sent(), "(dash 70)"); // the dash held back in cycle 11
  f.newCycle(13, {CMD_DASH});
  EXPECT_FALSE(f.act.sendCommandsAtSendMoment()); // nothing queued
  f.newCycle(14, {});
  f.act.putCommandInQueue(SoccerCommand(CMD_TURN, 10));
  EXPECT_TRUE(f.act.sendCommands());
  f.sent();

  const SendStatistics stats = f.act.getStatistics();
  EXPECT_EQ(stats.iByTimer, 1);
  EXPECT_EQ(stats.iAfterVisual, 2);
  EXPECT_EQ(stats.iHolesLateRead + stats.iHolesLateWakeUp + stats.iHolesLateDecision + stats.iHolesInTime,
            1);
  EXPECT_EQ(stats.iHolesByCommand[CMD_DASH], 1); // the dash of cycle 10
  EXPECT_EQ(stats.iHolesByCommand[CMD_TURN], 0);
  EXPECT_EQ(stats.iHolesClockStopped, 0);
  EXPECT_EQ(stats.iSilentHeldBack, 1);
  EXPECT_EQ(stats.iSilentNothingQueued, 1);
  EXPECT_EQ(stats.iSilentSendFailed, 0);
}

// For tackle_cycles cycles from the agent's tackle the server performs no
// dash: those holes are the freeze's, not a late send's.
TEST(CommandQueue, HolesInTheFreezeAfterATackleAreCountedApart) {
  QueueFixture f;
  auto sendDash = [&f]() {
    f.act.putCommandInQueue(SoccerCommand(CMD_DASH, 60));
    const bool bSent = f.act.sendCommands();
    f.sent();
    return bSent;
  };
  f.act.putCommandInQueue(SoccerCommand(CMD_TACKLE, 100));
  ASSERT_TRUE(f.act.sendCommands());
  f.sent();
  f.newCycle(11, {CMD_TACKLE});
  ASSERT_TRUE(sendDash());
  f.newCycle(12, {}); // the dash of cycle 11, in the freeze
  sendDash();
  f.newCycle(20, {});
  ASSERT_TRUE(sendDash());
  f.newCycle(21, {}); // the dash of cycle 20, after the freeze
  sendDash();

  const SendStatistics stats = f.act.getStatistics();
  EXPECT_EQ(stats.iHolesFrozen, 1);
  EXPECT_EQ(
      stats.iHolesLateRead + stats.iHolesLateWakeUp + stats.iHolesLateDecision + stats.iHolesInTime,
      1);
  EXPECT_EQ(stats.iHolesByCommand[CMD_DASH], 2);
}

TEST(CommandQueue, HoldsBackWhileThePreviousCommandsAreNotPerformed) {
  QueueFixture f;
  f.act.putCommandInQueue(SoccerCommand(CMD_DASH, 60));
  ASSERT_TRUE(f.act.sendCommands());
  f.sent();
  f.newCycle(11, {}); // the server has not performed the dash
  f.act.putCommandInQueue(SoccerCommand(CMD_DASH, 70));
  EXPECT_FALSE(f.act.sendCommands());
  EXPECT_EQ(f.sent(), "");
  // A catch goes anyway.
  f.act.putCommandInQueue(SoccerCommand(CMD_CATCH, 20));
  EXPECT_TRUE(f.act.sendCommands());
  EXPECT_EQ(f.sent(), "(catch 20)");
}

// After steps with the clock stopped the server judged last what was sent
// in the last of them, not in the cycle the clock stopped in: a dash it
// refused when play stopped holds nothing back once the clock runs again.
TEST(CommandQueue, TheFirstCycleAfterTheClockStoodStillIsJudgedByItsLastStep) {
  QueueFixture f;
  f.act.putCommandInQueue(SoccerCommand(CMD_DASH, 60));
  ASSERT_TRUE(f.act.sendCommands());
  f.sent();
  f.newCycle(10, {}, 1); // play stopped: the dash not performed
  f.act.putCommandInQueue(SoccerCommand(CMD_TURN, 30));
  EXPECT_FALSE(f.act.sendCommands()); // held back as ever
  f.newCycle(10, {}, 2);
  ASSERT_TRUE(f.act.sendCommands());
  EXPECT_EQ(f.sent(), "(turn 30)");
  f.newCycle(11, {CMD_TURN});
  f.act.putCommandInQueue(SoccerCommand(CMD_DASH, 70));
  EXPECT_TRUE(f.act.sendCommands());
  EXPECT_EQ(f.sent(), "(dash 70)");
  EXPECT_EQ(f.act.getStatistics().iSilentHeldBack, 1);
}

TEST(CommandQueue, WhatWasSentIsRecordedForTheWorldModel) {
  QueueFixture f;
  f.act.putCommandInQueue(SoccerCommand(CMD_TURNNECK, -15));
  f.act.putCommandInQueue(SoccerCommand(CMD_DASH, 40));
  ASSERT_TRUE(f.act.sendCommands());
  f.wm.applySensoryInput();
  EXPECT_EQ(WorldModelProbe(f.wm).getQueuedCommand(CMD_DASH).m_time, Time(10, 0));
  EXPECT_EQ(WorldModelProbe(f.wm).getQueuedCommand(CMD_DASH).m_dPower, 40);
  EXPECT_EQ(WorldModelProbe(f.wm).getQueuedCommand(CMD_TURNNECK).m_time, Time(10, 0));
  EXPECT_EQ(f.act.getTimeLastSent(), Time(10, 0));
}

TEST(CommandQueue, TooManyOtherCommandsAreRefused) {
  QueueFixture f;
  // The nine kinds that are not primary fill the queue ...
  const CommandT others[] = {CMD_TURNNECK,    CMD_CHANGEVIEW,   CMD_SAY,
                             CMD_SENSEBODY,   CMD_CHANGEPLAYER, CMD_CHANGEMODE,
                             CMD_ATTENTIONTO, CMD_POINTTO,      CMD_COMPRESSION};
  for (CommandT c : others) {
    SoccerCommand com;
    com.m_commandType = c;
    EXPECT_TRUE(f.act.putCommandInQueue(com)) << c;
  }
  // ... a kind already queued still replaces its command ...
  EXPECT_TRUE(f.act.putCommandInQueue(SoccerCommand(CMD_TURNNECK, 30)));
  // ... and any further kind finds no room.
  SoccerCommand tenth;
  tenth.m_commandType = static_cast<CommandT>(CMD_COMPRESSION + 1);
  CaptureStderr();
  EXPECT_FALSE(f.act.putCommandInQueue(tenth));
  EXPECT_EQ(GetCapturedStderr(), "(ActHandler::putCommandInQueue) too many commands\n");
  // Primary commands have a slot of their own.
  EXPECT_TRUE(f.act.putCommandInQueue(SoccerCommand(CMD_DASH, 10)));
}

TEST(CommandQueue, ARepeatedPrimaryCommandGoesOutInConsecutiveSends) {
  QueueFixture f;
  SoccerCommand dash(CMD_DASH, 100);
  dash.m_iTimes = 3;
  f.act.putCommandInQueue(dash);
  for (int cycle = 10; cycle < 13; ++cycle) {
    if (cycle > 10) f.newCycle(cycle, {CMD_DASH});
    EXPECT_TRUE(f.act.sendCommands()) << cycle;
    EXPECT_EQ(f.sent(), "(dash 100)") << cycle;
  }
  EXPECT_TRUE(f.act.isQueueEmpty());
}

TEST(CommandQueue, NothingToSend) {
  QueueFixture f;
  EXPECT_FALSE(f.act.putCommandInQueue(SoccerCommand(CMD_ILLEGAL)));
  EXPECT_FALSE(f.act.sendCommands());
  EXPECT_EQ(f.sent(), "");
  // A command that fails its bounds check is left out of the datagram.
  CaptureStderr();
  f.act.putCommandInQueue(SoccerCommand(CMD_DASH, 500));
  EXPECT_FALSE(f.act.sendCommands());
  GetCapturedStderr();
  EXPECT_EQ(f.act.getTimeLastSent(), Time(-1, 0));
}

TEST(CommandQueue, AFailedSendIsNotASend) {
  QueueFixture f;
  f.act.putCommandInQueue(SoccerCommand(CMD_TURN, 10));
  f.connection.disconnect();
  EXPECT_FALSE(f.act.sendCommands());
  EXPECT_EQ(f.act.getTimeLastSent(), Time(-1, 0));
  EXPECT_FALSE(f.act.isQueueEmpty());
  f.wm.applySensoryInput();
  EXPECT_EQ(WorldModelProbe(f.wm).getQueuedCommand(CMD_TURN).m_time, Time(-1, 0));
}

TEST(CommandQueue, DirectSendsBypassTheQueue) {
  QueueFixture f;
  f.act.putCommandInQueue(SoccerCommand(CMD_DASH, 30));
  EXPECT_TRUE(f.act.sendCommandDirect(SoccerCommand(CMD_SAY, "b52342727")));
  EXPECT_EQ(f.sent(), "(say b52342727)");
  EXPECT_FALSE(f.act.sendCommandDirect(SoccerCommand(CMD_ILLEGAL)));
  EXPECT_FALSE(f.act.isQueueEmpty());
}

} // namespace
