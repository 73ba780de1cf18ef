#ifndef WORLD_BALL_OBJECT_H
#define WORLD_BALL_OBJECT_H

#include "soccer/SenseT.h"
#include "world/DynamicObject.h"

// The ball: adds the side that touched it last, as far as the world model
// could tell.
class BallObject : public DynamicObject {
public:
  void show(std::ostream& os) const override;

  bool setLastKicked(SideT side);
  SideT getLastKicked() const { return m_sideLastKicked; }

private:
  SideT m_sideLastKicked = SIDE_ILLEGAL;
};

#endif
