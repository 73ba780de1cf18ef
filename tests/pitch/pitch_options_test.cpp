// The pitch's command line: every option read into its field, mistakes
// refused with a message; and the team named for the left side gets it.

#include "pitch/CaptureOutbox.h"

#include "pitch/PitchOptions.h"
#include "pitch/Simulation.h"

#include <gtest/gtest.h>

#include <vector>

using namespace pitch;
using namespace pitchtest;

namespace {

// Gives argument lists to PitchOptions::parse and checks the fields it fills or the message it
// leaves, then joins teams to a Simulation to see which side each one gets. The helper puts a
// program name in front, as in a real argv, and works on its own copy of the list, so the constant
// tables of bad arguments can be passed as they are.
bool parse(std::vector<const char*> args, PitchOptions& o, std::string& error) {
  args.insert(args.begin(), "pitch");
  return o.parse(static_cast<int>(args.size()), args.data(), error);
}

} // namespace

TEST(PitchOptions, ReadsEveryOption) {
  PitchOptions o;
  std::string error;
  ASSERT_TRUE(parse({"--port", "0", "--half-cycles", "300", "--step-ms", "2", "--seed", "9",
                     "--no-noise", "--kickoff-wait", "40", "--extra-halves", "0",
                     "--extra-half-cycles", "50", "--no-shoot-out", "--pen-extra-kicks", "12",
                     "--left-team", "Home", "--log", "/tmp/x.rcg"},
                    o, error))
      << error;
  EXPECT_EQ(o.port, 0);
  EXPECT_EQ(o.halfCycles, 300);
  EXPECT_EQ(o.stepMs, 2);
  EXPECT_TRUE(o.seedGiven);
  EXPECT_TRUE(o.noNoise);
  EXPECT_EQ(o.kickoffWait, 40);
  EXPECT_EQ(o.extraHalves, 0);
  // The given 50 wins over the third of a half, which would be 300 / 3 = 100.
  EXPECT_EQ(o.extraHalfLength(), 50);
  EXPECT_FALSE(o.shootOutAfterDraw);
  EXPECT_FALSE(o.startWithShootOut);
  EXPECT_EQ(o.penExtraKicks, 12);
  EXPECT_EQ(o.leftTeam, "Home");
  EXPECT_EQ(o.logPath, "/tmp/x.rcg");

  // A fresh object, so nothing from the first call can pass for a default.
  PitchOptions d;
  ASSERT_TRUE(parse({"--shoot-out", "--half-cycles", "600"}, d, error));
  EXPECT_TRUE(d.startWithShootOut);
  EXPECT_EQ(d.extraHalves, 2);
  EXPECT_EQ(d.extraHalfLength(), 200); // a third of a half unless given
}

TEST(PitchOptions, RefusesMistakes) {
  // Values out of range, text or an exponent where a plain integer is due, a team name of 17
  // letters, a missing value and an unknown option.
  const std::vector<std::vector<const char*>> bad = {
      {"--step-ms", "0"},          {"--step-ms", "10001"},     {"--half-cycles", "x"},
      {"--extra-halves", "-1"},    {"--extra-half-cycles", "0"}, {"--pen-extra-kicks", "1e3"},
      {"--left-team", "ThisNameIsTooLong"}, {"--left-team"},   {"--bogus"},
  };
  for (const auto& args : bad) {
    PitchOptions o;
    // New for each case, so a message found afterwards can only come from this one.
    std::string error;
    EXPECT_FALSE(parse(args, o, error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
  }
}

TEST(PitchOptions, TheLeftTeamKeepsItsSideWhenItComesSecond) {
  PitchOptions o;
  o.leftTeam = "Home";
  o.logPath.clear();
  CaptureOutbox out;
  Simulation sim(o, out);
  JoinError e = JoinError::None;
  // join returns the player's index: the left team starts at 0 and the right one at 11. Away comes
  // first but gets 11, because the left side is kept for Home.
  EXPECT_EQ(sim.join("Away", false, e), 11);
  EXPECT_EQ(sim.join("Home", true, e), 0);
  EXPECT_EQ(sim.join("Away", false, e), 12);
  // Both sides are taken by now, so a third name gets -1 and the reason in e.
  EXPECT_EQ(sim.join("Third", false, e), -1);
  EXPECT_EQ(e, JoinError::NoMoreTeam);
  EXPECT_STREQ(sim.world().teamName[0], "Home");
  EXPECT_STREQ(sim.world().teamName[1], "Away");
}
