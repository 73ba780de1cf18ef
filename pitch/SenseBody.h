#pragma once

#include "pitch/MessageBuffer.h"
#include "pitch/World.h"

// SenseBody: the text of a 9.35 "sense_body" message for one player: view
// mode, stamina and effort, speed and its direction relative to the head,
// neck angle, the command counters and the arm, focus and tackle states.
namespace pitch {

class SenseBody {
public:
  static void write(const World& world, int slot, int time, MessageBuffer& out);
};

} // namespace pitch
