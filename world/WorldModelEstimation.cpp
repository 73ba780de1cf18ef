// Estimation of the ball and the other players.
#include "world/WorldModel.h"

// For now the unnumbered players of a visual message are only forgotten: the
// mapping onto numbered records comes with the estimation of the players.
// Numbered players and the ball are stored by the visual message itself.
bool WorldModel::mapUnknownPlayers(Time /*time*/) {
  m_iNrUnknownPlayers = 0;
  return true;
}
