// Questions about the field as a whole.
#include "world/WorldModel.h"

bool WorldModel::isConfidenceGood(ObjectT o) const {
  return getConfidence(o) > m_playerSettings->getPlayerConfThr() && o != getAgentObjectType();
}

bool WorldModel::isConfidenceVeryGood(ObjectT o) const {
  return getConfidence(o) > m_playerSettings->getPlayerHighConfThr() && o != getAgentObjectType();
}

// The small margin keeps representation errors from cutting a whole cycle
// off: 1 - 0.9 is 0.0999..., yet 0.9 means ten cycles ago.
Time WorldModel::getTimeFromConfidence(double dConf) const {
  return getCurrentTime() - static_cast<int>((1.0 - dConf) * 100 + 1e-9);
}
