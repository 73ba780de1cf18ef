#pragma once

#include <cstddef>

// Outbox: where the simulation's messages to players go. The server sends
// them over each player's socket; tests collect them.
namespace pitch {

class Outbox {
public:
  virtual ~Outbox() = default;
  // `text` without the terminating NUL, which the transport adds.
  virtual void send(int slot, const char* text, std::size_t len) = 0;
};

} // namespace pitch
