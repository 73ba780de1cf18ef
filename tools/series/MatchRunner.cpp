#include "tools/series/MatchRunner.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace series {

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Creates a folder and its parents; false when that fails (no exceptions).
bool makeFolder(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return !ec;
}

std::string shellQuoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    if (c == '\'') {
      q += "'\\''";
    } else {
      q += c;
    }
  }
  return q + "'";
}

} // namespace

MatchRunner::MatchRunner(const SeriesOptions& options, const std::string& pitch,
                         const MatchPlan& plan)
    : m_options(options), m_pitch(pitch), m_plan(plan) {}

bool MatchRunner::waitForPort(int& port, std::string& error) {
  const std::string out = m_plan.dir + "/pitch.out";
  for (int i = 0; i < 250; ++i) {
    const std::string text = readFile(out);
    const std::size_t at = text.find("serving on ");
    const std::size_t colon = at == std::string::npos ? at : text.find(':', at);
    if (colon != std::string::npos) {
      port = std::atoi(text.c_str() + colon + 1);
      if (port > 0) return true;
    }
    if (!m_pitchProcess.leaderRunning()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  error = "the pitch did not start; see " + out;
  return false;
}

bool MatchRunner::startTeam(ProcessGroup& group, const TeamCommand& command,
                            const std::string& team, const std::string& tag, int port,
                            std::string& error) {
  const std::string logs = m_plan.dir + "/" + tag;
  if (!makeFolder(logs)) {
    error = "cannot create " + logs;
    return false;
  }
  if (!command.perPlayer()) {
    const std::string cmd = command.expand(m_options.host, port, team, logs, 0);
    if (group.start(cmd, logs + "/team.log")) return true;
    error = "cannot start: " + cmd;
    return false;
  }
  // One process a player, the goalkeeper first; registration order gives
  // the numbers, so each gets a moment before the next.
  for (int unum = 1; unum <= 11; ++unum) {
    const std::string cmd = command.expand(m_options.host, port, team, logs, unum);
    if (!group.start(cmd, logs + "/player" + std::to_string(unum) + ".log")) {
      error = "cannot start: " + cmd;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
  }
  return true;
}

bool MatchRunner::start(std::string& error) {
  m_started = std::chrono::steady_clock::now();
  if (!makeFolder(m_plan.dir)) {
    error = "cannot create " + m_plan.dir;
    return false;
  }
  const std::string& left = m_plan.aLeft ? m_options.nameA : m_options.nameB;
  // Kick off once both teams are complete, or 5 s after the first player
  // came if one never is; a drawn match ends as a draw.
  const int wait = std::max(50, 5000 / m_options.stepMs);
  const std::string cmd = shellQuoted(m_pitch) + " --port 0 --seed " + std::to_string(m_plan.seed) +
                          " --half-cycles " + std::to_string(m_options.halfCycles) + " --step-ms " +
                          std::to_string(m_options.stepMs) + " --kickoff-wait " +
                          std::to_string(wait) + " --extra-halves 0 --no-shoot-out --left-team " +
                          left + " --log " + shellQuoted(m_plan.dir + "/match.rcg");
  if (!m_pitchProcess.start(cmd, m_plan.dir + "/pitch.out")) {
    error = "cannot start the pitch " + m_pitch;
    return false;
  }
  int port = 0;
  if (!waitForPort(port, error)) return false;
  // A match takes its cycles plus the waits; three times that is a hang.
  const long long cycles = 2LL * m_options.halfCycles + 2LL * wait + 200;
  m_deadline = m_started + std::chrono::milliseconds(3 * cycles * m_options.stepMs + 60000);
  // The left side starts first: as side A changes sides every match, so
  // does the order, and whatever it gives (who registers first, and so when
  // each player's visual messages fall in the cycle) falls to both sides alike.
  if (m_plan.aLeft) {
    return startTeam(m_teamA, m_options.commandA, m_options.nameA, "A", port, error) &&
           startTeam(m_teamB, m_options.commandB, m_options.nameB, "B", port, error);
  }
  return startTeam(m_teamB, m_options.commandB, m_options.nameB, "B", port, error) &&
         startTeam(m_teamA, m_options.commandA, m_options.nameA, "A", port, error);
}

bool MatchRunner::running() {
  if (!m_pitchProcess.leaderRunning()) return false;
  if (std::chrono::steady_clock::now() < m_deadline) return true;
  m_timedOut = true;
  return false;
}

MatchResult MatchRunner::finish() {
  // The pitch first (it closes its log when asked to stop), then the teams.
  m_pitchProcess.stop(3000);
  m_teamA.stop(2000);
  m_teamB.stop(2000);
  MatchResult r;
  r.readGameLog(readFile(m_plan.dir + "/match.rcg"));
  r.readPitchSummary(readFile(m_plan.dir + "/pitch.out"));
  r.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - m_started).count();
  if (m_timedOut) r.complete = false;
  return r;
}

} // namespace series
