// The server's kick physics turned around: what to send to get a wanted ball
// speed.
#include "world/KickModel.h"

#include "config/ServerSettings.h"
#include "geometry/Geometry.h"

#include <cmath>

namespace {

// Below this end speed the ball is meant to stop where it arrives.
constexpr double STOP_SPEED = 0.0001;

} // namespace

// The kick loses a quarter of its power for a ball straight behind the body
// and another quarter for a ball at the far edge of the kickable area.
double KickModel::getActualKickPowerRate(double angBallRelBody, double dBallDist) const {
  const ServerSettings& ss = *m_serverSettings;
  const double dAngOff = std::fabs(angBallRelBody);
  const double dDistOff = dBallDist - ss.getPlayerSize() - ss.getBallSize();
  return ss.getKickPowerRate() *
         (1.0 - 0.25 * dAngOff / 180.0 - 0.25 * dDistOff / ss.getKickableMargin());
}

// Worked back from the end: the number of cycles the ball needs, at the
// given end speed, to cover the distance, then the speed it started with.
double KickModel::getKickSpeedToTravel(double dDistance, double dEndSpeed) const {
  const double dDecay = m_serverSettings->getBallDecay();
  if (dEndSpeed < STOP_SPEED) return Geometry::getFirstInfGeomSeries(dDistance, dDecay);
  const double dCycles =
      std::nearbyint(Geometry::getLengthGeomSeries(dEndSpeed, 1.0 / dDecay, dDistance));
  return getFirstSpeedFromEndSpeed(dEndSpeed, dCycles);
}

double KickModel::getFirstSpeedFromEndSpeed(double dEndSpeed, double dCycles) const {
  return dEndSpeed * std::pow(1.0 / m_serverSettings->getBallDecay(), dCycles);
}

double KickModel::getFirstSpeedFromDist(double dDist, double dCycles) const {
  return Geometry::getFirstGeomSeries(dDist, m_serverSettings->getBallDecay(), dCycles);
}

double KickModel::getEndSpeedFromFirstSpeed(double dFirstSpeed, double dCycles) const {
  return dFirstSpeed * std::pow(m_serverSettings->getBallDecay(), dCycles);
}
