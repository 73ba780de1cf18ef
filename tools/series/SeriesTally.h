#pragma once

#include "tools/matchstats/TeamFigures.h"
#include "tools/series/Played.h"
#include "tools/series/SeriesStats.h"

#include <map>

// SeriesTally: the score of a series as its matches come in. A series of A
// against B scores A's goal difference in every match. Against an opponent,
// each of ours has its own score against it, and the verdict comes from the
// pairs: A's goal difference minus B's on the same seed and sides, once
// both matches of a pair count. The figures of play of the counted matches
// add up by side: A, B, and the opponent against each.
namespace series {

class SeriesTally {
public:
  enum Column { kColumnA, kColumnB, kColumnOAgainstA, kColumnOAgainstB, kColumns };

  explicit SeriesTally(bool opponent) : m_opponent(opponent) {}
  void add(const Played& played);

  bool opponent() const { return m_opponent; }
  // A against B, or the pairs (A's goal difference against B's).
  const SeriesStats& verdictStats() const { return m_verdict; }
  const SeriesStats& againstOpponent(Role ours) const {
    return ours == Role::A ? m_againstA : m_againstB;
  }
  const matchstats::TeamFigures& figures(Column c) const { return m_figures[c]; }
  int columns() const { return m_opponent ? kColumns : 2; }

private:
  struct PairScore {
    bool haveA = false;
    bool haveB = false;
    int differenceA = 0;
    int differenceB = 0;
  };

  bool m_opponent;
  SeriesStats m_verdict;
  SeriesStats m_againstA;
  SeriesStats m_againstB;
  std::map<int, PairScore> m_pairs;
  matchstats::TeamFigures m_figures[kColumns];
};

} // namespace series
