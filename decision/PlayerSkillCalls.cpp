// The decision's calls into the pass and shot ratings and the defending
// skills. Until those skills are in, each call gives the answer of a skill
// that finds nothing: no good shot or pass, no clearance, the goalkeeper
// faces the ball.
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

SoccerCommand Player::clearBallDefensive() {
  return SoccerCommand(CMD_ILLEGAL);
}

SoccerCommand Player::guardGoal() {
  return turnBodyToObject(OBJECT_BALL);
}
