#include "config/ServerSettings.h"

#include <cstdio>
#include <cstring>
#include <iostream>

ServerSettings::ServerSettings() : GenericValues("ServerSettings", MAX_VALUES) {
  std::snprintf(m_strLogFile, sizeof(m_strLogFile), "%s", "server.log");
  registerValues();
  computeMaximalKickDist();
  computeMaximalFeelDist();
}

// Registration order is the order of show and saveValues.
void ServerSettings::registerValues() {
  addSetting("goal_width", &m_dGoalWidth, GENERIC_VALUE_DOUBLE);
  addSetting("player_size", &m_dPlayerSize, GENERIC_VALUE_DOUBLE);
  addSetting("player_decay", &m_dPlayerDecay, GENERIC_VALUE_DOUBLE);
  addSetting("player_rand", &m_dPlayerRand, GENERIC_VALUE_DOUBLE);
  addSetting("player_weight", &m_dPlayerWeight, GENERIC_VALUE_DOUBLE);
  addSetting("player_speed_max", &m_dPlayerSpeedMax, GENERIC_VALUE_DOUBLE);
  addSetting("player_accel_max", &m_dPlayerAccelMax, GENERIC_VALUE_DOUBLE);
  addSetting("stamina_max", &m_dStaminaMax, GENERIC_VALUE_DOUBLE);
  addSetting("stamina_inc_max", &m_dStaminaIncMax, GENERIC_VALUE_DOUBLE);
  addSetting("recover_dec_thr", &m_dRecoverDecThr, GENERIC_VALUE_DOUBLE);
  addSetting("recover_dec", &m_dRecoverDec, GENERIC_VALUE_DOUBLE);
  addSetting("recover_min", &m_dRecoverMin, GENERIC_VALUE_DOUBLE);
  addSetting("effort_dec_thr", &m_dEffortDecThr, GENERIC_VALUE_DOUBLE);
  addSetting("effort_dec", &m_dEffortDec, GENERIC_VALUE_DOUBLE);
  addSetting("effort_inc_thr", &m_dEffortIncThr, GENERIC_VALUE_DOUBLE);
  addSetting("effort_inc", &m_dEffortInc, GENERIC_VALUE_DOUBLE);
  addSetting("effort_min", &m_dEffortMin, GENERIC_VALUE_DOUBLE);
  addSetting("hear_max", &m_iHearMax, GENERIC_VALUE_INTEGER);
  addSetting("hear_inc", &m_iHearInc, GENERIC_VALUE_INTEGER);
  addSetting("hear_decay", &m_iHearDecay, GENERIC_VALUE_INTEGER);
  addSetting("inertia_moment", &m_dInertiaMoment, GENERIC_VALUE_DOUBLE);
  addSetting("sense_body_step", &m_iSenseBodyStep, GENERIC_VALUE_INTEGER);
  addSetting("catchable_area_l", &m_dCatchableAreaL, GENERIC_VALUE_DOUBLE);
  addSetting("catchable_area_w", &m_dCatchableAreaW, GENERIC_VALUE_DOUBLE);
  addSetting("catch_probability", &m_dCatchProbability, GENERIC_VALUE_DOUBLE);
  addSetting("catch_ban_cycle", &m_iCatchBanCycle, GENERIC_VALUE_INTEGER);
  addSetting("goalie_max_moves", &m_iGoalieMaxMoves, GENERIC_VALUE_INTEGER);
  addSetting("ball_size", &m_dBallSize, GENERIC_VALUE_DOUBLE);
  addSetting("ball_decay", &m_dBallDecay, GENERIC_VALUE_DOUBLE);
  addSetting("ball_rand", &m_dBallRand, GENERIC_VALUE_DOUBLE);
  addSetting("ball_weight", &m_dBallWeight, GENERIC_VALUE_DOUBLE);
  addSetting("ball_speed_max", &m_dBallSpeedMax, GENERIC_VALUE_DOUBLE);
  addSetting("ball_accel_max", &m_dBallAccelMax, GENERIC_VALUE_DOUBLE);
  addSetting("wind_force", &m_dWindForce, GENERIC_VALUE_DOUBLE);
  addSetting("wind_dir", &m_dWindDir, GENERIC_VALUE_DOUBLE);
  addSetting("wind_rand", &m_dWindRand, GENERIC_VALUE_DOUBLE);
  addSetting("wind_random", &m_bWindRandom, GENERIC_VALUE_BOOLEAN);
  addSetting("kickable_margin", &m_dKickableMargin, GENERIC_VALUE_DOUBLE);
  addSetting("ckick_margin", &m_dCkickMargin, GENERIC_VALUE_DOUBLE);
  addSetting("dash_power_rate", &m_dDashPowerRate, GENERIC_VALUE_DOUBLE);
  addSetting("kick_power_rate", &m_dKickPowerRate, GENERIC_VALUE_DOUBLE);
  addSetting("kick_rand", &m_dKickRand, GENERIC_VALUE_DOUBLE);
  addSetting("visible_angle", &m_dVisibleAngle, GENERIC_VALUE_DOUBLE);
  addSetting("audio_cut_dist", &m_dAudioCutDist, GENERIC_VALUE_DOUBLE);
  addSetting("quantize_step", &m_dQuantizeStep, GENERIC_VALUE_DOUBLE);
  addSetting("quantize_step_l", &m_dQuantizeStepL, GENERIC_VALUE_DOUBLE);
  addSetting("maxpower", &m_iMaxPower, GENERIC_VALUE_INTEGER);
  addSetting("minpower", &m_iMinPower, GENERIC_VALUE_INTEGER);
  addSetting("maxmoment", &m_iMaxMoment, GENERIC_VALUE_INTEGER);
  addSetting("minmoment", &m_iMinMoment, GENERIC_VALUE_INTEGER);
  addSetting("maxneckmoment", &m_iMaxNeckMoment, GENERIC_VALUE_INTEGER);
  addSetting("minneckmoment", &m_iMinNeckMoment, GENERIC_VALUE_INTEGER);
  addSetting("maxneckang", &m_iMaxNeckAng, GENERIC_VALUE_INTEGER);
  addSetting("minneckang", &m_iMinNeckAng, GENERIC_VALUE_INTEGER);
  addSetting("port", &m_iPort, GENERIC_VALUE_INTEGER);
  addSetting("coach_port", &m_iCoachPort, GENERIC_VALUE_INTEGER);
  addSetting("ol_coach_port", &m_iOlCoachPort, GENERIC_VALUE_INTEGER);
  addSetting("say_coach_cnt_max", &m_iSayCoachCntMax, GENERIC_VALUE_INTEGER);
  addSetting("say_coach_msg_size", &m_iSayCoachMsgSize, GENERIC_VALUE_INTEGER);
  addSetting("clang_win_size", &m_iClangWinSize, GENERIC_VALUE_INTEGER);
  addSetting("clang_define_win", &m_iClangDefineWin, GENERIC_VALUE_INTEGER);
  addSetting("clang_meta_win", &m_iClangMetaWin, GENERIC_VALUE_INTEGER);
  addSetting("clang_advice_win", &m_iClangAdviceWin, GENERIC_VALUE_INTEGER);
  addSetting("clang_info_win", &m_iClangInfoWin, GENERIC_VALUE_INTEGER);
  addSetting("clang_mess_delay", &m_iClangMessDelay, GENERIC_VALUE_INTEGER);
  addSetting("clang_mess_per_cycle", &m_iClangMessPerCycle, GENERIC_VALUE_INTEGER);
  addSetting("send_vi_step", &m_iSendViStep, GENERIC_VALUE_INTEGER);
  addSetting("simulator_step", &m_iSimulatorStep, GENERIC_VALUE_INTEGER);
  addSetting("send_step", &m_iSendStep, GENERIC_VALUE_INTEGER);
  addSetting("recv_step", &m_iRecvStep, GENERIC_VALUE_INTEGER);
  addSetting("half_time", &m_iHalfTime, GENERIC_VALUE_INTEGER);
  addSetting("drop_ball_time", &m_iDropBallTime, GENERIC_VALUE_INTEGER);
  addSetting("say_msg_size", &m_iSayMsgSize, GENERIC_VALUE_INTEGER);
  addSetting("use_offside", &m_bUseOffside, GENERIC_VALUE_BOOLEAN);
  addSetting("offside_active_area_size", &m_dOffsideActiveAreaSize, GENERIC_VALUE_DOUBLE);
  addSetting("forbid_kick_off_offside", &m_bForbidKickOffOffside, GENERIC_VALUE_BOOLEAN);
  addSetting("offside_kick_margin", &m_dOffsideKickMargin, GENERIC_VALUE_DOUBLE);
  addSetting("verbose", &m_bVerbose, GENERIC_VALUE_BOOLEAN);
  addSetting("record_version", &m_iRecordVersion, GENERIC_VALUE_INTEGER);
  addSetting("record_log", &m_bRecordLog, GENERIC_VALUE_BOOLEAN);
  addSetting("send_log", &m_bSendLog, GENERIC_VALUE_BOOLEAN);
  addSetting("log_times", &m_bLogTimes, GENERIC_VALUE_BOOLEAN);
  addSetting("log_file", m_strLogFile, GENERIC_VALUE_STRING, sizeof(m_strLogFile));
  addSetting("player_types", &m_iPlayerTypes, GENERIC_VALUE_INTEGER);
  addSetting("subs_max", &m_iSubsMax, GENERIC_VALUE_INTEGER);
  addSetting("player_speed_max_delta_min", &m_dPlayerSpeedMaxDeltaMin, GENERIC_VALUE_DOUBLE);
  addSetting("player_speed_max_delta_max", &m_dPlayerSpeedMaxDeltaMax, GENERIC_VALUE_DOUBLE);
  addSetting("stamina_inc_max_delta_factor", &m_dStaminaIncMaxDeltaFactor, GENERIC_VALUE_DOUBLE);
  addSetting("player_decay_delta_min", &m_dPlayerDecayDeltaMin, GENERIC_VALUE_DOUBLE);
  addSetting("player_decay_delta_max", &m_dPlayerDecayDeltaMax, GENERIC_VALUE_DOUBLE);
  addSetting("inertia_moment_delta_factor", &m_dInertiaMomentDeltaFactor, GENERIC_VALUE_DOUBLE);
  addSetting("dash_power_rate_delta_min", &m_dDashPowerRateDeltaMin, GENERIC_VALUE_DOUBLE);
  addSetting("dash_power_rate_delta_max", &m_dDashPowerRateDeltaMax, GENERIC_VALUE_DOUBLE);
  addSetting("player_size_delta_factor", &m_dPlayerSizeDeltaFactor, GENERIC_VALUE_DOUBLE);
  addSetting("kickable_margin_delta_min", &m_dKickableMarginDeltaMin, GENERIC_VALUE_DOUBLE);
  addSetting("kickable_margin_delta_max", &m_dKickableMarginDeltaMax, GENERIC_VALUE_DOUBLE);
  addSetting("kick_rand_delta_factor", &m_dKickRandDeltaFactor, GENERIC_VALUE_DOUBLE);
  addSetting("extra_stamina_delta_min", &m_dExtraStaminaDeltaMin, GENERIC_VALUE_DOUBLE);
  addSetting("extra_stamina_delta_max", &m_dExtraStaminaDeltaMax, GENERIC_VALUE_DOUBLE);
  addSetting("effort_max_delta_factor", &m_dEffortMaxDeltaFactor, GENERIC_VALUE_DOUBLE);
  addSetting("effort_min_delta_factor", &m_dEffortMinDeltaFactor, GENERIC_VALUE_DOUBLE);
  addSetting("new_dash_power_rate_delta_min", &m_dNewDashPowerRateDeltaMin, GENERIC_VALUE_DOUBLE);
  addSetting("new_dash_power_rate_delta_max", &m_dNewDashPowerRateDeltaMax, GENERIC_VALUE_DOUBLE);
  addSetting("new_stamina_inc_max_delta_factor", &m_dNewStaminaIncMaxDeltaFactor,
             GENERIC_VALUE_DOUBLE);
  addSetting("tackle_dist", &m_dTackleDist, GENERIC_VALUE_DOUBLE);
  addSetting("tackle_back_dist", &m_dTackleBackDist, GENERIC_VALUE_DOUBLE);
  addSetting("tackle_width", &m_dTackleWidth, GENERIC_VALUE_DOUBLE);
  addSetting("tackle_exponent", &m_dTackleExponent, GENERIC_VALUE_DOUBLE);
  addSetting("tackle_cycles", &m_iTackleCycles, GENERIC_VALUE_INTEGER);
  addSetting("tackle_power_rate", &m_dTacklePowerRate, GENERIC_VALUE_DOUBLE);
  addSetting("nr_normal_halfs", &m_iNrNormalHalfs, GENERIC_VALUE_INTEGER);
  addSetting("nr_max_extra_halfs", &m_iNrMaxExtraHalfs, GENERIC_VALUE_INTEGER);
  addSetting("penalty_shootouts", &m_bPenaltyShootouts, GENERIC_VALUE_BOOLEAN);
  addSetting("pen_before_setup_wait", &m_iPenBeforeSetupWait, GENERIC_VALUE_INTEGER);
  addSetting("pen_setup_wait", &m_iPenSetupWait, GENERIC_VALUE_INTEGER);
  addSetting("pen_ready_wait", &m_iPenReadyWait, GENERIC_VALUE_INTEGER);
  addSetting("pen_taken_wait", &m_iPenTakenWait, GENERIC_VALUE_INTEGER);
  addSetting("pen_nr_kicks", &m_iPenNrKicks, GENERIC_VALUE_INTEGER);
  addSetting("pen_max_extra_kicks", &m_iPenMaxExtraKicks, GENERIC_VALUE_INTEGER);
  addSetting("pen_dist_x", &m_dPenDistX, GENERIC_VALUE_DOUBLE);
  addSetting("pen_max_goalie_dist_x", &m_dPenMaxGoalieDistX, GENERIC_VALUE_DOUBLE);
  addSetting("pen_allow_mult_kicks", &m_bPenAllowMultKicks, GENERIC_VALUE_BOOLEAN);
  addSetting("pen_random_winner", &m_bPenRandomWinner, GENERIC_VALUE_BOOLEAN);
  addSetting("pen_coach_moves_players", &m_bPenCoachMovesPlayers, GENERIC_VALUE_BOOLEAN);
  addSetting("point_to_ban", &m_iPointToBan, GENERIC_VALUE_INTEGER);
  addSetting("point_to_duration", &m_iPointToDuration, GENERIC_VALUE_INTEGER);
  addSetting("effort_max", &m_dEffortMax, GENERIC_VALUE_DOUBLE);
  addSetting("slow_down_factor", &m_iSlowDownFactor, GENERIC_VALUE_INTEGER);
  addSetting("visible_distance", &m_dVisibleDistance, GENERIC_VALUE_DOUBLE);
  addSetting("extra_stamina", &m_dExtraStamina, GENERIC_VALUE_DOUBLE);
  addSetting("dMaximalKickDist", &m_dMaximalKickDist, GENERIC_VALUE_DOUBLE);
  addSetting("dMaximalFeelDist", &m_dMaximalFeelDist, GENERIC_VALUE_DOUBLE);
}

bool ServerSettings::setValue(const char* strName, const char* strValue) {
  const bool bResult = GenericValues::setValue(strName, strValue);
  computeMaximalKickDist();
  computeMaximalFeelDist();
  return bResult;
}

bool ServerSettings::readValues(const char* strFile, const char* strSeparator) {
  const bool bResult = GenericValues::readValues(strFile, strSeparator);
  computeMaximalKickDist();
  computeMaximalFeelDist();
  return bResult;
}

void ServerSettings::computeMaximalKickDist() {
  m_dMaximalKickDist = m_dKickableMargin + m_dPlayerSize + m_dBallSize;
}

void ServerSettings::computeMaximalFeelDist() {
  m_dMaximalFeelDist = m_dVisibleDistance + m_dPlayerSize + m_dBallSize;
}

bool ServerSettings::setLogFile(const char* strLogFile) {
  if (strLogFile == nullptr) {
    std::cerr << "(ServerSettings::setLogFile) no file name given\n";
    return false;
  }
  const std::size_t iLength = std::strlen(strLogFile);
  if (iLength >= sizeof(m_strLogFile)) {
    std::cerr << "(ServerSettings::setLogFile) file name of " << iLength
              << " characters does not fit in " << sizeof(m_strLogFile) - 1 << "\n";
    return false;
  }
  std::memcpy(m_strLogFile, strLogFile, iLength + 1);
  return true;
}

bool ServerSettings::setGoalWidth(double dGoalWidth) {
  m_dGoalWidth = dGoalWidth;
  return true;
}

bool ServerSettings::setPlayerSize(double dPlayerSize) {
  m_dPlayerSize = dPlayerSize;
  computeMaximalKickDist();
  computeMaximalFeelDist();
  return true;
}

bool ServerSettings::setPlayerDecay(double dPlayerDecay) {
  m_dPlayerDecay = dPlayerDecay;
  return true;
}

bool ServerSettings::setPlayerRand(double dPlayerRand) {
  m_dPlayerRand = dPlayerRand;
  return true;
}

bool ServerSettings::setPlayerWeight(double dPlayerWeight) {
  m_dPlayerWeight = dPlayerWeight;
  return true;
}

bool ServerSettings::setPlayerSpeedMax(double dPlayerSpeedMax) {
  m_dPlayerSpeedMax = dPlayerSpeedMax;
  return true;
}

bool ServerSettings::setPlayerAccelMax(double dPlayerAccelMax) {
  m_dPlayerAccelMax = dPlayerAccelMax;
  return true;
}

bool ServerSettings::setStaminaMax(double dStaminaMax) {
  m_dStaminaMax = dStaminaMax;
  return true;
}

bool ServerSettings::setStaminaIncMax(double dStaminaIncMax) {
  m_dStaminaIncMax = dStaminaIncMax;
  return true;
}

bool ServerSettings::setRecoverDecThr(double dRecoverDecThr) {
  m_dRecoverDecThr = dRecoverDecThr;
  return true;
}

bool ServerSettings::setRecoverDec(double dRecoverDec) {
  m_dRecoverDec = dRecoverDec;
  return true;
}

bool ServerSettings::setRecoverMin(double dRecoverMin) {
  m_dRecoverMin = dRecoverMin;
  return true;
}

bool ServerSettings::setEffortDecThr(double dEffortDecThr) {
  m_dEffortDecThr = dEffortDecThr;
  return true;
}

bool ServerSettings::setEffortDec(double dEffortDec) {
  m_dEffortDec = dEffortDec;
  return true;
}

bool ServerSettings::setEffortIncThr(double dEffortIncThr) {
  m_dEffortIncThr = dEffortIncThr;
  return true;
}

bool ServerSettings::setEffortInc(double dEffortInc) {
  m_dEffortInc = dEffortInc;
  return true;
}

bool ServerSettings::setEffortMin(double dEffortMin) {
  m_dEffortMin = dEffortMin;
  return true;
}

bool ServerSettings::setHearMax(int iHearMax) {
  m_iHearMax = iHearMax;
  return true;
}

bool ServerSettings::setHearInc(int iHearInc) {
  m_iHearInc = iHearInc;
  return true;
}

bool ServerSettings::setHearDecay(int iHearDecay) {
  m_iHearDecay = iHearDecay;
  return true;
}

bool ServerSettings::setInertiaMoment(double dInertiaMoment) {
  m_dInertiaMoment = dInertiaMoment;
  return true;
}

bool ServerSettings::setSenseBodyStep(int iSenseBodyStep) {
  m_iSenseBodyStep = iSenseBodyStep;
  return true;
}

bool ServerSettings::setCatchableAreaL(double dCatchableAreaL) {
  m_dCatchableAreaL = dCatchableAreaL;
  return true;
}

bool ServerSettings::setCatchableAreaW(double dCatchableAreaW) {
  m_dCatchableAreaW = dCatchableAreaW;
  return true;
}

bool ServerSettings::setCatchProbability(double dCatchProbability) {
  m_dCatchProbability = dCatchProbability;
  return true;
}

bool ServerSettings::setCatchBanCycle(int iCatchBanCycle) {
  m_iCatchBanCycle = iCatchBanCycle;
  return true;
}

bool ServerSettings::setGoalieMaxMoves(int iGoalieMaxMoves) {
  m_iGoalieMaxMoves = iGoalieMaxMoves;
  return true;
}

bool ServerSettings::setBallSize(double dBallSize) {
  m_dBallSize = dBallSize;
  computeMaximalKickDist();
  computeMaximalFeelDist();
  return true;
}

bool ServerSettings::setBallDecay(double dBallDecay) {
  m_dBallDecay = dBallDecay;
  return true;
}

bool ServerSettings::setBallRand(double dBallRand) {
  m_dBallRand = dBallRand;
  return true;
}

bool ServerSettings::setBallWeight(double dBallWeight) {
  m_dBallWeight = dBallWeight;
  return true;
}

bool ServerSettings::setBallSpeedMax(double dBallSpeedMax) {
  m_dBallSpeedMax = dBallSpeedMax;
  return true;
}

bool ServerSettings::setBallAccelMax(double dBallAccelMax) {
  m_dBallAccelMax = dBallAccelMax;
  return true;
}

bool ServerSettings::setWindForce(double dWindForce) {
  m_dWindForce = dWindForce;
  return true;
}

bool ServerSettings::setWindDir(double dWindDir) {
  m_dWindDir = dWindDir;
  return true;
}

bool ServerSettings::setWindRand(double dWindRand) {
  m_dWindRand = dWindRand;
  return true;
}

bool ServerSettings::setWindRandom(bool bWindRandom) {
  m_bWindRandom = bWindRandom;
  return true;
}

bool ServerSettings::setKickableMargin(double dKickableMargin) {
  m_dKickableMargin = dKickableMargin;
  computeMaximalKickDist();
  return true;
}

bool ServerSettings::setCkickMargin(double dCkickMargin) {
  m_dCkickMargin = dCkickMargin;
  return true;
}

bool ServerSettings::setDashPowerRate(double dDashPowerRate) {
  m_dDashPowerRate = dDashPowerRate;
  return true;
}

bool ServerSettings::setKickPowerRate(double dKickPowerRate) {
  m_dKickPowerRate = dKickPowerRate;
  return true;
}

bool ServerSettings::setKickRand(double dKickRand) {
  m_dKickRand = dKickRand;
  return true;
}

bool ServerSettings::setVisibleAngle(double dVisibleAngle) {
  m_dVisibleAngle = dVisibleAngle;
  return true;
}

bool ServerSettings::setAudioCutDist(double dAudioCutDist) {
  m_dAudioCutDist = dAudioCutDist;
  return true;
}

bool ServerSettings::setQuantizeStep(double dQuantizeStep) {
  m_dQuantizeStep = dQuantizeStep;
  return true;
}

bool ServerSettings::setQuantizeStepL(double dQuantizeStepL) {
  m_dQuantizeStepL = dQuantizeStepL;
  return true;
}

bool ServerSettings::setMaxPower(int iMaxPower) {
  m_iMaxPower = iMaxPower;
  return true;
}

bool ServerSettings::setMinPower(int iMinPower) {
  m_iMinPower = iMinPower;
  return true;
}

bool ServerSettings::setMaxMoment(int iMaxMoment) {
  m_iMaxMoment = iMaxMoment;
  return true;
}

bool ServerSettings::setMinMoment(int iMinMoment) {
  m_iMinMoment = iMinMoment;
  return true;
}

bool ServerSettings::setMaxNeckMoment(int iMaxNeckMoment) {
  m_iMaxNeckMoment = iMaxNeckMoment;
  return true;
}

bool ServerSettings::setMinNeckMoment(int iMinNeckMoment) {
  m_iMinNeckMoment = iMinNeckMoment;
  return true;
}

bool ServerSettings::setMaxNeckAng(int iMaxNeckAng) {
  m_iMaxNeckAng = iMaxNeckAng;
  return true;
}

bool ServerSettings::setMinNeckAng(int iMinNeckAng) {
  m_iMinNeckAng = iMinNeckAng;
  return true;
}

bool ServerSettings::setPort(int iPort) {
  m_iPort = iPort;
  return true;
}

bool ServerSettings::setCoachPort(int iCoachPort) {
  m_iCoachPort = iCoachPort;
  return true;
}

bool ServerSettings::setOlCoachPort(int iOlCoachPort) {
  m_iOlCoachPort = iOlCoachPort;
  return true;
}

bool ServerSettings::setSayCoachCntMax(int iSayCoachCntMax) {
  m_iSayCoachCntMax = iSayCoachCntMax;
  return true;
}

bool ServerSettings::setSayCoachMsgSize(int iSayCoachMsgSize) {
  m_iSayCoachMsgSize = iSayCoachMsgSize;
  return true;
}

bool ServerSettings::setClangWinSize(int iClangWinSize) {
  m_iClangWinSize = iClangWinSize;
  return true;
}

bool ServerSettings::setClangDefineWin(int iClangDefineWin) {
  m_iClangDefineWin = iClangDefineWin;
  return true;
}

bool ServerSettings::setClangMetaWin(int iClangMetaWin) {
  m_iClangMetaWin = iClangMetaWin;
  return true;
}

bool ServerSettings::setClangAdviceWin(int iClangAdviceWin) {
  m_iClangAdviceWin = iClangAdviceWin;
  return true;
}

bool ServerSettings::setClangInfoWin(int iClangInfoWin) {
  m_iClangInfoWin = iClangInfoWin;
  return true;
}

bool ServerSettings::setClangMessDelay(int iClangMessDelay) {
  m_iClangMessDelay = iClangMessDelay;
  return true;
}

bool ServerSettings::setClangMessPerCycle(int iClangMessPerCycle) {
  m_iClangMessPerCycle = iClangMessPerCycle;
  return true;
}

bool ServerSettings::setSendViStep(int iSendViStep) {
  m_iSendViStep = iSendViStep;
  return true;
}

bool ServerSettings::setSimulatorStep(int iSimulatorStep) {
  m_iSimulatorStep = iSimulatorStep;
  return true;
}

bool ServerSettings::setSendStep(int iSendStep) {
  m_iSendStep = iSendStep;
  return true;
}

bool ServerSettings::setRecvStep(int iRecvStep) {
  m_iRecvStep = iRecvStep;
  return true;
}

bool ServerSettings::setHalfTime(int iHalfTime) {
  m_iHalfTime = iHalfTime;
  return true;
}

bool ServerSettings::setDropBallTime(int iDropBallTime) {
  m_iDropBallTime = iDropBallTime;
  return true;
}

bool ServerSettings::setSayMsgSize(int iSayMsgSize) {
  m_iSayMsgSize = iSayMsgSize;
  return true;
}

bool ServerSettings::setUseOffside(bool bUseOffside) {
  m_bUseOffside = bUseOffside;
  return true;
}

bool ServerSettings::setOffsideActiveAreaSize(double dOffsideActiveAreaSize) {
  m_dOffsideActiveAreaSize = dOffsideActiveAreaSize;
  return true;
}

bool ServerSettings::setForbidKickOffOffside(bool bForbidKickOffOffside) {
  m_bForbidKickOffOffside = bForbidKickOffOffside;
  return true;
}

bool ServerSettings::setOffsideKickMargin(double dOffsideKickMargin) {
  m_dOffsideKickMargin = dOffsideKickMargin;
  return true;
}

bool ServerSettings::setVerbose(bool bVerbose) {
  m_bVerbose = bVerbose;
  return true;
}

bool ServerSettings::setRecordVersion(int iRecordVersion) {
  m_iRecordVersion = iRecordVersion;
  return true;
}

bool ServerSettings::setRecordLog(bool bRecordLog) {
  m_bRecordLog = bRecordLog;
  return true;
}

bool ServerSettings::setSendLog(bool bSendLog) {
  m_bSendLog = bSendLog;
  return true;
}

bool ServerSettings::setLogTimes(bool bLogTimes) {
  m_bLogTimes = bLogTimes;
  return true;
}

bool ServerSettings::setPlayerTypes(int iPlayerTypes) {
  m_iPlayerTypes = iPlayerTypes;
  return true;
}

bool ServerSettings::setSubsMax(int iSubsMax) {
  m_iSubsMax = iSubsMax;
  return true;
}

bool ServerSettings::setPlayerSpeedMaxDeltaMin(double dPlayerSpeedMaxDeltaMin) {
  m_dPlayerSpeedMaxDeltaMin = dPlayerSpeedMaxDeltaMin;
  return true;
}

bool ServerSettings::setPlayerSpeedMaxDeltaMax(double dPlayerSpeedMaxDeltaMax) {
  m_dPlayerSpeedMaxDeltaMax = dPlayerSpeedMaxDeltaMax;
  return true;
}

bool ServerSettings::setStaminaIncMaxDeltaFactor(double dStaminaIncMaxDeltaFactor) {
  m_dStaminaIncMaxDeltaFactor = dStaminaIncMaxDeltaFactor;
  return true;
}

bool ServerSettings::setPlayerDecayDeltaMin(double dPlayerDecayDeltaMin) {
  m_dPlayerDecayDeltaMin = dPlayerDecayDeltaMin;
  return true;
}

bool ServerSettings::setPlayerDecayDeltaMax(double dPlayerDecayDeltaMax) {
  m_dPlayerDecayDeltaMax = dPlayerDecayDeltaMax;
  return true;
}

bool ServerSettings::setInertiaMomentDeltaFactor(double dInertiaMomentDeltaFactor) {
  m_dInertiaMomentDeltaFactor = dInertiaMomentDeltaFactor;
  return true;
}

bool ServerSettings::setDashPowerRateDeltaMin(double dDashPowerRateDeltaMin) {
  m_dDashPowerRateDeltaMin = dDashPowerRateDeltaMin;
  return true;
}

bool ServerSettings::setDashPowerRateDeltaMax(double dDashPowerRateDeltaMax) {
  m_dDashPowerRateDeltaMax = dDashPowerRateDeltaMax;
  return true;
}

bool ServerSettings::setPlayerSizeDeltaFactor(double dPlayerSizeDeltaFactor) {
  m_dPlayerSizeDeltaFactor = dPlayerSizeDeltaFactor;
  return true;
}

bool ServerSettings::setKickableMarginDeltaMin(double dKickableMarginDeltaMin) {
  m_dKickableMarginDeltaMin = dKickableMarginDeltaMin;
  return true;
}

bool ServerSettings::setKickableMarginDeltaMax(double dKickableMarginDeltaMax) {
  m_dKickableMarginDeltaMax = dKickableMarginDeltaMax;
  return true;
}

bool ServerSettings::setKickRandDeltaFactor(double dKickRandDeltaFactor) {
  m_dKickRandDeltaFactor = dKickRandDeltaFactor;
  return true;
}

bool ServerSettings::setExtraStaminaDeltaMin(double dExtraStaminaDeltaMin) {
  m_dExtraStaminaDeltaMin = dExtraStaminaDeltaMin;
  return true;
}

bool ServerSettings::setExtraStaminaDeltaMax(double dExtraStaminaDeltaMax) {
  m_dExtraStaminaDeltaMax = dExtraStaminaDeltaMax;
  return true;
}

bool ServerSettings::setEffortMaxDeltaFactor(double dEffortMaxDeltaFactor) {
  m_dEffortMaxDeltaFactor = dEffortMaxDeltaFactor;
  return true;
}

bool ServerSettings::setEffortMinDeltaFactor(double dEffortMinDeltaFactor) {
  m_dEffortMinDeltaFactor = dEffortMinDeltaFactor;
  return true;
}

bool ServerSettings::setNewDashPowerRateDeltaMin(double dNewDashPowerRateDeltaMin) {
  m_dNewDashPowerRateDeltaMin = dNewDashPowerRateDeltaMin;
  return true;
}

bool ServerSettings::setNewDashPowerRateDeltaMax(double dNewDashPowerRateDeltaMax) {
  m_dNewDashPowerRateDeltaMax = dNewDashPowerRateDeltaMax;
  return true;
}

bool ServerSettings::setNewStaminaIncMaxDeltaFactor(double dNewStaminaIncMaxDeltaFactor) {
  m_dNewStaminaIncMaxDeltaFactor = dNewStaminaIncMaxDeltaFactor;
  return true;
}

bool ServerSettings::setTackleDist(double dTackleDist) {
  m_dTackleDist = dTackleDist;
  return true;
}

bool ServerSettings::setTackleBackDist(double dTackleBackDist) {
  m_dTackleBackDist = dTackleBackDist;
  return true;
}

bool ServerSettings::setTackleWidth(double dTackleWidth) {
  m_dTackleWidth = dTackleWidth;
  return true;
}

bool ServerSettings::setTackleExponent(double dTackleExponent) {
  m_dTackleExponent = dTackleExponent;
  return true;
}

bool ServerSettings::setTackleCycles(int iTackleCycles) {
  m_iTackleCycles = iTackleCycles;
  return true;
}

bool ServerSettings::setTacklePowerRate(double dTacklePowerRate) {
  m_dTacklePowerRate = dTacklePowerRate;
  return true;
}

bool ServerSettings::setNrNormalHalfs(int iNrNormalHalfs) {
  m_iNrNormalHalfs = iNrNormalHalfs;
  return true;
}

bool ServerSettings::setNrMaxExtraHalfs(int iNrMaxExtraHalfs) {
  m_iNrMaxExtraHalfs = iNrMaxExtraHalfs;
  return true;
}

bool ServerSettings::setPenaltyShootouts(bool bPenaltyShootouts) {
  m_bPenaltyShootouts = bPenaltyShootouts;
  return true;
}

bool ServerSettings::setPenBeforeSetupWait(int iPenBeforeSetupWait) {
  m_iPenBeforeSetupWait = iPenBeforeSetupWait;
  return true;
}

bool ServerSettings::setPenSetupWait(int iPenSetupWait) {
  m_iPenSetupWait = iPenSetupWait;
  return true;
}

bool ServerSettings::setPenReadyWait(int iPenReadyWait) {
  m_iPenReadyWait = iPenReadyWait;
  return true;
}

bool ServerSettings::setPenTakenWait(int iPenTakenWait) {
  m_iPenTakenWait = iPenTakenWait;
  return true;
}

bool ServerSettings::setPenNrKicks(int iPenNrKicks) {
  m_iPenNrKicks = iPenNrKicks;
  return true;
}

bool ServerSettings::setPenMaxExtraKicks(int iPenMaxExtraKicks) {
  m_iPenMaxExtraKicks = iPenMaxExtraKicks;
  return true;
}

bool ServerSettings::setPenDistX(double dPenDistX) {
  m_dPenDistX = dPenDistX;
  return true;
}

bool ServerSettings::setPenMaxGoalieDistX(double dPenMaxGoalieDistX) {
  m_dPenMaxGoalieDistX = dPenMaxGoalieDistX;
  return true;
}

bool ServerSettings::setPenAllowMultKicks(bool bPenAllowMultKicks) {
  m_bPenAllowMultKicks = bPenAllowMultKicks;
  return true;
}

bool ServerSettings::setPenRandomWinner(bool bPenRandomWinner) {
  m_bPenRandomWinner = bPenRandomWinner;
  return true;
}

bool ServerSettings::setPenCoachMovesPlayers(bool bPenCoachMovesPlayers) {
  m_bPenCoachMovesPlayers = bPenCoachMovesPlayers;
  return true;
}

bool ServerSettings::setPointToBan(int iPointToBan) {
  m_iPointToBan = iPointToBan;
  return true;
}

bool ServerSettings::setPointToDuration(int iPointToDuration) {
  m_iPointToDuration = iPointToDuration;
  return true;
}

bool ServerSettings::setEffortMax(double dEffortMax) {
  m_dEffortMax = dEffortMax;
  return true;
}

bool ServerSettings::setSlowDownFactor(int iSlowDownFactor) {
  m_iSlowDownFactor = iSlowDownFactor;
  return true;
}

bool ServerSettings::setVisibleDistance(double dVisibleDistance) {
  m_dVisibleDistance = dVisibleDistance;
  computeMaximalFeelDist();
  return true;
}

bool ServerSettings::setExtraStamina(double dExtraStamina) {
  m_dExtraStamina = dExtraStamina;
  return true;
}
