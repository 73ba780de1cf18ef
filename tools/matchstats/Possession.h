#pragma once

#include "tools/matchstats/TeamFigures.h"

// Possession: which team has the ball, and how its spell with the ball
// began. A spell begins with a kick-off, a restart awarded to the team, a
// dropped ball, or the team's first touch after the other team's spell (the
// ball won in play); the spell it ended is remembered, so that a goal can be
// traced to its origin: how the scorers came by the ball, and, when they won
// it in play, from what and where the other team lost it.
namespace matchstats {

class Possession {
public:
  void kickOff(int side);
  void restart(int side);
  void dropBall();
  // A touch (kick, won tackle, catch) by a player of `side`, the ball at x
  // (the log's frame: the left team defends x = -52.5).
  void touch(int side, double x);
  // The origin of a goal of `scorer`, seen from the team that conceded.
  GoalOrigin goalOrigin(int scorer) const;

  // The side of the last touch since the kick-off, -1 if none.
  int lastTouch() const { return m_lastTouch; }
  // The side that has the ball: the last to touch it, or the one awarded
  // the kick-off or restart not yet taken; -1 if neither.
  int holder() const { return m_spell.side; }

  // The third of the field at x seen from `side`: 0 own, 1 middle, 2 attacking.
  static int third(int side, double x);

private:
  enum class Start { KickOff, Restart, InPlay, DropBall };
  struct Spell {
    int side = -1;
    Start start = Start::DropBall;
    double x = 0.0;                    // where the ball was won, for InPlay
    Start lostFrom = Start::DropBall;  // how the other team's ended spell began
  };

  Spell m_spell;
  int m_lastTouch = -1;
};

} // namespace matchstats
