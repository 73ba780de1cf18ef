// Registration reply, parameters, player types and the server's "ok"
// answers.
#include "runtime/SenseHandler.h"

#include "base/Logger.h"
#include "base/Parse.h"
#include "config/HeteroPlayerSettings.h"
#include "world/WorldModel.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <limits>

namespace {

// The names the server's parameter message is read for, in this order.
const char* const ServerParamNames[] = {"goal_width",
                                        "player_size",
                                        "player_decay",
                                        "player_rand",
                                        "player_weight",
                                        "player_speed_max",
                                        "player_accel_max",
                                        "stamina_max",
                                        "stamina_inc_max",
                                        "recover_dec_thr",
                                        "recover_min",
                                        "recover_dec",
                                        "effort_dec_thr",
                                        "effort_min",
                                        "effort_dec",
                                        "effort_inc_thr",
                                        "effort_inc",
                                        "kick_rand",
                                        "ball_size",
                                        "ball_decay",
                                        "ball_rand",
                                        "ball_weight",
                                        "ball_speed_max",
                                        "ball_accel_max",
                                        "dash_power_rate",
                                        "kick_power_rate",
                                        "kickable_margin",
                                        "catch_probability",
                                        "catchable_area_l",
                                        "catchable_area_w",
                                        "goalie_max_moves",
                                        "maxpower",
                                        "minpower",
                                        "maxmoment",
                                        "minmoment",
                                        "maxneckmoment",
                                        "minneckmoment",
                                        "maxneckang",
                                        "minneckang",
                                        "visible_angle",
                                        "visible_distance",
                                        "audio_cut_dist",
                                        "quantize_step",
                                        "quantize_step_l",
                                        "ckick_margin",
                                        "wind_dir",
                                        "wind_force",
                                        "wind_rand",
                                        "wind_random",
                                        "inertia_moment",
                                        "half_time",
                                        "drop_ball_time",
                                        "port",
                                        "coach_port",
                                        "olcoach_port",
                                        "say_coach_cnt_max",
                                        "say_coach_msg_size",
                                        "simulator_step",
                                        "send_step",
                                        "recv_step",
                                        "sense_body_step",
                                        "say_msg_size",
                                        "clang_win_size",
                                        "clang_define_win",
                                        "clang_meta_win",
                                        "clang_advice_win",
                                        "clang_info_win",
                                        "clang_mess_delay",
                                        "clang_mess_per_cycle",
                                        "hear_max",
                                        "hear_inc",
                                        "hear_decay",
                                        "catch_ban_cycle",
                                        "send_vi_step",
                                        "use_offside",
                                        "offside_active_area_size",
                                        "forbid_kick_off_offside",
                                        "verbose",
                                        "offside_kick_margin",
                                        "slow_down_factor",
                                        "tackle_back_dist",
                                        "tackle_dist",
                                        "tackle_exponent",
                                        "tackle_power_rate",
                                        "tackle_width"};

// The names the player parameter message is read for. Each is looked up on its own, so their order
// need not match the message's; a name the message lacks costs one error line and the rest are
// still read.
const char* const PlayerParamNames[] = {"player_types",
                                        "subs_max",
                                        "player_speed_max_delta_min",
                                        "player_speed_max_delta_max",
                                        "stamina_inc_max_delta_factor",
                                        "player_decay_delta_min",
                                        "player_decay_delta_max",
                                        "inertia_moment_delta_factor",
                                        "dash_power_rate_delta_min",
                                        "dash_power_rate_delta_max",
                                        "player_size_delta_factor",
                                        "kickable_margin_delta_min",
                                        "kickable_margin_delta_max",
                                        "kick_rand_delta_factor",
                                        "extra_stamina_delta_min",
                                        "extra_stamina_delta_max",
                                        "effort_max_delta_factor",
                                        "effort_min_delta_factor",
                                        "new_dash_power_rate_delta_min",
                                        "new_dash_power_rate_delta_max",
                                        "new_stamina_inc_max_delta_factor"};

} // namespace

// Learns who the agent is from the reply to its registration. "(init l 7 before_kick_off)" gives
// the left side, number 7 and the play mode. Nothing is stored until the number has passed its
// checks, so a refused reply leaves the inbox as it was.
bool SenseHandler::analyzeInitMessage(SenseData& in, const char* strMsg) {
  const char* p = strMsg;
  Parse::skipCharacters(6, &p); // "(init "
  // One character is enough to tell the replies apart: a side, "l" or "r", stands here otherwise.
  // The trainer gets number 0, with which analyzePlayerMessage() drops what it hears; side and
  // play mode are left alone.
  if (*p == 'o') {              // the trainer's "(init ok)"
    in.setPlayerNumber(0);
    in.setAgentObjectType(OBJECT_TRAINER);
    return true;
  }
  const SideT side = SoccerTypes::getSideFromStr(p);
  // Number 0 would make the agent the coach below, so a reply without a single digit is turned
  // away here and not left to what the parser returns for it.
  if (std::strpbrk(p, "0123456789") == nullptr) { // a cut reply names nobody
    std::cerr << "(SenseHandler::analyzeInitMessage) no player number: " << strMsg << "\n";
    return false;
  }
  const int iNumber = Parse::parseFirstInt(&p);
  // 0 is the coach and 1 to 11 are the players; the number becomes an index below, so the range
  // has to hold before that.
  if (iNumber < 0 || iNumber > 11) {
    std::cerr << "(SenseHandler::analyzeInitMessage) player number " << iNumber
              << " out of range: " << strMsg << "\n";
    return false;
  }
  in.setSide(side);
  in.setPlayerNumber(iNumber);
  // Teammate objects are indexed from 0, the players numbered from 1: number 7 is index 6 and
  // number 11 is index 10.
  in.setAgentObjectType(iNumber == 0 ? OBJECT_COACH
                                     : SoccerTypes::getTeammateObjectFromIndex(iNumber - 1));
  Parse::skipCharacters(1, &p);
  in.setPlayMode(SoccerTypes::getPlayModeFromStr(p));
  return true;
}

// Records the answer to a ball check: "(ok check_ball 120 in_field)" stores cycle 120 and the
// status read from "in_field". The answer carries a single number for the time, so the second part
// of the Time is set to 0.
bool SenseHandler::analyzeCheckBall(SenseData& in, const char* strMsg) {
  const char* p = strMsg;
  in.setTimeCheckBall(Time(Parse::parseFirstInt(&p), 0));
  Parse::skipCharacters(1, &p);
  in.setCheckBallStatus(SoccerTypes::getBallStatusFromStr(p));
  return true;
}

// (ok team_names (team l NAME1) (team r NAME2)); the second team may be
// missing while only one is connected.
bool SenseHandler::analyzeTeamNamesMessage(SenseData& in, const char* strMsg) {
  // "(ok team_names (team l " is 23 characters long, so the first name starts at offset 23; a text
  // that ends there or earlier holds no name, and the offset would leave it.
  if (std::strlen(strMsg) <= 23) return false;
  const char* p = strMsg + 23;
  char strName[64];
  Parse::parseFirstNonSpaceString(&p, strName, sizeof(strName));
  // The team listed first plays on the left. If that is our name we are the left team and the
  // opponent, if present, comes second; otherwise the name read is already the opponent's and we
  // are on the right. Our own team name must therefore be known before this message is handled.
  if (std::strcmp(strName, in.getOurTeamName()) == 0) {
    in.setSide(SIDE_LEFT);
    Parse::gotoFirstOccurenceOf(')', &p);
    // A second bracket right after the first team's closes the whole message: only one team is
    // connected and the opponent's name stays as it was. The end of the text means a cut message,
    // in which there is nothing to skip to.
    if (*p == ')' && p[1] != ')' && p[1] != '\0') {
      Parse::skipCharacters(10, &p); // ") (team r "
      char strOpp[64];
      Parse::parseFirstNonSpaceString(&p, strOpp, sizeof(strOpp));
      in.setOppTeamName(strOpp);
    }
  } else {
    in.setSide(SIDE_RIGHT);
    in.setOppTeamName(strName);
  }
  return true;
}

bool SenseHandler::analyzeTeamGraphicMessage(SenseData& in, const char* strMsg) {
  // "(ok team_graphic " takes 17 characters; the two numbers after it are the tile's coordinates,
  // so "(ok team_graphic (3 2))" reports x 3 and y 2.
  if (std::strlen(strMsg) <= 17) return false;
  const char* p = strMsg + 17;
  const int iX = Parse::parseFirstInt(&p);
  const int iY = Parse::parseFirstInt(&p);
  return in.setTeamGraphicOk(iX, iY);
}

bool SenseHandler::analyzeChangePlayerTypeMessage(SenseData& in, const char* strMsg) {
  // A teammate's change names his new type, an opponent's none.
  const char* p = strMsg;
  // "(change_player_type 7 3)" gives teammate 7 the type 3, while "(change_player_type 7)" is an
  // opponent's change: the closing bracket follows the number, and the message is left with false
  // and nothing stored.
  const int iNumber = Parse::parseFirstInt(&p);
  if (Parse::gotoFirstNonSpace(&p) == ')') return false;
  const int iType = Parse::parseFirstInt(&p);
  const bool bRecorded = in.setTeammateType(iNumber, iType);
  // For another player the type is only noted. When the number is the agent's own, its settings
  // must change to the new type as well, and the result returned is that of this second step.
  if (iNumber != in.getPlayerNumber()) return bRecorded;
  return in.updateSSToHeteroPlayerType(iType);
}

// Reads one player type by position, not by name: each parse goes on to the next number in the
// text. From "(player_type (id 3)(player_speed_max 1.1)(stamina_inc_max 40)" come index 3, speed
// 1.1 and stamina 40. The calls must therefore stay in the order of the message; swapping two of
// them would exchange their values without any error.
bool SenseHandler::analyzePlayerTypeMessage(SenseData& in, const char* strMsg) {
  const char* p = strMsg;
  const int iIndex = Parse::parseFirstInt(&p);
  HeteroPlayerSettings type;
  type.setPlayerSpeedMax(Parse::parseFirstDouble(&p));
  type.setStaminaIncMax(Parse::parseFirstDouble(&p));
  type.setPlayerDecay(Parse::parseFirstDouble(&p));
  type.setInertiaMoment(Parse::parseFirstDouble(&p));
  type.setDashPowerRate(Parse::parseFirstDouble(&p));
  type.setPlayerSize(Parse::parseFirstDouble(&p));
  type.setKickableMargin(Parse::parseFirstDouble(&p));
  type.setKickRand(Parse::parseFirstDouble(&p));
  type.setExtraStamina(Parse::parseFirstDouble(&p));
  type.setEffortMax(Parse::parseFirstDouble(&p));
  type.setEffortMin(Parse::parseFirstDouble(&p));
  return in.processNewHeteroPlayer(iIndex, type);
}

bool SenseHandler::analyzeServerParamMessage(SenseData& in, const char* strMsg) {
  // Each name is searched for from the start of the message, so the order of its entries does not
  // matter. A failed lookup is reported by readServerParam() and does not stop the others; the
  // message counts as handled either way.
  for (const char* strName : ServerParamNames)
    readServerParam(in, strName, strMsg);
  return true;
}

bool SenseHandler::analyzePlayerParamMessage(SenseData& in, const char* strMsg) {
  // These go through the same reader, and so into the same store, as the server's own parameters.
  for (const char* strName : PlayerParamNames)
    readServerParam(in, strName, strMsg);
  return true;
}

// The value of "(NAME VALUE)". The name must follow an opening bracket, so
// "port" is not found inside "(coach_port ...)".
bool SenseHandler::readServerParam(SenseData& in, const char* strName, const char* strMsg) {
  // Step 1: find the entry.
  char strKey[PendingParam::MAX_NAME + 2];
  // The space after the name matters as much as the bracket: without it "quantize_step" would also
  // match "(quantize_step_l 0.01)". Bracket, space and closing zero leave room for MAX_NAME - 1
  // characters; a longer name would be cut and lose its space.
  std::snprintf(strKey, sizeof(strKey), "(%s ", strName);
  const char* p = std::strstr(strMsg, strKey);
  if (p == nullptr) {
    std::cerr << "(SenseHandler::readServerParam) error finding " << strName << "\n";
    return false;
  }
  p += std::strlen(strKey);
  Parse::gotoFirstNonSpace(&p);

  // Step 2: everything up to the closing bracket, within the buffer.
  char strValue[PendingParam::MAX_VALUE] = "none";
  std::size_t i = 0;
  // The last byte of the buffer is kept for the closing zero. "(half_time 300)" stops at the
  // bracket with i = 3 and the text "300".
  while (p[i] != '\0' && p[i] != ')' && i + 1 < sizeof(strValue)) {
    strValue[i] = p[i];
    ++i;
  }
  strValue[i] = '\0';
  // Stopping anywhere but at the bracket means that the datagram ended or the buffer was full.
  // Such a value is refused whole: from a cut "(half_time 30" the 30 could be mistaken for the
  // real one.
  if (i == 0 || p[i] != ')') {
    std::cerr << "(SenseHandler::readServerParam) error reading " << strName << "\n";
    return false;
  }

  // Step 3: into the parameters (by the main thread); the send timer needs
  // the cycle's length itself.
  // The server calls it "olcoach_port"; the store knows no such key.
  if (std::strcmp(strName, "olcoach_port") != 0) in.storeServerParam(strName, strValue);
  // Milliseconds become microseconds here: a step of 100 gives 100000, and setTimeSignal() with a
  // fraction of 0.85 then waits 85000. The new length counts from the next body sense on, as a
  // moment already armed is not touched.
  if (std::strcmp(strName, "simulator_step") == 0) {
    const char* q = strValue;
    // Zero, a negative number or one above 2147483, whose product would overflow a 32-bit int,
    // leaves the previous cycle length in force.
    const int iStep = Parse::parseFirstInt(&q);
    // Microseconds in an int: a larger step than that is not a cycle length.
    if (iStep > 0 && iStep <= std::numeric_limits<int>::max() / 1000) m_iSimStep = iStep * 1000;
  }
  return true;
}
