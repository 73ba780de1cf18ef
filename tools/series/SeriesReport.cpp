/*
 * Turns played matches and their tally into text: a progress line, a summary and a CSV. Scores,
 * intervals and the verdict are read from the tally, while machine load and the CSV rows come
 * straight from the match records. Results are stored by left and right, so the progress line and
 * the refused counts first map them back to roles through the plan. The functions only return
 * strings; writing them anywhere is left to the caller.
 */
#include "tools/series/SeriesReport.h"

#include "tools/matchstats/FiguresTable.h"

#include <cstdarg>
#include <cstdio>
#include <sstream>

namespace series {

namespace {

// The attribute lets the compiler check the arguments against the format string, which a variadic
// function does not get by itself.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...) {
  char text[512];
  va_list args;
  va_start(args, fmt);
  // Output longer than 511 characters is cut to fit the buffer, not written past it.
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  return text;
}

std::string scoreLine(const SeriesStats& s, const char* what) {
  const double mean = s.meanDifference();
  const double half = s.halfWidth();
  return format("%s: goals %d - %d, wins %d, draws %d, losses %d; mean goal difference %+.3f, "
                "95 %% interval %+.3f .. %+.3f\n",
                what, s.goalsFor(), s.goalsAgainst(), s.wins(), s.draws(), s.losses(), mean,
                mean - half, mean + half);
}

} // namespace

// The running score is whatever `tally` holds at the call, so the match has to be added to it
// first to be included.
std::string progressLine(const Played& p, const SeriesTally& tally, int planned,
                         const std::string& outDir) {
  const MatchRecord& rec = p.record;
  const MatchResult& r = rec.result;
  const int number = rec.plan.index + 1;
  if (!p.counted) {
    // An uncounted match shows no score, only the reason and its folder; `complete` separates a
    // match that ended without a team playing from one that did not end.
    return format("[%3d/%d] seed %u: no result (%s); not counted, see %s/%s\n", number, planned,
                  rec.plan.seed, r.complete ? "a team did not play" : "the match did not end",
                  outDir.c_str(), MatchPlan::folderName(rec.plan.index).c_str());
  }
  const SeriesStats& s = tally.verdictStats();
  if (!tally.opponent()) {
    // The score is printed from A's side: with A on the right and a result of 1 - 3, the line
    // reads "A (right) 3 - 1 B".
    const bool aLeft = rec.plan.left == Role::A;
    return format(
        "[%3d/%d] seed %u: A (%s) %d - %d B   %.1f s   | W-D-L %d-%d-%d, A-B %+.2f +- %.2f\n",
        number, planned, rec.plan.seed, aLeft ? "left" : "right",
        aLeft ? r.goalsLeft : r.goalsRight, aLeft ? r.goalsRight : r.goalsLeft, r.wallSeconds,
        s.wins(), s.draws(), s.losses(), s.meanDifference(), s.halfWidth());
  }
  // The goals are those of whichever of A and B played this match, but the running part covers
  // finished pairs only, so it does not move after the first match of a pair.
  const Role ours = rec.plan.ours();
  const bool oursLeft = rec.plan.left == ours;
  return format("[%3d/%d] seed %u: %s (%s) %d - %d O   %.1f s   | pairs %d, A-B %+.2f +- %.2f\n",
                number, planned, rec.plan.seed, roleText(ours), oursLeft ? "left" : "right",
                oursLeft ? r.goalsLeft : r.goalsRight, oursLeft ? r.goalsRight : r.goalsLeft,
                r.wallSeconds, s.matches(), s.meanDifference(), s.halfWidth());
}

std::string summaryText(const std::vector<Played>& played, const SeriesTally& tally,
                        const SeriesSetup& setup, int parallel) {
  std::string text;
  // The commands are joined directly, not through format(), whose buffer would limit their length.
  text += "A = " + setup.commands[0] + "\n";
  text += "B = " + setup.commands[1] + "\n";
  if (tally.opponent()) text += "O = " + setup.commands[2] + "\n";
  // The setup holds the cycles of one half, so 3000 is shown as 6000 cycles.
  std::string how = format("%d cycles at %d ms", 2 * setup.halfCycles, setup.stepMs);
  if (parallel > 0) how += format(", %d at once", parallel);
  const SeriesStats& s = tally.verdictStats();
  if (!tally.opponent()) {
    int counted = 0;
    for (const Played& p : played)
      counted += p.counted ? 1 : 0;
    text += format("matches played %d of %d (%s, sides swapped every match)\n", counted,
                   setup.planned, how.c_str());
    text += format("goals: A %d, B %d\n", s.goalsFor(), s.goalsAgainst());
    text += format("A wins %d, draws %d, losses %d\n", s.wins(), s.draws(), s.losses());
    const double mean = s.meanDifference();
    const double half = s.halfWidth();
    text += format("mean goal difference A-B: %+.3f, 95 %% interval %+.3f .. %+.3f\n", mean,
                   mean - half, mean + half);
  } else {
    // `planned` counts matches, two to a pair: 40 planned matches are 20 pairs.
    text += format("pairs played %d of %d (A and B each against O with the same seed and sides; "
                   "%s)\n",
                   s.matches(), setup.planned / 2, how.c_str());
    text += scoreLine(tally.againstOpponent(Role::A), "A against O");
    text += scoreLine(tally.againstOpponent(Role::B), "B against O");
    // In this mode the verdict statistics hold one entry per pair, so wins, draws and losses below
    // count pairs, not matches.
    const double mean = s.meanDifference();
    const double half = s.halfWidth();
    text += format("paired, A's goal difference minus B's: mean %+.3f, 95 %% interval %+.3f .. "
                   "%+.3f; A did better in %d pairs, the same in %d, worse in %d\n",
                   mean, mean - half, mean + half, s.wins(), s.draws(), s.losses());
  }
  text += std::string("verdict: A is ") + SeriesStats::verdictText(s.verdict()) +
          (s.verdict() == Verdict::Undecided ? "" : " than B") + "\n";
  if (setup.realServer) {
    text += "played on the real server, which takes no seed: its matches cannot be played "
            "again; the seeds only number them\n";
  }

  // These totals include uncounted matches too, since they describe the load on the machine and
  // not the score.
  double wall = 0.0;
  long long late = 0;
  long long cycles = 0;
  for (const Played& p : played) {
    wall += p.record.result.wallSeconds;
    late += p.record.result.lateSteps;
    cycles += p.record.result.cycles;
  }
  if (!played.empty())
    text += format("wall time per match: %.1f s\n", wall / static_cast<double>(played.size()));
  if (setup.realServer) {
    text += "keeping up: the real server does not report late steps\n";
  } else {
    // Indexed by role in the order A, B, O: when B played on the left, the left side's refusals go
    // to refused[1].
    long long refused[3] = {0, 0, 0};
    for (const Played& p : played) {
      refused[static_cast<int>(p.record.plan.left)] += p.record.result.refusedLeft;
      refused[static_cast<int>(p.record.plan.right)] += p.record.result.refusedRight;
    }
    text += format("keeping up: %lld of %lld steps more than half a cycle late; primary commands "
                   "refused as late: A %lld, B %lld",
                   late, cycles, refused[0], refused[1]);
    text += tally.opponent() ? format(", O %lld\n", refused[2]) : std::string("\n");
    // Whole-number form of "more than 1 %": of 6000 steps, 60 late ones stay silent (6000 > 6000
    // is false) and 61 bring the note.
    if (cycles > 0 && late * 100 > cycles) {
      text += "note: the pitch ran late in more than 1 % of its steps: play fewer matches at "
              "once (-j) or longer cycles (--step-ms)\n";
    }
  }

  // The titles must keep the order of SeriesTally::Column; without an opponent only the first two
  // are used.
  static const char* const kTitles[SeriesTally::kColumns] = {"A", "B", "O against A",
                                                             "O against B"};
  // The columns point into `tally` and copy no figures, so they are valid only as long as it is.
  std::vector<matchstats::FiguresColumn> columns;
  for (int c = 0; c < tally.columns(); ++c)
    columns.push_back({kTitles[c], &tally.figures(static_cast<SeriesTally::Column>(c))});
  text += "figures of play, summed over the counted matches (tools/matchstats/README.md):\n";
  text += matchstats::figuresTable(columns);
  return text;
}

// Uncounted matches get a row as well, marked 0 under `counted`. Match and pair numbers are
// printed from 1, and a negative pair leaves its field empty. The order of the values must follow
// the header line.
std::string resultsCsv(const std::vector<Played>& played) {
  std::ostringstream csv;
  csv << "match,pair,seed,left,right,goals_left,goals_right,counted,cycles,pitch_s,wall_s,"
         "late_steps,worst_late_ms,refused_left,refused_right\n";
  for (const Played& p : played) {
    const MatchPlan& plan = p.record.plan;
    const MatchResult& r = p.record.result;
    csv << plan.index + 1 << ',' << (plan.pair >= 0 ? std::to_string(plan.pair + 1) : "") << ','
        << plan.seed << ',' << roleText(plan.left) << ',' << roleText(plan.right) << ','
        << r.goalsLeft << ',' << r.goalsRight << ',' << (p.counted ? 1 : 0) << ',' << r.cycles
        << ',' << r.pitchSeconds << ',' << r.wallSeconds << ',' << r.lateSteps << ','
        << r.worstLateMs << ',' << r.refusedLeft << ',' << r.refusedRight << '\n';
  }
  return csv.str();
}

} // namespace series
