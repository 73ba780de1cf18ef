/*
 * Pins down how sent commands are matched with the counters of a body sense to tell whether the
 * server performed them. CommandRecord keeps a queued command and a counter for each kind, and the
 * stamp on the command decides whether its counter has a say in the cycle being judged. The tests
 * before the last feed a bare record by hand; the last goes through the inbox, whose record
 * reaches the model only with applySensoryInput.
 */
#include "WorldFixture.h"
#include "support/WorldModelProbe.h"
#include "world/CommandRecord.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandRecord, CounterThatMovesMarksThePerformedCommand) {
  CommandRecord rec;
  EXPECT_TRUE(rec.setNrOfCommands(CMD_DASH, 3));
  EXPECT_TRUE(rec.isPerformed(CMD_DASH));
  rec.setNrOfCommands(CMD_DASH, 3);
  EXPECT_FALSE(rec.isPerformed(CMD_DASH));
  EXPECT_EQ(rec.getNrOfCommands(CMD_DASH), 3);
  // A kind outside the table is refused on writing and counts as 0 on reading.
  EXPECT_FALSE(rec.setNrOfCommands(static_cast<CommandT>(40), 1));
  EXPECT_EQ(rec.getNrOfCommands(static_cast<CommandT>(-1)), 0);
}

TEST(CommandRecord, SentCommandsAreStampedAndReplaceTheirKind) {
  CommandRecord rec;
  SoccerCommand sent[2] = {SoccerCommand(CMD_DASH, 50), SoccerCommand(CMD_TURNNECK, 10)};
  EXPECT_TRUE(rec.processQueuedCommands(sent, 2, Time(20, 0)));
  EXPECT_EQ(sent[0].m_time, Time(20, 0)); // the caller's array is stamped too
  EXPECT_EQ(rec.getQueuedCommand(CMD_DASH).m_dPower, 50);
  SoccerCommand again(CMD_DASH, 80);
  rec.processQueuedCommands(&again, 1, Time(21, 0));
  // Only the entry of the same kind is replaced: the dash of cycle 20 gives way, while the neck
  // turn keeps its stamp.
  EXPECT_EQ(rec.getQueuedCommand(CMD_DASH).m_dPower, 80);
  EXPECT_EQ(rec.getQueuedCommand(CMD_TURNNECK).m_time, Time(20, 0));
  EXPECT_EQ(rec.getQueuedCommand(CMD_SAY).m_commandType, CMD_SAY); // entry i has kind i
}

TEST(CommandRecord, MoreThanTenCommandsAreRefused) {
  CommandRecord rec;
  SoccerCommand many[11];
  for (SoccerCommand& c : many)
    c = SoccerCommand(CMD_TURN, 5);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(rec.processQueuedCommands(many, 11, Time(5, 0)));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "(WorldModel::setQueuedCommands) queuedCommands array cannot contain so many "
            "commands!\n");
  // The refusal is all or nothing: not even the first ten are stored, so the entry still has the
  // -1 stamp of a kind never sent.
  EXPECT_EQ(rec.getQueuedCommand(CMD_TURN).m_time, Time(-1, 0));
}

struct PerformedCase {
  const char* name;
  CommandT sent;
  Time sentAt;
  bool counterMoved;
  bool expected;
};

// Judged at cycle 10, so only a command stamped 9 can come out as lost. Other stamps, and kinds
// beyond say, give true even when the counter stood still.
TEST(CommandRecord, QueuedActionPerformedJudgesTheCycleBefore) {
  const PerformedCase cases[] = {
      {"dash performed", CMD_DASH, Time(9, 0), true, true},
      {"dash lost", CMD_DASH, Time(9, 0), false, false},
      {"sent two cycles ago", CMD_DASH, Time(8, 0), false, true},
      {"sent this cycle", CMD_DASH, Time(10, 0), false, true},
      {"say lost", CMD_SAY, Time(9, 0), false, false},
      {"kinds beyond say are not judged", CMD_TACKLE, Time(9, 0), false, true},
  };
  for (const PerformedCase& c : cases) {
    CommandRecord rec;
    rec.setNrOfCommands(c.sent, 4);
    // Reporting the same count again clears the performed mark that the first report set.
    if (!c.counterMoved) rec.setNrOfCommands(c.sent, 4);
    SoccerCommand com(c.sent, 10);
    rec.processQueuedCommands(&com, 1, c.sentAt);
    EXPECT_EQ(rec.isQueuedActionPerformed(Time(10, 0)), c.expected) << c.name;
  }
}

// The counters judge the commands sent after the body sense before them:
// the cycle before, or after steps with the clock stopped the last of them.
TEST(CommandRecord, TheCycleJudgedIsThatOfTheBodySenseBefore) {
  CommandRecord rec;
  EXPECT_EQ(rec.getTimeJudged(Time(193, 0)), Time(192, 0)); // no body sense before
  rec.setSenseTime(Time(192, 49));
  rec.setSenseTime(Time(192, 50));
  SoccerCommand dash(CMD_DASH, 60);
  rec.processQueuedCommands(&dash, 1, Time(192, 0)); // refused when the clock stopped
  SoccerCommand turn(CMD_TURN, 30);
  rec.processQueuedCommands(&turn, 1, Time(192, 50));
  rec.setNrOfCommands(CMD_DASH, 0);
  rec.setNrOfCommands(CMD_TURN, 1);
  rec.setSenseTime(Time(193, 0));
  EXPECT_EQ(rec.getTimeJudged(Time(193, 0)), Time(192, 50));
  // The dash's counter stood still, but its stamp is 192,0 and not the judged 192,50, so it does
  // not spoil the answer.
  EXPECT_TRUE(rec.isQueuedActionPerformed(Time(193, 0)));
  rec.setNrOfCommands(CMD_TURN, 1); // the same sense again: the turn not counted
  EXPECT_FALSE(rec.isQueuedActionPerformed(Time(193, 0)));
  rec.setSenseTime(Time(193, 0)); // repeated: the sense before stays
  EXPECT_EQ(rec.getTimeJudged(Time(193, 0)), Time(192, 50));
}

TEST(WorldModelCommands, SenderRecordsReachTheModel) {
  WorldFixture f(SIDE_LEFT, 3, 50);
  {
    SenseInbox::Access in = f.wm.getInbox().access();
    SoccerCommand dash(CMD_DASH, 70);
    in->processQueuedCommands(&dash, 1);
    in->getCommands().setNrOfCommands(CMD_DASH, 0);
    // A sense at 51 makes 50 the cycle judged, which is the stamp the inbox gave the dash.
    in->setTimeLastSenseMessage(Time(51, 0));
  }
  f.wm.applySensoryInput();
  EXPECT_EQ(WorldModelProbe(f.wm).getQueuedCommand(CMD_DASH).m_time, Time(50, 0));
  EXPECT_FALSE(WorldModelProbe(f.wm).isQueuedActionPerformed()); // the counter did not move
  {
    SenseInbox::Access in = f.wm.getInbox().access();
    in->getCommands().setNrOfCommands(CMD_DASH, 1);
    // The inbox's own record already knows the new count; the model follows only with the next
    // applySensoryInput.
    EXPECT_TRUE(in->isQueuedActionPerformed());
  }
  f.wm.applySensoryInput();
  EXPECT_TRUE(WorldModelProbe(f.wm).isQueuedActionPerformed());
  EXPECT_EQ(WorldModelProbe(f.wm).getNrOfCommands(CMD_DASH), 1);
}

} // namespace
