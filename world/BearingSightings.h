#ifndef WORLD_BEARING_SIGHTINGS_H
#define WORLD_BEARING_SIGHTINGS_H

#include "soccer/ObjectT.h"
#include "soccer/Time.h"

// The flags, goals and lines that a visual message reported by direction
// only (a low-quality view has no distances), in the order of the message.
// A line is kept, as its record would be, by the direction of the
// perpendicular from the agent to it. The object records take nothing
// without a distance, so self-localisation reads these instead. Filled anew
// by every visual message; `time` is the message's.
struct BearingSightings {
  static constexpr int MAX_SIGHTINGS = 64; // 55 flags and goals, 4 lines, some spare

  ObjectT obj[MAX_SIGHTINGS] = {};
  double dDir[MAX_SIGHTINGS] = {};
  int iNr = 0;
  Time time{-1, 0};

  void clear(Time timeMessage) {
    iNr = 0;
    time = timeMessage;
  }
  // False (nothing stored) when the list is full.
  bool add(ObjectT o, double dDirection) {
    if (iNr >= MAX_SIGHTINGS) return false;
    obj[iNr] = o;
    dDir[iNr] = dDirection;
    ++iNr;
    return true;
  }
};

#endif
