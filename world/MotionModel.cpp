// The server's motion and stamina model, forwards (one cycle of a dash or a
// turn) and turned around (what to send for a wanted turn or step).
#include "world/MotionModel.h"

#include "config/ServerSettings.h"

#include <cmath>

namespace {

double clamp(double d, double dMin, double dMax) {
  if (d > dMax) return dMax;
  if (d < dMin) return dMin;
  return d;
}

} // namespace

// --- one cycle ------------------------------------------------------------------------

void MotionModel::predictStateAfterDash(double dPower, VecPosition* pos, VecPosition* vel,
                                        Stamina* sta, double dDir, double dDashDir) const {
  if (pos == nullptr || vel == nullptr) return;
  const ServerSettings& ss = *m_serverSettings;
  const double dEffort = sta != nullptr ? sta->getEffort() : 1.0;
  double dAccel = dPower * ss.getDashPowerRate() * dEffort;
  if (dPower < 0.0 && ss.isBackDashByDirection()) dAccel *= ss.getBackDashRate();
  // A dash sideways pushes in its own direction, with less force.
  if (dDashDir != 0.0 && dPower > 0.0 && ss.isBackDashByDirection()) {
    const double dWhole = std::round(VecPosition::normalizeAngle(dDashDir));
    dAccel *= ss.getDashDirRate(dWhole);
    dDir = VecPosition::normalizeAngle(dDir + dWhole);
  }
  // A backward dash pushes opposite to the body.
  if (dAccel > 0.0)
    *vel += VecPosition(dAccel, dDir, POLAR);
  else
    *vel += VecPosition(std::fabs(dAccel), VecPosition::normalizeAngle(dDir + 180.0), POLAR);
  // The speed is capped before the move, the decay comes after it.
  if (vel->getMagnitude() > ss.getPlayerSpeedMax()) vel->setMagnitude(ss.getPlayerSpeedMax());
  *pos += *vel;
  *vel *= ss.getPlayerDecay();
  if (sta != nullptr) predictStaminaAfterDash(dPower, sta);
}

void MotionModel::predictStateAfterTurn(double dSendAngle, VecPosition* pos, VecPosition* vel,
                                        double* angBody, double* angNeck, Stamina* sta) const {
  if (pos == nullptr || vel == nullptr || angBody == nullptr || angNeck == nullptr) return;
  // The speed before this cycle's decay damps the turn; the neck turns with
  // the body.
  const double dActual = getActualTurnAngle(dSendAngle, vel->getMagnitude());
  *angBody = VecPosition::normalizeAngle(*angBody + dActual);
  *angNeck = VecPosition::normalizeAngle(*angNeck + dActual);
  predictStateAfterDash(0.0, pos, vel, sta, *angBody);
}

void MotionModel::predictStaminaAfterDash(double dPower, Stamina* sta) const {
  if (sta == nullptr) return;
  const ServerSettings& ss = *m_serverSettings;
  const double dMax = ss.getStaminaMax();
  double dStamina = sta->getStamina();
  double dEffort = sta->getEffort();
  double dRecovery = sta->getRecovery();

  // A backward dash costs double, unless the server runs it by direction.
  const double dBackCost = ss.isBackDashByDirection() ? 1.0 : 2.0;
  dStamina -= dPower > 0.0 ? dPower : dBackCost * std::fabs(dPower);
  if (dStamina < 0.0) dStamina = 0.0;
  // As in the server, one step may take recovery or effort below their
  // minimum.
  if (dStamina <= ss.getRecoverDecThr() * dMax && dRecovery > ss.getRecoverMin())
    dRecovery -= ss.getRecoverDec();
  if (dStamina <= ss.getEffortDecThr() * dMax && dEffort > ss.getEffortMin())
    dEffort -= ss.getEffortDec();
  if (dStamina >= ss.getEffortIncThr() * dMax && dEffort < 1.0) {
    dEffort += ss.getEffortInc();
    if (dEffort > 1.0) dEffort = 1.0;
  }
  dStamina += ss.getStaminaIncMax() * dRecovery;
  if (dStamina > dMax) dStamina = dMax;

  sta->setStamina(dStamina);
  sta->setEffort(dEffort);
  sta->setRecovery(dRecovery);
}

// --- turned around -------------------------------------------------------------------

// The inertia damps a turn more the faster the body moves; asking for more
// than the server turns at most is not an error, it just gets the most.
double MotionModel::getAngleForTurn(double angDesiredAngle, double dSpeed) const {
  const ServerSettings& ss = *m_serverSettings;
  return clamp(angDesiredAngle * (1.0 + ss.getInertiaMoment() * dSpeed), ss.getMinMoment(),
               ss.getMaxMoment());
}

double MotionModel::getActualTurnAngle(double angActualAngle, double dSpeed) const {
  return angActualAngle / (1.0 + m_serverSettings->getInertiaMoment() * dSpeed);
}

// Only the part of the way that lies along the body can be dashed, no more
// than one cycle's top speed of it, less what the current speed covers
// anyway.
double MotionModel::getPowerForDash(VecPosition posRelTo, double angBody, VecPosition vel,
                                    double dEffort) const {
  const ServerSettings& ss = *m_serverSettings;
  const double dRate = ss.getDashPowerRate() * dEffort;
  // Without effort no power moves the body.
  if (!(dRate > 0.0)) return 0.0;
  double dAlong = posRelTo.rotate(-angBody).getX();
  if (dAlong > ss.getPlayerSpeedMax()) dAlong = ss.getPlayerSpeedMax();
  dAlong -= vel.rotate(-angBody).getX();
  return clamp(dAlong / dRate, ss.getMinPower(), ss.getMaxPower());
}
