#pragma once

#include "pitch/MessageBuffer.h"
#include "pitch/World.h"

// AuralSensor: relays "say" messages. A say is queued for every listener
// within the audio range at the moment it is said; after the next step's
// sense_body each listener hears all its own messages and, per side, as
// many others as its hear capacity allows (one per cycle with the default
// parameters), chosen at random, the attended player first.
namespace pitch {

class Outbox;
class PitchRandom;

class AuralSensor {
public:
  static constexpr int kMaxQueued = 128;

  // Queues a message said by `speaker` (its text is at most 10 characters).
  void say(const World& world, int speaker, const char* text, int len);
  // Delivers the queued messages, stamped `time`, and empties the queue.
  void deliver(World& world, int time, PitchRandom& random, Outbox& out);
  int queued() const { return m_count; }

private:
  struct Said {
    int speaker = 0;
    unsigned listeners = 0; // bit per player slot
    int len = 0;
    char text[16] = {0};
  };

  void deliverTo(World& world, int listener, int time, PitchRandom& random, Outbox& out);
  static void writeHear(const World& world, int listener, const Said& s, int time,
                        MessageBuffer& out);

  Said m_queue[kMaxQueued];
  int m_count = 0;
  MessageBuffer m_buffer;
};

} // namespace pitch
