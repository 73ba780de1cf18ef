#include "tools/series/Series.h"

#include "tools/series/MatchRunner.h"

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

std::string format(const char* fmt, double a, double b = 0.0, double c = 0.0) {
  char text[128];
  std::snprintf(text, sizeof text, fmt, a, b, c);
  return text;
}

} // namespace

Series::Series(const SeriesOptions& options, std::string pitch, std::FILE* progress)
    : m_options(options), m_pitch(std::move(pitch)), m_progress(progress) {
  m_outDir = m_options.outDir.empty() ? "matches/series-" + stamp() : m_options.outDir;
  if (!m_options.seedGiven) {
    m_options.seed = static_cast<std::uint32_t>(std::time(nullptr) % 1000000) * 1000u;
  }
  // A match of 22 player processes at 10 ms a cycle keeps most of a core
  // busy: one match for every two cores unless told otherwise.
  m_parallel = m_options.parallel;
  if (m_parallel <= 0) {
    const unsigned cores = std::thread::hardware_concurrency();
    m_parallel = cores >= 4 ? static_cast<int>(cores / 2) : 1;
  }
  if (m_parallel > m_options.matches) m_parallel = m_options.matches;
}

void Series::record(int index, std::uint32_t seed, bool aLeft, const MatchResult& r) {
  const std::string& left = aLeft ? m_options.nameA : m_options.nameB;
  const std::string& right = aLeft ? m_options.nameB : m_options.nameA;
  const bool counted = r.complete && r.leftTeam == left && r.rightTeam == right;
  m_played.push_back({index, seed, aLeft, r, counted});
  const int goalsA = aLeft ? r.goalsLeft : r.goalsRight;
  const int goalsB = aLeft ? r.goalsRight : r.goalsLeft;
  if (counted) m_stats.add(goalsA, goalsB);
  if (m_progress == nullptr) return;
  if (!counted) {
    std::fprintf(m_progress, "[%3d/%d] seed %u: no result (%s); not counted, see %s/match-%03d\n",
                 index + 1, m_options.matches, seed,
                 r.complete ? "a team did not play" : "the match did not end", m_outDir.c_str(),
                 index + 1);
  } else {
    std::fprintf(
        m_progress,
        "[%3d/%d] seed %u: A (%s) %d - %d B   %.1f s   | W-D-L %d-%d-%d, A-B %+.2f +- %.2f\n",
        index + 1, m_options.matches, seed, aLeft ? "left" : "right", goalsA, goalsB, r.wallSeconds,
        m_stats.wins(), m_stats.draws(), m_stats.losses(), m_stats.meanDifference(),
        m_stats.halfWidth());
  }
  std::fflush(m_progress);
}

bool Series::run(const volatile std::sig_atomic_t* stop) {
  std::error_code ec;
  std::filesystem::create_directories(m_outDir, ec);
  if (ec) {
    if (m_progress != nullptr)
      std::fprintf(m_progress, "series: cannot create %s\n", m_outDir.c_str());
    return false;
  }
  if (m_progress != nullptr) {
    std::fprintf(m_progress,
                 "series: %d matches of %d cycles at %d ms, %d at once; A = %s\n"
                 "        B = %s\n        logs in %s\n",
                 m_options.matches, 2 * m_options.halfCycles, m_options.stepMs, m_parallel,
                 m_options.commandA.text().c_str(), m_options.commandB.text().c_str(),
                 m_outDir.c_str());
    std::fflush(m_progress);
  }
  std::vector<std::unique_ptr<MatchRunner>> running;
  int next = 0;
  while (next < m_options.matches || !running.empty()) {
    if (stop != nullptr && *stop != 0) {
      if (m_progress != nullptr) std::fputs("series: stopped\n", m_progress);
      for (auto& r : running)
        r->finish();
      break;
    }
    // Step 1: fill the free places with the next matches.
    while (next < m_options.matches && static_cast<int>(running.size()) < m_parallel) {
      MatchPlan plan;
      plan.index = next;
      plan.seed = m_options.seed + static_cast<std::uint32_t>(next);
      plan.aLeft = next % 2 == 0;
      char dir[32];
      std::snprintf(dir, sizeof dir, "/match-%03d", next + 1);
      plan.dir = m_outDir + dir;
      ++next;
      auto runner = std::make_unique<MatchRunner>(m_options, m_pitch, plan);
      std::string error;
      if (!runner->start(error)) {
        if (m_progress != nullptr) std::fprintf(m_progress, "series: %s\n", error.c_str());
        record(plan.index, plan.seed, plan.aLeft, runner->finish());
        continue;
      }
      running.push_back(std::move(runner));
    }
    // Step 2: collect the matches that have ended.
    for (std::size_t i = 0; i < running.size();) {
      if (running[i]->running()) {
        ++i;
        continue;
      }
      const MatchPlan plan = running[i]->plan();
      record(plan.index, plan.seed, plan.aLeft, running[i]->finish());
      running.erase(running.begin() + static_cast<long>(i));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  writeFiles();
  if (m_progress != nullptr) std::fputs(summary().c_str(), m_progress);
  return m_stats.matches() > 0;
}

std::string Series::summary() const {
  const SeriesStats& s = m_stats;
  std::string text;
  text += "A = " + m_options.commandA.text() + "\n";
  text += "B = " + m_options.commandB.text() + "\n";
  text += "matches played " + std::to_string(s.matches()) + " of " +
          std::to_string(m_options.matches) + " (" + std::to_string(2 * m_options.halfCycles) +
          " cycles at " + std::to_string(m_options.stepMs) + " ms, " + std::to_string(m_parallel) +
          " at once, sides swapped every match)\n";
  text +=
      "goals: A " + std::to_string(s.goalsFor()) + ", B " + std::to_string(s.goalsAgainst()) + "\n";
  text += "A wins " + std::to_string(s.wins()) + ", draws " + std::to_string(s.draws()) +
          ", losses " + std::to_string(s.losses()) + "\n";
  const double mean = s.meanDifference();
  const double half = s.halfWidth();
  text += format("mean goal difference A-B: %+.3f, 95 %% interval %+.3f .. %+.3f\n", mean,
                 mean - half, mean + half);
  text += std::string("verdict: A is ") + SeriesStats::verdictText(s.verdict()) +
          (s.verdict() == Verdict::Undecided ? "" : " than B") + "\n";
  double wall = 0.0;
  long long late = 0;
  long long cycles = 0;
  long long refused[2] = {0, 0};
  for (const Played& p : m_played) {
    wall += p.result.wallSeconds;
    late += p.result.lateSteps;
    cycles += p.result.cycles;
    refused[0] += p.aLeft ? p.result.refusedLeft : p.result.refusedRight;
    refused[1] += p.aLeft ? p.result.refusedRight : p.result.refusedLeft;
  }
  if (!m_played.empty()) {
    text += format("wall time per match: %.1f s\n", wall / static_cast<double>(m_played.size()));
  }
  text += "keeping up: " + std::to_string(late) + " of " + std::to_string(cycles) +
          " steps more than half a cycle late; primary commands refused as late: A " +
          std::to_string(refused[0]) + ", B " + std::to_string(refused[1]) + "\n";
  if (cycles > 0 && late * 100 > cycles) {
    text += "note: the pitch ran late in more than 1 % of its steps: play fewer matches at "
            "once (-j) or longer cycles (--step-ms)\n";
  }
  return text;
}

void Series::writeFiles() const {
  std::ofstream csv(m_outDir + "/results.csv");
  csv << "match,seed,a_side,goals_a,goals_b,counted,cycles,pitch_s,wall_s,late_steps,"
         "worst_late_ms,refused_a,refused_b\n";
  for (const Played& p : m_played) {
    const MatchResult& r = p.result;
    csv << p.index + 1 << ',' << p.seed << ',' << (p.aLeft ? "left" : "right") << ','
        << (p.aLeft ? r.goalsLeft : r.goalsRight) << ',' << (p.aLeft ? r.goalsRight : r.goalsLeft)
        << ',' << (p.counted ? 1 : 0) << ',' << r.cycles << ',' << r.pitchSeconds << ','
        << r.wallSeconds << ',' << r.lateSteps << ',' << r.worstLateMs << ','
        << (p.aLeft ? r.refusedLeft : r.refusedRight) << ','
        << (p.aLeft ? r.refusedRight : r.refusedLeft) << '\n';
  }
  std::ofstream out(m_outDir + "/summary.txt");
  out << summary();
}

} // namespace series
