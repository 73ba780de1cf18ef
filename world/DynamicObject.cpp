/*
 * Stores motion values with the time they belong to, accepting every value.
 */
#include "world/DynamicObject.h"

bool DynamicObject::setGlobalVelocity(VecPosition vel, Time time) {
  m_velGlobal = vel.getMagnitude() < 0.0001 ? VecPosition(0.0, 0.0) : vel;
  m_timeGlobalVelocity = time;
  return true;
}

bool DynamicObject::setTimeGlobalVelocity(Time time) {
  m_timeGlobalVelocity = time;
  return true;
}

bool DynamicObject::setRelativeDistanceChange(double d, Time time) {
  m_dRelativeDistanceChange = d;
  // Distance and angle change share this stamp, so setting either one also dates the other.
  m_timeChangeInformation = time;
  return true;
}

bool DynamicObject::setRelativeAngleChange(double d, Time time) {
  m_dRelativeAngleChange = d;
  m_timeChangeInformation = time;
  return true;
}

bool DynamicObject::setTimeChangeInformation(Time time) {
  // Moves the stamp alone; both change values stay.
  m_timeChangeInformation = time;
  return true;
}
