/*
 * Checks the server parameter store from both ends: text set by key, as a server_param message or
 * a configuration file delivers it, must come back through the typed getters, and typed setters
 * must show in the stored text. Tables pair a key with a getter and its default, and most loops
 * build a fresh store for each row so that rows cannot affect each other. Further tests cover the
 * two distances computed from other values, the scaled simulator step, the limit on the log file
 * name and a save and reload. The end covers the per-type player settings and the dash direction
 * rate.
 */
#include "ConfigTestFiles.h"
#include "config/HeteroPlayerSettings.h"
#include "config/ServerSettings.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One expected line of show(), split at the separator. The text is compared character by
// character, so a default of 1.0 has to be entered as "1", the way the store prints it.
struct KeyText {
  const char* key;
  const char* text;
};

// Every key in registration order with its default as the store writes it.
const KeyText kDefaults[] = {
    {"goal_width", "14.02"},
    {"player_size", "0.3"},
    {"player_decay", "0.4"},
    {"player_rand", "0.1"},
    {"player_weight", "60"},
    {"player_speed_max", "1.2"},
    {"player_accel_max", "1"},
    {"stamina_max", "4000"},
    {"stamina_inc_max", "45"},
    {"recover_dec_thr", "0.3"},
    {"recover_dec", "0.002"},
    {"recover_min", "0.5"},
    {"effort_dec_thr", "0.3"},
    {"effort_dec", "0.005"},
    {"effort_inc_thr", "0.6"},
    {"effort_inc", "0.01"},
    {"effort_min", "0.6"},
    {"hear_max", "2"},
    {"hear_inc", "1"},
    {"hear_decay", "2"},
    {"inertia_moment", "5"},
    {"sense_body_step", "100"},
    {"catchable_area_l", "2"},
    {"catchable_area_w", "1"},
    {"catch_probability", "1"},
    {"catch_ban_cycle", "5"},
    {"goalie_max_moves", "2"},
    {"ball_size", "0.085"},
    {"ball_decay", "0.94"},
    {"ball_rand", "0.05"},
    {"ball_weight", "0.2"},
    {"ball_speed_max", "2.7"},
    {"ball_accel_max", "2.7"},
    {"wind_force", "0"},
    {"wind_dir", "0"},
    {"wind_rand", "0"},
    {"wind_random", "false"},
    {"kickable_margin", "0.7"},
    {"ckick_margin", "1"},
    {"dash_power_rate", "0.006"},
    {"kick_power_rate", "0.027"},
    {"kick_rand", "0"},
    {"visible_angle", "90"},
    {"audio_cut_dist", "50"},
    {"quantize_step", "0.1"},
    {"quantize_step_l", "0.01"},
    {"maxpower", "100"},
    {"minpower", "-100"},
    {"maxmoment", "180"},
    {"minmoment", "-180"},
    {"maxneckmoment", "180"},
    {"minneckmoment", "-180"},
    {"maxneckang", "90"},
    {"minneckang", "-90"},
    {"port", "6000"},
    {"coach_port", "6001"},
    {"ol_coach_port", "6002"},
    {"say_coach_cnt_max", "128"},
    {"say_coach_msg_size", "128"},
    {"clang_win_size", "300"},
    {"clang_define_win", "1"},
    {"clang_meta_win", "1"},
    {"clang_advice_win", "1"},
    {"clang_info_win", "1"},
    {"clang_mess_delay", "50"},
    {"clang_mess_per_cycle", "1"},
    {"send_vi_step", "100"},
    {"simulator_step", "100"},
    {"send_step", "150"},
    {"recv_step", "10"},
    {"half_time", "300"},
    {"drop_ball_time", "200"},
    {"say_msg_size", "512"},
    {"use_offside", "true"},
    {"offside_active_area_size", "5"},
    {"forbid_kick_off_offside", "true"},
    {"offside_kick_margin", "9.15"},
    {"verbose", "false"},
    {"record_version", "3"},
    {"record_log", "true"},
    {"send_log", "true"},
    {"log_times", "false"},
    {"log_file", "server.log"},
    {"player_types", "7"},
    {"subs_max", "3"},
    {"player_speed_max_delta_min", "0"},
    {"player_speed_max_delta_max", "0"},
    {"stamina_inc_max_delta_factor", "0"},
    {"player_decay_delta_min", "0"},
    {"player_decay_delta_max", "0.2"},
    {"inertia_moment_delta_factor", "25"},
    {"dash_power_rate_delta_min", "0"},
    {"dash_power_rate_delta_max", "0"},
    {"player_size_delta_factor", "-100"},
    {"kickable_margin_delta_min", "0"},
    {"kickable_margin_delta_max", "0.2"},
    {"kick_rand_delta_factor", "0.5"},
    {"extra_stamina_delta_min", "0"},
    {"extra_stamina_delta_max", "100"},
    {"effort_max_delta_factor", "-0.002"},
    {"effort_min_delta_factor", "-0.002"},
    {"new_dash_power_rate_delta_min", "0"},
    {"new_dash_power_rate_delta_max", "0.002"},
    {"new_stamina_inc_max_delta_factor", "-100000"},
    {"tackle_dist", "2"},
    {"tackle_back_dist", "0.5"},
    {"tackle_width", "1"},
    {"tackle_exponent", "6"},
    {"tackle_cycles", "10"},
    {"tackle_power_rate", "0.027"},
    {"nr_normal_halfs", "2"},
    {"nr_max_extra_halfs", "2"},
    {"penalty_shootouts", "true"},
    {"pen_before_setup_wait", "30"},
    {"pen_setup_wait", "100"},
    {"pen_ready_wait", "50"},
    {"pen_taken_wait", "200"},
    {"pen_nr_kicks", "5"},
    {"pen_max_extra_kicks", "10"},
    {"pen_dist_x", "42.5"},
    {"pen_max_goalie_dist_x", "14"},
    {"pen_allow_mult_kicks", "true"},
    {"pen_random_winner", "false"},
    {"pen_coach_moves_players", "false"},
    {"point_to_ban", "5"},
    {"point_to_duration", "20"},
    {"effort_max", "1"},
    {"slow_down_factor", "1"},
    {"visible_distance", "3"},
    {"extra_stamina", "0"},
    {"min_dash_power", "0"},
    {"back_dash_rate", "0.7"},
    {"side_dash_rate", "0.4"},
    {"max_back_tackle_power", "0"},
    {"dMaximalKickDist", "1.085"},
    {"dMaximalFeelDist", "3.385"},
};

// Splits on newlines. Text that ends in a newline gives no extra empty element, and empty text
// gives an empty vector, so the size equals the number of lines written and can be compared
// directly with a count of keys.
std::vector<std::string> linesOf(const std::string& strText) {
  std::vector<std::string> lines;
  std::istringstream is(strText);
  for (std::string strLine; std::getline(is, strLine);)
    lines.push_back(strLine);
  return lines;
}

// show() writes one "key:value" line per registered value, so comparing by index checks names,
// defaults and registration order together. Adding, removing or moving a key in the store means
// changing kDefaults at the same place as well as the total of 136 here and in the saving test.
TEST(ServerSettings, RegistersEveryKeyInOrderWithItsDefault) {
  ServerSettings ss;
  EXPECT_STREQ(ss.getClassName(), "ServerSettings");
  EXPECT_EQ(ss.getValuesTotal(), 136);
  EXPECT_EQ(ss.getMaxValues(), 136);
  std::ostringstream os;
  ss.show(os, ":");
  const std::vector<std::string> lines = linesOf(os.str());
  // This has to be an ASSERT: the loop runs over lines.size() and uses the same index in
  // kDefaults, so a longer output would read past the end of the table.
  ASSERT_EQ(lines.size(), std::size(kDefaults));
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i], std::string(kDefaults[i].key) + ":" + kDefaults[i].text);
}

// The default texts cannot prove the kind: effort_max is a double and slow_down_factor an integer,
// yet both print as "1". Asking the stored value for its kind tells them apart.
TEST(ServerSettings, RegistersEachKindAsTheServerSendsIt) {
  const struct {
    const char* key;
    GenericValueKind kind;
  } cases[] = {
      {"goal_width", GENERIC_VALUE_DOUBLE},
      {"hear_decay", GENERIC_VALUE_INTEGER},
      {"maxneckang", GENERIC_VALUE_INTEGER},
      {"ol_coach_port", GENERIC_VALUE_INTEGER},
      {"clang_mess_per_cycle", GENERIC_VALUE_INTEGER},
      {"wind_random", GENERIC_VALUE_BOOLEAN},
      {"log_file", GENERIC_VALUE_STRING},
      {"pen_coach_moves_players", GENERIC_VALUE_BOOLEAN},
      {"slow_down_factor", GENERIC_VALUE_INTEGER},
      {"extra_stamina", GENERIC_VALUE_DOUBLE},
      {"dMaximalFeelDist", GENERIC_VALUE_DOUBLE},
  };
  ServerSettings ss;
  for (const auto& c : cases) {
    const GenericValueT* value = ss.getValuePtr(c.key);
    // An unknown key yields a null pointer, so the test stops here before getKind() would
    // dereference it.
    ASSERT_NE(value, nullptr) << c.key;
    EXPECT_EQ(value->getKind(), c.kind) << c.key;
  }
}

// Ties a key to the const member function that should read the same value. Calling through the
// pointer needs the parentheses in (ss.*c.get)(), because a call binds tighter than the .*
// operator.
struct DoubleGetter {
  const char* key;
  double (ServerSettings::*get)() const;
  double defaultValue;
};

// The values the player reads, each through its own getter: the default, and
// a new value as a server_param message delivers it (a name and a text).
TEST(ServerSettings, DoubleGettersFollowTheirKeys) {
  const DoubleGetter cases[] = {
      {"goal_width", &ServerSettings::getGoalWidth, 14.02},
      {"player_size", &ServerSettings::getPlayerSize, 0.3},
      {"player_decay", &ServerSettings::getPlayerDecay, 0.4},
      {"player_rand", &ServerSettings::getPlayerRand, 0.1},
      {"player_speed_max", &ServerSettings::getPlayerSpeedMax, 1.2},
      {"stamina_max", &ServerSettings::getStaminaMax, 4000.0},
      {"stamina_inc_max", &ServerSettings::getStaminaIncMax, 45.0},
      {"recover_dec_thr", &ServerSettings::getRecoverDecThr, 0.3},
      {"recover_dec", &ServerSettings::getRecoverDec, 0.002},
      {"recover_min", &ServerSettings::getRecoverMin, 0.5},
      {"effort_dec_thr", &ServerSettings::getEffortDecThr, 0.3},
      {"effort_dec", &ServerSettings::getEffortDec, 0.005},
      {"effort_inc_thr", &ServerSettings::getEffortIncThr, 0.6},
      {"effort_inc", &ServerSettings::getEffortInc, 0.01},
      {"effort_min", &ServerSettings::getEffortMin, 0.6},
      {"inertia_moment", &ServerSettings::getInertiaMoment, 5.0},
      {"catchable_area_l", &ServerSettings::getCatchableAreaL, 2.0},
      {"ball_size", &ServerSettings::getBallSize, 0.085},
      {"ball_decay", &ServerSettings::getBallDecay, 0.94},
      {"ball_rand", &ServerSettings::getBallRand, 0.05},
      {"ball_speed_max", &ServerSettings::getBallSpeedMax, 2.7},
      {"ball_accel_max", &ServerSettings::getBallAccelMax, 2.7},
      {"kickable_margin", &ServerSettings::getKickableMargin, 0.7},
      {"dash_power_rate", &ServerSettings::getDashPowerRate, 0.006},
      {"kick_power_rate", &ServerSettings::getKickPowerRate, 0.027},
      {"kick_rand", &ServerSettings::getKickRand, 0.0},
      {"quantize_step_l", &ServerSettings::getQuantizeStepL, 0.01},
      {"tackle_dist", &ServerSettings::getTackleDist, 2.0},
      {"tackle_back_dist", &ServerSettings::getTackleBackDist, 0.5},
      {"tackle_width", &ServerSettings::getTackleWidth, 1.0},
      {"pen_dist_x", &ServerSettings::getPenDistX, 42.5},
      {"pen_max_goalie_dist_x", &ServerSettings::getPenMaxGoalieDistX, 14.0},
      {"visible_distance", &ServerSettings::getVisibleDistance, 3.0},
      {"effort_max", &ServerSettings::getEffortMax, 1.0},
      {"extra_stamina", &ServerSettings::getExtraStamina, 0.0},
      {"min_dash_power", &ServerSettings::getMinDashPower, 0.0},
      {"back_dash_rate", &ServerSettings::getBackDashRate, 0.7},
      {"side_dash_rate", &ServerSettings::getSideDashRate, 0.4},
      {"max_back_tackle_power", &ServerSettings::getMaxBackTacklePower, 0.0},
      {"offside_kick_margin", &ServerSettings::getOffsideKickMargin, 9.15},
      {"new_stamina_inc_max_delta_factor", &ServerSettings::getNewStaminaIncMaxDeltaFactor,
       -100000.0},
  };
  for (const DoubleGetter& c : cases) {
    // A new store per row matters: with a shared one, a getter wired to the wrong key could still
    // pass by reading a 12.375 that an earlier row had left behind.
    ServerSettings ss;
    EXPECT_DOUBLE_EQ((ss.*c.get)(), c.defaultValue) << c.key;
    // 12.375 differs from every default in the table, so a getter that ignores the change fails.
    // It is also exact in binary (12 + 3/8), so parsing the text adds no rounding.
    EXPECT_TRUE(ss.setValue(c.key, "12.375")) << c.key;
    EXPECT_DOUBLE_EQ((ss.*c.get)(), 12.375) << c.key;
  }
}

// The integer counterpart of DoubleGetter. A separate type is needed because a pointer to a member
// returning int does not convert to one returning double.
struct IntGetter {
  const char* key;
  int (ServerSettings::*get)() const;
  int defaultValue;
};

// The same two steps as for the doubles: check the default on a fresh store, then change the value
// by key and read it through the getter.
TEST(ServerSettings, IntegerGettersFollowTheirKeys) {
  const IntGetter cases[] = {
      {"hear_decay", &ServerSettings::getHearDecay, 2},
      {"catch_ban_cycle", &ServerSettings::getCatchBanCycle, 5},
      {"maxpower", &ServerSettings::getMaxPower, 100},
      {"minpower", &ServerSettings::getMinPower, -100},
      {"maxmoment", &ServerSettings::getMaxMoment, 180},
      {"minmoment", &ServerSettings::getMinMoment, -180},
      {"maxneckmoment", &ServerSettings::getMaxNeckMoment, 180},
      {"minneckmoment", &ServerSettings::getMinNeckMoment, -180},
      {"maxneckang", &ServerSettings::getMaxNeckAng, 90},
      {"minneckang", &ServerSettings::getMinNeckAng, -90},
      {"port", &ServerSettings::getPort, 6000},
      {"coach_port", &ServerSettings::getCoachPort, 6001},
      {"ol_coach_port", &ServerSettings::getOlCoachPort, 6002},
      {"tackle_cycles", &ServerSettings::getTackleCycles, 10},
      {"half_time", &ServerSettings::getHalfTime, 300},
      {"clang_mess_delay", &ServerSettings::getClangMessDelay, 50},
      {"pen_taken_wait", &ServerSettings::getPenTakenWait, 200},
      {"point_to_duration", &ServerSettings::getPointToDuration, 20},
      {"player_types", &ServerSettings::getPlayerTypes, 7},
      {"slow_down_factor", &ServerSettings::getSlowDownFactor, 1},
  };
  for (const IntGetter& c : cases) {
    ServerSettings ss;
    EXPECT_EQ((ss.*c.get)(), c.defaultValue) << c.key;
    // 37 is no default in this table, so an unchanged value is noticed. The store applies no sign
    // or range rule here: minpower, normally -100, takes 37 as well.
    EXPECT_TRUE(ss.setValue(c.key, "37")) << c.key;
    EXPECT_EQ((ss.*c.get)(), 37) << c.key;
  }
}

// Booleans arrive as text too, and both "0" and "false" must turn a value off. Each flag is first
// seen to be true, which proves that the later false comes from the message.
TEST(ServerSettings, BooleanAndTextValuesFollowTheirKeys) {
  ServerSettings ss;
  EXPECT_TRUE(ss.getPenAllowMultKicks());
  EXPECT_TRUE(ss.setValue("pen_allow_mult_kicks", "0"));
  EXPECT_FALSE(ss.getPenAllowMultKicks());
  EXPECT_TRUE(ss.getUseOffside());
  EXPECT_TRUE(ss.setValue("use_offside", "false"));
  EXPECT_FALSE(ss.getUseOffside());
  EXPECT_STREQ(ss.getLogFile(), "server.log");
  EXPECT_TRUE(ss.setValue("log_file", "match.log"));
  EXPECT_STREQ(ss.getLogFile(), "match.log");
}

// A name of exactly 256 characters is accepted and one of 257 is refused, both by key and through
// setLogFile(). A refused call returns false, reports on stderr and leaves the former name in
// place.
TEST(ServerSettings, TheLogFileNameIsRefusedWhenItDoesNotFit) {
  const std::string strFits(256, 'f');
  const std::string strTooLong(257, 'f');
  ServerSettings ss;
  EXPECT_TRUE(ss.setValue("log_file", strFits.c_str()));
  // One side is a std::string, so this compares the characters. With two plain C strings EXPECT_EQ
  // would compare addresses, which is why the literals elsewhere go through EXPECT_STREQ.
  EXPECT_EQ(ss.getLogFile(), strFits);
  // Capturing starts after the accepted name, so the expected text holds just the three refusals,
  // in the order of the calls. The first is reported by the generic value and the other two by
  // setLogFile(), hence the different prefixes.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(ss.setValue("log_file", strTooLong.c_str()));
  EXPECT_FALSE(ss.setLogFile(strTooLong.c_str()));
  EXPECT_FALSE(ss.setLogFile(nullptr));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "(GenericValueT::setValue) value of 'log_file' is 257 characters long, room for 256\n"
            "(ServerSettings::setLogFile) file name of 257 characters does not fit in 256\n"
            "(ServerSettings::setLogFile) no file name given\n");
  EXPECT_EQ(ss.getLogFile(), strFits);
  // A short name after one that filled all 256 characters must read back alone, with no remainder
  // of the longer name behind it.
  EXPECT_TRUE(ss.setLogFile("a.log"));
  EXPECT_STREQ(ss.getLogFile(), "a.log");
}

// With the defaults, the kick distance is kickable_margin + player_size + ball_size = 0.7 + 0.3 +
// 0.085 = 1.085. The feel distance puts visible_distance in place of the margin: 3 + 0.3 + 0.085 =
// 3.385.
TEST(ServerSettings, DerivesTheKickAndFeelDistances) {
  ServerSettings ss;
  EXPECT_DOUBLE_EQ(ss.getMaximalKickDist(), 1.085);
  EXPECT_DOUBLE_EQ(ss.getMaximalFeelDist(), 3.385);
}

// One change to a default store and both distances expected afterwards. The change is a plain
// function pointer, so the lambdas in the table must not capture anything.
struct DerivedCase {
  const char* description;
  void (*change)(ServerSettings&);
  double kickDist;
  double feelDist;
};

// Both routes, by key and by setter, must refresh the sums. The margin moves just the kick
// distance and visible_distance just the feel distance, while the two sizes move both: player_size
// 0.5 gives 0.7 + 0.5 + 0.085 = 1.285 and 3 + 0.5 + 0.085 = 3.585. Setting a derived key by
// message returns true, but the computed 1.085 stands.
TEST(ServerSettings, RecomputesTheDerivedValuesOnEveryChange) {
  const DerivedCase cases[] = {
      {"message sets kickable_margin",
       [](ServerSettings& ss) { EXPECT_TRUE(ss.setValue("kickable_margin", "1.0")); }, 1.385,
       3.385},
      {"message sets visible_distance",
       [](ServerSettings& ss) { EXPECT_TRUE(ss.setValue("visible_distance", "4")); }, 1.085, 4.385},
      {"message sets player_size",
       [](ServerSettings& ss) { EXPECT_TRUE(ss.setValue("player_size", "0.5")); }, 1.285, 3.585},
      {"message sets ball_size",
       [](ServerSettings& ss) { EXPECT_TRUE(ss.setValue("ball_size", "0.185")); }, 1.185, 3.485},
      {"message for the derived value itself",
       [](ServerSettings& ss) { EXPECT_TRUE(ss.setValue("dMaximalKickDist", "5")); }, 1.085, 3.385},
      {"setKickableMargin", [](ServerSettings& ss) { EXPECT_TRUE(ss.setKickableMargin(1.0)); },
       1.385, 3.385},
      {"setVisibleDistance", [](ServerSettings& ss) { EXPECT_TRUE(ss.setVisibleDistance(4.0)); },
       1.085, 4.385},
      {"setPlayerSize", [](ServerSettings& ss) { EXPECT_TRUE(ss.setPlayerSize(0.5)); }, 1.285,
       3.585},
      {"setBallSize", [](ServerSettings& ss) { EXPECT_TRUE(ss.setBallSize(0.185)); }, 1.185, 3.485},
  };
  for (const DerivedCase& c : cases) {
    // Each row starts from the defaults again, because the expected sums assume that nothing but
    // the row's own change has been applied.
    ServerSettings ss;
    c.change(ss);
    EXPECT_DOUBLE_EQ(ss.getMaximalKickDist(), c.kickDist) << c.description;
    EXPECT_DOUBLE_EQ(ss.getMaximalFeelDist(), c.feelDist) << c.description;
  }
}

// Derived keys may stand in a file, as they do in a saved one, so reading them must succeed
// without letting their numbers through.
TEST(ServerSettings, AFileOverridesValuesAndCannotSetTheDerivedOnes) {
  TempDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string strFile = dir.file("server.conf");
  // The derived keys stand on both sides of kickable_margin, so neither an early nor a late line
  // may win. The text also mixes a comment line and separators with and without spaces around
  // them.
  writeFile(strFile, "# server parameters\n"
                     "dMaximalKickDist : 5\n"
                     "kickable_margin : 1.0\n"
                     "dMaximalFeelDist:7\n"
                     "maxpower:120\n");
  ServerSettings ss;
  EXPECT_TRUE(ss.readValues(strFile.c_str(), ":"));
  EXPECT_DOUBLE_EQ(ss.getKickableMargin(), 1.0);
  // 1.0 + 0.3 + 0.085, not the 5 from the file. The feel distance likewise stays 3.385 instead of
  // 7, although none of its inputs were changed.
  EXPECT_DOUBLE_EQ(ss.getMaximalKickDist(), 1.385);
  EXPECT_DOUBLE_EQ(ss.getMaximalFeelDist(), 3.385);
  EXPECT_EQ(ss.getMaxPower(), 120);
  // The derived value is also fetched as text by key, to show that the stored entry and the getter
  // agree after the file was read.
  char strBuf[GenericValueT::MAX_NUMBER_TEXT];
  EXPECT_STREQ(ss.getValue("dMaximalKickDist", strBuf, sizeof(strBuf)), "1.385");
}

// The getter returns the stored step times slow_down_factor: 100 * 2 = 200, and after the step is
// set to 150, 150 * 2 = 300.
TEST(ServerSettings, TheSimulatorStepIsSlowedDown) {
  ServerSettings ss;
  EXPECT_EQ(ss.getSimulatorStep(), 100);
  EXPECT_TRUE(ss.setValue("slow_down_factor", "2"));
  EXPECT_EQ(ss.getSimulatorStep(), 200);
  EXPECT_TRUE(ss.setSimulatorStep(150));
  EXPECT_EQ(ss.getSimulatorStep(), 300);
  char strBuf[GenericValueT::MAX_NUMBER_TEXT];
  // Text access gives the unscaled 150. If the scaled 300 were stored, saving and reading the
  // settings again would apply the factor twice.
  EXPECT_STREQ(ss.getValue("simulator_step", strBuf, sizeof(strBuf)), "150");
}

// Saves the defaults to check the layout of the file, then saves changed values over it and loads
// them into a second store, which must end up equal to the first.
TEST(ServerSettings, SavingWritesEveryKeyAndReadsBack) {
  TempDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string strFile = dir.file("server.conf");
  ServerSettings saved;
  ASSERT_TRUE(saved.saveValues(strFile.c_str(), ":", false));
  const std::vector<std::string> lines = linesOf(readFile(strFile));
  // Stops the test if lines are missing, since the next two checks index the last two entries. The
  // derived distances are registered last and therefore written last.
  ASSERT_EQ(lines.size(), 136u);
  EXPECT_EQ(lines[134], "dMaximalKickDist:1.085");
  EXPECT_EQ(lines[135], "dMaximalFeelDist:3.385");

  // Values that need all their digits, and every kind, survive the trip.
  EXPECT_TRUE(saved.setValue("kickable_margin", "0.70000000000000007"));
  // Seventeen significant digits are what a double may need to come back bit for bit. Writing
  // fewer would turn this value, or the 0.70000000000000007 above, into a neighbouring number.
  EXPECT_TRUE(saved.setValue("wind_dir", "-33.333333333333336"));
  EXPECT_TRUE(saved.setValue("verbose", "on"));
  EXPECT_TRUE(saved.setValue("port", "6100"));
  EXPECT_TRUE(saved.setValue("log_file", "/tmp/x.log"));
  ASSERT_TRUE(saved.saveValues(strFile.c_str(), ":", false));
  // Starts from the defaults, so a changed value can reach it through the file alone.
  ServerSettings read;
  EXPECT_TRUE(read.readValues(strFile.c_str(), ":"));
  std::ostringstream osSaved, osRead;
  saved.show(osSaved, ":");
  read.show(osRead, ":");
  EXPECT_EQ(osRead.str(), osSaved.str());
  // Compared exactly, not with the small tolerance of EXPECT_DOUBLE_EQ, so a loss in the last
  // digit fails. The kick distance must match just as exactly, as it is summed again from the
  // values read.
  EXPECT_EQ(read.getKickableMargin(), saved.getKickableMargin());
  EXPECT_EQ(read.getMaximalKickDist(), saved.getMaximalKickDist());
}

// A new player type holds UnknownDoubleValue until it is set, so a missing value can be told from
// a real zero. Each setter reports success, and show() then writes name and value pairs separated
// by spaces, ending in one newline.
TEST(HeteroPlayerSettings, HoldsOnePlayerTypeAndShowsItOnOneLine) {
  HeteroPlayerSettings type;
  EXPECT_EQ(type.getPlayerSpeedMax(), UnknownDoubleValue);
  EXPECT_EQ(type.getEffortMin(), UnknownDoubleValue);
  EXPECT_TRUE(type.setPlayerSpeedMax(1.05));
  EXPECT_TRUE(type.setStaminaIncMax(47.5));
  EXPECT_TRUE(type.setPlayerDecay(0.45));
  EXPECT_TRUE(type.setInertiaMoment(6.25));
  EXPECT_TRUE(type.setDashPowerRate(0.0055));
  EXPECT_TRUE(type.setPlayerSize(0.3));
  EXPECT_TRUE(type.setKickableMargin(0.75));
  EXPECT_TRUE(type.setKickRand(0.05));
  EXPECT_TRUE(type.setExtraStamina(50.0));
  EXPECT_TRUE(type.setEffortMax(0.9));
  EXPECT_TRUE(type.setEffortMin(0.5));
  EXPECT_DOUBLE_EQ(type.getInertiaMoment(), 6.25);
  EXPECT_DOUBLE_EQ(type.getKickableMargin(), 0.75);
  std::ostringstream os;
  type.show(os);
  // Numbers are printed without padding, so 50.0 appears as "50". The order of the names is part
  // of what is checked.
  EXPECT_EQ(os.str(), "player_speed_max 1.05 stamina_inc_max 47.5 player_decay 0.45 "
                      "inertia_moment 6.25 dash_power_rate 0.0055 player_size 0.3 "
                      "kickable_margin 0.75 kick_rand 0.05 extra_stamina 50 effort_max 0.9 "
                      "effort_min 0.5\n");
}

} // namespace

// The push of a dash by its direction, as the real server (version 19:
// side_dash_rate 0.4, back_dash_rate 0.7) runs it; an older server dashes
// only along the body, at the full push whatever direction it is sent.
TEST(ServerSettings, DashDirectionRateFallsFromAheadToTheSideAndRisesToTheBack) {
  // side_dash_rate is not set below, so the expected numbers also rely on its default of 0.4.
  ServerSettings ss;
  // A minimum dash power of 0 selects the rule by direction. The last check sets it to -100 and
  // expects the full rate even straight to the side.
  ss.setMinDashPower(0.0);
  ss.setBackDashRate(0.7);
  // The rate runs linearly between the points at 0, 90 and 180 degrees, and the sign of the angle
  // does not matter. At 30 degrees it is 1 - 0.6 * 30 / 90 = 0.8, and at 135 it is 0.4 + 0.3 * 45
  // / 90 = 0.55.
  const struct {
    double dDir;
    double dRate;
  } cases[] = {{0, 1.0}, {45, 0.7}, {-45, 0.7}, {90, 0.4}, {-90, 0.4}, {135, 0.55}, {180, 0.7},
               {-180, 0.7}, {30, 0.8}};
  for (const auto& c : cases)
    EXPECT_NEAR(ss.getDashDirRate(c.dDir), c.dRate, 1e-9) << c.dDir;
  ss.setMinDashPower(-100.0);
  EXPECT_EQ(ss.getDashDirRate(90), 1.0);
}
