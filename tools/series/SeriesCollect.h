#pragma once

#include "tools/series/Played.h"

#include <cstdio>
#include <string>
#include <vector>

// SeriesCollect: the matches of one series gathered from match folders that
// were played anywhere (series --job, on this machine or others). A folder
// is a match folder (it holds match.txt) or holds match folders. Matches are
// taken in the order of their numbers; a number met twice, or a match of
// another series (other commands, names or cycles), is skipped with a
// message. False when no match was found.
namespace series {

bool collectMatches(const std::vector<std::string>& folders, std::vector<Played>& played,
                    SeriesSetup& setup, std::FILE* messages);

} // namespace series
