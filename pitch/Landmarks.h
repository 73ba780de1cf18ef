#pragma once

#include "pitch/Vec2.h"

// Landmarks: the 55 fixed flags and goals of the pitch with their names and
// global positions, in the order the visual sensor lists them.
namespace pitch {

class Landmarks {
public:
  static constexpr int kCount = 55;

  struct Landmark {
    const char* name; // e.g. "(f c t)"
    Vec2 pos;
    bool goal;
  };

  static const Landmark& at(int i);
};

} // namespace pitch
