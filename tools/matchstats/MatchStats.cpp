#include "tools/matchstats/MatchStats.h"

#include "tools/matchstats/FiguresTable.h"
#include "tools/matchstats/LogFrameParser.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace matchstats {

namespace {

// The number after "(KEY " in the text; false when missing.
bool valueOf(const std::string& text, const char* key, double& out) {
  const std::string pattern = std::string("(") + key + " ";
  const std::size_t at = text.find(pattern);
  if (at == std::string::npos) return false;
  const char* start = text.c_str() + at + pattern.size();
  char* end = nullptr;
  const double v = std::strtod(start, &end);
  if (end == start) return false;
  out = v;
  return true;
}

bool startsWith(const std::string& text, const char* head) {
  return text.compare(0, std::strlen(head), head) == 0;
}

// The default reach of a player who has no type record: player size 0.3 and
// kickable margin 0.7.
constexpr double kDefaultReach = 1.0;
// A kick whose next touch is an opponent's this close to where it was
// kicked lost the ball at the kicker's feet; it was no pass.
constexpr double kAtTheFeet = 2.0;
// The goalkeeper's distance from his line counts while the ball is this
// close to the middle of his goal.
constexpr double kKeeperBallRange = 40.0;
constexpr double kGoalLineX = 52.5;
// The back line: this many outfield players nearest the own goal line.
constexpr int kBackLine = 4;

} // namespace

void MatchStats::readLine(const std::string& line) {
  if (startsWith(line, "(show "))
    readShow(line);
  else if (startsWith(line, "(playmode "))
    readPlayMode(line);
  else if (startsWith(line, "(team "))
    readTeam(line);
  else if (startsWith(line, "(player_type "))
    readPlayerType(line);
  else if (startsWith(line, "(server_param "))
    readServerParam(line);
}

bool MatchStats::readFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line))
    readLine(line);
  finish();
  return true;
}

void MatchStats::readServerParam(const std::string& line) {
  valueOf(line, "ball_size", m_ballSize);
  double goalWidth = 0.0;
  double decay = 0.0;
  valueOf(line, "goal_width", goalWidth);
  valueOf(line, "ball_decay", decay);
  m_shots.setGoal(goalWidth, decay);
}

void MatchStats::readPlayerType(const std::string& line) {
  double id = -1.0;
  double size = 0.0;
  double margin = 0.0;
  if (!valueOf(line, "id", id) || id < 0 || id >= kTypes) return;
  if (!valueOf(line, "player_size", size) || !valueOf(line, "kickable_margin", margin)) return;
  m_reach[static_cast<int>(id)] = size + margin;
  m_reachKnown[static_cast<int>(id)] = true;
}

void MatchStats::readTeam(const std::string& line) {
  char left[64] = "";
  char right[64] = "";
  int t = 0;
  int sl = 0;
  int sr = 0;
  if (std::sscanf(line.c_str(), "(team %d %63s %63s %d %d", &t, left, right, &sl, &sr) != 5) return;
  m_team[0].name = left;
  m_team[1].name = right;
  m_team[0].goals = sl;
  m_team[1].goals = sr;
  m_team[0].goalsConceded = sr;
  m_team[1].goalsConceded = sl;
  m_team[0].matches = m_team[1].matches = 1;
}

bool MatchStats::kickable(const LogPlayer& p, double bx, double by) const {
  if (!p.onField()) return false;
  const double reach =
      (p.type >= 0 && p.type < kTypes && m_reachKnown[p.type]) ? m_reach[p.type] : kDefaultReach;
  return std::hypot(p.x - bx, p.y - by) <= reach + m_ballSize;
}

void MatchStats::readPlayMode(const std::string& line) {
  char word[64] = "";
  int t = 0;
  if (std::sscanf(line.c_str(), "(playmode %d %63[^) ]", &t, word) != 2) return;
  // More modes than records in between only happen in a log that is no
  // match; the oldest then takes effect at once.
  if (m_pendingCount == kMaxPendingModes) {
    applyMode(m_pendingModes[0].mode, m_pendingModes[0].cycle);
    for (int i = 1; i < m_pendingCount; ++i)
      m_pendingModes[i - 1] = m_pendingModes[i];
    --m_pendingCount;
  }
  m_pendingModes[m_pendingCount++] = PendingMode{PlayModeWord::read(word), t};
}

void MatchStats::finish() {
  for (int i = 0; i < m_pendingCount; ++i)
    applyMode(m_pendingModes[i].mode, m_pendingModes[i].cycle);
  m_pendingCount = 0;
}

void MatchStats::applyMode(const PlayModeWord& next, int t) {
  const PlayModeWord before = m_mode;
  m_mode = next;

  // Whatever the new mode, the ball was dead or changed hands: no kick of
  // before it continues a pass.
  if (next.kind != ModeKind::PlayOn) m_lastKicker = -1;
  switch (next.kind) {
  case ModeKind::PlayOn:
    if (before.kind == ModeKind::KickOff) m_restarts.start(before.side, true, t);
    if (before.kind == ModeKind::Restart && m_restartInOwnThird)
      m_restarts.start(before.side, false, t);
    break;
  case ModeKind::KickOff:
    m_shots.stopped(m_team);
    m_possession.kickOff(next.side);
    break;
  case ModeKind::Restart:
    m_shots.stopped(m_team);
    m_possession.restart(next.side);
    m_restartInOwnThird = false;
    break;
  case ModeKind::Goal: {
    m_shots.goal(next.side, m_team);
    const GoalOrigin origin = m_possession.goalOrigin(next.side);
    TeamFigures& conceding = m_team[1 - next.side];
    ++conceding.concededBy[origin];
    conceding.conceded.push_back(ConcededGoal{t, origin});
    m_restarts.goal(next.side, m_team);
    break;
  }
  case ModeKind::DropBall:
    m_shots.stopped(m_team);
    m_possession.dropBall();
    break;
  case ModeKind::HalfOver:
    m_shots.stopped(m_team);
    m_restarts.halfOver();
    break;
  case ModeKind::Stoppage:
    m_shots.stopped(m_team);
    break;
  }
}

void MatchStats::touchBy(int slot, bool kick, const LogFrame& now) {
  const int side = LogFrame::sideOf(slot);
  TeamFigures& team = m_team[side];
  // The ball was where the record before shows it when it was touched.
  const double bx = m_prev.ballX;
  const double by = m_prev.ballY;

  // Step 1: the pass that this touch ends, if any.
  if (m_lastKicker >= 0 && m_lastKicker != slot) {
    const int kickerSide = LogFrame::sideOf(m_lastKicker);
    if (kickerSide == side) {
      ++team.passes;
    } else if (std::hypot(bx - m_lastKickX, by - m_lastKickY) >= kAtTheFeet) {
      ++m_team[kickerSide].passesIntercepted;
    }
  }
  m_lastKicker = kick ? slot : -1;
  m_lastKickX = bx;
  m_lastKickY = by;

  // Step 2: who has the ball, and the shots.
  m_possession.touch(side, bx);
  if (kick) {
    m_shots.kick(slot, m_prev, now, m_team);
  } else {
    m_shots.touch(slot, now, m_team);
  }
}

void MatchStats::touches(const LogFrame& now) {
  // Step 1: the touches of this step, in slot order.
  struct Touch {
    int slot;
    bool kick;
  };
  Touch found[2 * LogFrame::kPlayers];
  int count = 0;
  bool bySide[2] = {false, false};
  for (int i = 0; i < LogFrame::kPlayers; ++i) {
    const LogPlayer& p = now.players[i];
    const LogPlayer& q = m_prev.players[i];
    if (!p.onField()) continue;
    const int side = LogFrame::sideOf(i);
    bool touched = false;
    if (p.kicks > q.kicks && (p.state & kStateKickFault) == 0 &&
        kickable(q, m_prev.ballX, m_prev.ballY)) {
      ++m_team[side].kicks;
      found[count++] = Touch{i, true};
      touched = true;
    }
    if (p.tackles > q.tackles) {
      ++m_team[side].tackles;
      if ((p.state & kStateTackle) != 0 && (p.state & kStateTackleFault) == 0) {
        ++m_team[side].tacklesWon;
        found[count++] = Touch{i, false};
        touched = true;
      }
    }
    if (p.catches > q.catches && (p.state & kStateCatch) != 0 &&
        (p.state & kStateCatchFault) == 0) {
      found[count++] = Touch{i, false};
      touched = true;
    }
    if (touched) bySide[side] = true;
  }

  // Step 2: players of both teams at the ball in the same step contest it;
  // the team that had it keeps it, so only its touches go on.
  const int holder = m_possession.holder();
  const bool contest = bySide[0] && bySide[1] && holder >= 0;
  for (int k = 0; k < count; ++k) {
    if (contest && LogFrame::sideOf(found[k].slot) != holder) continue;
    touchBy(found[k].slot, found[k].kick, now);
  }
}

void MatchStats::backLines(const LogFrame& now) {
  const int attacking = m_possession.lastTouch();
  if (attacking < 0) return;
  const int side = 1 - attacking;
  // The four outfield players nearest their own goal line.
  double xs[LogFrame::kTeamSize];
  int n = 0;
  for (int i = side * LogFrame::kTeamSize; i < (side + 1) * LogFrame::kTeamSize; ++i) {
    const LogPlayer& p = now.players[i];
    if (p.onField() && !p.goalie()) xs[n++] = side == 0 ? p.x : -p.x;
  }
  if (n < kBackLine) return;
  std::partial_sort(xs, xs + kBackLine, xs + n);
  double sum = 0.0;
  for (int i = 0; i < kBackLine; ++i)
    sum += xs[i];
  const double ballAhead = side == 0 ? now.ballX : -now.ballX;
  m_team[side].backLineGaps.push_back(static_cast<float>(ballAhead - sum / kBackLine));
}

void MatchStats::movement(const LogFrame& now) {
  // Counters and positions compare with the record of the cycle before,
  // and only when that one was in play too.
  const bool step = m_havePrevious && m_modeOfLastRecord.kind == ModeKind::PlayOn &&
                    m_prev.cycle + 1 == now.cycle;
  for (int i = 0; i < LogFrame::kPlayers; ++i) {
    const LogPlayer& p = now.players[i];
    if (!p.onField()) continue;
    TeamFigures& team = m_team[LogFrame::sideOf(i)];
    if (p.goalie()) {
      const double lineX = LogFrame::sideOf(i) == 0 ? -kGoalLineX : kGoalLineX;
      if (std::hypot(now.ballX - lineX, now.ballY) <= kKeeperBallRange)
        team.keeperDistances.push_back(static_cast<float>(std::fabs(p.x - lineX)));
      continue;
    }
    const LogPlayer& q = m_prev.players[i];
    if (!step || !q.onField()) continue;
    ++team.outfieldCycles;
    if (p.dashes > q.dashes) ++team.dashCycles;
    if (p.turns > q.turns) ++team.turnCycles;
    team.distanceRun += std::hypot(p.x - q.x, p.y - q.y);
  }
}

void MatchStats::readShow(const std::string& line) {
  if (!LogFrameParser::parse(line.c_str(), m_now)) return;
  const LogFrame& now = m_now;

  // Step 1: the touches of the step that led to this record. They come
  // before the play mode that record is in: a catch ends the play it
  // belongs to, and the mode of the record is already the free kick.
  if (m_havePrevious) touches(now);
  finish();

  // Step 2: the figures of a cycle in play.
  if (m_mode.kind == ModeKind::PlayOn && now.cycle != m_lastPlayCycle) {
    m_lastPlayCycle = now.cycle;
    ++m_playCycles;
    for (const LogPlayer& p : now.players) {
      if (kickable(p, now.ballX, now.ballY)) {
        ++m_kickableCycles;
        break;
      }
    }
    for (int side = 0; side < 2; ++side) {
      ++m_team[side].playCycles;
      ++m_team[side].thirdCycles[Possession::third(side, now.ballX)];
    }
    const int last = m_possession.lastTouch();
    if (last >= 0) ++m_team[last].possessionCycles;
    movement(now);
    backLines(now);
  }
  if (m_mode.kind == ModeKind::Restart) {
    m_restartInOwnThird = Possession::third(m_mode.side, now.ballX) == 0;
  }
  m_restarts.at(now.cycle, m_possession.holder(), m_team);

  m_prev = now;
  m_modeOfLastRecord = m_mode;
  m_havePrevious = true;
}

std::string MatchStats::report() const {
  char text[256];
  std::string out;
  std::snprintf(text, sizeof text,
                "cycles in play: %ld; some player had the ball within kickable distance in %ld "
                "(%.1f %%)\n",
                m_playCycles, m_kickableCycles, 100.0 * kickableShare());
  out += text;
  std::vector<FiguresColumn> columns;
  for (int side = 0; side < 2; ++side) {
    const std::string name = m_team[side].name.empty() ? "?" : m_team[side].name;
    columns.push_back({name + (side == 0 ? " (left)" : " (right)"), &m_team[side]});
  }
  out += figuresTable(columns);
  for (int side = 0; side < 2; ++side) {
    for (const ConcededGoal& g : m_team[side].conceded) {
      std::snprintf(text, sizeof text, "goal at cycle %d against %s: %s\n", g.cycle,
                    m_team[side].name.empty() ? "?" : m_team[side].name.c_str(),
                    goalOriginText(g.origin));
      out += text;
    }
  }
  return out;
}

} // namespace matchstats
