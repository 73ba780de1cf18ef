// The decision's calls into the pass and shot ratings. Until the ratings
// are in, each call gives the answer of a rating that finds nothing: no good
// shot, no pass.
#include "decision/Player.h"

bool Player::rateShot(VecPosition, double* dProb) {
  if (dProb != nullptr) *dProb = 0.0;
  return false;
}

SoccerCommand Player::leadingPassIfNecessary(bool) {
  return SoccerCommand(CMD_ILLEGAL);
}

SoccerCommand Player::directPassIfNecessary(bool) {
  return SoccerCommand(CMD_ILLEGAL);
}
