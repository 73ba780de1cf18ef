#pragma once

// LogFrame: one "show" record of a text game log (version 5) as the figures
// of play need it: the ball's and every player's position and velocity, the
// players' state bits and the command counters the server keeps for them.
// Slot i < 11 is left number i + 1, slot i >= 11 right number i - 10; a slot
// the record does not mention stays off the field.
namespace matchstats {

// The state bits of a player in the game log, as the server writes them.
enum LogStateBits : unsigned {
  kStateOnField = 0x1,
  kStateKick = 0x2,
  kStateKickFault = 0x4,
  kStateGoalie = 0x8,
  kStateCatch = 0x10,
  kStateCatchFault = 0x20,
  kStateTackle = 0x1000,
  kStateTackleFault = 0x2000,
};

struct LogPlayer {
  int type = 0;
  unsigned state = 0;
  double x = 0.0;
  double y = 0.0;
  double vx = 0.0;
  double vy = 0.0;
  // Commands the server performed for this player since the match began.
  int kicks = 0;
  int dashes = 0;
  int turns = 0;
  int catches = 0;
  int tackles = 0;

  bool onField() const { return (state & kStateOnField) != 0; }
  bool goalie() const { return (state & kStateGoalie) != 0; }
};

struct LogFrame {
  static constexpr int kPlayers = 22;
  static constexpr int kTeamSize = 11;

  int cycle = 0;
  double ballX = 0.0;
  double ballY = 0.0;
  double ballVx = 0.0;
  double ballVy = 0.0;
  LogPlayer players[kPlayers];

  static int sideOf(int slot) { return slot < kTeamSize ? 0 : 1; }
};

} // namespace matchstats
