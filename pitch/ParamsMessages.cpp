/*
 * Turns the run's options and player types into ready-made protocol strings, in a short form for
 * clients and a longer one for the game log. Two constant tables hold names, printed values and a
 * client flag; build() walks a table, swaps in the values that the options change and wraps the
 * result in parentheses. typeText() does the same job for a player type from its numeric fields.
 * The constructor runs these helpers once and stores the strings, so the accessors just hand out
 * references and later changes to the options have no effect on them.
 */
#include "pitch/ParamsMessages.h"

#include "pitch/MessageBuffer.h"
#include "pitch/PitchOptions.h"
#include "pitch/PlayerTypes.h"

#include <cstdio>

namespace pitch {

namespace {

// One row of a parameter table. Values are kept as text rather than numbers, so a row is printed
// digit for digit as written here, with no formatting step that could change it.
struct Param {
  const char* name;
  // String parameters carry their own quotes inside the text, as in "\"match\"", because build()
  // copies the value without knowing its type. A new string row without them would be printed
  // bare.
  const char* value; // as printed
  bool forClients;   // part of what a 9.35 client gets
};

// The reference run's parameters, alphabetical, as its game log prints them.
const Param kServerParams[] = {
    {"audio_cut_dist", "50", true},
    {"auto_mode", "1", true},
    {"back_dash_rate", "0.7", false},
    {"back_passes", "1", true},
    {"ball_accel_max", "2.7", true},
    {"ball_decay", "0.94", true},
    {"ball_rand", "0.05", true},
    {"ball_size", "0.085", true},
    {"ball_speed_max", "3", true},
    {"ball_stuck_area", "3", false},
    {"ball_weight", "0.2", true},
    {"catch_ban_cycle", "5", true},
    {"catch_probability", "1", true},
    {"catchable_area_l", "1.2", true},
    {"catchable_area_w", "1", true},
    {"ckick_margin", "1", true},
    {"clang_advice_win", "1", true},
    {"clang_define_win", "1", true},
    {"clang_del_win", "1", true},
    {"clang_info_win", "1", true},
    {"clang_mess_delay", "50", true},
    {"clang_mess_per_cycle", "1", true},
    {"clang_meta_win", "1", true},
    {"clang_rule_win", "1", true},
    {"clang_win_size", "300", true},
    {"coach", "0", true},
    {"coach_msg_file", "\"\"", false},
    {"coach_port", "6001", true},
    {"coach_w_referee", "0", true},
    {"connect_wait", "50", true},
    {"control_radius", "2", true},
    {"dash_angle_step", "1", false},
    {"dash_power_rate", "0.006", true},
    {"dist_noise_rate", "0.0125", false},
    {"drop_ball_time", "100", true},
    {"effort_dec", "0.005", true},
    {"effort_dec_thr", "0.3", true},
    {"effort_inc", "0.01", true},
    {"effort_inc_thr", "0.6", true},
    {"effort_init", "1", true},
    {"effort_min", "0.6", true},
    {"extra_half_time", "100", false},
    {"extra_stamina", "50", false},
    {"fixed_teamname_l", "\"\"", false},
    {"fixed_teamname_r", "\"\"", false},
    {"focus_dist_noise_rate", "0.0125", false},
    {"forbid_kick_off_offside", "1", true},
    {"foul_cycles", "5", false},
    {"foul_detect_probability", "0.5", false},
    {"foul_exponent", "10", false},
    {"free_kick_faults", "1", true},
    {"freeform_send_period", "20", true},
    {"freeform_wait_period", "600", true},
    {"fullstate_l", "0", true},
    {"fullstate_r", "0", true},
    {"game_log_compression", "0", true},
    {"game_log_dated", "0", true},
    {"game_log_dir", "\".\"", true},
    {"game_log_fixed", "1", true},
    {"game_log_fixed_name", "\"match\"", true},
    {"game_log_version", "5", true},
    {"game_logging", "1", true},
    {"game_over_wait", "100", true},
    {"goal_width", "14.02", true},
    {"goalie_max_moves", "2", true},
    {"golden_goal", "0", false},
    {"half_time", "300", true},
    {"hear_decay", "1", true},
    {"hear_inc", "1", true},
    {"hear_max", "1", true},
    {"illegal_defense_dist_x", "16.5", false},
    {"illegal_defense_duration", "20", false},
    {"illegal_defense_number", "0", false},
    {"illegal_defense_width", "40.32", false},
    {"inertia_moment", "5", true},
    {"keepaway", "0", true},
    {"keepaway_length", "20", true},
    {"keepaway_log_dated", "1", true},
    {"keepaway_log_dir", "\"./\"", true},
    {"keepaway_log_fixed", "0", true},
    {"keepaway_log_fixed_name", "\"rcssserver\"", true},
    {"keepaway_logging", "1", true},
    {"keepaway_start", "-1", true},
    {"keepaway_width", "20", true},
    {"kick_off_wait", "10", true},
    {"kick_power_rate", "0.027", true},
    {"kick_rand", "0.1", true},
    {"kick_rand_factor_l", "1", true},
    {"kick_rand_factor_r", "1", true},
    {"kickable_margin", "0.7", true},
    {"land_dist_noise_rate", "0.00125", false},
    {"land_focus_dist_noise_rate", "0.00125", false},
    {"landmark_file", "\"~/.rcssserver-landmark.xml\"", true},
    {"log_date_format", "\"%Y%m%d%H%M%S-\"", true},
    {"log_times", "0", true},
    {"max_back_tackle_power", "0", false},
    {"max_catch_angle", "90", false},
    {"max_dash_angle", "180", false},
    {"max_dash_power", "100", false},
    {"max_goal_kicks", "3", true},
    {"max_monitors", "-1", false},
    {"max_tackle_power", "100", false},
    {"maxmoment", "180", true},
    {"maxneckang", "90", true},
    {"maxneckmoment", "180", true},
    {"maxpower", "100", true},
    {"min_catch_angle", "-90", false},
    {"min_dash_angle", "-180", false},
    {"min_dash_power", "0", false},
    {"minmoment", "-180", true},
    {"minneckang", "-90", true},
    {"minneckmoment", "-180", true},
    {"minpower", "-100", true},
    {"nr_extra_halfs", "2", true},
    {"nr_normal_halfs", "2", true},
    {"offside_active_area_size", "2.5", true},
    {"offside_kick_margin", "9.15", true},
    {"olcoach_port", "6002", true},
    {"old_coach_hear", "0", true},
    {"pen_allow_mult_kicks", "1", true},
    {"pen_before_setup_wait", "10", true},
    {"pen_coach_moves_players", "1", true},
    {"pen_dist_x", "42.5", true},
    {"pen_max_extra_kicks", "5", true},
    {"pen_max_goalie_dist_x", "14", true},
    {"pen_nr_kicks", "5", true},
    {"pen_random_winner", "0", true},
    {"pen_ready_wait", "10", true},
    {"pen_setup_wait", "70", true},
    {"pen_taken_wait", "150", true},
    {"penalty_shoot_outs", "1", true},
    {"player_accel_max", "1", true},
    {"player_decay", "0.4", true},
    {"player_rand", "0.1", true},
    {"player_size", "0.3", true},
    {"player_speed_max", "1.05", true},
    {"player_speed_max_min", "0.75", false},
    {"player_weight", "60", true},
    {"point_to_ban", "5", true},
    {"point_to_duration", "20", true},
    {"port", "6000", true},
    {"prand_factor_l", "1", true},
    {"prand_factor_r", "1", true},
    {"profile", "0", true},
    {"proper_goal_kicks", "0", true},
    {"quantize_step", "0.1", true},
    {"quantize_step_l", "0.01", true},
    {"record_messages", "0", true},
    {"recover_dec", "0.002", true},
    {"recover_dec_thr", "0.3", true},
    {"recover_init", "1", true},
    {"recover_min", "0.5", true},
    {"recv_step", "10", true},
    {"red_card_probability", "0", false},
    {"say_coach_cnt_max", "128", true},
    {"say_coach_msg_size", "128", true},
    {"say_msg_size", "10", true},
    {"send_comms", "0", true},
    {"send_step", "150", true},
    {"send_vi_step", "100", true},
    {"sense_body_step", "100", true},
    {"side_dash_rate", "0.4", false},
    {"simulator_step", "100", true},
    {"slow_down_factor", "1", true},
    {"slowness_on_top_for_left_team", "1", true},
    {"slowness_on_top_for_right_team", "1", true},
    {"stamina_capacity", "130600", false},
    {"stamina_inc_max", "45", true},
    {"stamina_max", "8000", true},
    {"start_goal_l", "0", true},
    {"start_goal_r", "0", true},
    {"stopped_ball_vel", "0.01", true},
    {"synch_micro_sleep", "1", true},
    {"synch_mode", "0", true},
    {"synch_offset", "60", true},
    {"synch_see_offset", "0", false},
    {"tackle_back_dist", "0", true},
    {"tackle_cycles", "10", true},
    {"tackle_dist", "2", true},
    {"tackle_exponent", "6", true},
    {"tackle_power_rate", "0.027", true},
    {"tackle_rand_factor", "2", false},
    {"tackle_width", "1.25", true},
    {"team_actuator_noise", "0", true},
    {"team_l_start", "\"\"", true},
    {"team_r_start", "\"\"", true},
    {"text_log_compression", "0", true},
    {"text_log_dated", "0", true},
    {"text_log_dir", "\".\"", true},
    {"text_log_fixed", "1", true},
    {"text_log_fixed_name", "\"match\"", true},
    {"text_logging", "1", true},
    {"use_offside", "1", true},
    {"verbose", "0", true},
    {"visible_angle", "90", true},
    {"visible_distance", "3", true},
    {"wind_ang", "0", true},
    {"wind_dir", "0", true},
    {"wind_force", "0", true},
    {"wind_none", "0", true},
    {"wind_rand", "0", true},
    {"wind_random", "0", true},
};

// The rows are printed in table order. The random_seed value here is just a placeholder in
// practice, since the constructor overrides it with the seed of the run; the other rows are
// printed as they stand.
const Param kPlayerParams[] = {
    {"allow_mult_default_type", "0", false},
    {"catchable_area_l_stretch_max", "1.3", false},
    {"catchable_area_l_stretch_min", "1", false},
    {"dash_power_rate_delta_max", "0", true},
    {"dash_power_rate_delta_min", "0", true},
    {"effort_max_delta_factor", "-0.004", true},
    {"effort_min_delta_factor", "-0.004", true},
    {"extra_stamina_delta_max", "50", true},
    {"extra_stamina_delta_min", "0", true},
    {"foul_detect_probability_delta_factor", "0", false},
    {"inertia_moment_delta_factor", "25", true},
    {"kick_power_rate_delta_max", "0", false},
    {"kick_power_rate_delta_min", "0", false},
    {"kick_rand_delta_factor", "1", true},
    {"kickable_margin_delta_max", "0.1", true},
    {"kickable_margin_delta_min", "-0.1", true},
    {"new_dash_power_rate_delta_max", "0.0008", true},
    {"new_dash_power_rate_delta_min", "-0.0012", true},
    {"new_stamina_inc_max_delta_factor", "-6000", true},
    {"player_decay_delta_max", "0.1", true},
    {"player_decay_delta_min", "-0.1", true},
    {"player_size_delta_factor", "-100", true},
    {"player_speed_max_delta_max", "0", true},
    {"player_speed_max_delta_min", "0", true},
    {"player_types", "18", true},
    {"pt_max", "1", true},
    {"random_seed", "1797223403", true},
    {"stamina_inc_max_delta_factor", "0", true},
    {"subs_max", "3", true},
};

// Formats with %g, which drops trailing zeros and keeps six significant digits: 150.0 becomes
// "150" and 2.5 stays "2.5". That matches the style of the table values. A long integer such as a
// seed would lose digits here, so the constructor formats that one with std::to_string. The 40
// characters are ample for any %g result of a double.
std::string number(double v) {
  char tmp[40];
  std::snprintf(tmp, sizeof tmp, "%g", v);
  return tmp;
}

// Builds "(head (name value)(name value)...)" from a table whose length N is deduced from the
// array, so adding a row needs no count to be updated. With clients set, rows not meant for
// clients are left out; without it the whole table is printed. overrideNames and overrideValues
// are parallel arrays of `overrides` entries: entry i of one belongs to entry i of the other.
template <std::size_t N>
std::string build(const char* head, const Param (&table)[N], bool clients,
                  const std::string* overrideNames, const std::string* overrideValues,
                  int overrides) {
  std::string text = std::string("(") + head + " ";
  for (const Param& p : table) {
    // Skipping comes before the override lookup, so an override never brings a log-only row into
    // the client text. extra_half_time is such a case: its changed value shows up in the log form
    // alone.
    if (clients && !p.forClients) continue;
    const char* value = p.value;
    for (int i = 0; i < overrides; ++i) {
      // The pointer refers into the caller's strings, which outlive this call. An override whose
      // name matches no row is silently ignored, so a misspelt name leaves the reference value in
      // place. If a name were listed twice, the later entry would win.
      if (overrideNames[i] == p.name) value = overrideValues[i].c_str();
    }
    text += '(';
    text += p.name;
    text += ' ';
    text += value;
    text += ')';
  }
  text += ')';
  return text;
}

// Builds one player_type message. The eleven fields that go to clients come first in a fixed
// order; `full` appends the additional ones for the log, so the log form begins with the same text
// as the client form.
std::string typeText(const PlayerType& t, bool full) {
  MessageBuffer b;
  b.append("(player_type (id ");
  b.appendInt(t.id);
  const struct {
    const char* name;
    double value;
  } fields[] = {{"player_speed_max", t.playerSpeedMax},
                {"stamina_inc_max", t.staminaIncMax},
                {"player_decay", t.playerDecay},
                {"inertia_moment", t.inertiaMoment},
                {"dash_power_rate", t.dashPowerRate},
                {"player_size", t.playerSize},
                {"kickable_margin", t.kickableMargin},
                {"kick_rand", t.kickRand},
                {"extra_stamina", t.extraStamina},
                {"effort_max", t.effortMax},
                {"effort_min", t.effortMin}};
  // Closes the "(id N" group opened above. The outer "(player_type" group stays open until the
  // last appendChar.
  b.append(")");
  for (const auto& f : fields) {
    b.appendChar('(');
    b.append(f.name);
    b.appendChar(' ');
    b.appendDouble(f.value);
    b.appendChar(')');
  }
  // The literals here begin with the ")" that closes the number just appended. Apart from
  // kickPowerRate and catchableAreaLStretch, the values are fixed text and the same for each type;
  // the foul probability and the four noise rates repeat entries of kServerParams, so a change
  // there has to be made here as well.
  if (full) {
    b.append("(kick_power_rate ");
    b.appendDouble(t.kickPowerRate);
    b.append(")(foul_detect_probability 0.5)(catchable_area_l_stretch ");
    b.appendDouble(t.catchableAreaLStretch);
    b.append(")(unum_far_length 20)(unum_too_far_length 40)(team_far_length 125.096)"
             "(team_too_far_length 125.096)(player_max_observation_length 125.096)"
             "(ball_vel_far_length 20)(ball_vel_too_far_length 40)"
             "(ball_max_observation_length 125.096)(flag_chg_far_length 20)"
             "(flag_chg_too_far_length 40)(flag_max_observation_length 125.096)"
             "(dist_noise_rate 0.0125)(focus_dist_noise_rate 0.0125)"
             "(land_dist_noise_rate 0.00125)(land_focus_dist_noise_rate 0.00125)");
  }
  b.appendChar(')');
  // The return value is a std::string built from the buffer before the local buffer is destroyed,
  // so the caller gets its own text.
  return b.c_str();
}

} // namespace

// Needs options that are already parsed and types that are already generated, because the texts
// are fixed from here on. The two references are used during construction and not kept.
ParamsMessages::ParamsMessages(const PitchOptions& options, const PlayerTypes& types) {
  // Held as a double so that the products and quotients below are not cut to whole numbers and do
  // not overflow an int: 1000000 cycles of 10000 ms would exceed the range of a 32-bit int. With a
  // step of 25, recv_step comes out as 2.5 instead of 2.
  const double step = options.stepMs;
  const int overrides = 14;
  // The names must be spelled exactly as in kServerParams and stay in the same order as the values
  // below, since the two arrays are matched by index alone.
  const std::string names[overrides] = {
      "port",           "simulator_step",     "sense_body_step",
      "send_vi_step",   "send_step",          "recv_step",
      "half_time",      "connect_wait",       "extra_half_time",
      "nr_extra_halfs", "penalty_shoot_outs", "pen_max_extra_kicks",
      "pen_nr_kicks",   "free_kick_faults"};
  // Times in cycles are announced in seconds: 3000 cycles of 100 ms give 3000 * 100 / 1000 = 300
  // for half_time. The send step is one and a half cycles and the receive step a tenth of one, so
  // 100 ms gives 150 and 10, the reference values. A negative kickoffWait means that no wait was
  // set, and connect_wait then keeps its reference value of 50. The shoot-out counts as enabled if
  // it may follow a draw or if the match starts with it.
  const std::string values[overrides] = {
      number(options.port),
      number(step),
      number(step),
      number(step),
      number(step * 1.5),
      number(step / 10.0),
      number(options.halfCycles * step / 1000.0),
      options.kickoffWait >= 0 ? number(options.kickoffWait) : std::string("50"),
      number(options.extraHalfLength() * step / 1000.0),
      number(options.extraHalves),
      options.shootOutAfterDraw || options.startWithShootOut ? "1" : "0",
      number(options.penExtraKicks),
      number(options.penNrKicks),
      options.freeKickFaults ? "1" : "0"};
  // The same overrides go into both forms, so that the log header and what the clients were told
  // agree wherever they share a parameter.
  m_serverParam = build("server_param", kServerParams, true, names, values, overrides);
  m_serverParamLog = build("server_param", kServerParams, false, names, values, overrides);
  const std::string seedName[1] = {"random_seed"};
  // std::to_string keeps every digit; number() would turn 1797223403 into 1.79722e+09, from which
  // the run could not be repeated.
  const std::string seedValue[1] = {std::to_string(options.seed)};
  m_playerParam = build("player_param", kPlayerParams, true, seedName, seedValue, 1);
  m_playerParamLog = build("player_param", kPlayerParams, false, seedName, seedValue, 1);
  // The member arrays have 18 entries, so PlayerTypes::kCount must not be larger than that; a
  // change to it needs the arrays in the header changed too.
  for (int i = 0; i < PlayerTypes::kCount; ++i) {
    m_playerType[i] = typeText(types.at(i), false);
    m_playerTypeLog[i] = typeText(types.at(i), true);
  }
}

// An id outside 0..kCount-1 yields the text of type 0 instead of reading past the array. The
// reference stays valid as long as this object lives.
const std::string& ParamsMessages::playerType(int id) const {
  return m_playerType[id < 0 || id >= PlayerTypes::kCount ? 0 : id];
}

// Falls back to type 0 in the same way as playerType(), so both forms describe the same type for a
// given id.
const std::string& ParamsMessages::playerTypeLog(int id) const {
  return m_playerTypeLog[id < 0 || id >= PlayerTypes::kCount ? 0 : id];
}

} // namespace pitch
