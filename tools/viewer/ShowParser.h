#pragma once

#include "tools/viewer/ShowFrame.h"

#include <string>

// ShowParser: reads one "(show T ((b) ...) ((l 1) ...) ...)" record of the
// text game log (version 5) into a frame. The record must be complete: a
// missing bracket, a field that is not a number or a record cut off anywhere
// makes the whole record unreadable, and `error` says what was expected
// where. Parts the viewer does not draw (velocities, counters, focus) are
// checked for shape and stepped over; sub-terms of a player it does not know
// are stepped over too, so records with additional fields still read.
namespace viewer {

class ShowParser {
public:
  // Sets frame.cycle, ball and players; leaves mode and teamLine alone.
  static bool parse(const char* record, ShowFrame& frame, std::string& error);
};

} // namespace viewer
