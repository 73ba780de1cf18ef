/*
 * Plays a series from its plans to its summary. The constructor settles the output folder, the
 * seed, the plans and how many matches go on at once. The main loop then starts matches from a
 * queue, polls those under way and passes each one that ends on to be settled, saved, tallied and
 * listed. One thread does all this while the matches run in child processes, so the tally and the
 * list need no lock. The summary and the result files are built from these two.
 */
#include "tools/series/Series.h"

#include "tools/series/MatchRunner.h"
#include "tools/series/SeriesReport.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

namespace series {

namespace {

std::string stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm tmv{};
  localtime_r(&now, &tmv);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tmv);
  return text;
}

} // namespace

Series::Series(const SeriesOptions& options, std::string program, std::FILE* progress)
    : m_options(options), m_program(std::move(program)), m_progress(progress),
      m_tally(options.againstOpponent()) {
  m_outDir = m_options.outDir.empty() ? "matches/series-" + stamp() : m_options.outDir;
  if (!m_options.seedGiven) {
    // The seconds modulo 1000000, times 1000, are at most 999999000, which fits into 32 bits. A
    // start one second later gives a seed 1000 higher, except where the modulo wraps.
    m_options.seed = static_cast<std::uint32_t>(std::time(nullptr) % 1000000) * 1000u;
    m_options.seedGiven = true;
  }
  // The plans take in the folder and the seed, so both must be final by now.
  m_plans = planMatches(m_options.matches, m_options.againstOpponent(), m_options.seed, m_outDir);
  // A match of 22 player processes at 10 ms a cycle keeps most of a core
  // busy: one match for every two cores unless told otherwise.
  m_parallel = m_options.parallel;
  if (m_parallel <= 0) {
    const unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency may give 0 when the number is unknown; that and fewer than four cores
    // mean one match at a time, while eight cores mean four.
    m_parallel = cores >= 4 ? static_cast<int>(cores / 2) : 1;
  }
  if (m_parallel > static_cast<int>(m_plans.size())) m_parallel = static_cast<int>(m_plans.size());
}

SeriesSetup Series::setup() const {
  SeriesSetup s;
  s.commands[0] = m_options.commandA.text();
  s.commands[1] = m_options.commandB.text();
  s.commands[2] = m_options.opponent.text();
  s.names[0] = m_options.nameA;
  s.names[1] = m_options.nameB;
  s.names[2] = m_options.nameO;
  s.halfCycles = m_options.halfCycles;
  s.stepMs = m_options.stepMs;
  s.realServer = m_options.realServer();
  // This counts the whole series even when only one job of it is played.
  s.planned = static_cast<int>(m_plans.size());
  return s;
}

void Series::record(const MatchPlan& plan, const MatchResult& r) {
  Played p;
  p.record.plan = plan;
  p.record.result = r;
  p.record.setup = setup();
  // Settling may swap the sides in the record, so it comes before the file is written and the
  // match is tallied.
  settle(p, plan.dir);
  // The record keeps what the match folder needs to join a summary later.
  p.record.write(plan.dir + "/match.txt");
  m_tally.add(p);
  m_played.push_back(p);
  if (m_progress == nullptr) return;
  // The tally already includes this match when the line is made.
  std::fputs(progressLine(p, m_tally, static_cast<int>(m_plans.size()), m_outDir).c_str(),
             m_progress);
  std::fflush(m_progress);
}

// The flag behind stop may be set by a signal handler and is looked at once a round; a null
// pointer means that nothing can stop the series early. The result is true when at least one match
// counted.
bool Series::run(const volatile std::sig_atomic_t* stop) {
  std::error_code ec;
  std::filesystem::create_directories(m_outDir, ec);
  if (ec) {
    if (m_progress != nullptr)
      std::fprintf(m_progress, "series: cannot create %s\n", m_outDir.c_str());
    return false;
  }
  // A job plays its one match; the series all of them.
  std::vector<MatchPlan> queue = m_plans;
  if (m_options.job > 0) {
    if (m_options.job > static_cast<int>(m_plans.size())) {
      if (m_progress != nullptr)
        std::fprintf(m_progress, "series: the series has %zu matches, no match %d\n",
                     m_plans.size(), m_options.job);
      return false;
    }
    // Jobs are numbered from 1, so job 3 plays m_plans[2]. The full plan was made first, so the
    // match has the seed, sides and folder it has in the whole series, given the same options.
    queue = {m_plans[m_options.job - 1]};
    m_parallel = 1;
  }
  if (m_progress != nullptr) {
    const std::string where = m_options.realServer() ? "the real server " + m_program
                                                     : std::string("the practice pitch");
    std::fprintf(m_progress,
                 "series: %zu %s of %d cycles at %d ms on %s, %d at once\n"
                 "        A = %s\n        B = %s\n",
                 queue.size(), queue.size() == 1 ? "match" : "matches", 2 * m_options.halfCycles,
                 m_options.stepMs, where.c_str(), m_parallel, m_options.commandA.text().c_str(),
                 m_options.commandB.text().c_str());
    if (m_options.againstOpponent())
      std::fprintf(m_progress, "        O = %s\n", m_options.opponent.text().c_str());
    std::fprintf(m_progress, "        logs in %s\n", m_outDir.c_str());
    std::fflush(m_progress);
  }
  std::vector<std::unique_ptr<MatchRunner>> running;
  std::size_t next = 0;
  while (next < queue.size() || !running.empty()) {
    if (stop != nullptr && *stop != 0) {
      if (m_progress != nullptr) std::fputs("series: stopped\n", m_progress);
      // Matches cut short are stopped but not recorded. The code after the loop still runs, so the
      // files cover those that ended before.
      for (auto& r : running)
        r->finish();
      break;
    }
    // Step 1: fill the free places with the next matches.
    while (next < queue.size() && static_cast<int>(running.size()) < m_parallel) {
      const MatchPlan& plan = queue[next++];
      // The runner keeps a reference to m_options, which therefore has to outlive it.
      auto runner = std::make_unique<MatchRunner>(m_options, m_program, plan);
      std::string error;
      if (!runner->start(error)) {
        if (m_progress != nullptr) std::fprintf(m_progress, "series: %s\n", error.c_str());
        // A failed start may leave a server or a team running, and finish stops them. The match is
        // recorded all the same, and its place goes to the next plan at once.
        record(plan, runner->finish());
        continue;
      }
      running.push_back(std::move(runner));
    }
    // Step 2: collect the matches that have ended.
    for (std::size_t i = 0; i < running.size();) {
      // The index moves on only past a match that still runs; after an erase the next runner has
      // moved to the same index.
      if (running[i]->running()) {
        ++i;
        continue;
      }
      const MatchPlan plan = running[i]->plan();
      record(plan, running[i]->finish());
      running.erase(running.begin() + static_cast<long>(i));
    }
    // This pause keeps the polling cheap; a place that has come free is filled after it, in the
    // next round.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (m_options.job == 0) {
    // A single job skips this: it knows only its own match, and jobs sharing a folder would
    // overwrite each other's files.
    writeFiles();
    if (m_progress != nullptr) std::fputs(summary().c_str(), m_progress);
  }
  for (const Played& p : m_played)
    if (p.counted) return true;
  return false;
}

std::string Series::summary() const {
  return summaryText(m_played, m_tally, setup(), m_parallel);
}

void Series::writeFiles() const {
  std::ofstream(m_outDir + "/results.csv") << resultsCsv(m_played);
  std::ofstream(m_outDir + "/summary.txt") << summary();
}

} // namespace series
