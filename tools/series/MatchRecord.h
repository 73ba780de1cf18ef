#pragma once

#include "tools/series/MatchPlan.h"
#include "tools/series/MatchResult.h"

#include <string>

// MatchRecord: everything known of one played match, written as "match.txt"
// into the match's folder: the plan, the result, and what the series was
// (its commands, team names, cycles), so that a match folder alone, played on
// any machine, can join a summary (series --collect). One "key value" line
// each; unknown keys are skipped when read, so later versions can add some.
namespace series {

struct SeriesSetup {
  std::string commands[3]; // by Role: A, B, O (empty without an opponent)
  std::string names[3];
  int halfCycles = 0;
  int stepMs = 0;
  bool realServer = false;
  int planned = 0; // matches of the whole series
};

struct MatchRecord {
  MatchPlan plan;
  MatchResult result;
  SeriesSetup setup;

  const std::string& nameOf(Role role) const { return setup.names[static_cast<int>(role)]; }
  bool write(const std::string& path) const;
  // False with a message when the file is missing or lacks a key it needs.
  bool read(const std::string& path, std::string& error);
};

} // namespace series
