#ifndef CONFIG_PLAYER_SETTINGS_H
#define CONFIG_PLAYER_SETTINGS_H

#include "config/GenericValues.h"

#include <cstddef>

// The player's own tuning: confidence thresholds of the world model,
// tolerances and thresholds of the skills, the fractions of a cycle after
// which commands are sent, the server time-out and the three network files.
// Built with the defaults; a client parameter file may override any of them.
// Values are read whenever they are used, so a change at run time takes
// effect at once; the network file names are read once, when the player is
// built.
class PlayerSettings : public GenericValues {
public:
  static constexpr int MAX_VALUES = 30;
  static constexpr std::size_t FILE_NAME_SIZE = 256;

  PlayerSettings();

  double getPlayerConfThr() const { return m_dPlayerConfThr; }
  bool setPlayerConfThr(double dPlayerConfThr);
  double getPlayerHighConfThr() const { return m_dPlayerHighConfThr; }
  bool setPlayerHighConfThr(double dPlayerHighConfThr);
  double getBallConfThr() const { return m_dBallConfThr; }
  bool setBallConfThr(double dBallConfThr);
  double getPlayerDistTolerance() const { return m_dPlayerDistTolerance; }
  bool setPlayerDistTolerance(double dPlayerDistTolerance);
  double getPlayerWhenToTurnAngle() const { return m_dPlayerWhenToTurnAngle; }
  bool setPlayerWhenToTurnAngle(double dPlayerWhenToTurnAngle);
  double getPlayerWhenToKick() const { return m_dPlayerWhenToKick; }
  bool setPlayerWhenToKick(double dPlayerWhenToKick);
  int getPlayerWhenToIntercept() const { return m_iPlayerWhenToIntercept; }
  bool setPlayerWhenToIntercept(int iPlayerWhenToIntercept);
  double getClearBallDist() const { return m_dClearBallDist; }
  bool setClearBallDist(double dClearBallDist);
  double getClearBallOppMaxDist() const { return m_dClearBallOppMaxDist; }
  bool setClearBallOppMaxDist(double dClearBallOppMaxDist);
  double getClearBallToSideAngle() const { return m_dClearBallToSideAngle; }
  bool setClearBallToSideAngle(double dClearBallToSideAngle);
  double getConeWidth() const { return m_dConeWidth; }
  bool setConeWidth(double dConeWidth);
  double getPassEndSpeed() const { return m_dPassEndSpeed; }
  bool setPassEndSpeed(double dPassEndSpeed);
  double getFastPassEndSpeed() const { return m_dFastPassEndSpeed; }
  bool setFastPassEndSpeed(double dFastPassEndSpeed);
  double getPassExtraX() const { return m_dPassExtraX; }
  bool setPassExtraX(double dPassExtraX);
  double getFractionWaitNoSee() const { return m_dFractionWaitNoSee; }
  bool setFractionWaitNoSee(double dFractionWaitNoSee);
  double getFractionWaitSeeBegin() const { return m_dFractionWaitSeeBegin; }
  bool setFractionWaitSeeBegin(double dFractionWaitSeeBegin);
  double getFractionWaitSeeEnd() const { return m_dFractionWaitSeeEnd; }
  bool setFractionWaitSeeEnd(double dFractionWaitSeeEnd);
  double getMarkDistance() const { return m_dMarkDistance; }
  bool setMarkDistance(double dMarkDistance);
  double getStratAreaRadius() const { return m_dStratAreaRadius; }
  bool setStratAreaRadius(double dStratAreaRadius);
  double getShootRiskProbability() const { return m_dShootRiskProbability; }
  bool setShootRiskProbability(double dShootRiskProbability);
  int getCyclesCatchWait() const { return m_iCyclesCatchWait; }
  bool setCyclesCatchWait(int iCyclesCatchWait);
  int getServerTimeOut() const { return m_iServerTimeOut; }
  bool setServerTimeOut(int iServerTimeOut);
  double getDribbleAngThr() const { return m_dDribbleAngThr; }
  bool setDribbleAngThr(double dDribbleAngThr);
  double getTurnWithBallAngThr() const { return m_dTurnWithBallAngThr; }
  bool setTurnWithBallAngThr(double dTurnWithBallAngThr);
  double getTurnWithBallFreezeThr() const { return m_dTurnWithBallFreezeThr; }
  bool setTurnWithBallFreezeThr(double dTurnWithBallFreezeThr);
  int getCompressionLevel() const { return m_iCompressionLevel; }
  bool setCompressionLevel(int iCompressionLevel);
  const char* getDirectPassParamsFile() const { return m_strDirectPassParamsFile; }
  bool setDirectPassParamsFile(const char* strDirectPassParamsFile);
  const char* getLeadingPassParamsFile() const { return m_strLeadingPassParamsFile; }
  bool setLeadingPassParamsFile(const char* strLeadingPassParamsFile);
  const char* getShotParamsFile() const { return m_strShotParamsFile; }
  bool setShotParamsFile(const char* strShotParamsFile);

private:
  void registerValues();

  double m_dPlayerConfThr = 0.88;
  double m_dPlayerHighConfThr = 0.92;
  double m_dBallConfThr = 0.9;
  double m_dPlayerDistTolerance = 6.0;
  double m_dPlayerWhenToTurnAngle = 7.0;
  double m_dPlayerWhenToKick = 0.85;
  int m_iPlayerWhenToIntercept = 40;
  double m_dClearBallDist = 5.0;
  double m_dClearBallOppMaxDist = 30.0;
  double m_dClearBallToSideAngle = 17.0;
  double m_dConeWidth = 0.5;
  double m_dPassEndSpeed = 1.2;
  double m_dFastPassEndSpeed = 1.8;
  double m_dPassExtraX = 0.0;
  double m_dFractionWaitNoSee = 0.61;
  double m_dFractionWaitSeeBegin = 0.7;
  double m_dFractionWaitSeeEnd = 0.85;
  double m_dMarkDistance = 5.0;
  double m_dStratAreaRadius = 5.0;
  double m_dShootRiskProbability = 0.87;
  int m_iCyclesCatchWait = 20;
  int m_iServerTimeOut = 9;
  double m_dDribbleAngThr = 20.0;
  double m_dTurnWithBallAngThr = 45.0;
  double m_dTurnWithBallFreezeThr = 0.2;
  int m_iCompressionLevel = -1;
  char m_strDirectPassParamsFile[FILE_NAME_SIZE];
  char m_strLeadingPassParamsFile[FILE_NAME_SIZE];
  char m_strShotParamsFile[FILE_NAME_SIZE];
};

#endif
