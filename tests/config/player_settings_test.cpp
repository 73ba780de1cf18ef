/*
 * Checks PlayerSettings through its keys, its getters and setters, and files. Tables pair a key
 * with its default text or with member functions, and one loop per table runs the same steps for
 * each row. Saving must give the defaults in a fixed order, setting a key must show in the
 * matching getter, and a faulty file line must not stop the lines after it. The last test holds
 * the shipped tuning.conf against the built-in values.
 */
#include "ConfigTestFiles.h"
#include "config/PlayerSettings.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct KeyText {
  const char* key;
  const char* text;
};

// The rows follow the order in which the settings are registered, and the text is exactly what
// saving writes: 6.0 appears as "6". A setting that is added, moved or given a new default needs
// the same change here.
const KeyText kDefaults[] = {
    {"player_conf_thr", "0.88"},
    {"player_high_conf_thr", "0.92"},
    {"ball_conf_thr", "0.9"},
    {"player_dist_tolerance", "6"},
    {"player_when_to_turn", "20"},
    {"player_when_to_kick", "0.85"},
    {"player_when_to_intercept", "40"},
    {"clear_ball_dist", "5"},
    {"clear_ball_opp_max_dist", "30"},
    {"clear_ball_side_angle", "17"},
    {"cone_width", "0.5"},
    {"pass_end_speed", "1.2"},
    {"fast_pass_end_speed", "1.8"},
    {"pass_extra_x", "0"},
    {"wait_no_see", "0.61"},
    {"wait_see_begin", "0.7"},
    {"wait_see_end", "0.85"},
    {"mark_distance", "5"},
    {"strat_area_radius", "5"},
    {"shoot_risk_prob", "0.87"},
    {"cycles_catch_wait", "20"},
    {"server_time_out", "9"},
    {"runtime_one_thread", "1"},
    {"send_early_no_see", "0"},
    {"send_from_receipt", "0"},
    {"hold_back_after", "0.9"},
    {"adapt_send_on_late", "0"},
    {"dribble_ang_thr", "20"},
    {"turn_with_ball_ang_thr", "45"},
    {"turn_with_ball_freeze_thr", "0.2"},
    {"compress_level", "-1"},
    {"goalie_guard_dist_min", "1"},
    {"goalie_guard_dist_max", "2.5"},
    {"goalie_guard_dist_share", "0.1"},
    {"goalie_step_out_margin", "1"},
    {"goalie_shot_post_margin", "1"},
    {"goalie_save_aslant", "1"},
    {"goalie_narrow_view_dist", "25"},
    {"pass_min_rating", "0.7"},
    {"pass_progress_weight", "0.5"},
    {"pass_min_margin", "2"},
    {"pass_margin_weight", "0.03"},
    {"shot_max_dist", "25"},
    {"shot_min_rating", "0.8"},
    {"clear_pressure_dist", "6"},
    {"kick_off_long", "0"},
    {"dash_sideways", "1"},
    {"tackle_min_probability", "0.8"},
    {"press_block_dist", "1"},
    {"press_block_max_x", "52.5"},
    {"cover_dist", "7"},
    {"cover_max_x", "0"},
    {"mark_threat_dist", "40"},
    {"mark_radius", "15"},
    {"mark_close_dist", "1.5"},
    {"watch_marked_man", "1"},
    {"dead_ball_move_share", "0.5"},
    {"their_restart_drop", "8"},
    {"mark_at_their_restart", "0"},
    {"deep_ball_half_width", "35"},
    {"deep_ball_x", "-36"},
    {"directpass_params_file", "weights/directpass.data"},
    {"leadingpass_params_file", "weights/leadingpass.data"},
    {"shot_params_file", "weights/shot.data"},
};

TEST(PlayerSettings, SavesItsDefaultsInRegistrationOrder) {
  TempDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string strFile = dir.file("player.conf");
  PlayerSettings ps;
  EXPECT_STREQ(ps.getClassName(), "PlayerSettings");
  EXPECT_EQ(ps.getValuesTotal(), static_cast<int>(std::size(kDefaults)));
  // The table has 64 rows, so the store is exactly full. One more setting concerns this figure as
  // well as the table.
  EXPECT_EQ(ps.getMaxValues(), 64);
  ASSERT_TRUE(ps.saveValues(strFile.c_str(), ":", false));
  std::istringstream is(readFile(strFile));
  std::vector<std::string> lines;
  for (std::string strLine; std::getline(is, strLine);)
    lines.push_back(strLine);
  // Stops the test on a different count, because the loop below uses the line index on kDefaults
  // too and would run past its end in a longer file.
  ASSERT_EQ(lines.size(), std::size(kDefaults));
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i], std::string(kDefaults[i].key) + ":" + kDefaults[i].text);
  // These two are spelled out in full, so the separator without blanks and both ends of the order
  // are checked apart from the table.
  EXPECT_EQ(lines.front(), "player_conf_thr:0.88");
  EXPECT_EQ(lines.back(), "shot_params_file:weights/shot.data");
}

// The member pointer lets one loop call a different getter for each row, as (ps.*c.get)(). Its
// type fits only const getters that return double; integer settings have their own table.
struct DoubleGetter {
  const char* key;
  double (PlayerSettings::*get)() const;
  double defaultValue;
};

TEST(PlayerSettings, DoubleGettersFollowTheirKeys) {
  const DoubleGetter cases[] = {
      {"player_conf_thr", &PlayerSettings::getPlayerConfThr, 0.88},
      {"player_high_conf_thr", &PlayerSettings::getPlayerHighConfThr, 0.92},
      {"ball_conf_thr", &PlayerSettings::getBallConfThr, 0.9},
      {"player_dist_tolerance", &PlayerSettings::getPlayerDistTolerance, 6.0},
      {"player_when_to_turn", &PlayerSettings::getPlayerWhenToTurnAngle, 20.0},
      {"player_when_to_kick", &PlayerSettings::getPlayerWhenToKick, 0.85},
      {"clear_ball_dist", &PlayerSettings::getClearBallDist, 5.0},
      {"clear_ball_opp_max_dist", &PlayerSettings::getClearBallOppMaxDist, 30.0},
      {"clear_ball_side_angle", &PlayerSettings::getClearBallToSideAngle, 17.0},
      {"cone_width", &PlayerSettings::getConeWidth, 0.5},
      {"pass_end_speed", &PlayerSettings::getPassEndSpeed, 1.2},
      {"fast_pass_end_speed", &PlayerSettings::getFastPassEndSpeed, 1.8},
      {"pass_extra_x", &PlayerSettings::getPassExtraX, 0.0},
      {"wait_no_see", &PlayerSettings::getFractionWaitNoSee, 0.61},
      {"wait_see_begin", &PlayerSettings::getFractionWaitSeeBegin, 0.7},
      {"wait_see_end", &PlayerSettings::getFractionWaitSeeEnd, 0.85},
      {"mark_distance", &PlayerSettings::getMarkDistance, 5.0},
      {"strat_area_radius", &PlayerSettings::getStratAreaRadius, 5.0},
      {"shoot_risk_prob", &PlayerSettings::getShootRiskProbability, 0.87},
      {"dribble_ang_thr", &PlayerSettings::getDribbleAngThr, 20.0},
      {"turn_with_ball_ang_thr", &PlayerSettings::getTurnWithBallAngThr, 45.0},
      {"turn_with_ball_freeze_thr", &PlayerSettings::getTurnWithBallFreezeThr, 0.2},
      {"goalie_guard_dist_min", &PlayerSettings::getGoalieGuardDistMin, 1.0},
      {"goalie_guard_dist_max", &PlayerSettings::getGoalieGuardDistMax, 2.5},
      {"goalie_guard_dist_share", &PlayerSettings::getGoalieGuardDistShare, 0.1},
      {"goalie_shot_post_margin", &PlayerSettings::getGoalieShotPostMargin, 1.0},
      {"pass_min_rating", &PlayerSettings::getPassMinRating, 0.7},
      {"pass_progress_weight", &PlayerSettings::getPassProgressWeight, 0.5},
      {"shot_max_dist", &PlayerSettings::getShotMaxDist, 25.0},
      {"shot_min_rating", &PlayerSettings::getShotMinRating, 0.8},
      {"clear_pressure_dist", &PlayerSettings::getClearPressureDist, 6.0},
      {"tackle_min_probability", &PlayerSettings::getTackleMinProbability, 0.8},
      {"press_block_dist", &PlayerSettings::getPressBlockDist, 1.0},
      {"mark_threat_dist", &PlayerSettings::getMarkThreatDist, 40.0},
      {"mark_radius", &PlayerSettings::getMarkRadius, 15.0},
      {"mark_close_dist", &PlayerSettings::getMarkCloseDist, 1.5},
      {"hold_back_after", &PlayerSettings::getHoldBackAfter, 0.9},
  };
  for (const DoubleGetter& c : cases) {
    // A new object per row: a value set for an earlier key can't make a getter bound to the wrong
    // key pass.
    PlayerSettings ps;
    EXPECT_DOUBLE_EQ((ps.*c.get)(), c.defaultValue) << c.key;
    EXPECT_TRUE(ps.setValue(c.key, "3.625")) << c.key;
    // 3.625 is the default of no row, so reading it back proves that the key and the getter reach
    // the same value. It is also exact in binary, which keeps rounding out of the comparison.
    EXPECT_DOUBLE_EQ((ps.*c.get)(), 3.625) << c.key;
  }
}

// The same idea for integers. The switches are listed here as well, because they are stored as int
// and not as bool.
struct IntGetter {
  const char* key;
  int (PlayerSettings::*get)() const;
  int defaultValue;
};

TEST(PlayerSettings, IntegerGettersFollowTheirKeys) {
  const IntGetter cases[] = {
      {"player_when_to_intercept", &PlayerSettings::getPlayerWhenToIntercept, 40},
      {"cycles_catch_wait", &PlayerSettings::getCyclesCatchWait, 20},
      {"server_time_out", &PlayerSettings::getServerTimeOut, 9},
      {"runtime_one_thread", &PlayerSettings::getRuntimeOneThread, 1},
      {"send_early_no_see", &PlayerSettings::getSendEarlyNoSee, 0},
      {"send_from_receipt", &PlayerSettings::getSendFromReceipt, 0},
      {"adapt_send_on_late", &PlayerSettings::getAdaptSendOnLate, 0},
      {"compress_level", &PlayerSettings::getCompressionLevel, -1},
      {"goalie_step_out_margin", &PlayerSettings::getGoalieStepOutMargin, 1},
      {"kick_off_long", &PlayerSettings::getKickOffLong, 0},
      {"dash_sideways", &PlayerSettings::getDashSideways, 1},
  };
  for (const IntGetter& c : cases) {
    PlayerSettings ps;
    EXPECT_EQ((ps.*c.get)(), c.defaultValue) << c.key;
    EXPECT_TRUE(ps.setValue(c.key, "12")) << c.key;
    // 12 differs from all the defaults above. For a switch such as runtime_one_thread it also
    // shows that the number is kept as given and not reduced to 1.
    EXPECT_EQ((ps.*c.get)(), 12) << c.key;
  }
}

// File names have a setter besides the key. It returns false when it refuses a name, so both ways
// in can be held to the same limit.
struct FileNameCase {
  const char* key;
  const char* (PlayerSettings::*get)() const;
  bool (PlayerSettings::*set)(const char*);
  const char* defaultValue;
};

TEST(PlayerSettings, NetworkFileNamesAreCheckedAgainstTheirRoom) {
  const FileNameCase cases[] = {
      {"directpass_params_file", &PlayerSettings::getDirectPassParamsFile,
       &PlayerSettings::setDirectPassParamsFile, "weights/directpass.data"},
      {"leadingpass_params_file", &PlayerSettings::getLeadingPassParamsFile,
       &PlayerSettings::setLeadingPassParamsFile, "weights/leadingpass.data"},
      {"shot_params_file", &PlayerSettings::getShotParamsFile, &PlayerSettings::setShotParamsFile,
       "weights/shot.data"},
  };
  // 255 characters is the longest name accepted and 256 the shortest refused, so the two strings
  // sit on either side of the limit.
  const std::string strFits(255, 'n');
  const std::string strTooLong(256, 'n');
  for (const FileNameCase& c : cases) {
    PlayerSettings ps;
    EXPECT_STREQ((ps.*c.get)(), c.defaultValue) << c.key;
    EXPECT_TRUE(ps.setValue(c.key, "nets/a.net")) << c.key;
    EXPECT_STREQ((ps.*c.get)(), "nets/a.net") << c.key;
    EXPECT_TRUE((ps.*c.set)(strFits.c_str())) << c.key;
    // One side is a std::string, so this compares the characters and not the pointers. All 255
    // must have arrived.
    EXPECT_EQ((ps.*c.get)(), strFits) << c.key;
    testing::internal::CaptureStderr();
    // Three refusals follow: too long through the setter, too long through the key, and null. The
    // messages are collected together and only searched for their telling parts.
    EXPECT_FALSE((ps.*c.set)(strTooLong.c_str())) << c.key;
    EXPECT_FALSE(ps.setValue(c.key, strTooLong.c_str())) << c.key;
    EXPECT_FALSE((ps.*c.set)(nullptr)) << c.key;
    const std::string strMessages = testing::internal::GetCapturedStderr();
    EXPECT_NE(strMessages.find("does not fit in 255 characters"), std::string::npos) << c.key;
    EXPECT_NE(strMessages.find("file name '(null)'"), std::string::npos) << c.key;
    // A refused name must leave the last good one whole; it is neither cut to fit nor cleared.
    EXPECT_EQ((ps.*c.get)(), strFits) << c.key;
  }
}

TEST(PlayerSettings, AFileChangesItsValuesAndReportsUnknownKeys) {
  TempDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string strFile = dir.file("player.conf");
  // The lines differ in the blanks around the colon, and all three forms must be accepted. The
  // unknown key stands second, so that valid lines follow it.
  writeFile(strFile, "wait_see_end : 0.9\n"
                     "unknown_key : 3\n"
                     "server_time_out:4\n"
                     "shot_params_file: nets/shot.net\n");
  PlayerSettings ps;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(ps.readValues(strFile.c_str(), ":"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "(GenericValues::readValues) '" + strFile +
                "' linenr 2,  error in 'unknown_key : 3'\n");
  EXPECT_DOUBLE_EQ(ps.getFractionWaitSeeEnd(), 0.9);
  EXPECT_EQ(ps.getServerTimeOut(), 4);
  EXPECT_STREQ(ps.getShotParamsFile(), "nets/shot.net");
  // Keys that the file does not name keep their defaults.
  EXPECT_DOUBLE_EQ(ps.getFractionWaitSeeBegin(), 0.7);
  EXPECT_DOUBLE_EQ(ps.getPlayerConfThr(), 0.88);
}

} // namespace

// The shipped tuning file documents the team's playing settings: it must
// read without a fault and leave every value as built in, or the file and
// the player would tell a coach different things.
TEST(PlayerSettings, TheShippedTuningFileHoldsTheBuiltInValues) {
  // The two literals are joined at compile time, so PROJECT_ROOT_DIR must be defined as a string
  // literal.
  const std::string strFile = PROJECT_ROOT_DIR "/tuning.conf";
  const std::string strText = readFile(strFile);
  // A key left out of the file would keep its default and pass the comparison below unnoticed.
  // These names are therefore looked up in the text itself, written with a blank before the colon.
  for (const char* strName :
       {"goalie_guard_dist_min", "pass_min_rating", "shot_max_dist", "kick_off_long",
        "tackle_min_probability", "mark_radius", "player_when_to_turn", "dash_sideways",
        "runtime_one_thread", "send_early_no_see", "send_from_receipt",
        "hold_back_after", "adapt_send_on_late"})
    EXPECT_NE(strText.find(std::string(strName) + " :"), std::string::npos) << strName;
  PlayerSettings builtIn;
  PlayerSettings read;
  // A false result means that a line was refused or the file could not be read. Comparing after
  // that would say little, so the test ends here.
  ASSERT_TRUE(read.readValues(strFile.c_str(), ":"));
  std::ostringstream osBuiltIn;
  std::ostringstream osRead;
  builtIn.show(osBuiltIn, ":");
  read.show(osRead, ":");
  // Comparing the two listings covers the settings in one step, including those without a getter
  // in the tables above. A default changed in the code alone or in the file alone fails here.
  EXPECT_EQ(osRead.str(), osBuiltIn.str());
}
