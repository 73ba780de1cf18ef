#pragma once

#include "pitch/World.h"

// Command: one parsed player command with its arguments, as CommandParser
// produces it and the simulation executes it. Fixed size, no allocation.
namespace pitch {

enum class CommandKind {
  Dash,
  Turn,
  TurnNeck,
  Kick,
  Catch,
  Move,
  Tackle,
  Say,
  ChangeView,
  SenseBody,
  Score,
  Bye,
  Done,
  PointTo,
  PointToOff,
  AttentionTo,
  AttentionToOff,
  Ear,
  Clang,
  Compression,
  SynchSee,
  GaussianSee,
  ChangeFocus,
  LongKick
};

// Whose messages an ear command or attentionto refers to.
enum class TeamRef { Both, Our, Opp, Left, Right, Named };

struct Command {
  static constexpr int kTextMax = 64;

  CommandKind kind = CommandKind::SenseBody;
  double a = 0.0;
  double b = 0.0;
  double c = 0.0;
  double d = 0.0;
  bool flag = false; // tackle foul; ear on; ear partial given
  bool partial = false;
  ViewWidth width = ViewWidth::Normal;
  ViewQuality quality = ViewQuality::High;
  TeamRef team = TeamRef::Both;
  int unum = 0;
  int textLen = 0; // real length; text keeps at most kTextMax characters
  char text[kTextMax + 1] = {0};
};

} // namespace pitch
