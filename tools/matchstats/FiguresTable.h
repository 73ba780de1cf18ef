#pragma once

#include "tools/matchstats/TeamFigures.h"

#include <string>
#include <vector>

// FiguresTable: the figures of play of several teams side by side, one row
// per figure and one column per team, as matchstats prints a match and the
// series tool prints the sum of a series.
namespace matchstats {

struct FiguresColumn {
  std::string title;
  const TeamFigures* figures;
};

std::string figuresTable(const std::vector<FiguresColumn>& columns);

} // namespace matchstats
