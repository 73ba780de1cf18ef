#pragma once

#include "tools/matchstats/LogFrame.h"
#include "tools/matchstats/TeamFigures.h"

// ShotTracker: the shots of both teams and how they ended. A shot is a kick
// that sends the ball, rolling on undisturbed, across the opponents' goal
// line no more than kWideMargin outside a post; on target when it crosses
// between the posts. A shooter who kicks the ball again before anyone else
// touches it has one shot, judged by his last kick. A shot on target is
// saved when the next touch is the defending goalkeeper's. The distance of
// the defenders' nearest outfield player to the shooter is taken in the
// record before the kick.
namespace matchstats {

class ShotTracker {
public:
  static constexpr double kWideMargin = 4.0;

  void setGoal(double goalWidth, double ballDecay);
  // A kick by `slot`: `before` is the record before it, `after` the one
  // that shows the ball on its way.
  void kick(int slot, const LogFrame& before, const LogFrame& after, TeamFigures figures[2]);
  // A touch other than a kick (a won tackle, a catch) by `slot`.
  void touch(int slot, const LogFrame& after, TeamFigures figures[2]);
  void goal(int scorer, TeamFigures figures[2]);
  // The ball went dead (out, a foul, the end of a half).
  void stopped(TeamFigures figures[2]);

private:
  void resolve(bool saved, TeamFigures figures[2]);
  bool crossing(int side, const LogFrame& after, double& y) const;

  double m_halfWidth = 7.01;
  double m_ballDecay = 0.94;
  bool m_pending = false;
  int m_slot = -1;
  bool m_onTarget = false;
  float m_press = 0.0f;
};

} // namespace matchstats
