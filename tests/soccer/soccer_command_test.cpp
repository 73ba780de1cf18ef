/*
 * Checks how a SoccerCommand is built from a kind and its arguments, how it becomes the text for
 * the server, and how it is shown in a stream. Building stores numbers without checking their
 * bounds; that happens in getCommandString, partly against the ServerSettings passed to it. A
 * command that fails a check becomes illegal, its text is empty, and a message goes to standard
 * error. Since the conversion changes the command, the table tests convert a copy of each row. The
 * fixture holds the settings and sets their bounds anew for each test, so a test may change them
 * freely.
 */
#include "config/ServerSettings.h"
#include "soccer/SoccerCommand.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <string>

namespace {

// Each ordered comparison with NaN is false, so a check written as "below the minimum or above the
// maximum" would let it through.
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

// The server's bounds as the tests use them, set explicitly so that the
// cases do not depend on the defaults.
class SoccerCommandTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The minimum dash power is not among these bounds. It decides how a backward or sideways dash
    // is written, so the tests for those texts set it themselves.
    m_ss.setMinPower(-100);
    m_ss.setMaxPower(100);
    m_ss.setMinMoment(-180);
    m_ss.setMaxMoment(180);
    m_ss.setMinNeckMoment(-180);
    m_ss.setMaxNeckMoment(180);
  }

  // The command's text; `*err` gets what was written to standard error.
  std::string text(SoccerCommand& com, std::string* err) {
    char str[SoccerCommand::MAX_COMMAND_TEXT];
    // With the buffer full of "x", an empty text can only come from a terminator that the call has
    // written.
    std::memset(str, 'x', sizeof(str));
    testing::internal::CaptureStderr();
    const char* result = com.getCommandString(str, sizeof(str), &m_ss);
    *err = testing::internal::GetCapturedStderr();
    // The caller's own buffer comes back also for a refused command, so the result can be used as
    // a string either way.
    EXPECT_EQ(result, str);
    return str;
  }

  // Commands get the address of this object and keep it in m_serverSettings, so it has to outlive
  // their use of it.
  ServerSettings m_ss;
};

// A command as it was built, and the exact text it must give.
struct TextCase {
  SoccerCommand com;
  const char* text;
};

// A server that takes no negative dash power (min_dash_power 0, as version
// 19 sends it) ignores "(dash -100)": a backward dash goes out with the
// direction 180 instead, forward ones unchanged.
TEST_F(SoccerCommandTest, ABackwardDashGoesByDirectionWhereTheServerTakesNoNegativePower) {
  m_ss.setMinDashPower(0.0);
  // Power and direction are made whole in different ways. The power is cut, so -55.9 becomes 55
  // with the direction 180, while the direction is rounded, so 44.6 becomes 45. A direction of 300
  // is brought into range as 300 - 360 = -60, and 0.2 rounds to 0, which is straight ahead and
  // therefore left out.
  const TextCase cases[] = {
      {SoccerCommand(CMD_DASH, -100.0), "(dash 100 180)"},
      {SoccerCommand(CMD_DASH, -55.9), "(dash 55 180)"},
      {SoccerCommand(CMD_DASH, 60.0), "(dash 60)"},
      {SoccerCommand(CMD_DASH, 0.0), "(dash 0)"},
      // Sideways: the direction in whole degrees, normalised.
      {SoccerCommand(CMD_DASH, 80.0, 44.6), "(dash 80 45)"},
      {SoccerCommand(CMD_DASH, 80.0, -90.0), "(dash 80 -90)"},
      {SoccerCommand(CMD_DASH, 80.0, 300.0), "(dash 80 -60)"},
      {SoccerCommand(CMD_DASH, 80.0, 0.2), "(dash 80)"},
  };
  for (const TextCase& c : cases) {
    // The rows are const and the conversion is not, so it works on a copy.
    SoccerCommand com = c.com;
    char str[SoccerCommand::MAX_COMMAND_TEXT];
    EXPECT_STREQ(com.getCommandString(str, sizeof(str), &m_ss), c.text);
  }
}

TEST_F(SoccerCommandTest, TextsOfValidCommands) {
  // An older server, which runs backwards by a negative power.
  m_ss.setMinDashPower(-100.0);
  SoccerCommand say(CMD_SAY, "a0gj6b39ef");
  // Besides plain numbers, some rows show arguments with a special meaning. For attentionto the
  // first number picks the team, -1 for "opp" and 1 for "our", and a second number of -1 gives
  // "off"; for pointto a first number of -1 does so. The body angle 90 of the move is not part of
  // the text, and player type 0 is valid. An illegal command gives an empty text without any
  // message.
  const TextCase cases[] = {
      {SoccerCommand(CMD_DASH, 55.9), "(dash 55)"},
      {SoccerCommand(CMD_DASH, -100.0), "(dash -100)"},
      // An older server dashes only along the body.
      {SoccerCommand(CMD_DASH, 80.0, 45.0), "(dash 80)"},
      {SoccerCommand(CMD_DASH, 100.0), "(dash 100)"},
      {SoccerCommand(CMD_DASH, -55.9), "(dash -55)"}, // cut towards zero, not rounded
      {SoccerCommand(CMD_TURN, -179.9), "(turn -179)"},
      {SoccerCommand(CMD_TURN, 180.0), "(turn 180)"},
      {SoccerCommand(CMD_TURNNECK, 30.7), "(turn_neck 30)"},
      {SoccerCommand(CMD_TURNNECK, -180.9), "(turn_neck -180)"}, // checked after the cut
      {SoccerCommand(CMD_CHANGEVIEW, VA_WIDE, VQ_HIGH), "(change_view wide high)"},
      {SoccerCommand(CMD_CHANGEVIEW, VA_NARROW, VQ_LOW), "(change_view narrow low)"},
      {SoccerCommand(CMD_CATCH, 45.5), "(catch 45)"},
      {SoccerCommand(CMD_KICK, 80.2, -30.9), "(kick 80 -30)"},
      {SoccerCommand(CMD_MOVE, -10.7, 20.2, 90), "(move -10 20)"},
      {SoccerCommand(CMD_MOVE, 57.5, -39), "(move 57 -39)"},
      {SoccerCommand(CMD_SENSEBODY), "(sense_body)"},
      {say, "(say a0gj6b39ef)"},
      {SoccerCommand(CMD_CHANGEPLAYER, 11.9, 6.5), "(change_player_type 11 6)"},
      {SoccerCommand(CMD_CHANGEPLAYER, 1, 0), "(change_player_type 1 0)"},
      {SoccerCommand(CMD_ATTENTIONTO, -1, 5), "(attentionto opp 5)"},
      {SoccerCommand(CMD_ATTENTIONTO, 1, 11), "(attentionto our 11)"},
      {SoccerCommand(CMD_ATTENTIONTO, 1, -1), "(attentionto off)"},
      {SoccerCommand(CMD_POINTTO, -1, 30), "(pointto off)"},
      {SoccerCommand(CMD_POINTTO, 20.5, -45.5), "(pointto 20 -45)"},
      {SoccerCommand(CMD_TACKLE, -100), "(tackle -100)"},
      {SoccerCommand(CMD_TACKLE, 99.99), "(tackle 99)"},
      {SoccerCommand(CMD_COMPRESSION, 5), "(compression -1)"}, // the level is not sent
      {SoccerCommand(CMD_ILLEGAL), ""},
  };
  for (const TextCase& c : cases) {
    SoccerCommand com = c.com;
    std::string err;
    EXPECT_EQ(text(com, &err), c.text);
    EXPECT_EQ(err, "") << c.text;
    // Compared with the untouched row, because a refused command would have changed its kind to
    // illegal.
    EXPECT_EQ(com.m_commandType, c.com.m_commandType) << c.text;
    // The conversion leaves the settings it was given in the command.
    EXPECT_EQ(com.m_serverSettings, &m_ss);
  }
}

TEST_F(SoccerCommandTest, ChangeModeWritesThePlayModeText) {
  // The play mode is set through makeCommand after building. No play mode is refused here:
  // PM_ILLEGAL also gives a complete text, with "(null)" as its argument.
  SoccerCommand com;
  com.makeCommand(CMD_CHANGEMODE, PM_PLAY_ON);
  std::string err;
  EXPECT_EQ(text(com, &err), "(change_mode play_on)");
  // A play mode without a text prints as the C library prints a missing one.
  SoccerCommand illegal;
  illegal.makeCommand(CMD_CHANGEMODE, PM_ILLEGAL);
  EXPECT_EQ(text(illegal, &err), "(change_mode (null))");
}

// A command that must be refused, and the exact message for it, line break included.
struct FailCase {
  SoccerCommand com;
  const char* message;
};

TEST_F(SoccerCommandTest, OutOfBoundsArgumentsMakeTheCommandIllegal) {
  // Several rows lie just outside a limit: 57.6 and -39.1 for a move, where 57.5 and -39 are still
  // accepted, 12 for a player and 7 for a player type. Most messages print the number already cut,
  // so a dash of 100.5 is reported as 100 although it was refused for exceeding 100. The turn of
  // 180.5 is refused, whereas turn_neck accepts -180.9 because it is cut to -180 before the check.
  // Catch prints its angle with six decimals.
  const FailCase cases[] = {
      {SoccerCommand(CMD_DASH, 100.5),
       "(SoccerCommand::makeDashCommand) power 100 out of bounds (-100,100)\n"},
      {SoccerCommand(CMD_DASH, -100.5),
       "(SoccerCommand::makeDashCommand) power -100 out of bounds (-100,100)\n"},
      {SoccerCommand(CMD_TURN, 180.5),
       "(SoccerCommand::makeTurnCommand) argument 180 incorrect (-180, 180)\n"},
      {SoccerCommand(CMD_TURNNECK, 181.0),
       "(SoccerCommand::makeTurnNeckCommand) argument 181 is wrong\n"},
      {SoccerCommand(CMD_CHANGEVIEW, VA_ILLEGAL, VQ_HIGH),
       "(SoccerCommand::makeChangeViewCommand) wrong arguments (null) high\n"},
      {SoccerCommand(CMD_CHANGEVIEW, VA_WIDE, VQ_ILLEGAL),
       "(SoccerCommand::makeChangeViewCommand) wrong arguments wide (null)\n"},
      {SoccerCommand(CMD_CHANGEVIEW, static_cast<ViewAngleT>(9), static_cast<ViewQualityT>(-4)),
       "(SoccerCommand::makeChangeViewCommand) wrong arguments (null) (null)\n"},
      {SoccerCommand(CMD_CATCH, -180.5),
       "(SoccerCommand::makeCatchCommand) angle -180.500000 out of bounds\n"},
      {SoccerCommand(CMD_KICK, 101, 0),
       "(SoccerCommand::makeKickCommand) one argument 101 or 0 is wrong\n"},
      {SoccerCommand(CMD_KICK, 50, -190.2),
       "(SoccerCommand::makeKickCommand) one argument 50 or -190 is wrong\n"},
      {SoccerCommand(CMD_MOVE, 57.6, 0),
       "(SoccerCommand::makeMoveCommand) one argument 57 or 0 is wrong\n"},
      {SoccerCommand(CMD_MOVE, 0, -39.1),
       "(SoccerCommand::makeMoveCommand) one argument 0 or -39 is wrong\n"},
      {SoccerCommand(CMD_SAY), "(SoccerCommand::makeSayCommand) no string filled in\n"},
      {SoccerCommand(CMD_CHANGEPLAYER, 12, 0),
       "(SoccerCommand::makeChangePlayerCommand) argument 12 or 0 is wrong\n"},
      {SoccerCommand(CMD_CHANGEPLAYER, 0.5, 0),
       "(SoccerCommand::makeChangePlayerCommand) argument 0 or 0 is wrong\n"},
      {SoccerCommand(CMD_CHANGEPLAYER, 3, 7),
       "(SoccerCommand::makeChangePlayerCommand) argument 3 or 7 is wrong\n"},
      {SoccerCommand(CMD_ATTENTIONTO, -1, 12),
       "(SoccerCommand::makeAttentionToCommand) argument opp or 12 is wrong\n"},
      {SoccerCommand(CMD_ATTENTIONTO, 1, 0.5),
       "(SoccerCommand::makeAttentionToCommand) argument our or 0 is wrong\n"},
      {SoccerCommand(CMD_TACKLE, 100.1),
       "(SoccerCommand::makeTackleCommand) power 100 out of bounds (-100,100)\n"},
      {SoccerCommand(static_cast<CommandT>(42)),
       "(ActHandler::makeCommandString) Unkown command!\n"},
  };
  for (const FailCase& c : cases) {
    SoccerCommand com = c.com;
    std::string err;
    EXPECT_EQ(text(com, &err), "") << c.message;
    EXPECT_EQ(err, c.message);
    // For 42, which is no known kind, only the empty text and the message are checked.
    if (c.com.m_commandType != static_cast<CommandT>(42)) {
      EXPECT_TRUE(com.isIllegal()) << c.message;
    }
  }
}

// Dash, turn, turn_neck and tackle replace the refused number by 0, so a caller who still needs it
// has to keep it elsewhere. The expected values therefore depend on the conversions being run
// first.
TEST_F(SoccerCommandTest, FailedChecksZeroTheOffendingNumber) {
  SoccerCommand dash(CMD_DASH, 150), turn(CMD_TURN, 200), neck(CMD_TURNNECK, 200),
      tackle(CMD_TACKLE, 150), catchCom(CMD_CATCH, 200), kick(CMD_KICK, 150, 10);
  std::string err;
  // The messages are not looked at here; each call overwrites the one before.
  text(dash, &err);
  text(turn, &err);
  text(neck, &err);
  text(tackle, &err);
  text(catchCom, &err);
  text(kick, &err);
  EXPECT_EQ(dash.m_dPower, 0.0);
  EXPECT_EQ(turn.m_dAngle, 0.0);
  EXPECT_EQ(neck.m_dAngle, 0.0);
  EXPECT_EQ(tackle.m_dPower, 0.0);
  // Catch and kick keep their numbers.
  EXPECT_EQ(catchCom.m_dAngle, 200.0);
  EXPECT_EQ(kick.m_dPower, 150.0);
}

// Converting such a number to int is undefined in C++, so it has to be refused before it is cut.
// For the same reason the message shows the double itself: 3e9, which is above the 2147483647 of a
// 32-bit int, appears as 3e+09.
TEST_F(SoccerCommandTest, NumbersWithoutAnIntegerAreRefusedAndPrintedAsTheyAre) {
  // NaN passes no bounds check; numbers far beyond int have no integer, also
  // where no bounds are checked (pointto, change_player, turn_neck).
  const FailCase cases[] = {
      {SoccerCommand(CMD_DASH, NaN),
       "(SoccerCommand::makeDashCommand) power nan out of bounds (-100,100)\n"},
      {SoccerCommand(CMD_TURN, -Inf),
       "(SoccerCommand::makeTurnCommand) argument -inf incorrect (-180, 180)\n"},
      {SoccerCommand(CMD_TURNNECK, 1e300),
       "(SoccerCommand::makeTurnNeckCommand) argument 1e+300 is wrong\n"},
      {SoccerCommand(CMD_TURNNECK, NaN),
       "(SoccerCommand::makeTurnNeckCommand) argument nan is wrong\n"},
      {SoccerCommand(CMD_CATCH, NaN),
       "(SoccerCommand::makeCatchCommand) angle nan out of bounds\n"},
      {SoccerCommand(CMD_KICK, 50, NaN),
       "(SoccerCommand::makeKickCommand) one argument 50 or nan is wrong\n"},
      {SoccerCommand(CMD_MOVE, Inf, 0),
       "(SoccerCommand::makeMoveCommand) one argument inf or 0 is wrong\n"},
      {SoccerCommand(CMD_CHANGEPLAYER, 3e9, 1),
       "(SoccerCommand::makeChangePlayerCommand) argument 3e+09 or 1 is wrong\n"},
      {SoccerCommand(CMD_ATTENTIONTO, 1, NaN),
       "(SoccerCommand::makeAttentionToCommand) argument our or nan is wrong\n"},
      {SoccerCommand(CMD_POINTTO, 1e12, 0),
       "(SoccerCommand::makePointToCommand) argument 1e+12 or 0 is wrong\n"},
      {SoccerCommand(CMD_POINTTO, 10, NaN),
       "(SoccerCommand::makePointToCommand) argument 10 or nan is wrong\n"},
      {SoccerCommand(CMD_TACKLE, NaN),
       "(SoccerCommand::makeTackleCommand) power nan out of bounds (-100,100)\n"},
  };
  for (const FailCase& c : cases) {
    SoccerCommand com = c.com;
    std::string err;
    // For each row the refusal must show in three places: an empty text, the message, and the
    // command having become illegal.
    EXPECT_EQ(text(com, &err), "") << c.message;
    EXPECT_EQ(err, c.message);
    EXPECT_TRUE(com.isIllegal()) << c.message;
  }
}

TEST_F(SoccerCommandTest, BoundsComeFromTheServerParameters) {
  // Both commands would pass the bounds of the fixture, as 60 is below 100 and -11 is above -180.
  // They fail only against the new limits 50 and -10, and the dash message prints the changed
  // limit as well.
  m_ss.setMaxPower(50);
  m_ss.setMinNeckMoment(-10);
  SoccerCommand dash(CMD_DASH, 60), neck(CMD_TURNNECK, -11);
  std::string err;
  EXPECT_EQ(text(dash, &err), "");
  EXPECT_EQ(err, "(SoccerCommand::makeDashCommand) power 60 out of bounds (-100,50)\n");
  EXPECT_EQ(text(neck, &err), "");
  EXPECT_EQ(err, "(SoccerCommand::makeTurnNeckCommand) argument -11 is wrong\n");
}

TEST_F(SoccerCommandTest, TextThatDoesNotFitTheBufferIsNotWritten) {
  SoccerCommand com(CMD_DASH, 55);
  // The array is larger than the size of 6 passed below, so the bytes at 6 and 7 can reveal a
  // write past that size.
  char str[8];
  std::memset(str, 'x', sizeof(str));
  testing::internal::CaptureStderr();
  com.getCommandString(str, 6, &m_ss); // "(dash 55)" needs 10 bytes
  const std::string err = testing::internal::GetCapturedStderr();
  // The terminator goes to the first byte and nothing else is touched. An "x" at index 1 shows
  // that no shortened text such as "(dash" was begun, and the one at index 6 that the given size
  // was respected.
  EXPECT_STREQ(str, "");
  EXPECT_EQ(str[1], 'x');
  EXPECT_EQ(str[6], 'x');
  EXPECT_NE(err, "");
  EXPECT_FALSE(com.isIllegal()); // the command itself is fine
  // Exactly the size of the text and its end suffices.
  char exact[10];
  // "(dash 55)" has 9 characters, and the terminator makes 10. The command can be converted again
  // because the failure before was one of space, not of its arguments.
  EXPECT_STREQ(com.getCommandString(exact, sizeof(exact), &m_ss), "(dash 55)");
}

TEST_F(SoccerCommandTest, MissingBufferOrParametersAreReported) {
  SoccerCommand dash(CMD_DASH, 55);
  testing::internal::CaptureStderr();
  // Without a buffer there is nowhere to put even an empty text, so the result is null.
  EXPECT_EQ(dash.getCommandString(nullptr, 10, &m_ss), nullptr);
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");

  char str[SoccerCommand::MAX_COMMAND_TEXT];
  testing::internal::CaptureStderr();
  // This relies on the call before having left the command a dash: an illegal command also gives
  // an empty text, but no message. Without settings the bounds of a dash cannot be checked, so it
  // is refused and becomes illegal.
  EXPECT_STREQ(dash.getCommandString(str, sizeof(str), nullptr), "");
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(dash.isIllegal());

  // Kinds without bounds need no parameters.
  SoccerCommand move(CMD_MOVE, 1, 2);
  // The limits of a move, 57.5 and 39, do not come from the settings, so a missing pointer does no
  // harm here.
  EXPECT_STREQ(move.getCommandString(str, sizeof(str), nullptr), "(move 1 2)");
}

// A command built without arguments holds markers for "unknown" or "illegal" and no settings, so
// an unset field can be told from a real 0. The exceptions are the repeat count, which starts at
// 1, and the empty say message.
TEST(SoccerCommand, DefaultsWhenBuilt) {
  const SoccerCommand com;
  EXPECT_TRUE(com.isIllegal());
  EXPECT_EQ(com.m_dAngle, UnknownDoubleValue);
  EXPECT_EQ(com.m_dPower, UnknownDoubleValue);
  EXPECT_EQ(com.m_dX, UnknownDoubleValue);
  EXPECT_EQ(com.m_dY, UnknownDoubleValue);
  EXPECT_EQ(com.m_viewAngle, VA_ILLEGAL);
  EXPECT_EQ(com.m_viewQuality, VQ_ILLEGAL);
  EXPECT_EQ(com.m_playMode, PM_ILLEGAL);
  EXPECT_STREQ(com.m_strSayMessage, "");
  EXPECT_EQ(com.m_iTimes, 1);
  EXPECT_EQ(com.m_time, Time(-1, 0));
  EXPECT_EQ(com.m_serverSettings, nullptr);
}

// The constructor takes plain numbers, and the kind decides which fields they go to. The first one
// is x for a move, the power for a kick and the angle for turn_neck. For pointto the two numbers
// lie in the power and angle fields, and for change_player in x and y, so code that reads these
// fields has to look at the kind first.
TEST(SoccerCommand, NumbersGoWhereTheirKindKeepsThem) {
  const SoccerCommand move(CMD_MOVE, -10, 5);
  EXPECT_EQ(move.m_dX, -10.0);
  EXPECT_EQ(move.m_dY, 5.0);
  EXPECT_EQ(move.m_dAngle, 0.0); // an unknown body angle becomes 0
  const SoccerCommand kick(CMD_KICK, 80, 30);
  EXPECT_EQ(kick.m_dPower, 80.0);
  EXPECT_EQ(kick.m_dAngle, 30.0);
  const SoccerCommand pointto(CMD_POINTTO, 12, -20);
  EXPECT_EQ(pointto.m_dPower, 12.0);
  EXPECT_EQ(pointto.m_dAngle, -20.0);
  const SoccerCommand change(CMD_CHANGEPLAYER, 4, 2);
  EXPECT_EQ(change.m_dX, 4.0);
  EXPECT_EQ(change.m_dY, 2.0);
  const SoccerCommand turn(CMD_TURNNECK, 33);
  EXPECT_EQ(turn.m_dAngle, 33.0);
  // The field that a kind does not use keeps its marker and is not set to 0.
  EXPECT_EQ(turn.m_dPower, UnknownDoubleValue);
  // change_view from numbers: cut to integers, anything else is illegal
  const SoccerCommand view(CMD_CHANGEVIEW, 2.7, 1.2);
  // 2.7 is cut to 2 and 1.2 to 1, and these are taken as enum values, so reordering ViewAngleT or
  // ViewQualityT changes what such a call means.
  EXPECT_EQ(view.m_viewAngle, VA_WIDE);
  EXPECT_EQ(view.m_viewQuality, VQ_LOW);
  const SoccerCommand badView(CMD_CHANGEVIEW, NaN, 1e30);
  // NaN and 1e30 have no integer to cut to, so each field becomes illegal without the conversion
  // being tried.
  EXPECT_EQ(badView.m_viewAngle, VA_ILLEGAL);
  EXPECT_EQ(badView.m_viewQuality, VQ_ILLEGAL);
  // say built from numbers has its kind and no message
  const SoccerCommand say(CMD_SAY, 1.0);
  EXPECT_EQ(say.m_commandType, CMD_SAY);
  EXPECT_STREQ(say.m_strSayMessage, "");
}

TEST(SoccerCommand, SayMessagesLongerThanElevenCharactersAreRefused) {
  SoccerCommand fits;
  // Eleven characters are the most that fit. Unlike the bounds of numbers, the length is checked
  // when the command is made, so the result of makeCommand has to be looked at.
  EXPECT_TRUE(fits.makeCommand(CMD_SAY, "12345678901"));
  EXPECT_STREQ(fits.m_strSayMessage, "12345678901");
  EXPECT_EQ(fits.m_commandType, CMD_SAY);

  SoccerCommand tooLong;
  testing::internal::CaptureStderr();
  // A message of 12 characters is refused as a whole and not cut to 11: the command stays illegal
  // and its message empty.
  EXPECT_FALSE(tooLong.makeCommand(CMD_SAY, "123456789012"));
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(tooLong.isIllegal());
  EXPECT_STREQ(tooLong.m_strSayMessage, "");

  // The cast selects the constructor that takes a string. A null message is no error at this
  // point; the command ends up like a say built from a number, with its kind set and no message.
  SoccerCommand none(CMD_SAY, static_cast<const char*>(nullptr));
  EXPECT_EQ(none.m_commandType, CMD_SAY);
  EXPECT_STREQ(none.m_strSayMessage, "");
}

// A command and the whole line that the stream operator writes for it, line break included.
struct ShowCase {
  SoccerCommand com;
  const char* text;
};

// Showing neither checks bounds nor needs settings, so illegal and out of range commands can be
// shown too: a missing name appears as "(null)", NaN as "nan", and an unknown kind as "unknown".
TEST(SoccerCommand, ShowWritesKindAndArguments) {
  SoccerCommand mode;
  mode.makeCommand(CMD_CHANGEMODE, PM_KICK_OFF_LEFT);
  SoccerCommand noMode;
  noMode.makeCommand(CMD_CHANGEMODE, PM_ILLEGAL);
  // The line is not the server's text. Dash, turn, catch, kick and move keep their fractions,
  // while change_player, attentionto, pointto and tackle show them cut, so 4.5 appears as 4. A
  // move shows the body angle 90 and compression its level 3, neither of which is sent, and the
  // dash adds its repeat count. The time is (-1,0) throughout, because these commands never had
  // one set.
  const ShowCase cases[] = {
      {SoccerCommand(CMD_ILLEGAL), "time: (-1,0) illegal\n"},
      {SoccerCommand(CMD_DASH, 55.5), "time: (-1,0) dash 55.5 times: 1\n"},
      {SoccerCommand(CMD_TURN, -20.5), "time: (-1,0) turn -20.5\n"},
      {SoccerCommand(CMD_TURNNECK, 10), "time: (-1,0) turn_neck 10\n"},
      {SoccerCommand(CMD_CHANGEVIEW, VA_NORMAL, VQ_HIGH), "time: (-1,0) change_view normal high\n"},
      {SoccerCommand(CMD_CHANGEVIEW, VA_ILLEGAL, VQ_LOW), "time: (-1,0) change_view (null) low\n"},
      {SoccerCommand(CMD_CATCH, 12.5), "time: (-1,0) catch 12.5\n"},
      {SoccerCommand(CMD_KICK, 80, -30.5), "time: (-1,0) kick 80 -30.5\n"},
      {SoccerCommand(CMD_MOVE, -10.5, 20, 90), "time: (-1,0) move -10.5 20 90\n"},
      {SoccerCommand(CMD_SENSEBODY), "time: (-1,0) sense_body\n"},
      {SoccerCommand(CMD_SAY, "hello"), "time: (-1,0) say hello\n"},
      {SoccerCommand(CMD_CHANGEPLAYER, 4.5, 2.5), "time: (-1,0) change_player 4 2\n"},
      {mode, "time: (-1,0) change_mode kick_off_l\n"},
      {noMode, "time: (-1,0) change_mode (null)\n"},
      {SoccerCommand(CMD_ATTENTIONTO, -1, 5.5), "time: (-1,0) attentionto -1 5\n"},
      {SoccerCommand(CMD_POINTTO, 20.5, NaN), "time: (-1,0) pointto 20 nan\n"},
      {SoccerCommand(CMD_TACKLE, 99.9), "time: (-1,0) tackle 99\n"},
      {SoccerCommand(CMD_COMPRESSION, 3), "time: (-1,0) compression 3\n"},
      {SoccerCommand(static_cast<CommandT>(42)), "time: (-1,0) unknown\n"},
  };
  for (const ShowCase& c : cases) {
    std::ostringstream os;
    // The operator takes the const row directly, so no copy is needed as it is for the conversion.
    os << c.com;
    EXPECT_EQ(os.str(), c.text);
  }
}

} // namespace
