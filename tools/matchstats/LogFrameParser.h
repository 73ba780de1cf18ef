#pragma once

#include "tools/matchstats/LogFrame.h"

// LogFrameParser: reads "(show T ((b) X Y VX VY) ((l 1) TYPE STATE X Y VX VY
// BODY NECK ... (c KICK DASH TURN CATCH MOVE NECK VIEW SAY TACKLE ...)) ...)"
// into a frame. False when the record has no readable ball; a player term
// that cannot be read is left out (its slot stays off the field).
namespace matchstats {

class LogFrameParser {
public:
  static bool parse(const char* record, LogFrame& frame);
};

} // namespace matchstats
