/*
 * Holds at most one shot pending, from the kick until a later event tells how it ended. A kick
 * first settles another player's pending shot, then is itself tested by rolling the ball on to the
 * goal line. The next touch by someone else, a goal or a stoppage books the pending shot for both
 * teams through resolve.
 */
#include "tools/matchstats/ShotTracker.h"

#include <cmath>

namespace matchstats {

namespace {

constexpr double kGoalLineX = 52.5;
// The distance given for a shooter with no opponent outfield player on the field.
constexpr float kNobodyNear = 99.0f;

float nearestDefender(int shooter, const LogFrame& f) {
  const LogPlayer& s = f.players[shooter];
  const int side = LogFrame::sideOf(shooter);
  float best = kNobodyNear;
  for (int i = 0; i < LogFrame::kPlayers; ++i) {
    const LogPlayer& p = f.players[i];
    if (LogFrame::sideOf(i) == side || !p.onField() || p.goalie()) continue;
    const float d = static_cast<float>(std::hypot(p.x - s.x, p.y - s.y));
    if (d < best) best = d;
  }
  return best;
}

} // namespace

void ShotTracker::setGoal(double goalWidth, double ballDecay) {
  if (goalWidth > 0.0) m_halfWidth = 0.5 * goalWidth;
  if (ballDecay > 0.0 && ballDecay < 1.0) m_ballDecay = ballDecay;
}

bool ShotTracker::crossing(int side, const LogFrame& after, double& y) const {
  // Where the ball comes to rest: its position plus v / (1 - decay).
  const double lineX = side == 0 ? kGoalLineX : -kGoalLineX;
  const double towards = side == 0 ? after.ballVx : -after.ballVx;
  if (towards <= 0.0) return false;
  // The steps v, v * decay, v * decay^2 and so on sum to v / (1 - decay): at 0.94, a ball at x =
  // 40 with speed 0.9 rolls 15 m to 55, beyond the line at 52.5.
  const double restX = after.ballX + after.ballVx / (1.0 - m_ballDecay);
  if ((side == 0 && restX < lineX) || (side == 1 && restX > lineX)) return false;
  // Both speed components decay by the same factor, so the path is straight. The division is sound
  // because a ball not moving towards the line has already returned.
  y = after.ballY + after.ballVy * (lineX - after.ballX) / after.ballVx;
  return true;
}

void ShotTracker::resolve(bool saved, TeamFigures figures[2]) {
  if (!m_pending) return;
  const int side = LogFrame::sideOf(m_slot);
  TeamFigures& attack = figures[side];
  TeamFigures& defence = figures[1 - side];
  ++attack.shots;
  defence.shooterDistances.push_back(m_press);
  if (m_onTarget) {
    ++attack.shotsOnTarget;
    ++defence.onTargetFaced;
    if (saved) ++defence.saves;
  }
  // Clearing the flag makes a shot count once, even when a goal is followed by a stoppage.
  m_pending = false;
}

void ShotTracker::kick(int slot, const LogFrame& before, const LogFrame& after,
                       TeamFigures figures[2]) {
  if (m_pending && m_slot == slot) {
    m_pending = false; // the same shooter again: his last kick is the shot
  } else {
    // Has to run before the fields below are overwritten, and it lets a defending goalkeeper's
    // kick count as a save.
    touch(slot, after, figures);
  }
  const int side = LogFrame::sideOf(slot);
  double y = 0.0;
  if (!crossing(side, after, y) || std::fabs(y) > m_halfWidth + kWideMargin) return;
  m_pending = true;
  m_slot = slot;
  m_onTarget = std::fabs(y) < m_halfWidth;
  m_press = nearestDefender(slot, before);
}

void ShotTracker::touch(int slot, const LogFrame& after, TeamFigures figures[2]) {
  if (!m_pending || slot == m_slot) return;
  const bool keeper = LogFrame::sideOf(slot) != LogFrame::sideOf(m_slot) &&
                      after.players[slot].goalie();
  resolve(keeper, figures);
}

void ShotTracker::goal(int, TeamFigures figures[2]) {
  resolve(false, figures);
}

void ShotTracker::stopped(TeamFigures figures[2]) {
  resolve(false, figures);
}

} // namespace matchstats
