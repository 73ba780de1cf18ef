#ifndef TOOLS_REPLAY_COMMAND_TEXT_H
#define TOOLS_REPLAY_COMMAND_TEXT_H

#include "soccer/SoccerCommand.h"

// Reads the commands of a datagram the player sent, such as
// "(dash 81)(turn_neck 18)(say bgh9a4048g)", back into commands. Returns how
// many were read into `commands` (at most `iMax`); commands the player never
// sends, and malformed ones, are skipped.
int parseCommandText(const char* strText, SoccerCommand* commands, int iMax);

#endif
