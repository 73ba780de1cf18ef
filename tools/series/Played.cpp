/*
 * Decides whether a finished match counts by comparing the team names in its log with the planned
 * ones, and loads both sides' figures; swapped sides are put right before that comparison.
 */
#include "tools/series/Played.h"

#include "tools/matchstats/MatchStats.h"

#include <utility>

namespace series {

void settle(Played& p, const std::string& dir) {
  MatchRecord& rec = p.record;
  const MatchResult& r = rec.result;
  if (r.leftTeam == rec.nameOf(rec.plan.right) && r.rightTeam == rec.nameOf(rec.plan.left))
    std::swap(rec.plan.left, rec.plan.right);
  p.counted = r.complete && r.leftTeam == rec.nameOf(rec.plan.left) &&
              r.rightTeam == rec.nameOf(rec.plan.right);
  matchstats::MatchStats stats;
  p.haveFigures = stats.readFile(dir + "/match.rcg");
  for (int side = 0; side < 2; ++side)
    p.figures[side] = stats.team(side);
}

} // namespace series
