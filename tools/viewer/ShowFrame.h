#pragma once

#include <cstdint>

// ShowFrame: one "show" record of the game log, the state of the ball and
// the 22 player slots after one simulation step, with the play mode and the
// team line in force (indices into the match's tables). Slot i < 11 is left
// number i + 1, slot i >= 11 is right number i - 10. A slot the record does
// not mention stays with state 0 (not on the field).
namespace viewer {

struct ShowBall {
  double x = 0.0;
  double y = 0.0;
};

struct ShowPlayer {
  int type = 0;
  std::uint32_t state = 0; // the log's bits; 0x1 = on the field, 0x8 = goalkeeper
  double x = 0.0;
  double y = 0.0;
  double body = 0.0; // global, degrees
  double neck = 0.0; // relative to the body, degrees
  bool pointing = false;
  double pointX = 0.0;
  double pointY = 0.0;
  bool highQuality = true;
  int viewWidth = 90; // degrees of the visible cone
  double stamina = 0.0;
};

struct ShowFrame {
  static constexpr int kPlayers = 22;
  static constexpr int kTeamSize = 11;
  static constexpr int kNoTeamLine = -1;

  int cycle = 0;
  int mode = 0;               // index into the match's play mode words
  int teamLine = kNoTeamLine; // index into the match's team lines
  ShowBall ball;
  ShowPlayer players[kPlayers];

  static int slot(bool left, int unum) { return (left ? 0 : kTeamSize) + unum - 1; }
};

} // namespace viewer
