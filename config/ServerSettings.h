#ifndef CONFIG_SERVER_SETTINGS_H
#define CONFIG_SERVER_SETTINGS_H

#include "config/GenericValues.h"

#include <cstddef>

// The soccer server's parameters under the server's own names: field and
// object sizes, the movement and stamina model, command bounds, timing,
// offside, tackle and penalty rules. Defaults are the server's; a parameter
// file and then the server's parameter messages override them through
// setValue/readValues, and adopting a player type overrides some through the
// setters. Two values are derived and kept consistent on every change: the
// largest distance at which the ball is kickable ("dMaximalKickDist") and the
// largest at which it is felt without being seen ("dMaximalFeelDist"); a value
// given for either is replaced by the computed one at once.
class ServerSettings : public GenericValues {
public:
  static constexpr int MAX_VALUES = 132;
  static constexpr std::size_t LOG_FILE_SIZE = 257;

  ServerSettings();

  bool setValue(const char* strName, const char* strValue) override;
  bool readValues(const char* strFile, const char* strSeparator) override;

  // Milliseconds per cycle as the server runs: "simulator_step" times
  // "slow_down_factor".
  int getSimulatorStep() const { return m_iSimulatorStep * m_iSlowDownFactor; }
  double getMaximalKickDist() const { return m_dMaximalKickDist; }
  double getMaximalFeelDist() const { return m_dMaximalFeelDist; }

  // One getter and one setter per key, in registration order. The derived
  // values have no setter: they are always the computed ones.
  double getGoalWidth() const { return m_dGoalWidth; }
  bool setGoalWidth(double dGoalWidth);
  double getPlayerSize() const { return m_dPlayerSize; }
  bool setPlayerSize(double dPlayerSize);
  double getPlayerDecay() const { return m_dPlayerDecay; }
  bool setPlayerDecay(double dPlayerDecay);
  double getPlayerRand() const { return m_dPlayerRand; }
  bool setPlayerRand(double dPlayerRand);
  double getPlayerWeight() const { return m_dPlayerWeight; }
  bool setPlayerWeight(double dPlayerWeight);
  double getPlayerSpeedMax() const { return m_dPlayerSpeedMax; }
  bool setPlayerSpeedMax(double dPlayerSpeedMax);
  double getPlayerAccelMax() const { return m_dPlayerAccelMax; }
  bool setPlayerAccelMax(double dPlayerAccelMax);
  double getStaminaMax() const { return m_dStaminaMax; }
  bool setStaminaMax(double dStaminaMax);
  double getStaminaIncMax() const { return m_dStaminaIncMax; }
  bool setStaminaIncMax(double dStaminaIncMax);
  double getRecoverDecThr() const { return m_dRecoverDecThr; }
  bool setRecoverDecThr(double dRecoverDecThr);
  double getRecoverDec() const { return m_dRecoverDec; }
  bool setRecoverDec(double dRecoverDec);
  double getRecoverMin() const { return m_dRecoverMin; }
  bool setRecoverMin(double dRecoverMin);
  double getEffortDecThr() const { return m_dEffortDecThr; }
  bool setEffortDecThr(double dEffortDecThr);
  double getEffortDec() const { return m_dEffortDec; }
  bool setEffortDec(double dEffortDec);
  double getEffortIncThr() const { return m_dEffortIncThr; }
  bool setEffortIncThr(double dEffortIncThr);
  double getEffortInc() const { return m_dEffortInc; }
  bool setEffortInc(double dEffortInc);
  double getEffortMin() const { return m_dEffortMin; }
  bool setEffortMin(double dEffortMin);
  int getHearMax() const { return m_iHearMax; }
  bool setHearMax(int iHearMax);
  int getHearInc() const { return m_iHearInc; }
  bool setHearInc(int iHearInc);
  int getHearDecay() const { return m_iHearDecay; }
  bool setHearDecay(int iHearDecay);
  double getInertiaMoment() const { return m_dInertiaMoment; }
  bool setInertiaMoment(double dInertiaMoment);
  int getSenseBodyStep() const { return m_iSenseBodyStep; }
  bool setSenseBodyStep(int iSenseBodyStep);
  double getCatchableAreaL() const { return m_dCatchableAreaL; }
  bool setCatchableAreaL(double dCatchableAreaL);
  double getCatchableAreaW() const { return m_dCatchableAreaW; }
  bool setCatchableAreaW(double dCatchableAreaW);
  double getCatchProbability() const { return m_dCatchProbability; }
  bool setCatchProbability(double dCatchProbability);
  int getCatchBanCycle() const { return m_iCatchBanCycle; }
  bool setCatchBanCycle(int iCatchBanCycle);
  int getGoalieMaxMoves() const { return m_iGoalieMaxMoves; }
  bool setGoalieMaxMoves(int iGoalieMaxMoves);
  double getBallSize() const { return m_dBallSize; }
  bool setBallSize(double dBallSize);
  double getBallDecay() const { return m_dBallDecay; }
  bool setBallDecay(double dBallDecay);
  double getBallRand() const { return m_dBallRand; }
  bool setBallRand(double dBallRand);
  double getBallWeight() const { return m_dBallWeight; }
  bool setBallWeight(double dBallWeight);
  double getBallSpeedMax() const { return m_dBallSpeedMax; }
  bool setBallSpeedMax(double dBallSpeedMax);
  double getBallAccelMax() const { return m_dBallAccelMax; }
  bool setBallAccelMax(double dBallAccelMax);
  double getWindForce() const { return m_dWindForce; }
  bool setWindForce(double dWindForce);
  double getWindDir() const { return m_dWindDir; }
  bool setWindDir(double dWindDir);
  double getWindRand() const { return m_dWindRand; }
  bool setWindRand(double dWindRand);
  bool getWindRandom() const { return m_bWindRandom; }
  bool setWindRandom(bool bWindRandom);
  double getKickableMargin() const { return m_dKickableMargin; }
  bool setKickableMargin(double dKickableMargin);
  double getCkickMargin() const { return m_dCkickMargin; }
  bool setCkickMargin(double dCkickMargin);
  double getDashPowerRate() const { return m_dDashPowerRate; }
  bool setDashPowerRate(double dDashPowerRate);
  double getKickPowerRate() const { return m_dKickPowerRate; }
  bool setKickPowerRate(double dKickPowerRate);
  double getKickRand() const { return m_dKickRand; }
  bool setKickRand(double dKickRand);
  double getVisibleAngle() const { return m_dVisibleAngle; }
  bool setVisibleAngle(double dVisibleAngle);
  double getAudioCutDist() const { return m_dAudioCutDist; }
  bool setAudioCutDist(double dAudioCutDist);
  double getQuantizeStep() const { return m_dQuantizeStep; }
  bool setQuantizeStep(double dQuantizeStep);
  double getQuantizeStepL() const { return m_dQuantizeStepL; }
  bool setQuantizeStepL(double dQuantizeStepL);
  int getMaxPower() const { return m_iMaxPower; }
  bool setMaxPower(int iMaxPower);
  int getMinPower() const { return m_iMinPower; }
  bool setMinPower(int iMinPower);
  int getMaxMoment() const { return m_iMaxMoment; }
  bool setMaxMoment(int iMaxMoment);
  int getMinMoment() const { return m_iMinMoment; }
  bool setMinMoment(int iMinMoment);
  int getMaxNeckMoment() const { return m_iMaxNeckMoment; }
  bool setMaxNeckMoment(int iMaxNeckMoment);
  int getMinNeckMoment() const { return m_iMinNeckMoment; }
  bool setMinNeckMoment(int iMinNeckMoment);
  int getMaxNeckAng() const { return m_iMaxNeckAng; }
  bool setMaxNeckAng(int iMaxNeckAng);
  int getMinNeckAng() const { return m_iMinNeckAng; }
  bool setMinNeckAng(int iMinNeckAng);
  int getPort() const { return m_iPort; }
  bool setPort(int iPort);
  int getCoachPort() const { return m_iCoachPort; }
  bool setCoachPort(int iCoachPort);
  int getOlCoachPort() const { return m_iOlCoachPort; }
  bool setOlCoachPort(int iOlCoachPort);
  int getSayCoachCntMax() const { return m_iSayCoachCntMax; }
  bool setSayCoachCntMax(int iSayCoachCntMax);
  int getSayCoachMsgSize() const { return m_iSayCoachMsgSize; }
  bool setSayCoachMsgSize(int iSayCoachMsgSize);
  int getClangWinSize() const { return m_iClangWinSize; }
  bool setClangWinSize(int iClangWinSize);
  int getClangDefineWin() const { return m_iClangDefineWin; }
  bool setClangDefineWin(int iClangDefineWin);
  int getClangMetaWin() const { return m_iClangMetaWin; }
  bool setClangMetaWin(int iClangMetaWin);
  int getClangAdviceWin() const { return m_iClangAdviceWin; }
  bool setClangAdviceWin(int iClangAdviceWin);
  int getClangInfoWin() const { return m_iClangInfoWin; }
  bool setClangInfoWin(int iClangInfoWin);
  int getClangMessDelay() const { return m_iClangMessDelay; }
  bool setClangMessDelay(int iClangMessDelay);
  int getClangMessPerCycle() const { return m_iClangMessPerCycle; }
  bool setClangMessPerCycle(int iClangMessPerCycle);
  int getSendViStep() const { return m_iSendViStep; }
  bool setSendViStep(int iSendViStep);
  bool setSimulatorStep(int iSimulatorStep);
  int getSendStep() const { return m_iSendStep; }
  bool setSendStep(int iSendStep);
  int getRecvStep() const { return m_iRecvStep; }
  bool setRecvStep(int iRecvStep);
  int getHalfTime() const { return m_iHalfTime; }
  bool setHalfTime(int iHalfTime);
  int getDropBallTime() const { return m_iDropBallTime; }
  bool setDropBallTime(int iDropBallTime);
  int getSayMsgSize() const { return m_iSayMsgSize; }
  bool setSayMsgSize(int iSayMsgSize);
  bool getUseOffside() const { return m_bUseOffside; }
  bool setUseOffside(bool bUseOffside);
  double getOffsideActiveAreaSize() const { return m_dOffsideActiveAreaSize; }
  bool setOffsideActiveAreaSize(double dOffsideActiveAreaSize);
  bool getForbidKickOffOffside() const { return m_bForbidKickOffOffside; }
  bool setForbidKickOffOffside(bool bForbidKickOffOffside);
  double getOffsideKickMargin() const { return m_dOffsideKickMargin; }
  bool setOffsideKickMargin(double dOffsideKickMargin);
  bool getVerbose() const { return m_bVerbose; }
  bool setVerbose(bool bVerbose);
  int getRecordVersion() const { return m_iRecordVersion; }
  bool setRecordVersion(int iRecordVersion);
  bool getRecordLog() const { return m_bRecordLog; }
  bool setRecordLog(bool bRecordLog);
  bool getSendLog() const { return m_bSendLog; }
  bool setSendLog(bool bSendLog);
  bool getLogTimes() const { return m_bLogTimes; }
  bool setLogTimes(bool bLogTimes);
  const char* getLogFile() const { return m_strLogFile; }
  // False (with a message) for a null name or one that does not fit.
  bool setLogFile(const char* strLogFile);
  int getPlayerTypes() const { return m_iPlayerTypes; }
  bool setPlayerTypes(int iPlayerTypes);
  int getSubsMax() const { return m_iSubsMax; }
  bool setSubsMax(int iSubsMax);
  double getPlayerSpeedMaxDeltaMin() const { return m_dPlayerSpeedMaxDeltaMin; }
  bool setPlayerSpeedMaxDeltaMin(double dPlayerSpeedMaxDeltaMin);
  double getPlayerSpeedMaxDeltaMax() const { return m_dPlayerSpeedMaxDeltaMax; }
  bool setPlayerSpeedMaxDeltaMax(double dPlayerSpeedMaxDeltaMax);
  double getStaminaIncMaxDeltaFactor() const { return m_dStaminaIncMaxDeltaFactor; }
  bool setStaminaIncMaxDeltaFactor(double dStaminaIncMaxDeltaFactor);
  double getPlayerDecayDeltaMin() const { return m_dPlayerDecayDeltaMin; }
  bool setPlayerDecayDeltaMin(double dPlayerDecayDeltaMin);
  double getPlayerDecayDeltaMax() const { return m_dPlayerDecayDeltaMax; }
  bool setPlayerDecayDeltaMax(double dPlayerDecayDeltaMax);
  double getInertiaMomentDeltaFactor() const { return m_dInertiaMomentDeltaFactor; }
  bool setInertiaMomentDeltaFactor(double dInertiaMomentDeltaFactor);
  double getDashPowerRateDeltaMin() const { return m_dDashPowerRateDeltaMin; }
  bool setDashPowerRateDeltaMin(double dDashPowerRateDeltaMin);
  double getDashPowerRateDeltaMax() const { return m_dDashPowerRateDeltaMax; }
  bool setDashPowerRateDeltaMax(double dDashPowerRateDeltaMax);
  double getPlayerSizeDeltaFactor() const { return m_dPlayerSizeDeltaFactor; }
  bool setPlayerSizeDeltaFactor(double dPlayerSizeDeltaFactor);
  double getKickableMarginDeltaMin() const { return m_dKickableMarginDeltaMin; }
  bool setKickableMarginDeltaMin(double dKickableMarginDeltaMin);
  double getKickableMarginDeltaMax() const { return m_dKickableMarginDeltaMax; }
  bool setKickableMarginDeltaMax(double dKickableMarginDeltaMax);
  double getKickRandDeltaFactor() const { return m_dKickRandDeltaFactor; }
  bool setKickRandDeltaFactor(double dKickRandDeltaFactor);
  double getExtraStaminaDeltaMin() const { return m_dExtraStaminaDeltaMin; }
  bool setExtraStaminaDeltaMin(double dExtraStaminaDeltaMin);
  double getExtraStaminaDeltaMax() const { return m_dExtraStaminaDeltaMax; }
  bool setExtraStaminaDeltaMax(double dExtraStaminaDeltaMax);
  double getEffortMaxDeltaFactor() const { return m_dEffortMaxDeltaFactor; }
  bool setEffortMaxDeltaFactor(double dEffortMaxDeltaFactor);
  double getEffortMinDeltaFactor() const { return m_dEffortMinDeltaFactor; }
  bool setEffortMinDeltaFactor(double dEffortMinDeltaFactor);
  double getNewDashPowerRateDeltaMin() const { return m_dNewDashPowerRateDeltaMin; }
  bool setNewDashPowerRateDeltaMin(double dNewDashPowerRateDeltaMin);
  double getNewDashPowerRateDeltaMax() const { return m_dNewDashPowerRateDeltaMax; }
  bool setNewDashPowerRateDeltaMax(double dNewDashPowerRateDeltaMax);
  double getNewStaminaIncMaxDeltaFactor() const { return m_dNewStaminaIncMaxDeltaFactor; }
  bool setNewStaminaIncMaxDeltaFactor(double dNewStaminaIncMaxDeltaFactor);
  double getTackleDist() const { return m_dTackleDist; }
  bool setTackleDist(double dTackleDist);
  double getTackleBackDist() const { return m_dTackleBackDist; }
  bool setTackleBackDist(double dTackleBackDist);
  double getTackleWidth() const { return m_dTackleWidth; }
  bool setTackleWidth(double dTackleWidth);
  double getTackleExponent() const { return m_dTackleExponent; }
  bool setTackleExponent(double dTackleExponent);
  int getTackleCycles() const { return m_iTackleCycles; }
  bool setTackleCycles(int iTackleCycles);
  double getTacklePowerRate() const { return m_dTacklePowerRate; }
  bool setTacklePowerRate(double dTacklePowerRate);
  int getNrNormalHalfs() const { return m_iNrNormalHalfs; }
  bool setNrNormalHalfs(int iNrNormalHalfs);
  int getNrMaxExtraHalfs() const { return m_iNrMaxExtraHalfs; }
  bool setNrMaxExtraHalfs(int iNrMaxExtraHalfs);
  bool getPenaltyShootouts() const { return m_bPenaltyShootouts; }
  bool setPenaltyShootouts(bool bPenaltyShootouts);
  int getPenBeforeSetupWait() const { return m_iPenBeforeSetupWait; }
  bool setPenBeforeSetupWait(int iPenBeforeSetupWait);
  int getPenSetupWait() const { return m_iPenSetupWait; }
  bool setPenSetupWait(int iPenSetupWait);
  int getPenReadyWait() const { return m_iPenReadyWait; }
  bool setPenReadyWait(int iPenReadyWait);
  int getPenTakenWait() const { return m_iPenTakenWait; }
  bool setPenTakenWait(int iPenTakenWait);
  int getPenNrKicks() const { return m_iPenNrKicks; }
  bool setPenNrKicks(int iPenNrKicks);
  int getPenMaxExtraKicks() const { return m_iPenMaxExtraKicks; }
  bool setPenMaxExtraKicks(int iPenMaxExtraKicks);
  double getPenDistX() const { return m_dPenDistX; }
  bool setPenDistX(double dPenDistX);
  double getPenMaxGoalieDistX() const { return m_dPenMaxGoalieDistX; }
  bool setPenMaxGoalieDistX(double dPenMaxGoalieDistX);
  bool getPenAllowMultKicks() const { return m_bPenAllowMultKicks; }
  bool setPenAllowMultKicks(bool bPenAllowMultKicks);
  bool getPenRandomWinner() const { return m_bPenRandomWinner; }
  bool setPenRandomWinner(bool bPenRandomWinner);
  bool getPenCoachMovesPlayers() const { return m_bPenCoachMovesPlayers; }
  bool setPenCoachMovesPlayers(bool bPenCoachMovesPlayers);
  int getPointToBan() const { return m_iPointToBan; }
  bool setPointToBan(int iPointToBan);
  int getPointToDuration() const { return m_iPointToDuration; }
  bool setPointToDuration(int iPointToDuration);
  double getEffortMax() const { return m_dEffortMax; }
  bool setEffortMax(double dEffortMax);
  int getSlowDownFactor() const { return m_iSlowDownFactor; }
  bool setSlowDownFactor(int iSlowDownFactor);
  double getVisibleDistance() const { return m_dVisibleDistance; }
  bool setVisibleDistance(double dVisibleDistance);
  double getExtraStamina() const { return m_dExtraStamina; }
  bool setExtraStamina(double dExtraStamina);

private:
  void registerValues();
  void computeMaximalKickDist();
  void computeMaximalFeelDist();

  double m_dGoalWidth = 14.02;
  double m_dPlayerSize = 0.3;
  double m_dPlayerDecay = 0.4;
  double m_dPlayerRand = 0.1;
  double m_dPlayerWeight = 60.0;
  double m_dPlayerSpeedMax = 1.2;
  double m_dPlayerAccelMax = 1.0;
  double m_dStaminaMax = 4000.0;
  double m_dStaminaIncMax = 45.0;
  double m_dRecoverDecThr = 0.3;
  double m_dRecoverDec = 0.002;
  double m_dRecoverMin = 0.5;
  double m_dEffortDecThr = 0.3;
  double m_dEffortDec = 0.005;
  double m_dEffortIncThr = 0.6;
  double m_dEffortInc = 0.01;
  double m_dEffortMin = 0.6;
  int m_iHearMax = 2;
  int m_iHearInc = 1;
  int m_iHearDecay = 2;
  double m_dInertiaMoment = 5.0;
  int m_iSenseBodyStep = 100;
  double m_dCatchableAreaL = 2.0;
  double m_dCatchableAreaW = 1.0;
  double m_dCatchProbability = 1.0;
  int m_iCatchBanCycle = 5;
  int m_iGoalieMaxMoves = 2;
  double m_dBallSize = 0.085;
  double m_dBallDecay = 0.94;
  double m_dBallRand = 0.05;
  double m_dBallWeight = 0.2;
  double m_dBallSpeedMax = 2.7;
  double m_dBallAccelMax = 2.7;
  double m_dWindForce = 0.0;
  double m_dWindDir = 0.0;
  double m_dWindRand = 0.0;
  bool m_bWindRandom = false;
  double m_dKickableMargin = 0.7;
  double m_dCkickMargin = 1.0;
  double m_dDashPowerRate = 0.006;
  double m_dKickPowerRate = 0.027;
  double m_dKickRand = 0.0;
  double m_dVisibleAngle = 90.0;
  double m_dAudioCutDist = 50.0;
  double m_dQuantizeStep = 0.1;
  double m_dQuantizeStepL = 0.01;
  int m_iMaxPower = 100;
  int m_iMinPower = -100;
  int m_iMaxMoment = 180;
  int m_iMinMoment = -180;
  int m_iMaxNeckMoment = 180;
  int m_iMinNeckMoment = -180;
  int m_iMaxNeckAng = 90;
  int m_iMinNeckAng = -90;
  int m_iPort = 6000;
  int m_iCoachPort = 6001;
  int m_iOlCoachPort = 6002;
  int m_iSayCoachCntMax = 128;
  int m_iSayCoachMsgSize = 128;
  int m_iClangWinSize = 300;
  int m_iClangDefineWin = 1;
  int m_iClangMetaWin = 1;
  int m_iClangAdviceWin = 1;
  int m_iClangInfoWin = 1;
  int m_iClangMessDelay = 50;
  int m_iClangMessPerCycle = 1;
  int m_iSendViStep = 100;
  int m_iSimulatorStep = 100;
  int m_iSendStep = 150;
  int m_iRecvStep = 10;
  int m_iHalfTime = 300;
  int m_iDropBallTime = 200;
  int m_iSayMsgSize = 512;
  bool m_bUseOffside = true;
  double m_dOffsideActiveAreaSize = 5.0;
  bool m_bForbidKickOffOffside = true;
  double m_dOffsideKickMargin = 9.15;
  bool m_bVerbose = false;
  int m_iRecordVersion = 3;
  bool m_bRecordLog = true;
  bool m_bSendLog = true;
  bool m_bLogTimes = false;
  char m_strLogFile[LOG_FILE_SIZE];
  int m_iPlayerTypes = 7;
  int m_iSubsMax = 3;
  double m_dPlayerSpeedMaxDeltaMin = 0.0;
  double m_dPlayerSpeedMaxDeltaMax = 0.0;
  double m_dStaminaIncMaxDeltaFactor = 0.0;
  double m_dPlayerDecayDeltaMin = 0.0;
  double m_dPlayerDecayDeltaMax = 0.2;
  double m_dInertiaMomentDeltaFactor = 25.0;
  double m_dDashPowerRateDeltaMin = 0.0;
  double m_dDashPowerRateDeltaMax = 0.0;
  double m_dPlayerSizeDeltaFactor = -100.0;
  double m_dKickableMarginDeltaMin = 0.0;
  double m_dKickableMarginDeltaMax = 0.2;
  double m_dKickRandDeltaFactor = 0.5;
  double m_dExtraStaminaDeltaMin = 0.0;
  double m_dExtraStaminaDeltaMax = 100.0;
  double m_dEffortMaxDeltaFactor = -0.002;
  double m_dEffortMinDeltaFactor = -0.002;
  double m_dNewDashPowerRateDeltaMin = 0.0;
  double m_dNewDashPowerRateDeltaMax = 0.002;
  double m_dNewStaminaIncMaxDeltaFactor = -100000.0;
  double m_dTackleDist = 2.0;
  double m_dTackleBackDist = 0.5;
  double m_dTackleWidth = 1.0;
  double m_dTackleExponent = 6.0;
  int m_iTackleCycles = 10;
  double m_dTacklePowerRate = 0.027;
  int m_iNrNormalHalfs = 2;
  int m_iNrMaxExtraHalfs = 2;
  bool m_bPenaltyShootouts = true;
  int m_iPenBeforeSetupWait = 30;
  int m_iPenSetupWait = 100;
  int m_iPenReadyWait = 50;
  int m_iPenTakenWait = 200;
  int m_iPenNrKicks = 5;
  int m_iPenMaxExtraKicks = 10;
  double m_dPenDistX = 42.5;
  double m_dPenMaxGoalieDistX = 14.0;
  bool m_bPenAllowMultKicks = true;
  bool m_bPenRandomWinner = false;
  bool m_bPenCoachMovesPlayers = false;
  int m_iPointToBan = 5;
  int m_iPointToDuration = 20;
  double m_dEffortMax = 1.0;
  int m_iSlowDownFactor = 1;
  double m_dVisibleDistance = 3.0;
  double m_dExtraStamina = 0.0;
  double m_dMaximalKickDist = 0.0;
  double m_dMaximalFeelDist = 0.0;
};

#endif
