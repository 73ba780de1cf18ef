#pragma once

#include "tools/series/Played.h"
#include "tools/series/SeriesTally.h"

#include <string>
#include <vector>

// SeriesReport: what a series says about its matches: the progress line of
// a match as it ends, the summary (commands, score, verdict, the machine
// keeping up, the figures of play of each side) and the CSV of the matches.
namespace series {

// One line for a match just played, with the running score.
std::string progressLine(const Played& played, const SeriesTally& tally, int planned,
                         const std::string& outDir);

// `parallel` 0: not known (a collected series).
std::string summaryText(const std::vector<Played>& played, const SeriesTally& tally,
                        const SeriesSetup& setup, int parallel);

std::string resultsCsv(const std::vector<Played>& played);

} // namespace series
