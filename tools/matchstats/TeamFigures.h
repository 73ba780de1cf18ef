#pragma once

#include <string>
#include <vector>

// TeamFigures: the figures of play of one team, in one match or summed over
// several (add). Counts add up; the shares are worked out from their counts
// when shown, and the distances keep every sample, so a median over a
// series is the median of all its samples. tools/matchstats/README.md
// defines every figure.
namespace matchstats {

// How the play that led to a goal began, seen from the team that conceded.
enum GoalOrigin {
  kOriginOwnKickOffLost,
  kOriginOwnRestartLost,
  kOriginLostInOwnThird,
  kOriginLostInMidfield,
  kOriginLostInAttackingThird,
  kOriginOpponentKickOff,
  kOriginOpponentRestart,
  kOriginDropBall,
  kOriginOwnGoal,
  kOriginCount
};

const char* goalOriginText(GoalOrigin origin);

struct ConcededGoal {
  int cycle = 0;
  GoalOrigin origin = kOriginOwnGoal;
};

struct TeamFigures {
  std::string name;
  int matches = 0;
  int goals = 0;
  int goalsConceded = 0;

  long playCycles = 0;       // cycles in play (the same for both teams of a match)
  long possessionCycles = 0; // of those, after this team's last touch
  long thirdCycles[3] = {};  // ball in the own, the middle, the attacking third

  int kicks = 0;
  int passes = 0;            // completed: the next touch is a teammate's
  int passesIntercepted = 0; // the next touch is an opponent's, away from the kicker
  int tackles = 0;
  int tacklesWon = 0;

  int shots = 0;
  int shotsOnTarget = 0;
  int onTargetFaced = 0; // the opponents' shots on target
  int saves = 0;         // of those, the next touch was this team's goalkeeper's
  // The nearest outfield player of this team to an opponent as he shot (m).
  std::vector<float> shooterDistances;

  int kickOffs = 0;
  int kickOffsKept = 0;
  int ownThirdRestarts = 0;
  int ownThirdRestartsKept = 0;

  // This team's goalkeeper, from his goal line (m), in cycles of play with
  // the ball within 40 m of his goal.
  std::vector<float> keeperDistances;

  // How far the four rearmost outfield players stand, on average, behind
  // the ball (towards the own goal, m), in cycles of play after the
  // opponents' last touch.
  std::vector<float> backLineGaps;

  long outfieldCycles = 0; // outfield player-cycles in play
  long dashCycles = 0;
  long turnCycles = 0;
  double distanceRun = 0.0; // m, all outfield players

  int concededBy[kOriginCount] = {};
  std::vector<ConcededGoal> conceded; // in order, this match (all matches when summed)

  void add(const TeamFigures& other);

  // Derived figures; 0 when there is nothing to divide.
  double possessionShare() const;
  double thirdShare(int third) const;
  double passShare() const;
  double dashShare() const;
  double turnShare() const;
  // Metres run per outfield player and 1000 cycles of play.
  double runPer1000() const;
  static double median(std::vector<float> samples);
  // Shots with no outfield player of this team within `metres` of the shooter.
  int shotsUnpressed(double metres) const;
};

} // namespace matchstats
