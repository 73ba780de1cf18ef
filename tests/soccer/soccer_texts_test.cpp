/*
 * Checks the small lookups between enum values and their words: view angles and qualities, sides,
 * command kinds and ball states. Values outside an enum's range give a null text, and unreadable
 * words give the illegal value of their kind. The readers look at a few characters and ignore what
 * follows, since the words often stand inside a longer message. The last test covers printable(),
 * which makes a null text fit for printing.
 */
#include "soccer/SoccerTypes.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

TEST(ViewAngles, TextsHalfWidthsAndReading) {
  struct Case {
    ViewAngleT va;
    const char* text;
    // Half the width of the view cone in degrees: a narrow view of 45 degrees in all gives 22.5 to
    // either side.
    double half;
  };
  const Case cases[] = {
      {VA_NARROW, "narrow", 22.5}, {VA_NORMAL, "normal", 45}, {VA_WIDE, "wide", 90}};
  for (const Case& c : cases) {
    EXPECT_STREQ(SoccerTypes::getViewAngleStr(c.va), c.text);
    EXPECT_EQ(SoccerTypes::getViewAngleFromStr(c.text), c.va) << c.text;
    EXPECT_DOUBLE_EQ(SoccerTypes::getHalfViewAngleValue(c.va), c.half);
  }
  EXPECT_EQ(SoccerTypes::getViewAngleStr(VA_ILLEGAL), nullptr);
  EXPECT_EQ(SoccerTypes::getViewAngleStr(static_cast<ViewAngleT>(-1)), nullptr);
  // An unknown angle gives a width of 0, so a caller who needs to tell it from a real view must
  // check the angle itself.
  EXPECT_DOUBLE_EQ(SoccerTypes::getHalfViewAngleValue(VA_ILLEGAL), 0.0);
  EXPECT_DOUBLE_EQ(SoccerTypes::getHalfViewAngleValue(static_cast<ViewAngleT>(7)), 0.0);
  // Read by the second character only.
  EXPECT_EQ(SoccerTypes::getViewAngleFromStr("wide)"), VA_WIDE);
  // "xa" is no view angle, yet its a at index 1 is the same as in "narrow", and that decides.
  EXPECT_EQ(SoccerTypes::getViewAngleFromStr("xa"), VA_NARROW);
  // In "n" and "x" the second character is the terminator, which matches no angle. The empty text
  // has no second character, so the reader must stop at the first.
  const char* illegal[] = {"", "n", "quit", "x"};
  for (const char* text : illegal)
    EXPECT_EQ(SoccerTypes::getViewAngleFromStr(text), VA_ILLEGAL) << text;
  EXPECT_EQ(SoccerTypes::getViewAngleFromStr(nullptr), VA_ILLEGAL);
}

TEST(ViewQualities, TextsAndReading) {
  EXPECT_STREQ(SoccerTypes::getViewQualityStr(VQ_HIGH), "high");
  EXPECT_STREQ(SoccerTypes::getViewQualityStr(VQ_LOW), "low");
  EXPECT_EQ(SoccerTypes::getViewQualityStr(VQ_ILLEGAL), nullptr);
  EXPECT_EQ(SoccerTypes::getViewQualityFromStr("high"), VQ_HIGH);
  // The quality is found at the start, and the words and bracket behind it do not matter.
  EXPECT_EQ(SoccerTypes::getViewQualityFromStr("low normal)"), VQ_LOW);
  EXPECT_EQ(SoccerTypes::getViewQualityFromStr("normal"), VQ_ILLEGAL);
  EXPECT_EQ(SoccerTypes::getViewQualityFromStr(""), VQ_ILLEGAL);
  EXPECT_EQ(SoccerTypes::getViewQualityFromStr(nullptr), VQ_ILLEGAL);
}

TEST(Sides, TextsAndReading) {
  EXPECT_STREQ(SoccerTypes::getSideStr(SIDE_LEFT), "l");
  EXPECT_STREQ(SoccerTypes::getSideStr(SIDE_RIGHT), "r");
  EXPECT_EQ(SoccerTypes::getSideStr(SIDE_ILLEGAL), nullptr);
  // The side stands first in a longer text here, and the rest is ignored.
  EXPECT_EQ(SoccerTypes::getSideFromStr("l 1 before_kick_off)"), SIDE_LEFT);
  EXPECT_EQ(SoccerTypes::getSideFromStr("r"), SIDE_RIGHT);
  EXPECT_EQ(SoccerTypes::getSideFromStr("x"), SIDE_ILLEGAL);
  EXPECT_EQ(SoccerTypes::getSideFromStr(""), SIDE_ILLEGAL);
  EXPECT_EQ(SoccerTypes::getSideFromStr(nullptr), SIDE_ILLEGAL);
}

TEST(Commands, TextsAndPrimaryKinds) {
  // The primary flag is true for dash, turn, catch, kick, move and tackle, and false for the other
  // kinds in the table.
  struct Case {
    CommandT com;
    const char* text;
    bool primary;
  };
  // These are the names of the kinds, not always the words sent: CMD_CHANGEPLAYER is
  // "change_player" here but goes to the server as "change_player_type".
  const Case cases[] = {
      {CMD_DASH, "dash", true},
      {CMD_TURN, "turn", true},
      {CMD_TURNNECK, "turn_neck", false},
      {CMD_CHANGEVIEW, "change_view", false},
      {CMD_CATCH, "catch", true},
      {CMD_KICK, "kick", true},
      {CMD_MOVE, "move", true},
      {CMD_SENSEBODY, "sense_body", false},
      {CMD_SAY, "say", false},
      {CMD_CHANGEPLAYER, "change_player", false},
      {CMD_CHANGEMODE, "change_mode", false},
      {CMD_ATTENTIONTO, "attentionto", false},
      {CMD_POINTTO, "pointto", false},
      {CMD_TACKLE, "tackle", true},
      {CMD_COMPRESSION, "compression", false},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(SoccerTypes::getCommandStr(c.com), c.text);
    EXPECT_EQ(SoccerTypes::isPrimaryCommand(c.com), c.primary) << c.text;
  }
  // The illegal kind and one value beyond each end of the range have no name and must not count as
  // primary either.
  const CommandT noText[] = {CMD_ILLEGAL, static_cast<CommandT>(16), static_cast<CommandT>(-1)};
  for (CommandT com : noText) {
    EXPECT_EQ(SoccerTypes::getCommandStr(com), nullptr) << com;
    EXPECT_FALSE(SoccerTypes::isPrimaryCommand(com)) << com;
  }
}

TEST(BallStatus, TextsAndReading) {
  struct Case {
    BallStatusT bs;
    const char* text;
  };
  const Case cases[] = {{BS_IN_FIELD, "in_field"},
                        {BS_GOAL_LEFT, "goal_left"},
                        {BS_GOAL_RIGHT, "goal_right"},
                        {BS_OUT_OF_FIELD, "out_of_field"}};
  for (const Case& c : cases) {
    EXPECT_STREQ(SoccerTypes::getBallStatusStr(c.bs), c.text);
    // Unlike some play modes, each ball state reads back to itself.
    EXPECT_EQ(SoccerTypes::getBallStatusFromStr(c.text), c.bs) << c.text;
  }
  EXPECT_EQ(SoccerTypes::getBallStatusStr(BS_ILLEGAL), nullptr);
  EXPECT_EQ(SoccerTypes::getBallStatusStr(static_cast<BallStatusT>(5)), nullptr);
}

TEST(BallStatus, IllegalTextsAreReported) {
  const char* texts[] = {"xyz", "", "goal"}; // "goal" is too short to name a side
  for (const char* text : texts) {
    const std::size_t iLen = std::strlen(text);
    // The copy has exactly the size of the text with its terminator, so a memory checker can
    // detect a read past it. "goal" fills indices 0 to 4, while the letter that tells goal_left
    // from goal_right is at index 5.
    std::unique_ptr<char[]> copy(new char[iLen + 1]);
    std::memcpy(copy.get(), text, iLen + 1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(SoccerTypes::getBallStatusFromStr(copy.get()), BS_ILLEGAL) << text;
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              std::string("(SoccerTypes::getBallStatusFromStr) illegal status ") + text + "\n");
  }
  testing::internal::CaptureStdout();
  // A null pointer is reported like an unreadable word, with "(null)" in its place.
  EXPECT_EQ(SoccerTypes::getBallStatusFromStr(nullptr), BS_ILLEGAL);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "(SoccerTypes::getBallStatusFromStr) illegal status (null)\n");
}

TEST(Printable, MissingTextsPrintAsTheCLibraryPrintsThem) {
  // Passing a null pointer to printf's %s or to an output stream is undefined in C++, so missing
  // names need a real string before they are printed.
  EXPECT_STREQ(SoccerTypes::printable(nullptr), "(null)");
  EXPECT_STREQ(SoccerTypes::printable("wide"), "wide");
}

} // namespace
