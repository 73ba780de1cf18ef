#include "tools/series/MatchRunner.h"

#include "tools/series/RealServer.h"
#include "tools/series/ShellQuote.h"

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

const std::string& commandOf(const SeriesOptions& o, Role role) {
  switch (role) {
  case Role::A:
    return o.commandA.text();
  case Role::B:
    return o.commandB.text();
  default:
    return o.opponent.text();
  }
}

const std::string& nameOf(const SeriesOptions& o, Role role) {
  switch (role) {
  case Role::A:
    return o.nameA;
  case Role::B:
    return o.nameB;
  default:
    return o.nameO;
  }
}

// The real server learns a team's side from the order in which the teams
// register; the right side starts this long after the left one.
constexpr int kRealServerSideGapMs = 2000;

} // namespace

MatchRunner::MatchRunner(const SeriesOptions& options, const std::string& program,
                         const MatchPlan& plan)
    : m_options(options), m_program(program), m_plan(plan) {}

std::string MatchRunner::outputPath() const {
  return m_plan.dir + (m_options.realServer() ? "/server.out" : "/pitch.out");
}

bool MatchRunner::waitForOutput(const char* text, std::string& found, std::string& error) {
  const std::string out = outputPath();
  for (int i = 0; i < 500; ++i) {
    found = readFile(out);
    if (found.find(text) != std::string::npos) return true;
    if (!m_server.leaderRunning()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  error = "the server did not start; see " + out;
  return false;
}

bool MatchRunner::startPitch(int& port, std::string& error) {
  // Kick off once both teams are complete, or 5 s after the first player
  // came if one never is; a drawn match ends as a draw.
  const int wait = std::max(50, 5000 / m_options.stepMs);
  const std::string cmd =
      shellQuoted(m_program) + " --port 0 --seed " + std::to_string(m_plan.seed) +
      " --half-cycles " + std::to_string(m_options.halfCycles) + " --step-ms " +
      std::to_string(m_options.stepMs) + " --kickoff-wait " + std::to_string(wait) +
      " --extra-halves 0 --no-shoot-out --left-team " + nameOf(m_options, m_plan.left) +
      " --log " + shellQuoted(m_plan.dir + "/match.rcg");
  if (!m_server.start(cmd, outputPath())) {
    error = "cannot start the pitch " + m_program;
    return false;
  }
  std::string out;
  if (!waitForOutput("serving on ", out, error)) return false;
  const std::size_t at = out.find("serving on ");
  const std::size_t colon = out.find(':', at);
  port = colon == std::string::npos ? 0 : std::atoi(out.c_str() + colon + 1);
  if (port > 0) return true;
  error = "the pitch did not say its port; see " + outputPath();
  return false;
}

bool MatchRunner::startRealServer(int& port, int& coachPort, std::string& error) {
  // Ports free a moment ago may be taken by the time the server binds
  // them (it then ends at once): a few tries with new ones.
  for (int attempt = 0; attempt < 3; ++attempt) {
    ServerPorts ports;
    if (!pickFreePorts(ports)) {
      error = "no free UDP ports for the server";
      return false;
    }
    const std::string cmd = "cd " + shellQuoted(m_plan.dir) + " && exec " +
                            shellQuoted(m_program) + realServerArguments(m_options, ports);
    if (!m_server.start(cmd, outputPath())) {
      error = "cannot start the server " + m_program;
      return false;
    }
    for (int i = 0; i < 500 && m_server.leaderRunning(); ++i) {
      if (udpPortBound(ports.player) && udpPortBound(ports.onlineCoach)) {
        port = ports.player;
        coachPort = ports.onlineCoach;
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    error = "the server did not start; see " + outputPath();
    m_server.stop(1000);
  }
  return false;
}

bool MatchRunner::startTeam(ProcessGroup& group, Role role, int port, int coachPort,
                            std::string& error) {
  const std::string logs = m_plan.dir + "/" + roleText(role);
  if (!makeFolder(logs)) {
    error = "cannot create " + logs;
    return false;
  }
  const TeamCommand command(commandOf(m_options, role));
  const std::string& team = nameOf(m_options, role);
  if (!command.perPlayer()) {
    const std::string cmd = command.expand(m_options.host, port, team, logs, 0, coachPort);
    if (group.start(cmd, logs + "/team.log")) return true;
    error = "cannot start: " + cmd;
    return false;
  }
  // One process a player, the goalkeeper first; registration order gives
  // the numbers, so each gets a moment before the next.
  for (int unum = 1; unum <= 11; ++unum) {
    const std::string cmd = command.expand(m_options.host, port, team, logs, unum, coachPort);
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
  int port = 0;
  int coachPort = 0;
  if (m_options.realServer()) {
    if (!startRealServer(port, coachPort, error)) return false;
  } else {
    if (!startPitch(port, error)) return false;
    coachPort = port + 2; // the pitch serves no coach; the usual place
  }
  // A match takes its cycles plus the waits; three times that is a hang.
  const long long cycles = 2LL * m_options.halfCycles + 2LL * std::max(50, 5000 / m_options.stepMs);
  m_deadline = m_started + std::chrono::milliseconds(3 * cycles * m_options.stepMs + 60000);
  // The left side starts first: as the sides change from match to match,
  // so does the order, and whatever it gives (when each player's visual
  // messages fall in the cycle) falls to both alike. The real server gives
  // the left side to the team that registers first.
  if (!startTeam(m_leftTeam, m_plan.left, port, coachPort, error)) return false;
  if (m_options.realServer())
    std::this_thread::sleep_for(std::chrono::milliseconds(kRealServerSideGapMs));
  return startTeam(m_rightTeam, m_plan.right, port, coachPort, error);
}

bool MatchRunner::running() {
  if (!m_server.leaderRunning()) return false;
  if (std::chrono::steady_clock::now() < m_deadline) return true;
  m_timedOut = true;
  return false;
}

MatchResult MatchRunner::finish() {
  // The server first (it closes its log when asked to stop), then the teams.
  m_server.stop(3000);
  m_leftTeam.stop(2000);
  m_rightTeam.stop(2000);
  MatchResult r;
  const std::string log = readFile(m_plan.dir + "/match.rcg");
  r.readGameLog(log);
  if (!r.readPitchSummary(readFile(outputPath()))) r.cycles = MatchResult::lastShowCycle(log);
  r.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - m_started).count();
  if (m_timedOut) r.complete = false;
  return r;
}

} // namespace series
