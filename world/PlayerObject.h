#ifndef WORLD_PLAYER_OBJECT_H
#define WORLD_PLAYER_OBJECT_H

#include "world/DynamicObject.h"

// Another player: its body, neck and pointing directions (global and as seen
// relative to the agent's neck), the goalkeeper and tackling marks, and the
// stretch of uniform numbers the record may stand for while its number is
// not known (teammates 1..11 come before opponents 1..11 in that order).
class PlayerObject : public DynamicObject {
public:
  void show(std::ostream& os) const override;
  void show(const char* strTeamName, std::ostream& os) const;

  bool setIsKnownPlayer(bool b);
  bool getIsKnownPlayer() const { return m_bIsKnownPlayer; }
  bool setIsGoalie(bool b);
  bool getIsGoalie() const { return m_bIsGoalie; }
  bool setIsTackling(bool b);
  bool getIsTackling() const { return m_bIsTackling; }

  bool setPossibleRange(ObjectT objMin, ObjectT objMax);
  ObjectT getMinRange() const { return m_objRangeMin; }
  ObjectT getMaxRange() const { return m_objRangeMax; }
  // False when `obj` or either bound is not a numbered player.
  bool isInRange(ObjectT obj) const;

  bool setRelativeBodyAngle(double ang, Time time);
  double getRelativeBodyAngle() const { return m_angRelativeBody; }
  bool setRelativeNeckAngle(double ang, Time time);
  double getRelativeNeckAngle() const { return m_angRelativeNeck; }
  bool setRelativePointDirAngle(double ang, Time time);
  double getRelativePointDirAngle() const { return m_angRelativePointDir; }
  bool setTimeRelativeAngles(Time time);
  Time getTimeRelativeAngles() const { return m_timeRelativeAngles; }

  bool setGlobalBodyAngle(double ang, Time time);
  double getGlobalBodyAngle() const { return m_angGlobalBody; }
  bool setGlobalNeckAngle(double ang, Time time);
  double getGlobalNeckAngle() const { return m_angGlobalNeck; }
  bool setGlobalPointDirAngle(double ang, Time time);
  double getGlobalPointDirAngle() const { return m_angGlobalPointDir; }
  bool setTimeGlobalAngles(Time time);
  Time getTimeGlobalAngles() const { return m_timeGlobalAngles; }

protected:
  bool m_bIsKnownPlayer = false;
  ObjectT m_objRangeMin = OBJECT_ILLEGAL;
  ObjectT m_objRangeMax = OBJECT_ILLEGAL;
  bool m_bIsGoalie = false;
  bool m_bIsTackling = false;
  double m_angGlobalBody = UnknownAngleValue;
  double m_angGlobalNeck = UnknownAngleValue;
  double m_angGlobalPointDir = UnknownAngleValue;
  Time m_timeGlobalAngles{-1, 0};
  double m_angRelativeBody = UnknownAngleValue;
  double m_angRelativeNeck = UnknownAngleValue;
  double m_angRelativePointDir = UnknownAngleValue;
  Time m_timeRelativeAngles{-1, 0};
};

#endif
