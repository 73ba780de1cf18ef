#pragma once

#include "pitch/MessageBuffer.h"
#include "pitch/SeenList.h"
#include "pitch/World.h"

// SeeMessage: turns a SeenList into the text of a "see" message for a 9.35
// client. The random choice of detail (change values, numbers, team names
// dropped with distance) is a separate step so that it can be replaced by a
// given choice when checking against recorded messages.
namespace pitch {

class PitchRandom;

class SeeMessage {
public:
  // Draws every entry's detail from its probabilities.
  static void chooseDetails(SeenList& list, PitchRandom& random);
  static void write(const World& world, const SeenList& list, ViewQuality quality, int time,
                    MessageBuffer& out);
  static void writeEntry(const World& world, const SeenEntry& e, ViewQuality quality,
                         MessageBuffer& out);

private:
  static void writeName(const World& world, const SeenEntry& e, MessageBuffer& out);
};

} // namespace pitch
