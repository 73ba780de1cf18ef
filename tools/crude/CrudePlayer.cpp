/*
 * Plays one crude footballer by matching text in the server's messages. Init, see and hear
 * messages only update the stored side, number, sightings and play flags; a body sense then makes
 * decide turn that state into at most one command. Sightings carry the cycle they were made in, so
 * decide can ignore stale ones.
 */
#include "tools/crude/CrudePlayer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace crude {

namespace {

// Reads "DIST DIR" after an object's name; false if the entry has no distance.
bool readEntry(const char* msg, const char* name, double& dist, double& dir) {
  const char* at = std::strstr(msg, name);
  if (at == nullptr) return false;
  char* end = nullptr;
  const double a = std::strtod(at + std::strlen(name), &end);
  // No number was read if strtod did not advance. An entry such as "((b) 30)" passes here but
  // fails on the second number, and dist and dir are left untouched.
  if (end == at + std::strlen(name)) return false;
  char* end2 = nullptr;
  const double b = std::strtod(end, &end2);
  if (end2 == end) return false;
  dist = a;
  dir = b;
  return true;
}

int readTime(const char* msg) {
  const char* sp = std::strchr(msg, ' ');
  return sp != nullptr ? std::atoi(sp + 1) : 0;
}

} // namespace

void CrudePlayer::readInit(const char* msg) {
  char side = 0;
  int unum = 0;
  // Both fields must be read; otherwise the number stays 0, registered() stays false and body
  // senses go unanswered.
  if (std::sscanf(msg, "(init %c %d", &side, &unum) != 2) return;
  m_side = side == 'l' ? 1 : -1;
  m_unum = unum;
}

void CrudePlayer::readSee(const char* msg) {
  const int time = readTime(msg);
  double dist = 0.0;
  double dir = 0.0;
  if (readEntry(msg, "((b) ", dist, dir) || readEntry(msg, "((B) ", dist, dir)) {
    // An object absent from a message keeps its older sighting and time.
    m_ball = {true, dist, dir, time};
  }
  const char* theirs = m_side > 0 ? "((g r) " : "((g l) ";
  const char* ours = m_side > 0 ? "((g l) " : "((g r) ";
  if (readEntry(msg, theirs, dist, dir)) m_theirGoal = {true, dist, dir, time};
  if (readEntry(msg, ours, dist, dir)) m_ownGoal = {true, dist, dir, time};
}

void CrudePlayer::readReferee(const char* msg) {
  const char* word = std::strstr(msg, " referee ");
  if (word == nullptr) return;
  word += 9;
  // Any other referee word clears the flag, which stops the goalkeeper from catching.
  m_playOn = std::strncmp(word, "play_on", 7) == 0;
  if (std::strncmp(word, "before_kick_off", 15) == 0 || std::strncmp(word, "goal_", 5) == 0 ||
      std::strncmp(word, "half_time", 9) == 0) {
    m_mayMove = true;
  }
}

void CrudePlayer::homeSpot(double& x, double& y) const {
  if (goalie()) {
    x = -50.0;
    y = 0.0;
    return;
  }
  // Ten field players in two lines of five across the own half.
  const int k = m_index - 1;
  x = k < 5 ? -8.0 : -25.0;
  // Player index 7 has k = 6: second line, x = -25, and y = -24 + 12 * 1 = -12.
  y = -24.0 + 12.0 * (k % 5);
}

std::size_t CrudePlayer::decide(int time, char* out, std::size_t cap) {
  int n = 0;
  if (m_mayMove) {
    // Cleared at once, so each permission gives one move and normal play resumes at the next body
    // sense.
    m_mayMove = false;
    double x = 0.0;
    double y = 0.0;
    homeSpot(x, y);
    n = std::snprintf(out, cap, "(move %.1f %.1f)", x, y);
    return n > 0 ? static_cast<std::size_t>(n) : 0;
  }
  // A sighting may be two cycles old: at time 100 one from 98 still counts, one from 97 does not.
  const bool ballKnown = m_ball.seen && m_ball.time >= time - 2;
  if (m_strength.standOnly) {
    // Face the ball, look for it when it is out of sight; never move.
    if (!ballKnown)
      n = std::snprintf(out, cap, "(turn 40)");
    else if (std::fabs(m_ball.dir) > 10.0)
      n = std::snprintf(out, cap, "(turn %.0f)", m_ball.dir);
    return n > 0 ? static_cast<std::size_t>(n) : 0;
  }
  const bool goalKnown = m_theirGoal.seen && m_theirGoal.time >= time - 2;
  const bool ownGoalKnown = m_ownGoal.seen && m_ownGoal.time >= time - 2;
  // Only the players near the ball go for it; the others watch it.
  const double reach = goalie() ? 15.0 : 25.0;
  if (!ballKnown) {
    n = std::snprintf(out, cap, "(turn 40)");
  } else if (m_ball.dist < 0.9) {
    // Near the goal, shoot; farther out, push the ball ahead towards it.
    if (goalKnown) {
      // With a kick power of 100 this is a shot of 100 within 30 m and a push of 30 from farther
      // out.
      const double power =
          m_theirGoal.dist < 30.0 ? m_strength.kickPower : 0.3 * m_strength.kickPower;
      n = std::snprintf(out, cap, "(kick %.0f %.0f)", power, m_theirGoal.dir);
    } else if (ownGoalKnown) {
      // Kicks directly away from the own goal, keeping the angle within half a turn: 50 becomes
      // -130, and -60 becomes 120.
      n = std::snprintf(out, cap, "(kick %.0f %.0f)", 0.6 * m_strength.kickPower,
                        m_ownGoal.dir > 0 ? m_ownGoal.dir - 180.0 : m_ownGoal.dir + 180.0);
    } else {
      n = std::snprintf(out, cap, "(turn 60)");
    }
  } else if (goalie() && m_playOn && m_ball.dist < 1.8) {
    n = std::snprintf(out, cap, "(catch %.0f)", m_ball.dir);
  } else if (std::fabs(m_ball.dir) > 15.0) {
    n = std::snprintf(out, cap, "(turn %.0f)", m_ball.dir);
  } else if (m_ball.dist < reach) {
    // Beyond reach n stays 0, so a player already facing a distant ball sends nothing.
    n = std::snprintf(out, cap, "(dash %.0f)", 100.0 * m_strength.dashScale);
  }
  // snprintf reports the full length even when it cuts the text, so the buffer must have room for
  // the longest command.
  return n > 0 ? static_cast<std::size_t>(n) : 0;
}

std::size_t CrudePlayer::onMessage(const char* msg, char* out, std::size_t cap) {
  if (std::strncmp(msg, "(init ", 6) == 0) {
    readInit(msg);
  } else if (std::strncmp(msg, "(see ", 5) == 0) {
    readSee(msg);
  } else if (std::strncmp(msg, "(hear ", 6) == 0) {
    readReferee(msg);
  } else if (std::strncmp(msg, "(sense_body ", 12) == 0 && registered()) {
    return decide(readTime(msg), out, cap);
  }
  return 0;
}

} // namespace crude
