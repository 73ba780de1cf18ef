#ifndef TOOLS_TRAIN_PASS_RACE_H
#define TOOLS_TRAIN_PASS_RACE_H

#include "pitch/PitchRandom.h"
#include "pitch/Vec2.h"

// The outcome of a kick, simulated with the practice pitch's physics: the
// kick's acceleration (with the kick noise), the ball's flight (with its
// motion noise) and the race of the players that go for the ball, each
// turning and dashing with the pitch's body model and noise towards the
// first point of the ball's way it can reach in time, after a reaction
// time. What the ratings cannot see of a player, where it faces and how
// soon it reacts, may be drawn anew for every noisy run, so that a
// situation's success share averages over it. A pass succeeds when the receiver has the ball within its kickable
// distance before any opponent has it (a tie goes to the opponent) and
// before it leaves the field; a shot when it crosses the goal line between
// the posts before the goalkeeper has it within his catching reach.
class PassRace {
public:
  static constexpr int MAX_CHASERS = 2;
  // A race is over after this many cycles; a ball that nobody reached by
  // then does not count as received.
  static constexpr int MAX_CYCLES = 80;

  enum class GoalT { RECEIVE, SCORE };

  struct Chaser {
    pitch::Vec2 pos;
    double body = 0.0;     // degrees
    int reaction = 1;      // cycles before it starts to move
    // In noisy runs: up to this many cycles more reaction time, and any
    // direction of the body, drawn for each run.
    int reactionSpread = 0;
    bool bAnyBody = false;
    bool isReceiver = false;
    bool isGoalie = false;
  };

  // A kick that only prepares the ball (kickTo moves it closer or stops it
  // when one kick cannot send it on its way) is followed by more kicks, one
  // a cycle, while the kicker stands still and the others already run.
  static constexpr int MAX_LATER_KICKS = 2;

  struct Kick {
    double power = 0.0;
    double dir = 0.0; // relative to the kicker's body
  };

  struct Setup {
    pitch::Vec2 posKicker;
    double kickerBody = 0.0;
    pitch::Vec2 posBall;
    double kickPower = 0.0;
    double kickDir = 0.0; // relative to the kicker's body
    Kick laterKicks[MAX_LATER_KICKS];
    int numLaterKicks = 0;
    Chaser chasers[MAX_CHASERS];
    int numChasers = 0;
    GoalT goal = GoalT::RECEIVE;
  };

  // One run; `noise` null runs without noise.
  static bool run(const Setup& setup, pitch::PitchRandom* noise);
  // The share of `iRuns` noisy runs that succeed.
  static double successShare(const Setup& setup, int iRuns, pitch::PitchRandom& noise);
  // Where the ball is after the kick's cycle.
  static pitch::Vec2 ballAfterKick(const Setup& setup, pitch::PitchRandom* noise);
};

#endif
