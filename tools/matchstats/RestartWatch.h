#pragma once

#include "tools/matchstats/TeamFigures.h"

// RestartWatch: whether a team kept the ball after its kick-off or after a
// restart in its own third: kept when, 50 cycles after play resumed, it
// still has the ball (the last touch in play was its own, or it was awarded
// the restart that is pending), or it scored before then. A half that ends
// first leaves the case out; a goal of the opponents decides it as lost.
namespace matchstats {

class RestartWatch {
public:
  static constexpr int kCycles = 50;

  // Play resumed at `cycle` with a kick-off (or an own-third restart) of `side`.
  void start(int side, bool kickOff, int cycle);
  // The record of `cycle`, with `holder` the side that has the ball.
  void at(int cycle, int holder, TeamFigures figures[2]);
  void goal(int scorer, TeamFigures figures[2]);
  void halfOver();

private:
  struct Check {
    int side;
    bool kickOff;
    int due;
  };
  static void decide(const Check& c, bool kept, TeamFigures figures[2]);

  static constexpr int kMaxChecks = 8;
  Check m_checks[kMaxChecks] = {};
  int m_count = 0;
};

} // namespace matchstats
