// The parameter messages against the ones the real server sent in match1:
// with the reference's settings they are identical; options change only the
// parameters they are about.

#include "pitch/TraceTestSupport.h"

#include "pitch/ParamsMessages.h"
#include "pitch/PitchOptions.h"
#include "pitch/PitchRandom.h"
#include "pitch/PlayerTypes.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>

using namespace pitch;
using namespace pitchtest;

namespace {

// Compares the texts ParamsMessages builds with those recorded from the reference server, then
// checks option overrides and generated player types. readRecorded collects the messages a client
// received and the head of the game log, and referenceOptions supplies the settings under which
// both sides must match to the letter. The second test splits messages into name and value with
// entries, so a difference is reported by parameter. The last test needs no recording: it draws
// types from a seeded generator and checks the relations between their attributes.
struct Recorded {
  std::string serverParam;
  std::string playerParam;
  std::vector<std::string> playerTypes;
  std::vector<std::string> logLines; // lines 2..21 of the game log head
};

Recorded readRecorded() {
  Recorded r;
  // rfind with position 0 can match only at the very start, so it serves as a prefix test. The
  // types are appended in order of arrival, and that order is later compared with the type index.
  for (const TraceLine& l : readClientTrace(tracesDir() + "/match1/left1.txt")) {
    if (!l.recv) continue;
    if (l.text.rfind("(server_param ", 0) == 0) r.serverParam = l.text;
    if (l.text.rfind("(player_param ", 0) == 0) r.playerParam = l.text;
    if (l.text.rfind("(player_type ", 0) == 0) r.playerTypes.push_back(l.text);
  }
  // A log that cannot be opened just leaves logLines empty, so a test that needs only the client
  // trace can still call this.
  std::ifstream log(tracesDir() + "/match1/match-head.rcg");
  std::string line;
  // Index 0 is the format line, 1 the server parameters, 2 the player parameters and 3 to 20 the
  // 18 player types, 21 lines in all.
  while (std::getline(log, line) && r.logLines.size() < 21)
    r.logLines.push_back(line);
  return r;
}

PitchOptions referenceOptions() {
  PitchOptions o;
  o.noNoise = true;
  // The seed is itself sent, as random_seed in player_param, so another value would break the
  // comparison of the texts.
  o.seed = 1797223403u;
  return o;
}

std::map<std::string, std::string> entries(const std::string& msg) {
  std::map<std::string, std::string> out;
  // Matches only innermost pairs, because the value may not contain brackets: "(server_param (port
  // 6000))" gives port = 6000 and no entry for server_param.
  const std::regex entry("\\(([a-z_0-9]+) ([^()]*)\\)");
  for (std::sregex_iterator it(msg.begin(), msg.end(), entry), end; it != end; ++it) {
    out[(*it)[1]] = (*it)[2];
  }
  return out;
}

} // namespace

TEST(ParamsMessages, ReferenceSettingsGiveTheRecordedTexts) {
  SKIP_WITHOUT_RECORDINGS("match1/left1.txt", "match1/match-head.rcg");
  const Recorded rec = readRecorded();
  ASSERT_FALSE(rec.serverParam.empty());
  // These size checks must stop the test, since the loops below index both vectors without
  // looking; the last log index read is 3 + 17 = 20.
  ASSERT_EQ(rec.playerTypes.size(), 18u);
  ASSERT_GE(rec.logLines.size(), 21u);
  const PlayerTypes types;
  const ParamsMessages params(referenceOptions(), types);
  EXPECT_EQ(params.serverParam(), rec.serverParam);
  EXPECT_EQ(params.playerParam(), rec.playerParam);
  for (int i = 0; i < 18; ++i)
    EXPECT_EQ(params.playerType(i), rec.playerTypes[i]) << i;
  EXPECT_EQ(rec.logLines[0], "ULG5");
  EXPECT_EQ(params.serverParamLog(), rec.logLines[1]);
  EXPECT_EQ(params.playerParamLog(), rec.logLines[2]);
  for (int i = 0; i < 18; ++i)
    EXPECT_EQ(params.playerTypeLog(i), rec.logLines[3 + i]) << i;
}

TEST(ParamsMessages, OptionsChangeOnlyTheirParameters) {
  SKIP_WITHOUT_RECORDINGS("match1/left1.txt");
  const Recorded rec = readRecorded();
  PitchOptions o = referenceOptions();
  o.port = 7123;
  o.stepMs = 20;
  o.halfCycles = 500;
  o.kickoffWait = 30;
  o.seed = 42;
  o.extraHalves = 0;
  o.extraHalfCycles = 200;
  o.shootOutAfterDraw = false;
  o.penExtraKicks = 7;
  o.penNrKicks = 9;
  o.freeKickFaults = false;
  const PlayerTypes types;
  const ParamsMessages params(o, types);
  // The expected values follow from the options. With a 20 ms step, send_step is 1.5 steps = 30,
  // recv_step a tenth of a step = 2, and half_time is in seconds: 500 * 20 / 1000 = 10. The seed
  // is not listed because it belongs to player_param, checked further down.
  const std::map<std::string, std::string> changed = {{"port", "7123"},
                                                      {"simulator_step", "20"},
                                                      {"sense_body_step", "20"},
                                                      {"send_vi_step", "20"},
                                                      {"send_step", "30"},
                                                      {"recv_step", "2"},
                                                      {"half_time", "10"},
                                                      {"connect_wait", "30"},
                                                      {"nr_extra_halfs", "0"},
                                                      {"penalty_shoot_outs", "0"},
                                                      {"pen_max_extra_kicks", "7"},
                                                      {"pen_nr_kicks", "9"},
                                                      {"free_kick_faults", "0"}};
  const auto mine = entries(params.serverParam());
  const auto theirs = entries(rec.serverParam);
  // Equal sizes, together with at() throwing for an absent name below, prove that both messages
  // have exactly the same parameter names.
  ASSERT_EQ(mine.size(), theirs.size());
  EXPECT_EQ(mine.size(), 167u);
  for (const auto& kv : theirs) {
    const auto c = changed.find(kv.first);
    EXPECT_EQ(mine.at(kv.first), c == changed.end() ? kv.second : c->second) << kv.first;
  }
  // Only the game log has the length of an extra half, in seconds.
  EXPECT_EQ(entries(params.serverParamLog()).at("extra_half_time"), "4");
  const auto pp = entries(params.playerParam());
  EXPECT_EQ(pp.at("random_seed"), "42");
  EXPECT_EQ(pp.at("player_types"), "18");
}

TEST(ParamsMessages, DrawnTypesFollowTheGeneratorRules) {
  PitchRandom random(99);
  PlayerTypes types;
  types.draw(random);
  EXPECT_EQ(types.at(0).playerDecay, 0.4); // type 0 is always the default
  for (int i = 1; i < PlayerTypes::kCount; ++i) {
    const PlayerType& t = types.at(i);
    EXPECT_EQ(t.id, i);
    EXPECT_NEAR(t.inertiaMoment, 5.0 + 25.0 * (t.playerDecay - 0.4), 1e-9);
    // The margin and the kick noise rise together: a margin of 0.8 must come with a kickRand of
    // 0.2.
    EXPECT_NEAR(t.kickRand - t.kickableMargin, 0.1 - 0.7, 1e-9);
    EXPECT_NEAR(t.effortMax - t.effortMin, 0.4, 1e-9);
    // A stronger dash is paid for with slower recovery: a rate of 0.0065 gives 45 - 3 = 42.
    EXPECT_NEAR(t.staminaIncMax, 45.0 - 6000.0 * (t.dashPowerRate - 0.006), 1e-9);
    // The speed that endless full power dashes approach: the push of one cycle divided by the
    // share of speed lost in each. For the default type that is 100 * 0.006 * 1 / 0.6 = 1.0.
    const double top = 100.0 * t.dashPowerRate * t.effortMax / (1.0 - t.playerDecay);
    EXPECT_GT(top, 0.75 - 1e-9);
    EXPECT_LT(top, 1.05 + 1e-9);
    EXPECT_GE(t.catchableAreaLStretch, 1.0);
    EXPECT_LE(t.catchableAreaLStretch, 1.3);
  }
}
