#include "tools/matchstats/MatchStats.h"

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
  return true;
}

void MatchStats::readServerParam(const std::string& line) {
  valueOf(line, "ball_size", m_ballSize);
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

void MatchStats::readPlayMode(const std::string& line) {
  char word[64] = "";
  int t = 0;
  if (std::sscanf(line.c_str(), "(playmode %d %63[^) ]", &t, word) != 2) return;
  m_mode = word;
  // A new start: nobody's kick continues a chain of passes.
  if (startsWith(m_mode, "kick_off") || startsWith(m_mode, "goal_") ||
      startsWith(m_mode, "before_kick_off") || m_mode == "half_time" || m_mode == "time_over")
    m_lastKicker = -1;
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
}

bool MatchStats::kickable(const Player& p, double bx, double by) const {
  if (!p.onField) return false;
  const double reach =
      (p.type >= 0 && p.type < kTypes && m_reachKnown[p.type]) ? m_reach[p.type] : kDefaultReach;
  return std::hypot(p.x - bx, p.y - by) <= reach + m_ballSize;
}

void MatchStats::kickBy(int slot) {
  const int side = slot < kPlayers / 2 ? 0 : 1;
  ++m_team[side].kicks;
  if (m_lastKicker >= 0 && m_lastKicker != slot) {
    const int lastSide = m_lastKicker < kPlayers / 2 ? 0 : 1;
    if (lastSide == side)
      ++m_team[side].passes;
    else
      ++m_team[lastSide].passesLost;
  }
  m_lastKicker = slot;
}

void MatchStats::readShow(const std::string& line) {
  // Step 1: the ball.
  const char* s = line.c_str();
  const char* b = std::strstr(s, "((b) ");
  if (b == nullptr) return;
  double bx = 0.0;
  double by = 0.0;
  if (std::sscanf(b, "((b) %lf %lf", &bx, &by) != 2) return;

  // Step 2: the players, each with its kick counter.
  Player now[kPlayers];
  for (const char* p = std::strstr(b, " (("); p != nullptr;) {
    ++p;
    char side = 0;
    int unum = 0;
    int type = 0;
    unsigned state = 0;
    double x = 0.0;
    double y = 0.0;
    if (std::sscanf(p, "((%c %d) %d %x %lf %lf", &side, &unum, &type, &state, &x, &y) == 6 &&
        unum >= 1 && unum <= kPlayers / 2 && (side == 'l' || side == 'r')) {
      Player& pl = now[(side == 'l' ? 0 : kPlayers / 2) + unum - 1];
      pl.onField = (state & 0x1u) != 0;
      pl.type = type;
      pl.x = x;
      pl.y = y;
      const char* c = std::strstr(p, "(c ");
      if (c != nullptr) pl.kicks = std::atoi(c + 3);
    }
    p = std::strstr(p, " ((");
  }

  // Step 3: who had the ball at his feet, in play.
  if (m_mode == "play_on") {
    ++m_playCycles;
    for (const Player& pl : now) {
      if (kickable(pl, bx, by)) {
        ++m_kickableCycles;
        break;
      }
    }
  }

  // Step 4: the kicks since the record before.
  if (m_havePrevious) {
    for (int i = 0; i < kPlayers; ++i) {
      if (now[i].kicks > m_prev[i].kicks && kickable(m_prev[i], m_prevBallX, m_prevBallY))
        kickBy(i);
    }
  }
  for (int i = 0; i < kPlayers; ++i)
    m_prev[i] = now[i];
  m_prevBallX = bx;
  m_prevBallY = by;
  m_havePrevious = true;
}

std::string MatchStats::report() const {
  char text[512];
  std::string out;
  std::snprintf(text, sizeof text,
                "cycles in play: %ld; some player had the ball within kickable distance in %ld "
                "(%.1f %%)\n",
                m_playCycles, m_kickableCycles, 100.0 * kickableShare());
  out += text;
  for (int side = 0; side < 2; ++side) {
    const TeamStats& t = m_team[side];
    std::snprintf(text, sizeof text,
                  "%s (%s): goals %d, kicks %d, passes completed %d, passes to an opponent %d\n",
                  t.name.empty() ? "?" : t.name.c_str(), side == 0 ? "left" : "right", t.goals,
                  t.kicks, t.passes, t.passesLost);
    out += text;
  }
  return out;
}

} // namespace matchstats
