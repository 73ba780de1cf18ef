/*
 * Maps each counted match from left and right to roles and adds it to the scores and figures.
 */
#include "tools/series/SeriesTally.h"

namespace series {

void SeriesTally::add(const Played& p) {
  if (!p.counted) return;
  const MatchPlan& plan = p.record.plan;
  const MatchResult& r = p.record.result;
  const bool aLeft = plan.left == Role::A;
  if (!m_opponent) {
    m_verdict.add(aLeft ? r.goalsLeft : r.goalsRight, aLeft ? r.goalsRight : r.goalsLeft);
    if (p.haveFigures) {
      m_figures[kColumnA].add(p.figures[aLeft ? 0 : 1]);
      m_figures[kColumnB].add(p.figures[aLeft ? 1 : 0]);
    }
    return;
  }
  const Role ours = plan.ours();
  // Creates an empty entry when the first match of the pair arrives; the two may come in either
  // order.
  PairScore& pair = m_pairs[plan.pair];
  if (ours == Role::A ? pair.haveA : pair.haveB) return; // the same match twice
  const bool oursLeft = plan.left == ours;
  const int goalsOurs = oursLeft ? r.goalsLeft : r.goalsRight;
  const int goalsTheirs = oursLeft ? r.goalsRight : r.goalsLeft;
  (ours == Role::A ? m_againstA : m_againstB).add(goalsOurs, goalsTheirs);
  if (p.haveFigures) {
    m_figures[ours == Role::A ? kColumnA : kColumnB].add(p.figures[oursLeft ? 0 : 1]);
    m_figures[ours == Role::A ? kColumnOAgainstA : kColumnOAgainstB].add(
        p.figures[oursLeft ? 1 : 0]);
  }
  if (ours == Role::A) {
    pair.haveA = true;
    pair.differenceA = goalsOurs - goalsTheirs;
  } else {
    pair.haveB = true;
    pair.differenceB = goalsOurs - goalsTheirs;
  }
  // Reached with both flags set only once per pair, as repeats return above. If A won 3 - 1 and B
  // drew 1 - 1, this adds 2 against 0, a win for A.
  if (pair.haveA && pair.haveB) m_verdict.add(pair.differenceA, pair.differenceB);
}

} // namespace series
