// Visual messages into the object records: values, identity ranges, the
// time stamp, stale copies and the texts the model must survive.
#include "SeeTraceSupport.h"
#include "WorldFixture.h"
#include "support/WorldModelProbe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Stands in the tables for a value that the record must report as unknown. It is copied unchanged
// from the model's own constant, so the exact comparison with it further down is sound.
constexpr double U = UnknownDoubleValue;
// Has three uses in the tables: an entry that stores no record, a player without an identity
// range, and an unused slot in a list of identified players.
constexpr ObjectT NO_OBJECT = OBJECT_ILLEGAL;

// The agent is teammate 2 of "Alpha", playing on the left, in cycle 100.
std::unique_ptr<WorldFixture> makeModel() {
  // Each case builds a fresh model, so no time stamp or unnumbered player carries over from the
  // case before. The agent's number matters to the range tests: 2 is dropped from the end of a
  // teammate's range, and an entry naming teammate 2 is ignored.
  return std::make_unique<WorldFixture>(SIDE_LEFT, 2, 100);
}

// The cast is unchecked, so o must name a type whose record really is a PlayerObject. A null
// pointer stays null through the cast, and the callers here dereference the result without testing
// it.
const PlayerObject* playerRecord(const WorldModel& wm, ObjectT o) {
  return static_cast<const PlayerObject*>(wm.getObjectPtrFromType(o));
}

// Unchecked like playerRecord, but it only needs the part that the ball and the players share: the
// changes of distance and direction and their time.
const DynamicObject* dynamicRecord(const WorldModel& wm, ObjectT o) {
  return static_cast<const DynamicObject*>(wm.getObjectPtrFromType(o));
}

TEST(Perception, TheEdgeCaseMessageFillsFlagLineBallAndPlayers) {
  auto f = makeModel();
  WorldModel& wm = f->wm;
  const std::string strMsg = "(see 100 ((f c) 12.3 -20) ((l r) 40.2 -75) ((b) 3.1 5 -0.1 2) "
                             "((p \"Alpha\" 4 goalie) 20.1 0 0 0 45 30) ((p \"Alpha\") 30 10) "
                             "((p \"Alpha\" 9) 35 12))";
  const Time now(100, 0);
  // The result counts stored entries, including the player without a number: one flag, one line,
  // the ball and three players make 6.
  EXPECT_EQ(WorldModelProbe(wm).processSeeEntries(strMsg.c_str(), now), 6);

  EXPECT_NEAR(wm.getRelativeDistance(OBJECT_FLAG_C), 12.3, 1e-9);
  EXPECT_NEAR(wm.getRelativeAngle(OBJECT_FLAG_C), -20.0, 1e-9);
  EXPECT_EQ(wm.getTimeLastSeen(OBJECT_FLAG_C), now);
  EXPECT_NEAR(wm.getRelativeDistance(OBJECT_LINE_R), 40.2, 1e-9);
  // A line is reported by the angle at which the view meets it, and the record holds the direction
  // of its perpendicular: -75 + 90 = 15. A positive report goes the other way, as 44 - 90 = -46 in
  // the table below.
  EXPECT_NEAR(wm.getRelativeAngle(OBJECT_LINE_R), 15.0, 1e-9);

  const DynamicObject* ball = dynamicRecord(wm, OBJECT_BALL);
  EXPECT_DOUBLE_EQ(ball->getRelativeDistanceChange(), -0.1);
  EXPECT_DOUBLE_EQ(ball->getRelativeAngleChange(), 2.0);
  EXPECT_EQ(ball->getTimeChangeInformation(), now);

  const PlayerObject* mate4 = playerRecord(wm, OBJECT_TEAMMATE_4);
  EXPECT_TRUE(mate4->getIsGoalie());
  EXPECT_TRUE(mate4->getIsKnownPlayer());
  // The six numbers after the name are distance, direction, their two changes, body and head. The
  // zeros for the changes are real values, and 45 and 30 are kept exactly as reported.
  EXPECT_DOUBLE_EQ(mate4->getRelativeBodyAngle(), 45.0);
  EXPECT_DOUBLE_EQ(mate4->getRelativeNeckAngle(), 30.0);
  EXPECT_EQ(mate4->getTimeRelativeAngles(), now);

  ASSERT_EQ(WorldModelProbe(wm).getNrUnknownPlayers(), 1);
  const PlayerObject* unknown = WorldModelProbe(wm).getUnknownPlayer(0);
  EXPECT_EQ(unknown->getType(), OBJECT_TEAMMATE_UNKNOWN);
  EXPECT_FALSE(unknown->getIsKnownPlayer());
  // The entry stands between teammates 4 and 9, and a message lists a team in rising order of
  // number, so only 5 to 8 remain. With four candidates the player stays in the unnumbered list.
  EXPECT_EQ(unknown->getMinRange(), OBJECT_TEAMMATE_5);
  EXPECT_EQ(unknown->getMaxRange(), OBJECT_TEAMMATE_8);
  EXPECT_NEAR(unknown->getRelativeDistance(), 30.0, 1e-9);
  // An index past the end of the list gives a null pointer, so a caller can detect the end without
  // reading a stale slot.
  EXPECT_EQ(WorldModelProbe(wm).getUnknownPlayer(1), nullptr);

  EXPECT_TRUE(wm.isKnownPlayer(OBJECT_TEAMMATE_9));
  EXPECT_EQ(wm.getTimeLastSeen(OBJECT_TEAMMATE_9), now);

  // Through the whole road the list of unnumbered players ends empty.
  ASSERT_TRUE(seetrace::deliverSee(wm, 100, strMsg));
  EXPECT_EQ(WorldModelProbe(wm).getNrUnknownPlayers(), 0);
  EXPECT_EQ(wm.getTimeLastSeen(OBJECT_TEAMMATE_9), now);
}

// One entry and what its record holds afterwards. `stored` names the record
// (OBJECT_TEAMMATE_UNKNOWN and the like: the first unnumbered player;
// NO_OBJECT: nothing may be stored).
struct StoreCase {
  // A single entry without the message around it; the test wraps it as "(see 100 ...)".
  const char* strEntry;
  ObjectT stored;
  double dDist;
  // The direction as stored, which for a line differs from the reported one by 90 degrees.
  double dDir;
  // This column and those for direction change, body, head and pointing are not compared for flags
  // and lines. That is why (f c b) may list U here although its entry carries 0 0.
  double dDistChange;
  double dDirChange;
  double dBody;
  double dHead;
  double dPoint;
  bool bGoalie;
  bool bTackling;
  // Both bounds are read only for players without a number. For a player of unknown team they are
  // NO_OBJECT, because no team limits the choice.
  ObjectT objMin;
  ObjectT objMax;
};

// What the values after distance and direction mean depends on how many there are. Two are the
// changes, four add body and head, and a fifth is the pointing direction. A single one is the
// pointing direction alone, so "10 20 45" gives 45 there and leaves the changes unknown. A
// trailing t marks a tackle and is no number. A lone number after the name is a direction, which
// is not enough to store anything.
const StoreCase StoreCases[] = {
    // Recorded entries.
    {"((f c b) 30.6 27 0 0)", OBJECT_FLAG_C_B, 30.6, 27, U, U, U, U, U, false, false, NO_OBJECT,
     NO_OBJECT},
    {"((g l) 102.5 -16)", OBJECT_GOAL_L, 102.5, -16, U, U, U, U, U, false, false, NO_OBJECT,
     NO_OBJECT},
    {"((l b) 42.1 -44)", OBJECT_LINE_B, 42.1, 46, U, U, U, U, U, false, false, NO_OBJECT,
     NO_OBJECT},
    {"((l t) 20 44)", OBJECT_LINE_T, 20, -46, U, U, U, U, U, false, false, NO_OBJECT, NO_OBJECT},
    {"((b) 33.1 24 -1.986 -2.4)", OBJECT_BALL, 33.1, 24, -1.986, -2.4, U, U, U, false, false,
     NO_OBJECT, NO_OBJECT},
    {"((B) 2.7 148)", OBJECT_BALL, 2.7, 148, U, U, U, U, U, false, false, NO_OBJECT, NO_OBJECT},
    {"((p \"Bravo\" 2) 22.2 -14 0 0 112 172)", OBJECT_OPPONENT_2, 22.2, -14, 0, 0, 112, 172, U,
     false, false, NO_OBJECT, NO_OBJECT},
    {"((p \"Bravo\" 1 goalie) 36.6 30 0 0 -124 -141)", OBJECT_OPPONENT_1, 36.6, 30, 0, 0, -124,
     -141, U, true, false, NO_OBJECT, NO_OBJECT},
    {"((p \"Bravo\") 22.2 -40)", OBJECT_OPPONENT_UNKNOWN, 22.2, -40, U, U, U, U, U, false, false,
     OBJECT_OPPONENT_1, OBJECT_OPPONENT_11},
    {"((p) 99.5 -16)", OBJECT_PLAYER_UNKNOWN, 99.5, -16, U, U, U, U, U, false, false, NO_OBJECT,
     NO_OBJECT},
    {"((P) 2.7 -118)", OBJECT_PLAYER_UNKNOWN, 2.7, -118, U, U, U, U, U, false, false, NO_OBJECT,
     NO_OBJECT},
    // Pointing and tackling, which the recordings lack.
    {"((p \"Alpha\" 3) 10 20 45)", OBJECT_TEAMMATE_3, 10, 20, U, U, U, U, 45, false, false,
     NO_OBJECT, NO_OBJECT},
    {"((p \"Alpha\" 7) 9 -3 0.1 0.2 10 20 30)", OBJECT_TEAMMATE_7, 9, -3, 0.1, 0.2, 10, 20, 30,
     false, false, NO_OBJECT, NO_OBJECT},
    {"((p \"Alpha\" 5) 20 10 t)", OBJECT_TEAMMATE_5, 20, 10, U, U, U, U, U, false, true, NO_OBJECT,
     NO_OBJECT},
    {"((p \"Alpha\") 20 10 0 0 5 6 t)", OBJECT_TEAMMATE_UNKNOWN, 20, 10, 0, 0, 5, 6, U, false, true,
     OBJECT_TEAMMATE_1, OBJECT_TEAMMATE_11},
    // Seen by direction only, or without a record of their own: nothing.
    {"((b) 35)", NO_OBJECT, 0, 0, U, U, U, U, U, false, false, NO_OBJECT, NO_OBJECT},
    {"((p \"Bravo\" 6) -58)", NO_OBJECT, 0, 0, U, U, U, U, U, false, false, NO_OBJECT, NO_OBJECT},
    {"((F) 2.6 127)", NO_OBJECT, 0, 0, U, U, U, U, U, false, false, NO_OBJECT, NO_OBJECT},
    {"((G) 2.5 -109)", NO_OBJECT, 0, 0, U, U, U, U, U, false, false, NO_OBJECT, NO_OBJECT},
    {"((F) -118)", NO_OBJECT, 0, 0, U, U, U, U, U, false, false, NO_OBJECT, NO_OBJECT},
    // The agent never sees itself; an entry naming it changes nothing.
    {"((p \"Alpha\" 2) 5 5)", NO_OBJECT, 0, 0, U, U, U, U, U, false, false, NO_OBJECT, NO_OBJECT},
};

TEST(Perception, EachEntryFormReachesItsRecord) {
  for (const StoreCase& c : StoreCases) {
    SCOPED_TRACE(c.strEntry);
    auto f = makeModel();
    WorldModel& wm = f->wm;
    const Time now(100, 0);
    // Stderr must stay empty for every row, so forms such as (F) and (G) have to be recognised and
    // skipped quietly, unlike an illegal name, which is reported.
    testing::internal::CaptureStderr();
    const int iNrStored = WorldModelProbe(wm).processSeeEntries(
        (std::string("(see 100 ") + c.strEntry + ")").c_str(), now);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    if (c.stored == NO_OBJECT) {
      EXPECT_EQ(iNrStored, 0);
      EXPECT_EQ(WorldModelProbe(wm).getNrUnknownPlayers(), 0);
      // Walks the whole span of object types, because an entry could also go wrong by landing in
      // some other object's record. Types without a record give null and are passed over.
      for (int i = OBJECT_BALL; i <= OBJECT_OPPONENT_11; ++i) {
        if (wm.getObjectPtrFromType(static_cast<ObjectT>(i)) != nullptr) {
          EXPECT_NE(wm.getTimeLastSeen(static_cast<ObjectT>(i)), now) << i;
        }
      }
      // Aimed at the entry that names the agent itself: reading it as a sighting at distance 5
      // must not shift the agent's own position.
      EXPECT_EQ(wm.getAgentGlobalPosition(), VecPosition(0, 0));
      continue;
    }
    ASSERT_EQ(iNrStored, 1);
    // Both tests are needed: the ball, flags and lines are not known players either, but they have
    // a record of their own and must not be looked up in the unnumbered list.
    const bool bUnknown = !SoccerTypes::isKnownPlayer(c.stored) && SoccerTypes::isPlayer(c.stored);
    // The message holds one entry, so an unnumbered player can only be at index 0.
    const Object* record =
        bUnknown ? WorldModelProbe(wm).getUnknownPlayer(0) : wm.getObjectPtrFromType(c.stored);
    // Stops the case here, since the lines below dereference the record.
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getType(), c.stored);
    EXPECT_EQ(record->getTimeLastSeen(), now);
    EXPECT_EQ(record->getTimeRelativePosition(), now);
    EXPECT_NEAR(record->getRelativeDistance(), c.dDist, 1e-9);
    EXPECT_NEAR(record->getRelativeAngle(), c.dDir, 1e-9);
    // Flags and lines must leave before the cast below, which is valid only for the ball and the
    // players.
    if (SoccerTypes::isFlag(c.stored) || SoccerTypes::isLine(c.stored)) continue;

    const DynamicObject* dynamic = static_cast<const DynamicObject*>(record);
    EXPECT_DOUBLE_EQ(dynamic->getRelativeDistanceChange(), c.dDistChange);
    EXPECT_DOUBLE_EQ(dynamic->getRelativeAngleChange(), c.dDirChange);
    // The time of the changes moves only when the entry carries changes. A plain "(B) 2.7 148"
    // must not pass for a fresh speed measurement.
    if (c.dDistChange != U) {
      EXPECT_EQ(dynamic->getTimeChangeInformation(), now);
    }
    // The ball has no body, neck or team; the cast to PlayerObject below would be wrong for it.
    if (c.stored == OBJECT_BALL) continue;

    const PlayerObject* player = static_cast<const PlayerObject*>(record);
    EXPECT_DOUBLE_EQ(player->getRelativeBodyAngle(), c.dBody);
    EXPECT_DOUBLE_EQ(player->getRelativeNeckAngle(), c.dHead);
    EXPECT_DOUBLE_EQ(player->getRelativePointDirAngle(), c.dPoint);
    EXPECT_EQ(player->getIsGoalie(), c.bGoalie);
    EXPECT_EQ(player->getIsTackling(), c.bTackling);
    EXPECT_EQ(player->getIsKnownPlayer(), !bUnknown);
    if (bUnknown) {
      EXPECT_EQ(player->getMinRange(), c.objMin);
      EXPECT_EQ(player->getMaxRange(), c.objMax);
    }
  }
}

TEST(Perception, AnEntryByDirectionOnlyLeavesTheRecordAsItWas) {
  auto f = makeModel();
  WorldModel& wm = f->wm;
  // Fills both records one cycle earlier, with directions (30 and -5) that differ from those of
  // the second message (-12 and 40), so an overwritten angle would show.
  ASSERT_EQ(WorldModelProbe(wm).processSeeEntries(
                "(see 99 ((b) 10 30 0.5 1) ((p \"Alpha\" 6) 12 -5))", Time(99, 0)),
            2);
  // Both entries have a single number after the name. Taking it for a distance, or storing the
  // direction beside the old distance, would mix two cycles in one record.
  EXPECT_EQ(WorldModelProbe(wm).processSeeEntries("(see 100 ((b) -12) ((p \"Alpha\" 6) 40))",
                                                  Time(100, 0)),
            0);
  EXPECT_EQ(wm.getTimeLastSeen(OBJECT_BALL), Time(99, 0));
  EXPECT_NEAR(wm.getRelativeDistance(OBJECT_BALL), 10.0, 1e-9);
  EXPECT_NEAR(wm.getRelativeAngle(OBJECT_BALL), 30.0, 1e-9);
  EXPECT_EQ(wm.getTimeLastSeen(OBJECT_TEAMMATE_6), Time(99, 0));
  EXPECT_NEAR(wm.getRelativeAngle(OBJECT_TEAMMATE_6), -5.0, 1e-9);
}

// The identity ranges of the unnumbered players of one message, in order,
// and the numbered records the message identified.
struct RangeCase {
  const char* strEntries;
  // Counts the players still unnumbered after the whole message; those narrowed down to one number
  // have left the list. Only this many rows of ranges are read.
  int iNrUnknown;
  ObjectT ranges[3][2];
  // Records filled although their entry gave no number, because a single candidate remained.
  // Unused slots hold NO_OBJECT.
  ObjectT identified[2];
};

// The lower bound is the last number of the same team plus one, the upper bound the next number
// minus one, and each other unnumbered player in the gap takes one place off. With two players
// before Bravo 10, the first gets 1 to 8 and the second 2 to 9; the one after 10 can only be 11
// and is identified. The agent's number is trimmed from an end of a range but stays inside one
// such as 1 to 6. If fewer candidates than players remain, as for two teammates before number 3,
// the range is the whole team.
const RangeCase RangeCases[] = {
    {"((p \"Alpha\" 4) 1 1) ((p \"Alpha\") 30 10) ((p \"Alpha\" 9) 35 12)",
     1,
     {{OBJECT_TEAMMATE_5, OBJECT_TEAMMATE_8}},
     {NO_OBJECT, NO_OBJECT}},
    {"((p \"Alpha\" 4) 1 1) ((p \"Alpha\") 30 10) ((p \"Alpha\" 6) 35 12)",
     0,
     {},
     {OBJECT_TEAMMATE_5, NO_OBJECT}},
    {"((p \"Alpha\") 30 10)", 1, {{OBJECT_TEAMMATE_1, OBJECT_TEAMMATE_11}}, {NO_OBJECT, NO_OBJECT}},
    {"((p \"Alpha\") 1 1) ((p \"Alpha\" 7) 2 2) ((p \"Alpha\") 3 3)",
     2,
     {{OBJECT_TEAMMATE_1, OBJECT_TEAMMATE_6}, {OBJECT_TEAMMATE_8, OBJECT_TEAMMATE_11}},
     {NO_OBJECT, NO_OBJECT}},
    {"((p \"Bravo\") 1 1) ((p \"Bravo\") 2 2) ((p \"Bravo\" 3) 3 3)",
     0,
     {},
     {OBJECT_OPPONENT_1, OBJECT_OPPONENT_2}},
    // The agent (teammate 2) is never listed: its number is no candidate.
    {"((p \"Alpha\") 1 1) ((p \"Alpha\" 3) 2 2)", 0, {}, {OBJECT_TEAMMATE_1, NO_OBJECT}},
    {"((p \"Alpha\" 1) 1 1) ((p \"Alpha\") 2 2) ((p \"Alpha\" 4) 3 3)",
     0,
     {},
     {OBJECT_TEAMMATE_3, NO_OBJECT}},
    {"((p \"Alpha\") 1 1) ((p \"Alpha\") 2 2) ((p \"Alpha\" 3) 3 3)",
     2,
     {{OBJECT_TEAMMATE_1, OBJECT_TEAMMATE_11}, {OBJECT_TEAMMATE_1, OBJECT_TEAMMATE_11}},
     {NO_OBJECT, NO_OBJECT}},
    {"((p \"Bravo\" 2) 1 1) ((p \"Alpha\") 2 2) ((p \"Bravo\") 3 3) ((p \"Alpha\" 11) 4 4)",
     2,
     {{OBJECT_TEAMMATE_1, OBJECT_TEAMMATE_10}, {OBJECT_OPPONENT_3, OBJECT_OPPONENT_11}},
     {NO_OBJECT, NO_OBJECT}},
    {"((p \"Bravo\") 1 1) ((p \"Bravo\") 2 2) ((p \"Bravo\" 10) 3 3) ((p \"Bravo\") 4 4)",
     2,
     {{OBJECT_OPPONENT_1, OBJECT_OPPONENT_8}, {OBJECT_OPPONENT_2, OBJECT_OPPONENT_9}},
     {OBJECT_OPPONENT_11, NO_OBJECT}},
    // A player of unknown team moves no bound and has no range.
    {"((p \"Alpha\" 4) 1 1) ((p) 2 2) ((p \"Alpha\") 3 3) ((p \"Alpha\" 6) 4 4)",
     1,
     {{NO_OBJECT, NO_OBJECT}},
     {OBJECT_TEAMMATE_5, NO_OBJECT}},
    // Orders no server sends: the range falls back to the whole team.
    {"((p \"Alpha\" 5) 1 1) ((p \"Alpha\") 2 2) ((p \"Alpha\" 3) 3 3)",
     1,
     {{OBJECT_TEAMMATE_1, OBJECT_TEAMMATE_11}},
     {NO_OBJECT, NO_OBJECT}},
    {"((p \"Alpha\") 2 2) ((p \"Alpha\" 1) 3 3)",
     1,
     {{OBJECT_TEAMMATE_1, OBJECT_TEAMMATE_11}},
     {NO_OBJECT, NO_OBJECT}},
    {"((p \"Alpha\" 11) 1 1) ((p \"Alpha\") 2 2)",
     1,
     {{OBJECT_TEAMMATE_1, OBJECT_TEAMMATE_11}},
     {NO_OBJECT, NO_OBJECT}},
};

TEST(Perception, UnnumberedPlayersGetTheRangeTheirNeighboursLeave) {
  for (const RangeCase& c : RangeCases) {
    SCOPED_TRACE(c.strEntries);
    auto f = makeModel();
    WorldModel& wm = f->wm;
    WorldModelProbe(wm).processSeeEntries((std::string("(see 100 ") + c.strEntries + ")").c_str(),
                                          Time(100, 0));
    // Must be fatal: with a shorter list, getUnknownPlayer would return null in the loop below.
    ASSERT_EQ(WorldModelProbe(wm).getNrUnknownPlayers(), c.iNrUnknown);
    for (int i = 0; i < c.iNrUnknown; ++i) {
      EXPECT_EQ(WorldModelProbe(wm).getUnknownPlayer(i)->getMinRange(), c.ranges[i][0]) << i;
      EXPECT_EQ(WorldModelProbe(wm).getUnknownPlayer(i)->getMaxRange(), c.ranges[i][1]) << i;
    }
    for (ObjectT o : c.identified) {
      if (o == NO_OBJECT) continue;
      // An identified player counts as known, just as if its number had been reported, and carries
      // the time of this message.
      EXPECT_TRUE(wm.isKnownPlayer(o)) << o;
      EXPECT_EQ(wm.getTimeLastSeen(o), Time(100, 0)) << o;
    }
  }
}

TEST(Perception, MaxRangeOfAnUnnumberedPlayerFromTheRestOfTheMessage) {
  auto f = makeModel();
  // The text starts right after the player's own name, so the player does not count itself. The
  // first number of its team ends the search: 7 gives 6, whatever follows. Without one, the top is
  // 11 less the unnumbered team mates still to come, 11 - 2 = 9. Numbers of the other team are
  // skipped. Before number 3 an opponent may be 2, but a teammate only 1, since 2 is the agent.
  const struct {
    ObjectT o;
    const char* strRest;
    ObjectT expected;
  } cases[] = {
      {OBJECT_TEAMMATE_UNKNOWN, " 30 10) ((p \"Alpha\" 7) 1 1) ((p \"Alpha\") 2 2))",
       OBJECT_TEAMMATE_6},
      {OBJECT_TEAMMATE_UNKNOWN, " 30 10))", OBJECT_TEAMMATE_11},
      {OBJECT_TEAMMATE_UNKNOWN, " 30 10) ((p \"Alpha\") 1 1) ((p \"Alpha\") 2 2))",
       OBJECT_TEAMMATE_9},
      {OBJECT_OPPONENT_UNKNOWN, " 30 10) ((p \"Alpha\" 3) 1 1) ((p \"Bravo\" 4) 2 2))",
       OBJECT_OPPONENT_3},
      {OBJECT_OPPONENT_UNKNOWN, " 30 10) ((p \"Bravo\" 1) 1 1))", NO_OBJECT},
      {OBJECT_PLAYER_UNKNOWN, " 30 10) ((p \"Alpha\" 7) 1 1))", NO_OBJECT},
      {OBJECT_TEAMMATE_UNKNOWN, " 30 10) ((p \"Alpha\" 3) 1 1))", OBJECT_TEAMMATE_1},
      {OBJECT_OPPONENT_UNKNOWN, " 30 10) ((p \"Bravo\" 3) 1 1))", OBJECT_OPPONENT_2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WorldModelProbe(f->wm).getMaxRangeUnknownPlayer(c.o, c.strRest), c.expected)
        << c.strRest;
}

TEST(Perception, TheListOfUnnumberedPlayersNeverOverflows) {
  auto f = makeModel();
  WorldModel& wm = f->wm;
  std::string strMsg = "(see 100";
  // Together with the unnumbered Alpha player this makes 31 candidates for the list. The test
  // exercises the limit only while MAX_UNKNOWN_PLAYERS is below 31, and the check of index 21
  // needs it to be at least 22.
  for (int i = 0; i < 30; ++i)
    strMsg += " ((p) " + std::to_string(10 + i) + " 5)";
  strMsg += " ((p \"Alpha\") 3 3) ((b) 4 4))";
  // The full list plus the ball: players dropped for lack of room are not counted as stored.
  EXPECT_EQ(WorldModelProbe(wm).processSeeEntries(strMsg.c_str(), Time(100, 0)),
            VisualPerception::MAX_UNKNOWN_PLAYERS + 1);
  EXPECT_EQ(WorldModelProbe(wm).getNrUnknownPlayers(), VisualPerception::MAX_UNKNOWN_PLAYERS);
  // Entry i was given distance 10 + i, so index 21 must read 31. The earliest players keep their
  // places and later ones do not overwrite them.
  EXPECT_NEAR(WorldModelProbe(wm).getUnknownPlayer(21)->getRelativeDistance(), 31.0, 1e-9);
  EXPECT_EQ(wm.getTimeLastSeen(OBJECT_BALL), Time(100, 0)); // the rest still counts
}

TEST(Perception, AnIllegalNameIsReportedAndTheRestProcessed) {
  auto f = makeModel();
  WorldModel& wm = f->wm;
  const std::string strMsg = "(see 100 ((f c) 1 2) ((x y) 3 4) ((b) 5 6))";
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  // The flag before and the ball after the illegal entry are both stored, so parsing picks up
  // again at the next entry.
  EXPECT_EQ(WorldModelProbe(wm).processSeeEntries(strMsg.c_str(), Time(100, 0)), 2);
  // Ends the capture begun above; the text itself is not checked.
  testing::internal::GetCapturedStdout();
  const std::string strErr = testing::internal::GetCapturedStderr();
  // Pins the report word for word. The first line starts at the name's own bracket, the second
  // quotes the whole message, the third resumes behind the name and the last starts at the entry's
  // outer bracket. A change to the wording or to the parser's position when it reports has to be
  // matched here.
  EXPECT_EQ(strErr, "(SoccerTypes::getObjectFromStr) Unknown msg: (x y) 3 4) ((b) 5 6))\n"
                    "Illegal object in: " +
                        strMsg +
                        "\n"
                        "rest of message:  3 4) ((b) 5 6))\n"
                        "rest of message2: ((x y) 3 4) ((b) 5 6))\n");
  EXPECT_EQ(wm.getTimeLastSeen(OBJECT_BALL), Time(100, 0));
}

TEST(Perception, ACutDatagramKeepsItsCompleteEntriesOnly) {
  const struct {
    const char* strMsg;
    // True only when the ball's own closing bracket arrived. Without it a number cannot be trusted
    // to be whole: the 5 in "3.1 5" might be the start of 52.
    bool bBall;
  } cases[] = {{"(see 100 ((f c) 12.3 -20) ((b) 3.1 5)", true}, // closing bracket lost
               {"(see 100 ((f c) 12.3 -20) ((b) 3.1 5", false},
               {"(see 100 ((f c) 12.3 -20) ((b) 3.1", false},
               {"(see 100 ((f c) 12.3 -20) ((b", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.strMsg);
    auto f = makeModel();
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    // A cut message is still accepted as a visual message, and the entries before the cut count.
    // Nothing is printed either, even when the cut falls inside a name as in "((b".
    EXPECT_TRUE(seetrace::deliverSee(f->wm, 100, c.strMsg));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(f->wm.getTimeLastSeen(OBJECT_FLAG_C), Time(100, 0));
    EXPECT_EQ(f->wm.getTimeLastSeen(OBJECT_BALL) == Time(100, 0), c.bBall);
  }
}

// A visual message counts for its own cycle: processed after the body sense
// of the next cycle it is one cycle old, not news.
TEST(Perception, RecordsCarryTheTimeOfTheirVisualMessage) {
  // The rows fix the order in which a time is chosen. The visual message's own time wins if its
  // cycle matches the text. Otherwise the body sense's time is taken if that matches: with (99, 0)
  // and (100, 2), a message for cycle 100 gets (100, 2). If neither matches, the cycle in the text
  // is used with a second part of 0.
  const struct {
    Time timeSense;
    Time timeSee;
    const char* strMsg;
    Time expected;
    // Shows the age as the model sees it: 1.0 for a record of the current time, 0.99 for one a
    // single step old, whether the step is in the cycle or in the second part of the time.
    double dConfidence;
  } cases[] = {
      {Time(100, 0), Time(100, 0), "(see 100 ((b) 5 5))", Time(100, 0), 1.0},
      {Time(101, 0), Time(100, 0), "(see 100 ((b) 5 5))", Time(100, 0), 0.99},
      {Time(100, 3), Time(100, 3), "(see 100 ((b) 5 5))", Time(100, 3), 1.0},
      {Time(100, 4), Time(100, 3), "(see 100 ((b) 5 5))", Time(100, 3), 0.99},
      {Time(101, 0), Time(-1, 0), "(see 100 ((b) 5 5))", Time(100, 0), 0.99},
      {Time(100, 2), Time(99, 0), "(see 100 ((b) 5 5))", Time(100, 2), 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.timeSense << " " << c.timeSee);
    auto f = makeModel();
    WorldModel& wm = f->wm;
    {
      // The block ends the access to the inbox before applySensoryInput takes its contents over
      // into the model.
      SenseInbox::Access in = wm.getInbox().access();
      in->setTimeLastSenseMessage(c.timeSense);
      in->storeSeeMessage(c.strMsg);
      in->setTimeLastSeeMessage(c.timeSee);
    }
    wm.applySensoryInput();
    EXPECT_EQ(WorldModelProbe(wm).getTimeOfSeeMessage(c.strMsg), c.expected);
    ASSERT_TRUE(wm.processLastSeeMessage());
    EXPECT_EQ(wm.getTimeLastSeen(OBJECT_BALL), c.expected);
    // The entry gives only distance and direction, so the time of the changes stays at its initial
    // value while the time last seen moves on.
    EXPECT_EQ(wm.getTimeChangeInformation(OBJECT_BALL), Time(-1, 0));
    EXPECT_DOUBLE_EQ(wm.getConfidence(OBJECT_BALL), c.dConfidence);
  }
}

TEST(Perception, OnlyVisualMessagesAreParsed) {
  auto f = makeModel();
  WorldModel& wm = f->wm;
  EXPECT_FALSE(wm.processLastSeeMessage()); // nothing stored yet
  // The name begins with the same letters as "(see ", so a test of the first four characters alone
  // would let this message through and read its coordinates as distance and direction.
  EXPECT_FALSE(seetrace::deliverSee(wm, 100, "(see_global 100 ((b) 0 0 0 0))"));
  EXPECT_EQ(WorldModelProbe(wm).getTimeOfSeeMessage("(see_global 100 ((b) 0 0 0 0))"), Time(-1, 0));
  EXPECT_EQ(wm.getTimeLastSeen(OBJECT_BALL), Time(-1, 0));
}

// A numbered player seen now takes the place of a copy that the mapping of
// unnumbered players left of it (a record not marked known) nearby.
TEST(Perception, ANumberedSightingForgetsANearbyCopy) {
  // The sighting at distance 10 and direction 5 lies at about (9.96, 0.87) relative to the agent.
  // A copy at (10, 0) is 0.87 m away and is forgotten; one at (10, 7.5) is about 6.6 m away and
  // stays. The copy has another number than the player seen, because a mapping can pick the wrong
  // one.
  const struct {
    ObjectT copy;
    bool bCopyKnown;
    VecPosition posCopy;
    bool bForgotten;
  } cases[] = {
      {OBJECT_TEAMMATE_7, false, VecPosition(10, 0), true},
      {OBJECT_TEAMMATE_7, false, VecPosition(10, 7.5), false}, // beyond the 6 m tolerance
      {OBJECT_TEAMMATE_7, true, VecPosition(10, 0), false},    // seen with its own number
      {OBJECT_OPPONENT_7, false, VecPosition(10, 0), false},   // the other team
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.copy << " " << c.posCopy);
    auto f = makeModel();
    WorldModel& wm = f->wm;
    f->place(c.copy, VecPosition(20, 0), 1);
    WorldModelProbe(wm).setIsKnownPlayer(c.copy, c.bCopyKnown);
    // Replaces the relative position from one cycle earlier. The first two rows differ only in
    // this value, so the tolerance is measured between relative positions, not global ones.
    wm.getObjectPtrFromType(c.copy)->setRelativePosition(c.posCopy, Time(99, 0));
    ASSERT_EQ(
        WorldModelProbe(wm).processSeeEntries("(see 100 ((p \"Alpha\" 3) 10 5))", Time(100, 0)), 1);
    // A forgotten record goes back to the time of one never seen; a copy that survives keeps its
    // earlier time.
    EXPECT_EQ(wm.getTimeLastSeen(c.copy) == Time(-1, 0), c.bForgotten);
    EXPECT_EQ(wm.getTimeLastSeen(OBJECT_TEAMMATE_3), Time(100, 0));
  }
}

} // namespace
