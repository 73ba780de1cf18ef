/*
 * Checks the reading of visual messages, from the header through the single entries to the end of
 * the text. One cursor runs through a message: readHeader takes the cycle and moves it to the
 * entries, then repeated readEntry calls each fill a SeeEntry and leave the cursor behind what
 * they read, until the result is no longer ENTRY. The look-ahead for numbered players works on the
 * rest of a text by itself. The own team's name is passed in as "Alpha", which makes "Alpha"
 * players teammates and "Bravo" players opponents.
 */
#include "world/SeeMessageParser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Fills the columns for values an entry does not give. It is compared like any other number, so
// the parser has to store exactly this value and not leave the field as it was.
constexpr double U = UnknownDoubleValue;

// The number of values decides their meaning. One is the direction alone, two are distance and
// direction, and three add a pointing direction. Four add the two changes instead, five are those
// plus pointing, six add body and head, and seven have everything. The direction is kept as an
// int, cut towards zero: 35.7 gives 35 and -35.7 gives -35.
struct EntryCase {
  const char* strEntry;
  ObjectT object;
  bool bGoalie;
  bool bTackling;
  double dDist;
  int iDir;
  double dDistChange;
  double dDirChange;
  double dBody;
  double dHead;
  double dPoint;
};

// Every value form of an entry, from the recordings where they occur and
// made up where the recordings have none (pointing, tackling).
const EntryCase EntryCases[] = {
    {"((f c t) -62)", OBJECT_FLAG_C_T, false, false, U, -62, U, U, U, U, U},
    {"((b) 35.7)", OBJECT_BALL, false, false, U, 35, U, U, U, U, U},
    {"((b) -35.7)", OBJECT_BALL, false, false, U, -35, U, U, U, U, U},
    {"((f b r 10) 55.7 27)", OBJECT_FLAG_B_R_10, false, false, 55.7, 27, U, U, U, U, U},
    {"((f g r b) 7.5 -39 0 0)", OBJECT_FLAG_G_R_B, false, false, 7.5, -39, 0, 0, U, U, U},
    {"((b) 33.1 24 -1.986 -2.4)", OBJECT_BALL, false, false, 33.1, 24, -1.986, -2.4, U, U, U},
    {"((p \"Alpha\" 3) 10 20 45)", OBJECT_TEAMMATE_3, false, false, 10, 20, U, U, U, U, 45},
    {"((p \"Alpha\" 3) 10 20 0.5 -1 -90)", OBJECT_TEAMMATE_3, false, false, 10, 20, 0.5, -1, U, U,
     -90},
    {"((p \"Bravo\" 2) 22.2 -14 0 0 112 172)", OBJECT_OPPONENT_2, false, false, 22.2, -14, 0, 0,
     112, 172, U},
    {"((p \"Bravo\" 1 goalie) 36.6 30 0 0 -124 -141)", OBJECT_OPPONENT_1, true, false, 36.6, 30, 0,
     0, -124, -141, U},
    {"((p \"Alpha\" 7) 9 -3 0.1 0.2 10 20 30)", OBJECT_TEAMMATE_7, false, false, 9, -3, 0.1, 0.2,
     10, 20, 30},
    {"((p \"Alpha\" 5) 20 10 t)", OBJECT_TEAMMATE_5, false, true, 20, 10, U, U, U, U, U},
    {"((p \"Alpha\" 5) 20 10 0 0 5 6 t)", OBJECT_TEAMMATE_5, false, true, 20, 10, 0, 0, 5, 6, U},
    {"((p \"Alpha\" 5) 20 10 0 0 5 6 k)", OBJECT_TEAMMATE_5, false, false, 20, 10, 0, 0, 5, 6, U},
    {"((p \"Bravo\") 22.2 -40)", OBJECT_OPPONENT_UNKNOWN, false, false, 22.2, -40, U, U, U, U, U},
    {"((p) 99.5 -16)", OBJECT_PLAYER_UNKNOWN, false, false, 99.5, -16, U, U, U, U, U},
    {"((P) 2.7 -118)", OBJECT_PLAYER_UNKNOWN, false, false, 2.7, -118, U, U, U, U, U},
    {"((B) 2.7 148)", OBJECT_BALL, false, false, 2.7, 148, U, U, U, U, U},
    {"((F) 2.6 127)", OBJECT_UNKNOWN, false, false, 2.6, 127, U, U, U, U, U},
    {"((G) 2.5 -109)", OBJECT_GOAL_UNKNOWN, false, false, 2.5, -109, U, U, U, U, U},
    {"((l r) 2.5 90)", OBJECT_LINE_R, false, false, 2.5, 90, U, U, U, U, U},
    {"((b) nan 12)", OBJECT_BALL, false, false, U, 12, U, U, U, U, U},
    // More numbers than any form has: the name only.
    {"((b) 1 2 3 4 5 6 7 8)", OBJECT_BALL, false, false, U, 0, U, U, U, U, U},
    {"((x y) 1 2)", OBJECT_ILLEGAL, false, false, 1, 2, U, U, U, U, U},
};

TEST(SeeMessageParser, ReadsEveryValueFormOfAnEntry) {
  for (const EntryCase& c : EntryCases) {
    SCOPED_TRACE(c.strEntry);
    // A second entry follows each tested one, so a parser that reads too far or stops too early
    // shows up in the cursor check.
    const std::string strMsg = std::string(c.strEntry) + " ((f c) 1 2))";
    const char* p = strMsg.c_str();
    SeeEntry entry;
    // Stops the case at once if no entry was read, since the fields compared below would then mean
    // nothing.
    ASSERT_EQ(SeeMessageParser::readEntry(&p, "Alpha", &entry), SeeMessageParser::ENTRY);
    EXPECT_EQ(entry.object, c.object);
    EXPECT_EQ(entry.bIsGoalie, c.bGoalie);
    EXPECT_EQ(entry.bIsTackling, c.bTackling);
    EXPECT_DOUBLE_EQ(entry.dDist, c.dDist);
    EXPECT_EQ(entry.iDir, c.iDir);
    EXPECT_DOUBLE_EQ(entry.dDistChange, c.dDistChange);
    EXPECT_DOUBLE_EQ(entry.dDirChange, c.dDirChange);
    EXPECT_DOUBLE_EQ(entry.dBodyFacingDir, c.dBody);
    EXPECT_DOUBLE_EQ(entry.dHeadFacingDir, c.dHead);
    EXPECT_DOUBLE_EQ(entry.dPointDir, c.dPoint);
    EXPECT_EQ(entry.strStart, strMsg.c_str());
    // The cursor stands right after the entry: the next one follows.
    EXPECT_EQ(std::string(p), " ((f c) 1 2))");
  }
}

// "(see_global" begins with the same letters as "(see", so comparing just those would accept it. A
// "(see" without a number is refused as well.
TEST(SeeMessageParser, HeaderGivesTheCycleOfVisualMessagesOnly) {
  struct {
    const char* strMsg;
    int iCycle;
  } const cases[] = {
      {"(see 0 ((f c) 1 2))", 0},        {"(see 5731 ((f c) 1 2))", 5731},
      {"(see_global 12 ((b) 0 0))", -1}, {"(sense_body 12 (view_mode high normal))", -1},
      {"(see ((f c) 1 2))", -1},         {"", -1}};
  for (const auto& c : cases) {
    const char* p = c.strMsg;
    EXPECT_EQ(SeeMessageParser::readHeader(&p), c.iCycle) << c.strMsg;
    if (c.iCycle < 0) {
      // On refusal the cursor must not move, so the caller can still hand the same text to another
      // reader. This compares the pointers, not the characters.
      EXPECT_EQ(p, c.strMsg);
    }
  }
}

TEST(SeeMessageParser, StopsAtTheEndOfACutText) {
  // iNrEntries counts the complete entries before the reading stops, and `last` is the result that
  // stops it. END means that no further entry has begun, even if the message's own closing bracket
  // is missing; CUT means that one has begun but is not closed.
  struct {
    const char* strMsg;
    int iNrEntries;
    SeeMessageParser::Result last;
  } const cases[] = {
      {"(see 3 ((f c) 1 2) ((b) 3 4))", 2, SeeMessageParser::END},
      {"(see 3 ((f c) 1 2) ((b) 3 4)", 2, SeeMessageParser::END}, // closing bracket missing
      {"(see 3 ((f c) 1 2) ((b) 3 4", 1, SeeMessageParser::CUT},
      {"(see 3 ((f c) 1 2) ((b) 3", 1, SeeMessageParser::CUT},
      {"(see 3 ((f c) 1 2) ((p \"Alp", 1, SeeMessageParser::CUT},
      {"(see 3 ((f c) 1 2) ((", 1, SeeMessageParser::CUT},
      {"(see 3 ((f c) 1 2) (", 1, SeeMessageParser::CUT},
      {"(see 3 ", 0, SeeMessageParser::END},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.strMsg);
    const char* p = c.strMsg;
    ASSERT_EQ(SeeMessageParser::readHeader(&p), 3);
    SeeEntry entry;
    int iNr = 0;
    SeeMessageParser::Result result;
    // The same entry object is reused for each call; only the count and the final result matter
    // here.
    while ((result = SeeMessageParser::readEntry(&p, "Alpha", &entry)) == SeeMessageParser::ENTRY)
      ++iNr;
    EXPECT_EQ(iNr, c.iNrEntries);
    EXPECT_EQ(result, c.last);
    EXPECT_EQ(*p, '\0'); // never past the end, never short of it
  }
}

// The text begins in the middle of an entry, just behind a player's name, so the search first has
// to get past the remaining values " 30 10)".
TEST(SeeMessageParser, FindsTheNextNumberedPlayerOfATeam) {
  // iNumber is 0 if no numbered player of the team follows. iNrBefore counts the unnumbered
  // players of that team passed on the way; those without a team name, "(p)" and "(P)", do not
  // count, nor do those behind the player found.
  struct {
    const char* strRest;
    bool bTeammate;
    int iNumber;
    int iNrBefore;
  } const cases[] = {
      {" 30 10) ((p \"Alpha\" 9) 35 12))", true, 9, 0},
      {" 30 10) ((p \"Alpha\" 7) 1 2) ((p \"Alpha\") 3 4))", true, 7, 0},
      {" 30 10) ((p \"Alpha\") 1 2) ((p \"Bravo\" 2) 1 2) ((p \"Alpha\" 6) 1 2))", true, 6, 1},
      {" 30 10) ((p \"Alpha\") 1 2) ((p \"Bravo\" 2) 1 2) ((p \"Alpha\" 6) 1 2))", false, 2, 0},
      {" 30 10) ((p \"Alpha\") 1 2) ((p) 1 2) ((P) 1 2))", true, 0, 1},
      {" 30 10) ((f c) 1 2) ((b) 1 2))", true, 0, 0},
      {" 30 10) ((p \"Alpha\" 1 goalie) 1 2))", true, 1, 0},
      {"", false, 0, 0},
  };
  for (const auto& c : cases) {
    // Starts at -1 because 0 is a valid count: a call that forgets to write the result fails here.
    int iNrBefore = -1;
    EXPECT_EQ(SeeMessageParser::findNextNumberedPlayer(c.strRest, c.bTeammate, "Alpha", &iNrBefore),
              c.iNumber)
        << c.strRest;
    EXPECT_EQ(iNrBefore, c.iNrBefore) << c.strRest;
  }
}

} // namespace
