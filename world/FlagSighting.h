#ifndef WORLD_FLAG_SIGHTING_H
#define WORLD_FLAG_SIGHTING_H

#include "geometry/VecPosition.h"
#include "soccer/ObjectT.h"

// One flag or goal of the last visual message as self-localisation uses it:
// where it stands on the field (own frame), what the server reported about
// it relative to the agent's neck, and the interval of true distances that
// the quantised report allows. Collected once per message so that the
// filter's inner loops only read plain numbers.
struct FlagSighting {
  ObjectT obj = OBJECT_ILLEGAL;
  VecPosition posGlobal;
  double dDist = 0.0;
  double dDir = 0.0;
  double dMinDist = 0.0;
  double dMaxDist = 0.0;
};

#endif
