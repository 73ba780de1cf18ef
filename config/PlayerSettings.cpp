#include "config/PlayerSettings.h"

#include "config/NullText.h"

#include <cstdio>
#include <cstring>
#include <iostream>

namespace {

// Copies a file name into a member of FILE_NAME_SIZE bytes; a name that does
// not fit is refused, the member keeps its old text.
bool copyFileName(const char* strFunction, char* strMember, const char* strName) {
  const std::size_t iLength = strName != nullptr ? std::strlen(strName) : 0;
  if (strName == nullptr || iLength >= PlayerSettings::FILE_NAME_SIZE) {
    std::cerr << "(PlayerSettings::" << strFunction << ") file name '" << textOrNull(strName)
              << "' does not fit in " << PlayerSettings::FILE_NAME_SIZE - 1 << " characters\n";
    return false;
  }
  std::memcpy(strMember, strName, iLength + 1);
  return true;
}

} // namespace

PlayerSettings::PlayerSettings() : GenericValues("PlayerSettings", MAX_VALUES) {
  std::snprintf(m_strDirectPassParamsFile, sizeof(m_strDirectPassParamsFile), "%s",
                "weights/directpass.data");
  std::snprintf(m_strLeadingPassParamsFile, sizeof(m_strLeadingPassParamsFile), "%s",
                "weights/leadingpass.data");
  std::snprintf(m_strShotParamsFile, sizeof(m_strShotParamsFile), "%s", "weights/shot.data");
  registerValues();
}

// Registration order is the order of show and saveValues.
void PlayerSettings::registerValues() {
  addSetting("player_conf_thr", &m_dPlayerConfThr, GENERIC_VALUE_DOUBLE);
  addSetting("player_high_conf_thr", &m_dPlayerHighConfThr, GENERIC_VALUE_DOUBLE);
  addSetting("ball_conf_thr", &m_dBallConfThr, GENERIC_VALUE_DOUBLE);
  addSetting("player_dist_tolerance", &m_dPlayerDistTolerance, GENERIC_VALUE_DOUBLE);
  addSetting("player_when_to_turn", &m_dPlayerWhenToTurnAngle, GENERIC_VALUE_DOUBLE);
  addSetting("player_when_to_kick", &m_dPlayerWhenToKick, GENERIC_VALUE_DOUBLE);
  addSetting("player_when_to_intercept", &m_iPlayerWhenToIntercept, GENERIC_VALUE_INTEGER);
  addSetting("clear_ball_dist", &m_dClearBallDist, GENERIC_VALUE_DOUBLE);
  addSetting("clear_ball_opp_max_dist", &m_dClearBallOppMaxDist, GENERIC_VALUE_DOUBLE);
  addSetting("clear_ball_side_angle", &m_dClearBallToSideAngle, GENERIC_VALUE_DOUBLE);
  addSetting("cone_width", &m_dConeWidth, GENERIC_VALUE_DOUBLE);
  addSetting("pass_end_speed", &m_dPassEndSpeed, GENERIC_VALUE_DOUBLE);
  addSetting("fast_pass_end_speed", &m_dFastPassEndSpeed, GENERIC_VALUE_DOUBLE);
  addSetting("pass_extra_x", &m_dPassExtraX, GENERIC_VALUE_DOUBLE);
  addSetting("wait_no_see", &m_dFractionWaitNoSee, GENERIC_VALUE_DOUBLE);
  addSetting("wait_see_begin", &m_dFractionWaitSeeBegin, GENERIC_VALUE_DOUBLE);
  addSetting("wait_see_end", &m_dFractionWaitSeeEnd, GENERIC_VALUE_DOUBLE);
  addSetting("mark_distance", &m_dMarkDistance, GENERIC_VALUE_DOUBLE);
  addSetting("strat_area_radius", &m_dStratAreaRadius, GENERIC_VALUE_DOUBLE);
  addSetting("shoot_risk_prob", &m_dShootRiskProbability, GENERIC_VALUE_DOUBLE);
  addSetting("cycles_catch_wait", &m_iCyclesCatchWait, GENERIC_VALUE_INTEGER);
  addSetting("server_time_out", &m_iServerTimeOut, GENERIC_VALUE_INTEGER);
  addSetting("dribble_ang_thr", &m_dDribbleAngThr, GENERIC_VALUE_DOUBLE);
  addSetting("turn_with_ball_ang_thr", &m_dTurnWithBallAngThr, GENERIC_VALUE_DOUBLE);
  addSetting("turn_with_ball_freeze_thr", &m_dTurnWithBallFreezeThr, GENERIC_VALUE_DOUBLE);
  addSetting("compress_level", &m_iCompressionLevel, GENERIC_VALUE_INTEGER);
  addSetting("directpass_params_file", m_strDirectPassParamsFile, GENERIC_VALUE_STRING,
             sizeof(m_strDirectPassParamsFile));
  addSetting("leadingpass_params_file", m_strLeadingPassParamsFile, GENERIC_VALUE_STRING,
             sizeof(m_strLeadingPassParamsFile));
  addSetting("shot_params_file", m_strShotParamsFile, GENERIC_VALUE_STRING,
             sizeof(m_strShotParamsFile));
}

bool PlayerSettings::setPlayerConfThr(double dPlayerConfThr) {
  m_dPlayerConfThr = dPlayerConfThr;
  return true;
}

bool PlayerSettings::setPlayerHighConfThr(double dPlayerHighConfThr) {
  m_dPlayerHighConfThr = dPlayerHighConfThr;
  return true;
}

bool PlayerSettings::setBallConfThr(double dBallConfThr) {
  m_dBallConfThr = dBallConfThr;
  return true;
}

bool PlayerSettings::setPlayerDistTolerance(double dPlayerDistTolerance) {
  m_dPlayerDistTolerance = dPlayerDistTolerance;
  return true;
}

bool PlayerSettings::setPlayerWhenToTurnAngle(double dPlayerWhenToTurnAngle) {
  m_dPlayerWhenToTurnAngle = dPlayerWhenToTurnAngle;
  return true;
}

bool PlayerSettings::setPlayerWhenToKick(double dPlayerWhenToKick) {
  m_dPlayerWhenToKick = dPlayerWhenToKick;
  return true;
}

bool PlayerSettings::setPlayerWhenToIntercept(int iPlayerWhenToIntercept) {
  m_iPlayerWhenToIntercept = iPlayerWhenToIntercept;
  return true;
}

bool PlayerSettings::setClearBallDist(double dClearBallDist) {
  m_dClearBallDist = dClearBallDist;
  return true;
}

bool PlayerSettings::setClearBallOppMaxDist(double dClearBallOppMaxDist) {
  m_dClearBallOppMaxDist = dClearBallOppMaxDist;
  return true;
}

bool PlayerSettings::setClearBallToSideAngle(double dClearBallToSideAngle) {
  m_dClearBallToSideAngle = dClearBallToSideAngle;
  return true;
}

bool PlayerSettings::setConeWidth(double dConeWidth) {
  m_dConeWidth = dConeWidth;
  return true;
}

bool PlayerSettings::setPassEndSpeed(double dPassEndSpeed) {
  m_dPassEndSpeed = dPassEndSpeed;
  return true;
}

bool PlayerSettings::setFastPassEndSpeed(double dFastPassEndSpeed) {
  m_dFastPassEndSpeed = dFastPassEndSpeed;
  return true;
}

bool PlayerSettings::setPassExtraX(double dPassExtraX) {
  m_dPassExtraX = dPassExtraX;
  return true;
}

bool PlayerSettings::setFractionWaitNoSee(double dFractionWaitNoSee) {
  m_dFractionWaitNoSee = dFractionWaitNoSee;
  return true;
}

bool PlayerSettings::setFractionWaitSeeBegin(double dFractionWaitSeeBegin) {
  m_dFractionWaitSeeBegin = dFractionWaitSeeBegin;
  return true;
}

bool PlayerSettings::setFractionWaitSeeEnd(double dFractionWaitSeeEnd) {
  m_dFractionWaitSeeEnd = dFractionWaitSeeEnd;
  return true;
}

bool PlayerSettings::setMarkDistance(double dMarkDistance) {
  m_dMarkDistance = dMarkDistance;
  return true;
}

bool PlayerSettings::setStratAreaRadius(double dStratAreaRadius) {
  m_dStratAreaRadius = dStratAreaRadius;
  return true;
}

bool PlayerSettings::setShootRiskProbability(double dShootRiskProbability) {
  m_dShootRiskProbability = dShootRiskProbability;
  return true;
}

bool PlayerSettings::setCyclesCatchWait(int iCyclesCatchWait) {
  m_iCyclesCatchWait = iCyclesCatchWait;
  return true;
}

bool PlayerSettings::setServerTimeOut(int iServerTimeOut) {
  m_iServerTimeOut = iServerTimeOut;
  return true;
}

bool PlayerSettings::setDribbleAngThr(double dDribbleAngThr) {
  m_dDribbleAngThr = dDribbleAngThr;
  return true;
}

bool PlayerSettings::setTurnWithBallAngThr(double dTurnWithBallAngThr) {
  m_dTurnWithBallAngThr = dTurnWithBallAngThr;
  return true;
}

bool PlayerSettings::setTurnWithBallFreezeThr(double dTurnWithBallFreezeThr) {
  m_dTurnWithBallFreezeThr = dTurnWithBallFreezeThr;
  return true;
}

bool PlayerSettings::setCompressionLevel(int iCompressionLevel) {
  m_iCompressionLevel = iCompressionLevel;
  return true;
}

bool PlayerSettings::setDirectPassParamsFile(const char* strDirectPassParamsFile) {
  return copyFileName("setDirectPassParamsFile", m_strDirectPassParamsFile,
                      strDirectPassParamsFile);
}

bool PlayerSettings::setLeadingPassParamsFile(const char* strLeadingPassParamsFile) {
  return copyFileName("setLeadingPassParamsFile", m_strLeadingPassParamsFile,
                      strLeadingPassParamsFile);
}

bool PlayerSettings::setShotParamsFile(const char* strShotParamsFile) {
  return copyFileName("setShotParamsFile", m_strShotParamsFile, strShotParamsFile);
}
