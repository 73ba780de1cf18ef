#pragma once

#include "tools/series/SeriesOptions.h"

#include <string>
#include <vector>

// JobList: the matches of a series as self-contained shell commands, one per
// match, for spreading a series over machines: each changes to the folder
// the series was planned in and runs this program with the same options, a
// fixed first seed, an absolute output folder and --job K, so it plays match
// K alone into its own folder there. The programs, the team commands'
// files and the output folder must be at the same paths wherever a job runs.
namespace series {

// `self`: this program's absolute path; `cwd`: the folder to run in.
// `options` must have its seed and output folder set.
std::vector<std::string> jobCommands(const SeriesOptions& options, int matches,
                                     const std::string& self, const std::string& cwd);

} // namespace series
