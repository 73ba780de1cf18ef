#ifndef WORLD_OBJECT_H
#define WORLD_OBJECT_H

#include "geometry/VecPosition.h"
#include "soccer/ObjectT.h"
#include "soccer/Time.h"

#include <cstddef>
#include <iosfwd>

// The record of anything the agent can perceive: its type, and its relative
// and global positions, each with the time it refers to. Records only hold
// values; the world model estimates them. Confidence is the freshness of the
// last sighting: 1.0 in its own cycle, 0.01 less per cycle after it.
class Object {
public:
  Object() = default;
  Object(const Object&) = default;
  Object& operator=(const Object&) = default;
  virtual ~Object() = default;

  virtual void show(std::ostream& os) const = 0;

  bool setType(ObjectT o);
  ObjectT getType() const { return m_objType; }

  bool setRelativePosition(double dDist, double dDir, Time time);
  bool setRelativePosition(VecPosition pos, Time time);
  VecPosition getRelativePosition() const { return m_posRelative; }
  bool setTimeRelativePosition(Time time);
  Time getTimeRelativePosition() const { return m_timeRelativePosition; }
  double getRelativeDistance() const;
  double getRelativeAngle() const;

  bool setGlobalPosition(VecPosition pos, Time time);
  VecPosition getGlobalPosition() const { return m_posGlobal; }
  bool setTimeGlobalPosition(Time time);
  Time getTimeGlobalPosition() const { return m_timeGlobalPosition; }

  bool setGlobalPositionLastSee(VecPosition pos, Time time);
  VecPosition getGlobalPositionLastSee() const { return m_posGlobalLastSee; }
  bool setTimeGlobalPosDerivedFromSee(Time time);
  Time getTimeGlobalPosDerivedFromSee() const { return m_timeGlobalPosDerivedFromSee; }

  bool setTimeLastSeen(Time time);
  Time getTimeLastSeen() const { return m_timeLastSeen; }

  double getConfidence(Time time) const;

protected:
  // The object's protocol text for show(); players use `strTeamName`.
  const char* nameOf(char* strBuf, std::size_t iSize, const char* strTeamName) const;

  ObjectT m_objType = OBJECT_ILLEGAL;
  Time m_timeLastSeen{-1, 0};
  VecPosition m_posGlobal;
  Time m_timeGlobalPosition{-1, 0};
  VecPosition m_posRelative;
  Time m_timeRelativePosition{-1, 0};
  VecPosition m_posGlobalLastSee;
  Time m_timeGlobalPosDerivedFromSee{-1, 0};
};

#endif
