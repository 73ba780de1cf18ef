#ifndef WORLD_MOTION_MODEL_H
#define WORLD_MOTION_MODEL_H

#include "geometry/VecPosition.h"
#include "world/Stamina.h"

class ServerSettings;

// The server's motion and stamina model of one body, without noise, with
// the server parameters' values (the default player type's once the model
// has taken over a player type): one cycle of a dash or a turn, what a dash
// costs, and the same turned around, the turn to send for a wanted one and
// the dash power that steps towards a point. The predicted state lives in
// the caller's variables. Holds only the settings it reads.
class MotionModel {
public:
  explicit MotionModel(const ServerSettings* ss) : m_serverSettings(ss) {}

  // One cycle of a dash of `dPower` by a body facing global direction
  // `dDir`, sent in direction `dDashDir` relative to the body; `sta` may be
  // null (effort 1, no stamina bookkeeping).
  void predictStateAfterDash(double dPower, VecPosition* pos, VecPosition* vel, Stamina* sta,
                             double dDir, double dDashDir = 0.0) const;
  void predictStateAfterTurn(double dSendAngle, VecPosition* pos, VecPosition* vel, double* angBody,
                             double* angNeck, Stamina* sta) const;
  void predictStaminaAfterDash(double dPower, Stamina* sta) const;

  double getAngleForTurn(double angDesiredAngle, double dSpeed) const;
  double getActualTurnAngle(double angActualAngle, double dSpeed) const;
  double getPowerForDash(VecPosition posRelTo, double angBody, VecPosition vel,
                         double dEffort) const;

private:
  const ServerSettings* m_serverSettings;
};

#endif
