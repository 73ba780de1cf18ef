#pragma once

#include "tools/series/MatchPlan.h"
#include "tools/series/MatchResult.h"
#include "tools/series/Played.h"
#include "tools/series/SeriesOptions.h"
#include "tools/series/SeriesTally.h"

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

// Series: plays the planned matches, as many at once as allowed, each on a
// server of its own (the pitch with the match's seed, or the real server);
// shows each match as it ends with the running score, and writes every game
// log, a record of each match, a CSV of the matches and a summary into the
// series' folder. With a job number it plays that one match alone.
namespace series {

class Series {
public:
  // `program`: the pitch, or the real server when the options say so.
  Series(const SeriesOptions& options, std::string program, std::FILE* progress);

  // Plays the whole series (or its one job), or until `*stop` becomes
  // non-zero (the running matches are then stopped); false if no match
  // could be played.
  bool run(const volatile std::sig_atomic_t* stop = nullptr);

  const SeriesTally& tally() const { return m_tally; }
  const std::string& outDir() const { return m_outDir; }
  const std::vector<MatchPlan>& plans() const { return m_plans; }
  const SeriesOptions& options() const { return m_options; }
  SeriesSetup setup() const;
  // The summary as written to the summary file.
  std::string summary() const;

private:
  void record(const MatchPlan& plan, const MatchResult& r);
  void writeFiles() const;

  SeriesOptions m_options;
  std::string m_program;
  std::FILE* m_progress;
  std::string m_outDir;
  int m_parallel = 1;
  std::vector<MatchPlan> m_plans;
  SeriesTally m_tally;
  std::vector<Played> m_played;
};

} // namespace series
