#ifndef WORLD_DYNAMIC_OBJECT_H
#define WORLD_DYNAMIC_OBJECT_H

#include "base/Unknown.h"
#include "world/Object.h"

// Anything that moves: adds the global velocity and the distance and
// direction changes that the visual message reported.
class DynamicObject : public Object {
public:
  // A velocity shorter than 0.0001 is stored as (0, 0); the time is kept.
  bool setGlobalVelocity(VecPosition vel, Time time);
  VecPosition getGlobalVelocity() const { return m_velGlobal; }
  double getSpeed() const { return m_velGlobal.getMagnitude(); }
  bool setTimeGlobalVelocity(Time time);
  Time getTimeGlobalVelocity() const { return m_timeGlobalVelocity; }

  bool setRelativeDistanceChange(double d, Time time);
  double getRelativeDistanceChange() const { return m_dRelativeDistanceChange; }
  bool setRelativeAngleChange(double d, Time time);
  double getRelativeAngleChange() const { return m_dRelativeAngleChange; }
  bool setTimeChangeInformation(Time time);
  Time getTimeChangeInformation() const { return m_timeChangeInformation; }
  // The global velocity that the distance and direction changes tell, seen
  // by an observer moving with `velObserver` whose neck points in global
  // direction `angNeck`.
  VecPosition getGlobalVelocityFromChange(VecPosition velObserver, double angNeck) const;

protected:
  VecPosition m_velGlobal;
  Time m_timeGlobalVelocity{-1, 0};
  double m_dRelativeDistanceChange = UnknownDoubleValue;
  double m_dRelativeAngleChange = UnknownDoubleValue;
  Time m_timeChangeInformation{-1, 0};
};

#endif
