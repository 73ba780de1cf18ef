/*
 * Tests the translation between object names in visual messages and ObjectT, in both directions.
 * The parser takes the address of a cursor, moves the cursor to the bracket that closes the name
 * and reports the goalie mark through a separate flag, so the tests look at the object, the flag
 * and the rest of the text together. Names that are cut off, out of range or of unknown kind have
 * to give OBJECT_ILLEGAL without reading too far. The writer fills a buffer of the caller within
 * its given size, and the last test feeds its output back to the parser.
 */
#include "soccer/SoccerTypes.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Parses `text` as the name at the start of a visual entry and returns the
// object; `*rest` gets what the cursor points at afterwards.
ObjectT parse(const char* text, const char* strMyTeam, bool* isGoalie, std::string* rest) {
  // The parser changes the pointer it is given, so it works on a copy and the caller keeps the
  // start of the text.
  const char* p = text;
  const ObjectT o = SoccerTypes::getObjectFromStr(&p, isGoalie, strMyTeam);
  *rest = p;
  return o;
}

struct NameCase {
  const char* text;
  // Decides between teammate and opponent: the same (p "Bravo" 7) would be an opponent for a team
  // whose name is no prefix of Bravo.
  const char* myTeam;
  ObjectT expected;
  bool goalie;
  const char* rest;
};

TEST(GetObjectFromStr, RecognisesEveryNonFlagForm) {
  // In the first player row the name matches the own team, 7 selects OBJECT_TEAMMATE_7, the goalie
  // mark sets the flag, and the cursor stops before " 5 3)". The capitals G and F stand alone and
  // give the unknown goal and the unknown object, whereas a capital P may still carry a team and a
  // number.
  const NameCase cases[] = {
      {"(b) 12.2 -14)", "Bravo", OBJECT_BALL, false, ") 12.2 -14)"},
      {"(B) 0.5 10)", "Bravo", OBJECT_BALL, false, ") 0.5 10)"},
      {"(g l) 30 4)", "Bravo", OBJECT_GOAL_L, false, ") 30 4)"},
      {"(g r) 30 4)", "Bravo", OBJECT_GOAL_R, false, ") 30 4)"},
      {"(G) 2 -40)", "Bravo", OBJECT_GOAL_UNKNOWN, false, ") 2 -40)"},
      {"(F) 2 -40)", "Bravo", OBJECT_UNKNOWN, false, ") 2 -40)"},
      {"(l l) 20 -80)", "Bravo", OBJECT_LINE_L, false, ") 20 -80)"},
      {"(l r) 20 80)", "Bravo", OBJECT_LINE_R, false, ") 20 80)"},
      {"(l b) 20 80)", "Bravo", OBJECT_LINE_B, false, ") 20 80)"},
      {"(l t) 20 80)", "Bravo", OBJECT_LINE_T, false, ") 20 80)"},
      // players: the own team with and without quotes, numbers, goalie mark
      {"(p \"Bravo\" 7 goalie) 5 3)", "Bravo", OBJECT_TEAMMATE_7, true, ") 5 3)"},
      {"(p Bravo 7) 5 3)", "Bravo", OBJECT_TEAMMATE_7, false, ") 5 3)"},
      {"(p \"Bravo\" 1 goalie) 11)", "Bravo", OBJECT_TEAMMATE_1, true, ") 11)"},
      {"(p \"Bravo\" 11) 5 3)", "Bravo", OBJECT_TEAMMATE_11, false, ") 5 3)"},
      {"(p \"Rival\" 11) 5 3)", "Bravo", OBJECT_OPPONENT_11, false, ") 5 3)"},
      {"(p \"Rival\" 1 goalie) 5 3)", "Bravo", OBJECT_OPPONENT_1, true, ") 5 3)"},
      {"(p \"Rival\" 10) 5 3)", "Bravo", OBJECT_OPPONENT_10, false, ") 5 3)"},
      {"(p \"Bravo\") 40 3)", "Bravo", OBJECT_TEAMMATE_UNKNOWN, false, ") 40 3)"},
      {"(p \"Rival\") 40 3)", "Bravo", OBJECT_OPPONENT_UNKNOWN, false, ") 40 3)"},
      {"(p) 60 3)", "Bravo", OBJECT_PLAYER_UNKNOWN, false, ") 60 3)"},
      {"(P) 1 170)", "Bravo", OBJECT_PLAYER_UNKNOWN, false, ") 1 170)"},
      {"(P \"Bravo\" 4) 1 170)", "Bravo", OBJECT_TEAMMATE_4, false, ") 1 170)"},
      // a name that begins with the own name is taken for the own team
      {"(p \"vornx\" 3) 5 3)", "vorn", OBJECT_TEAMMATE_3, false, ") 5 3)"},
      {"(p vornx) 5 3)", "vorn", OBJECT_TEAMMATE_UNKNOWN, false, ") 5 3)"},
      // a longer own name is no prefix of a shorter seen one
      {"(p \"vorn\" 3) 5 3)", "vornx", OBJECT_OPPONENT_3, false, ") 5 3)"},
      // uniform numbers outside 1..11, or none where one is due
      {"(p \"Bravo\" 12) 5 3)", "Bravo", OBJECT_ILLEGAL, false, ") 5 3)"},
      {"(p \"Bravo\" 0) 5 3)", "Bravo", OBJECT_ILLEGAL, false, ") 5 3)"},
      {"(p \"Bravo\" goalie) 5 3)", "Bravo", OBJECT_ILLEGAL, false, ") 5 3)"},
      // an odd goal or line letter
      {"(g x) 1 2)", "Bravo", OBJECT_ILLEGAL, false, ") 1 2)"},
      {"(l x) 1 2)", "Bravo", OBJECT_ILLEGAL, false, ") 1 2)"},
  };
  for (const NameCase& c : cases) {
    // Starts as the opposite of the expected value, so a parser that leaves the flag untouched
    // fails in either case.
    bool isGoalie = !c.goalie;
    std::string rest;
    EXPECT_EQ(parse(c.text, c.myTeam, &isGoalie, &rest), c.expected) << c.text;
    EXPECT_EQ(isGoalie, c.goalie) << c.text;
    EXPECT_EQ(rest, c.rest) << c.text;
  }
}

TEST(GetObjectFromStr, WithoutAnOwnTeamNameNoPlayerIsATeammate) {
  const char* myTeams[] = {"", nullptr};
  for (const char* myTeam : myTeams) {
    bool isGoalie = false;
    std::string rest;
    // With no own name to match, the team seen counts as the other one; a number still selects the
    // player, and without a number the opponent stays unknown.
    EXPECT_EQ(parse("(p \"Bravo\" 3)", myTeam, &isGoalie, &rest), OBJECT_OPPONENT_3);
    EXPECT_EQ(parse("(p \"Bravo\")", myTeam, &isGoalie, &rest), OBJECT_OPPONENT_UNKNOWN);
  }
}

TEST(GetObjectFromStr, NameCutOffByTheEndOfTheTextIsIllegal) {
  // Each text ends inside the name; the parser must stop at the end, which a
  // memory checker verifies, and leave the cursor there.
  const char* texts[] = {
      "(b",   "(f c t", "(f t l 5", "(f l", "(p \"Bravo\" 3", "(p \"Bravo\"", "(p",
      "(g l", "(l b",   "(",        "",     "(f p l",         "(f g r t",     "(P \"Br"};
  for (const char* text : texts) {
    // A copy of exactly the text's size, so that a read past its end is caught.
    const std::size_t iLen = std::strlen(text);
    // The extra byte is for the terminator, the last one the parser may read. A string literal
    // would not do, since other readable data may follow it in memory and hide a read too far.
    std::unique_ptr<char[]> copy(new char[iLen + 1]);
    std::memcpy(copy.get(), text, iLen + 1);
    const char* p = copy.get();
    bool isGoalie = true;
    // The missing bracket alone makes a name illegal: "(p" fails here, although "(p)" is a valid
    // unknown player.
    EXPECT_EQ(SoccerTypes::getObjectFromStr(&p, &isGoalie, "Bravo"), OBJECT_ILLEGAL) << text;
    EXPECT_FALSE(isGoalie) << text;
    // The cursor rests on the terminator: for "(b" that is two characters after the start.
    EXPECT_EQ(p, copy.get() + iLen) << text;
  }
}

TEST(GetObjectFromStr, ReadsNothingBeyondTheClosingBracketOfTheName) {
  // A flag name short of its fixed places must not take them from the values
  // that follow it in the message.
  const char* texts[] = {"(f t) l 10", "(f b) r 30", "(f l) t 10",
                         "(f g) l t",  "(f p) r c",  "(p \"Bravo\" ) 7"};
  // Skipping the bracket in "(f t) l 10" would collect the letters of (f t l 10), which is a real
  // flag, and so return a wrong landmark instead of an illegal one.
  for (const char* text : texts) {
    bool isGoalie = false;
    std::string rest;
    EXPECT_EQ(parse(text, "Bravo", &isGoalie, &rest), OBJECT_ILLEGAL) << text;
    EXPECT_EQ(rest[0], ')') << text;
  }
}

TEST(GetObjectFromStr, NullArgumentsGiveIllegalWithoutACrash) {
  bool isGoalie = true;
  EXPECT_EQ(SoccerTypes::getObjectFromStr(nullptr, &isGoalie, "Bravo"), OBJECT_ILLEGAL);
  // The flag is cleared even when there is no text to parse, so a caller never sees a value left
  // over from an earlier entry.
  EXPECT_FALSE(isGoalie);
  const char* p = nullptr;
  EXPECT_EQ(SoccerTypes::getObjectFromStr(&p, &isGoalie, "Bravo"), OBJECT_ILLEGAL);
  const char* q = "(p \"Bravo\" 2 goalie)";
  // The goalie flag is optional: with a null pointer the mark is read over and the player is still
  // returned.
  EXPECT_EQ(SoccerTypes::getObjectFromStr(&q, nullptr, "Bravo"), OBJECT_TEAMMATE_2);
}

TEST(GetObjectFromStr, UnknownKindIsReportedOnBothStreams) {
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  const char* p = "(x y) 1 2)";
  bool isGoalie = false;
  const ObjectT o = SoccerTypes::getObjectFromStr(&p, &isGoalie, "Bravo");
  // Both captures are fetched before the first check, because a failure message printed during a
  // capture would be swallowed by it.
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(o, OBJECT_ILLEGAL);
  EXPECT_EQ(err, "(SoccerTypes::getObjectFromStr) Unknown msg: (x y) 1 2)\n");
  // The value of OBJECT_ILLEGAL is 91. It appears once as a number and once in the form
  // getObjectStr gives to an object without a name.
  EXPECT_EQ(out, "91, illegal: 91\n");
  // An unknown kind is skipped up to its bracket as well, like other malformed names.
  EXPECT_STREQ(p, ") 1 2)");
}

struct StrCase {
  ObjectT o;
  const char* team;
  const char* expected;
};

TEST(GetObjectStr, WritesEveryKindOfName) {
  // The team name matters only for players of a team: (p) and the landmarks leave it out. Objects
  // without a name in the messages, such as the coach, are written with their number, and so are
  // values outside the enum. A null team name appears as (null).
  const StrCase cases[] = {
      {OBJECT_BALL, "Alpha", "(b)"},
      {OBJECT_GOAL_L, "Alpha", "(g l)"},
      {OBJECT_GOAL_R, "Alpha", "(g r)"},
      {OBJECT_GOAL_UNKNOWN, "Alpha", "(g ?)"},
      {OBJECT_LINE_L, "Alpha", "(l l)"},
      {OBJECT_LINE_R, "Alpha", "(l r)"},
      {OBJECT_LINE_B, "Alpha", "(l b)"},
      {OBJECT_LINE_T, "Alpha", "(l t)"},
      {OBJECT_FLAG_C, "Alpha", "(f c)"},
      {OBJECT_TEAMMATE_1, "Alpha", "(p Alpha 1)"},
      {OBJECT_TEAMMATE_11, "Alpha", "(p Alpha 11)"},
      {OBJECT_TEAMMATE_UNKNOWN, "Alpha", "(p Alpha)"},
      {OBJECT_OPPONENT_1, "Rival", "(p Rival 1)"},
      {OBJECT_OPPONENT_11, "Rival", "(p Rival 11)"},
      {OBJECT_OPPONENT_UNKNOWN, "Rival", "(p Rival)"},
      {OBJECT_PLAYER_UNKNOWN, "Alpha", "(p)"},
      {OBJECT_UNKNOWN, "Alpha", "(unknown)"},
      {OBJECT_TEAMMATE_GOALIE, "Alpha", "illegal: 87"},
      {OBJECT_OPPONENT_GOALIE, "Alpha", "illegal: 88"},
      {OBJECT_COACH, "Alpha", "illegal: 89"},
      {OBJECT_TRAINER, "Alpha", "illegal: 90"},
      {OBJECT_ILLEGAL, "Alpha", "illegal: 91"},
      {static_cast<ObjectT>(-3), "Alpha", "illegal: -3"},
      {static_cast<ObjectT>(500), "Alpha", "illegal: 500"},
      {OBJECT_TEAMMATE_5, nullptr, "(p (null) 5)"},
  };
  for (const StrCase& c : cases) {
    char str[64];
    // This compares addresses: the function returns the buffer it was given, which allows its use
    // inside an expression. The next line compares the text.
    EXPECT_EQ(SoccerTypes::getObjectStr(str, sizeof(str), c.o, c.team), str);
    EXPECT_STREQ(str, c.expected) << c.o;
  }
}

TEST(GetObjectStr, CutsTheNameToTheBufferItIsGiven) {
  char str[8];
  // The filling makes any write beyond the stated size visible.
  std::memset(str, 'x', sizeof(str));
  // The size counts the terminator: 6 bytes leave room for the five characters "(p Ve", and the
  // bytes at 6 and 7 have to stay as they were.
  SoccerTypes::getObjectStr(str, 6, OBJECT_TEAMMATE_7, "VeryLongTeamName");
  EXPECT_STREQ(str, "(p Ve");
  EXPECT_EQ(str[6], 'x');
  EXPECT_EQ(str[7], 'x');
  // A buffer of no bytes is left alone.
  char one = 'y';
  // With a size of 0 there is no room even for a terminator, so nothing may be written.
  SoccerTypes::getObjectStr(&one, 0, OBJECT_BALL, "Alpha");
  EXPECT_EQ(one, 'y');
}

TEST(GetObjectStr, PlayerNamesReadBackAsTheSamePlayer) {
  for (int i = 0; i < 11; ++i) {
    const ObjectT objects[] = {SoccerTypes::getTeammateObjectFromIndex(i),
                               SoccerTypes::getOpponentObjectFromIndex(i)};
    for (ObjectT o : objects) {
      char str[64];
      // The parser below is told that the own team is Alpha, so an opponent needs a name that does
      // not begin with it; otherwise it would be read back as a teammate.
      const char* team = SoccerTypes::isTeammate(o) ? "Alpha" : "Rival";
      SoccerTypes::getObjectStr(str, sizeof(str), o, team);
      const char* p = str;
      bool isGoalie = false;
      EXPECT_EQ(SoccerTypes::getObjectFromStr(&p, &isGoalie, "Alpha"), o) << str;
    }
  }
}

} // namespace
