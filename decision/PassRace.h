#ifndef DECISION_PASS_RACE_H
#define DECISION_PASS_RACE_H

#include "decision/BallRace.h"

// PassRace: the race to a passed ball between its receiver and the
// opponents. The ball rolls from the kick; every player runs straight at
// where it will be, the receiver at once, an opponent after a delay for
// seeing the kick and turning, each reaching it with his feet (the
// goalkeeper inside his area with his hands). An opponent seen some cycles
// ago may have come nearer since: his reach grows with that age. Plain
// positions in, the race's figures out; nothing allocated.
struct PassRaceSituation {
  static constexpr int kOpponents = 11;
  RollingBall ball;
  VecPosition receiver;
  VecPosition opponents[kOpponents];
  bool opponentsKnown[kOpponents] = {};
  int opponentsAge[kOpponents] = {}; // cycles since each was seen
  int goalie = -1;                   // theirs, or -1
  double dSpeed = 1.0;               // metres a cycle, everybody
  double dKickReach = 1.0;
  double dCatchReach = 1.3;
  int iOpponentDelay = 1;
  double dAgeReach = 0.3; // metres of reach for every cycle of age
  double dAgeReachMax = 3.0;
  // The area in which their goalkeeper catches: x beyond this, |y| within.
  double dGoalieAreaX = 36.0;
  double dGoalieAreaY = 20.16;
  int iMaxCycles = 40;
};

struct PassRaceResult {
  int iReceiver = 0; // the cycle the receiver can first reach the ball
  int iOpponent = 0; // the cycle the first opponent can, before or after
  int iOpponentIndex = -1;
  // iOpponent - iReceiver: how many cycles the receiver is ahead.
  int margin() const { return iOpponent - iReceiver; }
};

// The race; with no opponent known iOpponent is iMaxCycles + 1.
PassRaceResult runPassRace(const PassRaceSituation& s);

#endif
