/*
 * Keeps an object's global velocity and its reported distance and direction changes, each with a
 * time, and turns those changes into a velocity using the relative position held by the base
 * class.
 */
#include "world/DynamicObject.h"

#include "geometry/Angles.h"

#include <cmath>

bool DynamicObject::setGlobalVelocity(VecPosition vel, Time time) {
  m_velGlobal = vel.getMagnitude() < 0.0001 ? VecPosition(0.0, 0.0) : vel;
  m_timeGlobalVelocity = time;
  return true;
}

bool DynamicObject::setTimeGlobalVelocity(Time time) {
  m_timeGlobalVelocity = time;
  return true;
}

// Shares its time stamp with setRelativeAngleChange, so the later of the two calls decides the
// time of both.
bool DynamicObject::setRelativeDistanceChange(double d, Time time) {
  m_dRelativeDistanceChange = d;
  m_timeChangeInformation = time;
  return true;
}

bool DynamicObject::setRelativeAngleChange(double d, Time time) {
  m_dRelativeAngleChange = d;
  m_timeChangeInformation = time;
  return true;
}

bool DynamicObject::setTimeChangeInformation(Time time) {
  m_timeChangeInformation = time;
  return true;
}

VecPosition DynamicObject::getGlobalVelocityFromChange(VecPosition velObserver,
                                                       double angNeck) const {
  const double d = getRelativeDistance();
  const double dTheta = Deg2Rad(getRelativeAngle());
  const double dDistChange = m_dRelativeDistanceChange;
  const double dDirChange = Deg2Rad(m_dRelativeAngleChange);
  // Derivative of (d cos, d sin), hence the radians: at distance 10, angle 0, changes 0.5 and 2
  // degrees give about (0.5, 0.35).
  VecPosition vel(dDistChange * std::cos(dTheta) - dDirChange * d * std::sin(dTheta),
                  dDistChange * std::sin(dTheta) + dDirChange * d * std::cos(dTheta));
  return vel.relativeToGlobal(velObserver, angNeck);
}
