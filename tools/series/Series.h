#pragma once

#include "tools/series/MatchResult.h"
#include "tools/series/SeriesOptions.h"
#include "tools/series/SeriesStats.h"

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

// Series: plays the planned matches, as many at once as allowed, each on a
// pitch with its own seed and with the sides swapped from one match to the
// next; shows each match as it starts and ends with the running score, and
// writes every game log, a CSV of the matches and a summary into the
// series' folder.
namespace series {

class Series {
public:
  Series(const SeriesOptions& options, std::string pitch, std::FILE* progress);

  // Plays the whole series, or until `*stop` becomes non-zero (the running
  // matches are then stopped); false if no match could be played.
  bool run(const volatile std::sig_atomic_t* stop = nullptr);

  const SeriesStats& stats() const { return m_stats; }
  const std::string& outDir() const { return m_outDir; }
  // The summary as written to the summary file.
  std::string summary() const;

private:
  struct Played {
    int index;
    std::uint32_t seed;
    bool aLeft;
    MatchResult result;
    bool counted; // complete and with both teams known
  };

  void record(int index, std::uint32_t seed, bool aLeft, const MatchResult& r);
  void writeFiles() const;

  SeriesOptions m_options;
  std::string m_pitch;
  std::FILE* m_progress;
  std::string m_outDir;
  int m_parallel = 1;
  SeriesStats m_stats;
  std::vector<Played> m_played;
};

} // namespace series
