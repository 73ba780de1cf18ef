#pragma once

#include "pitch/Vec2.h"
#include "pitch/World.h"

// PenaltyReferee: the penalty shoot-out. The referee picks one goal
// ("penalty_onfield_l" for the left one) and the team to kick first; the
// teams then kick in turn. Each kick: setup (the ball on the mark, 42.5 m
// out; the defending goalkeeper kept within 14 m of its goal line), ready
// (the kicking team's player who kicks first is the kicker; he must kick
// within the ready wait), taken (he may play the ball on; it must be in the
// goal before the taken wait ends, and it is a miss when the goalkeeper
// catches it or the ball leaves the field). A player who already kicked
// before all his team mates had their turn, a goalkeeper beyond the distance
// at the kick, or anybody else playing the ball commits a foul: a miss for
// the kicking team's fouls, a goal for the defenders'. Five kicks each, then
// kick by kick up to the extra kicks; the first team ahead when the other
// cannot catch up wins, else a draw (or a winner by lot).
namespace pitch {

class Referee;

class PenaltyReferee {
public:
  struct Settings {
    int nrKicks = 5;
    int maxExtraKicks = 5;
    int beforeSetupWait = 10;
    int setupWait = 70;
    int readyWait = 10;
    int takenWait = 150;
    double distX = 42.5;
    double maxGoalieDistX = 14.0;
    bool randomWinner = false;
  };

  explicit PenaltyReferee(const Settings& settings) : m_settings(settings) {}

  // Starts the shoot-out (at the end of a drawn match, or at once).
  void begin(Referee& ref);
  // The referee's look at a step; `prevBall` is the ball before it moved.
  void analyse(Referee& ref, const Vec2& prevBall);
  // A kick or a tackle of `slot` that moved the ball.
  void onKick(Referee& ref, int slot);
  void onTouch(Referee& ref, int slot);
  // A goalkeeper's successful catch.
  void onCatch(Referee& ref, int slot);

  // x of the goal line in use (-52.5 or 52.5) and of the penalty mark.
  double goalX() const { return m_goal * 52.5; }
  Vec2 mark() const;
  int kicker() const { return m_kicker; }

private:
  enum class Outcome { Open, LeftWins, RightWins, Draw };

  void setup(Referee& ref);
  void kickBy(Referee& ref, int slot);
  void foul(Referee& ref, int side);
  void result(Referee& ref, bool scored);
  Outcome outcome(const World& world) const;
  void finish(Referee& ref, Outcome o);
  // Takes `slot`'s turn in its team's round; false if he already kicked in it.
  bool takeTurn(const World& world, int slot);
  int defendingGoalie(const World& world) const;
  bool goalieTooFar(const World& world) const;

  Settings m_settings;
  int m_goal = -1;   // -1: the left goal, +1: the right goal
  int m_first = 1;   // side that kicked first
  int m_kicking = 1; // side kicking now
  int m_kicker = -1; // slot of the kicker once he has kicked
  int m_kicks[2] = {0, 0};
  bool m_kicked[2][11] = {};
};

} // namespace pitch
