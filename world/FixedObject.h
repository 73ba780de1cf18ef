#ifndef WORLD_FIXED_OBJECT_H
#define WORLD_FIXED_OBJECT_H

#include "soccer/SenseT.h"
#include "world/Object.h"

// A flag, goal or line: its true global position comes from the field's
// geometry, seen from the own side.
class FixedObject : public Object {
public:
  void show(std::ostream& os) const override;

  VecPosition getGlobalPosition(SideT side, double dGoalWidth) const;
  double getGlobalAngle(SideT side) const;
};

#endif
