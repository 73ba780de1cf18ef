// Reading what clients send: player commands, registrations and the pitch's
// own command line (and the side it keeps for a named team).

#include "pitch/CaptureOutbox.h"

#include "pitch/CommandParser.h"
#include "pitch/PitchOptions.h"
#include "pitch/Registration.h"
#include "pitch/Simulation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace pitch;
using pitchtest::CaptureOutbox;

namespace {

// Checks the readers of incoming text: CommandParser for player datagrams, Registration for init
// and reconnect requests, and PitchOptions for the command line, ending with a Simulation that
// keeps the left side for a named team. The tests are mostly tables of input and expected outcome,
// with the input added to the failure text. A command result has both a count and an error flag,
// and the two are checked together, since commands read before a mistake stay in the result.
CommandParser::Result parse(const std::string& text) {
  CommandParser::Result r;
  CommandParser::parse(text.data(), text.size(), r);
  return r;
}

} // namespace

// Each text holds one command, and the table gives its kind and first two numbers, 0 where the
// form has none. The numbers cover a bare fraction, signs and exponents: "1e2 -4E1" must read as
// 100 and -40. For the two-legged dash only the left leg shows here; the right one is checked in
// the next test. The last case puts blanks around the brackets and between the words.
TEST(CommandParser, ReadsEveryCommandForm) {
  struct Case {
    const char* text;
    CommandKind kind;
    double a, b;
  } cases[] = {
      {"(dash 81)", CommandKind::Dash, 81, 0},
      {"(dash -12.5 90)", CommandKind::Dash, -12.5, 90},
      {"(dash (l 60 10) (r 40 30))", CommandKind::Dash, 60, 10},
      {"(turn .5)", CommandKind::Turn, 0.5, 0},
      {"(turn_neck -3.25)", CommandKind::TurnNeck, -3.25, 0},
      {"(kick 1e2 -4E1)", CommandKind::Kick, 100, -40},
      {"(catch 45)", CommandKind::Catch, 45, 0},
      {"(move -50 0)", CommandKind::Move, -50, 0},
      {"(tackle 80)", CommandKind::Tackle, 80, 0},
      {"(pointto 10 20)", CommandKind::PointTo, 10, 20},
      {"(pointto off)", CommandKind::PointToOff, 0, 0},
      {"(attentionto off)", CommandKind::AttentionToOff, 0, 0},
      {"(sense_body)", CommandKind::SenseBody, 0, 0},
      {"(score)", CommandKind::Score, 0, 0},
      {"(bye)", CommandKind::Bye, 0, 0},
      {"(done)", CommandKind::Done, 0, 0},
      {"(synch_see)", CommandKind::SynchSee, 0, 0},
      {"(gaussian_see)", CommandKind::GaussianSee, 0, 0},
      {"(compression 3)", CommandKind::Compression, 3, 0},
      {"(clang (ver 7 8))", CommandKind::Clang, 7, 8},
      {"(change_focus 3 4)", CommandKind::ChangeFocus, 3, 4},
      {"(long_kick 50 10)", CommandKind::LongKick, 50, 10},
      {" ( dash  5 ) ", CommandKind::Dash, 5, 0},
  };
  for (const Case& c : cases) {
    const CommandParser::Result r = parse(c.text);
    ASSERT_FALSE(r.error) << c.text;
    // Stops the test before commands[0] is read, which would mean nothing if no command had been
    // parsed.
    ASSERT_EQ(r.count, 1) << c.text;
    EXPECT_EQ(r.commands[0].kind, c.kind) << c.text;
    EXPECT_DOUBLE_EQ(r.commands[0].a, c.a) << c.text;
    EXPECT_DOUBLE_EQ(r.commands[0].b, c.b) << c.text;
  }
}

// A dash without legs gives both legs the same values, so "(dash 50 -30)" must read as 50, -30 for
// the left and again for the right. A missing direction counts as 0.
TEST(CommandParser, DashFormsGiveBothLegs) {
  struct Case {
    const char* text;
    double powerL, dirL, powerR, dirR;
  } cases[] = {
      {"(dash 81)", 81, 0, 81, 0},
      {"(dash 50 -30)", 50, -30, 50, -30},
      {"(dash (l 60 10) (r 40 30))", 60, 10, 40, 30},
  };
  for (const Case& c : cases) {
    const CommandParser::Result r = parse(c.text);
    ASSERT_EQ(r.count, 1) << c.text;
    const Command& d = r.commands[0];
    EXPECT_EQ(d.a, c.powerL) << c.text;
    EXPECT_EQ(d.b, c.dirL) << c.text;
    EXPECT_EQ(d.c, c.powerR) << c.text;
    EXPECT_EQ(d.d, c.dirR) << c.text;
  }
  // The long form needs both legs, the left one first; one leg alone or the reverse order is an
  // error.
  EXPECT_TRUE(parse("(dash (l 60 10))").error);
  EXPECT_TRUE(parse("(dash (r 60 10) (l 40 30))").error);
}

TEST(CommandParser, ReadsWordArguments) {
  // One datagram may carry several commands back to back, and they are stored in the order of the
  // text.
  CommandParser::Result r = parse("(change_view wide low)(change_view narrow)");
  ASSERT_EQ(r.count, 2);
  EXPECT_EQ(r.commands[0].width, ViewWidth::Wide);
  EXPECT_EQ(r.commands[0].quality, ViewQuality::Low);
  EXPECT_EQ(r.commands[1].width, ViewWidth::Narrow);
  // The quality was left out of the second command and falls back to High.
  EXPECT_EQ(r.commands[1].quality, ViewQuality::High);

  r = parse("(attentionto opp 7)(attentionto Bravo 3)(tackle 50 on)(ear (off our partial))");
  ASSERT_EQ(r.count, 4);
  EXPECT_EQ(r.commands[0].team, TeamRef::Opp);
  EXPECT_EQ(r.commands[0].unum, 7);
  // A word that is not one of the fixed team words is taken as a team name and kept in text.
  EXPECT_EQ(r.commands[1].team, TeamRef::Named);
  EXPECT_STREQ(r.commands[1].text, "Bravo");
  EXPECT_TRUE(r.commands[2].flag);
  // In an ear command the flag tells on from off, and partial is stored apart from it.
  EXPECT_FALSE(r.commands[3].flag);
  EXPECT_EQ(r.commands[3].team, TeamRef::Our);
  EXPECT_TRUE(r.commands[3].partial);
}

TEST(CommandParser, SayTakesQuotedOrTheLongestUnquotedRun) {
  struct Case {
    const char* text;
    int count;
    const char* message;
    int len;
  } cases[] = {
      {"(say \"hello\")", 1, "hello", 5},
      {"(say bgh9a4048g)", 1, "bgh9a4048g", 10},
      // An unquoted say swallows what follows up to the last ')'.
      {"(say abc)(dash 10)", 1, "abc)(dash 10", 12},
      {"(dash 10)(say x.y)", 2, "x.y", 3},
  };
  for (const Case& c : cases) {
    const CommandParser::Result r = parse(c.text);
    ASSERT_FALSE(r.error) << c.text;
    ASSERT_EQ(r.count, c.count) << c.text;
    // In every case the say comes last, so its index is one less than the asserted count.
    const Command& say = r.commands[c.count - 1];
    EXPECT_EQ(say.kind, CommandKind::Say);
    EXPECT_STREQ(say.text, c.message);
    // The length leaves out the quotes, 5 for "hello", but counts the brackets and the blank that
    // an unquoted say swallows: "abc)(dash 10" is 12.
    EXPECT_EQ(say.textLen, c.len);
  }
}

TEST(CommandParser, RejectsMalformedDatagramsKeepingWhatCameBefore) {
  struct Case {
    // A std::string, because one case has a NUL in the middle and a C string would end there. Its
    // length is given by hand: 9 characters, the NUL and 8 more make 18.
    std::string text;
    int parsed; // commands before the error
  } cases[] = {
      {"", 0},
      {"   ", 0},
      {"dash 10", 0},
      {"(dash)", 0},
      {"(dash x)", 0},
      {"(dash 10", 0},
      {"(fly 10)", 0},
      {"(turn nan)", 0},
      {"(turn inf)", 0},
      {"(turn 1e999)", 0},
      {"(dash 10)(turn)", 1},
      {"(dash 10)(turn 5)garbage", 2},
      {"(change_view huge)", 0},
      {"(say \"unterminated)", 0},
      {std::string("(dash 10)\0(turn 5)", 18), 1}, // stops at the NUL
      {"\x01\x02\xff", 0},
  };
  for (const Case& c : cases) {
    const CommandParser::Result r = parse(c.text);
    // Parsing stops at the first mistake but keeps what was complete: "(dash 10)(turn 5)garbage"
    // still gives two commands along with the error.
    EXPECT_EQ(r.count, c.parsed) << c.text;
    // Every malformed text raises the error flag except the one with the NUL, which ends the
    // reading quietly after the first command.
    EXPECT_EQ(r.error, c.text.find('\0') == std::string::npos) << c.text;
  }
}

// The version and goalie parts may come in either order after the team name. A refused request
// must leave the other fields at their empty values and carry the exact reply text. Text that is
// neither init nor reconnect is Unknown and not an Error, even when it is a valid player command
// such as "(dash 10)". The name of 16 letters is already too long.
TEST(Registration, ReadsInitAndReconnect) {
  struct Case {
    const char* text;
    Registration::Kind kind;
    const char* team;
    bool goalie;
    int unum;
    const char* error;
  } cases[] = {
      {"(init Alpha (version 9.35))", Registration::Kind::Init, "Alpha", false, 0, nullptr},
      {"(init Alpha (version 9.35) (goalie))", Registration::Kind::Init, "Alpha", true, 0, nullptr},
      {"(init B_2-x (goalie) (version 9))", Registration::Kind::Init, "B_2-x", true, 0, nullptr},
      {"(reconnect Bravo 3)", Registration::Kind::Reconnect, "Bravo", false, 3, nullptr},
      {"(init)", Registration::Kind::Error, "", false, 0, "(error illegal_teamname)"},
      {"(init (version 9))", Registration::Kind::Error, "", false, 0, "(error illegal_teamname)"},
      {"(init ABCDEFGHIJKLMNOP (version 9))", Registration::Kind::Error, "", false, 0,
       "(error illegal_teamname_or_too_long_teamname)"},
      {"(init Al\"pha (version 9))", Registration::Kind::Error, "", false, 0,
       "(error illegal_teamname_or_too_long_teamname)"},
      {"(init Alpha (version x))", Registration::Kind::Error, "", false, 0,
       "(error illegal_command_form)"},
      {"(init Alpha (color red))", Registration::Kind::Error, "", false, 0,
       "(error illegal_command_form)"},
      {"(init Alpha (version 25))", Registration::Kind::Error, "", false, 0,
       "(error no_more_player_or_goalie_or_illegal_client_version)"},
      {"(dash 10)", Registration::Kind::Unknown, "", false, 0, nullptr},
      {"hello", Registration::Kind::Unknown, "", false, 0, nullptr},
  };
  for (const Case& c : cases) {
    const Registration r = Registration::parse(c.text, std::strlen(c.text));
    EXPECT_EQ(r.kind, c.kind) << c.text;
    EXPECT_STREQ(r.team, c.team) << c.text;
    EXPECT_EQ(r.goalie, c.goalie) << c.text;
    EXPECT_EQ(r.unum, c.unum) << c.text;
    // A null in the table means that the error text is not checked for this case, not that it must
    // be null.
    if (c.error != nullptr) {
      EXPECT_STREQ(r.error, c.error) << c.text;
    }
  }
}

TEST(PitchOptions, ParsesTheDocumentedOptions) {
  const char* argv[] = {
      "pitch",  "--port", "7000",       "--half-cycles",  "50", "--step-ms", "20",
      "--seed", "9",      "--no-noise", "--kickoff-wait", "15", "--log",     "/tmp/x.rcg"};
  PitchOptions o;
  std::string error;
  // Dividing the sizes gives the argument count, here 14, only because argv is a true array in
  // this scope and not a pointer.
  ASSERT_TRUE(o.parse(static_cast<int>(sizeof argv / sizeof argv[0]), argv, error)) << error;
  EXPECT_EQ(o.port, 7000);
  EXPECT_EQ(o.halfCycles, 50);
  EXPECT_EQ(o.stepMs, 20);
  EXPECT_EQ(o.seed, 9u);
  EXPECT_TRUE(o.seedGiven);
  EXPECT_TRUE(o.noNoise);
  EXPECT_EQ(o.kickoffWait, 15);
  EXPECT_EQ(o.logPath, "/tmp/x.rcg");

  PitchOptions d;
  // The program name alone is a valid command line and leaves every field at its default.
  const char* none[] = {"pitch"};
  ASSERT_TRUE(d.parse(1, none, error));
  EXPECT_EQ(d.port, 6000);
  EXPECT_EQ(d.halfCycles, 3000);
  EXPECT_EQ(d.stepMs, 100);
  // Without the option the wait stays at -1, a value that a caller can tell from a given one.
  EXPECT_EQ(d.kickoffWait, -1);
  EXPECT_FALSE(d.noNoise);

  const char* help[] = {"pitch", "-h"};
  PitchOptions h;
  // Asking for help counts as success, so a caller has to look at the help flag itself after a
  // true result.
  ASSERT_TRUE(h.parse(2, help, error));
  EXPECT_TRUE(h.help);
}

TEST(PitchOptions, RejectsBadOptions) {
  // Covers options at the end of the line without their value, a port above 65535, zero and
  // negative counts, a fraction for the seed, an unknown option and an empty string in place of a
  // number.
  const std::vector<std::vector<const char*>> bad = {{"pitch", "--port"},
                                                     {"pitch", "--port", "70000"},
                                                     {"pitch", "--port", "x"},
                                                     {"pitch", "--step-ms", "0"},
                                                     {"pitch", "--half-cycles", "-3"},
                                                     {"pitch", "--seed", "1.5"},
                                                     {"pitch", "--log"},
                                                     {"pitch", "--frobnicate"},
                                                     {"pitch", "--kickoff-wait", ""}};
  for (const auto& args : bad) {
    PitchOptions o;
    std::string error;
    EXPECT_FALSE(o.parse(static_cast<int>(args.size()), args.data(), error)) << args[1];
    EXPECT_FALSE(error.empty());
  }
}

namespace {

bool parseOptions(std::vector<const char*> args, PitchOptions& o, std::string& error) {
  // The list is taken by value, so adding the program name leaves the caller's copy alone, and
  // args[0] in a failure message is still the option under test.
  args.insert(args.begin(), "pitch");
  return o.parse(static_cast<int>(args.size()), args.data(), error);
}

} // namespace

TEST(PitchOptions, ReadsTheMatchFormatOptions) {
  PitchOptions o;
  std::string error;
  ASSERT_TRUE(parseOptions({"--half-cycles", "300", "--step-ms", "2", "--extra-halves", "0",
                            "--extra-half-cycles", "50", "--no-shoot-out", "--pen-extra-kicks",
                            "12", "--pen-nr-kicks", "13", "--left-team", "Home"},
                           o, error))
      << error;
  EXPECT_EQ(o.stepMs, 2);
  EXPECT_EQ(o.extraHalves, 0);
  EXPECT_EQ(o.extraHalfLength(), 50);
  // The two shoot-out fields are separate: --no-shoot-out clears the one for after a draw, while
  // --shoot-out below sets the one for starting with it.
  EXPECT_FALSE(o.shootOutAfterDraw);
  EXPECT_FALSE(o.startWithShootOut);
  EXPECT_EQ(o.penExtraKicks, 12);
  EXPECT_EQ(o.penNrKicks, 13);
  EXPECT_EQ(o.leftTeam, "Home");
  // On unless switched off, as the second command line does with --no-free-kick-faults.
  EXPECT_TRUE(o.freeKickFaults);

  PitchOptions d;
  ASSERT_TRUE(
      parseOptions({"--shoot-out", "--half-cycles", "600", "--no-free-kick-faults"}, d, error));
  EXPECT_TRUE(d.startWithShootOut);
  EXPECT_FALSE(d.freeKickFaults);
  EXPECT_EQ(d.extraHalves, 2);
  EXPECT_EQ(d.extraHalfLength(), 200); // a third of a half unless given
}

TEST(PitchOptions, RefusesBadMatchFormatOptions) {
  // The lower limits differ by option: 0 is accepted for --extra-halves but refused for
  // --pen-nr-kicks and --extra-half-cycles. A step of 10001 ms is above the upper limit.
  const std::vector<std::vector<const char*>> bad = {
      {"--step-ms", "10001"},
      {"--extra-halves", "-1"},
      {"--extra-half-cycles", "0"},
      {"--pen-extra-kicks", "1e3"},
      {"--pen-nr-kicks", "0"},
      {"--left-team", "ThisNameIsTooLong"},
      {"--left-team"},
      {"--bogus"},
  };
  for (const auto& args : bad) {
    PitchOptions o;
    std::string error;
    EXPECT_FALSE(parseOptions(args, o, error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
  }
}

TEST(PitchOptions, TheLeftTeamKeepsItsSideWhenItComesSecond) {
  // Away joins before Home, so a rule of first come, first on the left would give the wrong sides
  // here. The indices show the outcome: Home gets 0, and Away gets 11 and then 12.
  PitchOptions o;
  o.leftTeam = "Home";
  o.logPath.clear();
  CaptureOutbox out;
  Simulation sim(o, out);
  JoinError e = JoinError::None;
  EXPECT_EQ(sim.join("Away", false, e), 11);
  EXPECT_EQ(sim.join("Home", true, e), 0);
  EXPECT_EQ(sim.join("Away", false, e), 12);
  // The refusal concerns the team and not the player: both names are fixed by now, although each
  // side still has free places.
  EXPECT_EQ(sim.join("Third", false, e), -1);
  EXPECT_EQ(e, JoinError::NoMoreTeam);
  EXPECT_STREQ(sim.world().teamName[0], "Home");
  EXPECT_STREQ(sim.world().teamName[1], "Away");
}
