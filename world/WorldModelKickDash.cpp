// The server's kick, turn and dash physics turned around: what to send to
// get a wanted ball speed, turn or step. Default player type's values.
#include "world/WorldModel.h"

#include "geometry/Geometry.h"

#include <cmath>

namespace {

// Below this end speed the ball is meant to stop where it arrives.
constexpr double STOP_SPEED = 0.0001;

double clamp(double d, double dMin, double dMax) {
  if (d > dMax) return dMax;
  if (d < dMin) return dMin;
  return d;
}

} // namespace

// The kick loses a quarter of its power for a ball straight behind the body
// and another quarter for a ball at the far edge of the kickable area.
double WorldModel::getActualKickPowerRate() const {
  const ServerSettings& ss = *m_serverSettings;
  const double dAngOff = std::fabs(getRelativeAngle(OBJECT_BALL, true));
  const double dDistOff = getRelativeDistance(OBJECT_BALL) - ss.getPlayerSize() - ss.getBallSize();
  return ss.getKickPowerRate() *
         (1.0 - 0.25 * dAngOff / 180.0 - 0.25 * dDistOff / ss.getKickableMargin());
}

double WorldModel::getKickPowerForSpeed(double dDesiredSpeed) const {
  return dDesiredSpeed / getActualKickPowerRate();
}

// Worked back from the end: the number of cycles the ball needs, at the
// given end speed, to cover the distance, then the speed it started with.
double WorldModel::getKickSpeedToTravel(double dDistance, double dEndSpeed) const {
  const double dDecay = m_serverSettings->getBallDecay();
  if (dEndSpeed < STOP_SPEED) return Geometry::getFirstInfGeomSeries(dDistance, dDecay);
  const double dCycles =
      std::nearbyint(Geometry::getLengthGeomSeries(dEndSpeed, 1.0 / dDecay, dDistance));
  return getFirstSpeedFromEndSpeed(dEndSpeed, dCycles);
}

double WorldModel::getFirstSpeedFromEndSpeed(double dEndSpeed, double dCycles) const {
  return dEndSpeed * std::pow(1.0 / m_serverSettings->getBallDecay(), dCycles);
}

double WorldModel::getFirstSpeedFromDist(double dDist, double dCycles) const {
  return Geometry::getFirstGeomSeries(dDist, m_serverSettings->getBallDecay(), dCycles);
}

double WorldModel::getEndSpeedFromFirstSpeed(double dFirstSpeed, double dCycles) const {
  return dFirstSpeed * std::pow(m_serverSettings->getBallDecay(), dCycles);
}

// The inertia damps a turn more the faster the body moves; asking for more
// than the server turns at most is not an error, it just gets the most.
double WorldModel::getAngleForTurn(double angDesiredAngle, double dSpeed) const {
  const ServerSettings& ss = *m_serverSettings;
  return clamp(angDesiredAngle * (1.0 + ss.getInertiaMoment() * dSpeed), ss.getMinMoment(),
               ss.getMaxMoment());
}

double WorldModel::getActualTurnAngle(double angActualAngle, double dSpeed) const {
  return angActualAngle / (1.0 + m_serverSettings->getInertiaMoment() * dSpeed);
}

// Only the part of the way that lies along the body can be dashed, no more
// than one cycle's top speed of it, less what the current speed covers
// anyway.
double WorldModel::getPowerForDash(VecPosition posRelTo, double angBody, VecPosition vel,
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
