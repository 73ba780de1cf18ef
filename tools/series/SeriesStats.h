#pragma once

#include <vector>

// SeriesStats: the score of a series of matches from side A's point of view:
// goals for and against, wins, draws and losses, and the mean goal
// difference per match with its 95 % confidence interval (Student's t for
// the number of matches played). The verdict says whether A is better or
// worse than B with that confidence, or that the series has not decided yet.
namespace series {

enum class Verdict { Better, Worse, Undecided };

class SeriesStats {
public:
  void add(int goalsA, int goalsB);

  int matches() const { return static_cast<int>(m_diffs.size()); }
  int goalsFor() const { return m_for; }
  int goalsAgainst() const { return m_against; }
  int wins() const { return m_wins; }
  int draws() const { return m_draws; }
  int losses() const { return m_losses; }
  double meanDifference() const;
  // Half the width of the 95 % interval around the mean (0 below two matches).
  double halfWidth() const;
  Verdict verdict() const;

  static const char* verdictText(Verdict v);
  // The two-sided 95 % quantile of Student's t with `dof` degrees of freedom.
  static double t95(int dof);

private:
  std::vector<int> m_diffs;
  int m_for = 0;
  int m_against = 0;
  int m_wins = 0;
  int m_draws = 0;
  int m_losses = 0;
};

} // namespace series
