/*
 * Builds one shell command line per match: the options shared by the series are put together once,
 * and each job places its own number, counted from 1, in front of them.
 */
#include "tools/series/JobList.h"

#include "tools/series/ShellQuote.h"

namespace series {

std::vector<std::string> jobCommands(const SeriesOptions& o, int matches, const std::string& self,
                                     const std::string& cwd) {
  std::string common = " -a " + shellQuoted(o.commandA.text()) + " -b " +
                       shellQuoted(o.commandB.text());
  if (o.againstOpponent()) common += " --opponent " + shellQuoted(o.opponent.text());
  // This passes on the count from the options, while `matches` sets how many jobs there are.
  // planMatches doubles its count for an opponent, so the two can differ.
  common += " -n " + std::to_string(o.matches) + " --half-cycles " +
            std::to_string(o.halfCycles) + " --step-ms " + std::to_string(o.stepMs) +
            " --seed " + std::to_string(o.seed) + " --name-a " + o.nameA + " --name-b " +
            o.nameB + " --name-o " + o.nameO;
  if (!o.pitch.empty()) common += " --pitch " + shellQuoted(o.pitch);
  if (o.realServer()) common += " --server " + shellQuoted(o.server);
  common += " --out " + shellQuoted(o.outDir);
  std::vector<std::string> jobs;
  for (int k = 1; k <= matches; ++k) {
    // With && the program does not start if the folder cannot be entered.
    jobs.push_back("cd " + shellQuoted(cwd) + " && " + shellQuoted(self) + " --job " +
                   std::to_string(k) + common);
  }
  return jobs;
}

} // namespace series
