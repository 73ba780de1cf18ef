#ifndef SOCCER_COMMAND_T_H
#define SOCCER_COMMAND_T_H

// The kinds of command the player can send. Fixed values; CMD_ILLEGAL is the
// empty command that is never sent.
enum CommandT : int {
  CMD_ILLEGAL = 0,
  CMD_DASH = 1,
  CMD_TURN = 2,
  CMD_TURNNECK = 3,
  CMD_CHANGEVIEW = 4,
  CMD_CATCH = 5,
  CMD_KICK = 6,
  CMD_MOVE = 7,
  CMD_SENSEBODY = 8,
  CMD_SAY = 9,
  CMD_CHANGEPLAYER = 10,
  CMD_CHANGEMODE = 11,
  CMD_ATTENTIONTO = 12,
  CMD_POINTTO = 13,
  CMD_TACKLE = 14,
  CMD_COMPRESSION = 15
};

#endif
