// Goals and the identification of both goalkeepers.
#include "world/WorldModel.h"

#include <cmath>

// Locates the two goals and works out which player keeps each of them. The goal positions follow
// from the model's own side and the configured goal width. Each goalkeeper search walks the
// records in index order, returns the first well-known player marked as goalkeeper, and otherwise
// judges only the deepest player by its position.
VecPosition WorldModel::getPosOpponentGoal() const {
  return SoccerTypes::getGlobalPositionFlag(SoccerTypes::getGoalOpponent(getSide()), getSide(),
                                            m_serverSettings->getGoalWidth());
}

VecPosition WorldModel::getPosOwnGoal() const {
  return SoccerTypes::getGlobalPositionFlag(SoccerTypes::getOwnGoal(getSide()), getSide(),
                                            m_serverSettings->getGoalWidth());
}

ObjectT WorldModel::getOppGoalieType() const {
  // Step 1: no candidate yet.
  ObjectT best = OBJECT_ILLEGAL;
  double dBestX = -100.0;
  double dBestY = UnknownDoubleValue;

  // Step 2: a marked goalkeeper wins at once; else the deepest opponent.
  for (int i = 0; i < MAX_OPPONENTS; ++i) {
    const ObjectT o = SoccerTypes::getOpponentObjectFromIndex(i);
    if (!isConfidenceGood(o)) continue;
    if (m_opponents[i].getIsGoalie()) return o;
    const VecPosition pos = m_opponents[i].getGlobalPosition();
    if (pos.getX() > dBestX) {
      best = o;
      dBestX = pos.getX();
      dBestY = pos.getY();
    }
  }

  // Steps 3 to 5: number 1 deep enough, or anyone deep in front of the goal.
  if (best == OBJECT_OPPONENT_1 && dBestX > 40.0) return best;
  // The bound is strict and applies to the deepest opponent alone: number 7 at x 47 is accepted if
  // its y lies within half the goal width, while at 46.5 nobody is returned.
  if (best == OBJECT_ILLEGAL || dBestX <= 46.5) return OBJECT_ILLEGAL;
  return std::fabs(dBestY) < m_serverSettings->getGoalWidth() / 2.0 ? best : OBJECT_ILLEGAL;
}

// Mirrors getOppGoalieType, with the smallest x as the deepest. isConfidenceGood rejects the
// agent's own object, so the agent itself is never returned.
ObjectT WorldModel::getOwnGoalieType() const {
  ObjectT best = OBJECT_ILLEGAL;
  double dBestX = 100.0;
  double dBestY = UnknownDoubleValue;

  for (int i = 0; i < MAX_TEAMMATES; ++i) {
    const ObjectT o = SoccerTypes::getTeammateObjectFromIndex(i);
    if (!isConfidenceGood(o)) continue;
    const PlayerObject* player = static_cast<const PlayerObject*>(getObjectPtrFromType(o));
    if (player->getIsGoalie()) return o;
    const VecPosition pos = player->getGlobalPosition();
    if (pos.getX() < dBestX) {
      best = o;
      dBestX = pos.getX();
      dBestY = pos.getY();
    }
  }

  if (best == OBJECT_TEAMMATE_1 && dBestX < -40.0) return best;
  if (best == OBJECT_ILLEGAL || dBestX >= -46.5) return OBJECT_ILLEGAL;
  return std::fabs(dBestY) < m_serverSettings->getGoalWidth() / 2.0 ? best : OBJECT_ILLEGAL;
}
