#pragma once

#include "pitch/World.h"

#include <cstddef>

// Registration: reads what arrives on the init port: "(init TEAM (version
// V) [(goalie)])" with its options in any order, or "(reconnect TEAM UNUM)".
// Tells which form it is, or the error text the server answers with.
namespace pitch {

struct Registration {
  enum class Kind { Init, Reconnect, Unknown, Error };

  Kind kind = Kind::Unknown;
  char team[World::kTeamNameMax + 1] = {0};
  double version = 0.0;
  bool goalie = false;
  int unum = 0;
  const char* error = nullptr; // reply text for Kind::Error

  static Registration parse(const char* text, std::size_t len);
  static bool validTeamChar(char c);
};

} // namespace pitch
