// Bringing records up to date between sightings.
#include "world/WorldModel.h"

bool WorldModel::updateObjectRelativeFromGlobal(ObjectT o) {
  Object* obj = getObjectPtrFromType(o);
  if (obj == nullptr) return false;
  VecPosition posRelative = getGlobalPosition(o);
  // Relative here means from the agent's position and neck direction, not its body.
  posRelative.globalToRelative(getAgentGlobalPosition(), getAgentGlobalNeckAngle());
  // Carries the global position's own time, so the derived value looks no fresher than its source.
  obj->setRelativePosition(posRelative, obj->getTimeGlobalPosition());
  return true;
}
