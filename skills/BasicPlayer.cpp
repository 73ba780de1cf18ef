/*
 * Turns a message text into a say command, returned without queueing.
 */
#include "skills/BasicPlayer.h"

SoccerCommand BasicPlayer::communicate(const char* strMsg) const {
  return SoccerCommand(CMD_SAY, strMsg);
}
