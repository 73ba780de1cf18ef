#pragma once

#include "tools/matchstats/TeamFigures.h"
#include "tools/series/MatchRecord.h"

#include <string>

// Played: a match of a series once it is over: its record, whether it
// counts, and the figures of play of both sides (left, right) from its game
// log.
namespace series {

struct Played {
  MatchRecord record;
  bool counted = false;
  bool haveFigures = false;
  matchstats::TeamFigures figures[2];
};

// Settles a played match: it counts when the game log is complete and its
// two teams are the ones planned. On the real server the team that
// registers first gets the left side, so the sides may have come out the
// other way round; the record then takes the sides as played. The figures
// are read from match.rcg in `dir`.
void settle(Played& played, const std::string& dir);

} // namespace series
