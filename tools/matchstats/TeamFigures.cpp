/*
 * Sums the figures of play of a team and derives shares, rates and medians from the sums. add
 * merges another set by adding its counts and appending its samples. The ratios are computed on
 * demand from the totals, so a long match weighs more in a series than a short one.
 */
#include "tools/matchstats/TeamFigures.h"

#include <algorithm>

namespace matchstats {

const char* goalOriginText(GoalOrigin origin) {
  switch (origin) {
  case kOriginOwnKickOffLost:
    return "own kick-off lost";
  case kOriginOwnRestartLost:
    return "own restart lost";
  case kOriginLostInOwnThird:
    return "ball lost in play in the own third";
  case kOriginLostInMidfield:
    return "ball lost in play in midfield";
  case kOriginLostInAttackingThird:
    return "ball lost in play in the attacking third";
  case kOriginOpponentKickOff:
    return "the opponent's kick-off";
  case kOriginOpponentRestart:
    return "the opponent's restart";
  case kOriginDropBall:
    return "a dropped ball";
  default:
    return "own goal";
  }
}

void TeamFigures::add(const TeamFigures& o) {
  // The first name that is not empty stays; later ones are ignored.
  if (name.empty()) name = o.name;
  matches += o.matches;
  goals += o.goals;
  goalsConceded += o.goalsConceded;
  playCycles += o.playCycles;
  possessionCycles += o.possessionCycles;
  for (int i = 0; i < 3; ++i)
    thirdCycles[i] += o.thirdCycles[i];
  kicks += o.kicks;
  passes += o.passes;
  passesIntercepted += o.passesIntercepted;
  tackles += o.tackles;
  tacklesWon += o.tacklesWon;
  shots += o.shots;
  shotsOnTarget += o.shotsOnTarget;
  onTargetFaced += o.onTargetFaced;
  saves += o.saves;
  // Samples are appended whole, because medians of single matches could not be combined into the
  // median of the series. `o` must be another object, since insert does not accept a range of the
  // vector it grows.
  shooterDistances.insert(shooterDistances.end(), o.shooterDistances.begin(),
                          o.shooterDistances.end());
  kickOffs += o.kickOffs;
  kickOffsKept += o.kickOffsKept;
  ownThirdRestarts += o.ownThirdRestarts;
  ownThirdRestartsKept += o.ownThirdRestartsKept;
  keeperDistances.insert(keeperDistances.end(), o.keeperDistances.begin(),
                         o.keeperDistances.end());
  backLineGaps.insert(backLineGaps.end(), o.backLineGaps.begin(), o.backLineGaps.end());
  outfieldCycles += o.outfieldCycles;
  dashCycles += o.dashCycles;
  turnCycles += o.turnCycles;
  distanceRun += o.distanceRun;
  for (int i = 0; i < kOriginCount; ++i)
    concededBy[i] += o.concededBy[i];
  conceded.insert(conceded.end(), o.conceded.begin(), o.conceded.end());
}

namespace {

// A whole of zero gives 0, so a team without any cycles or passes still has defined figures.
double share(double part, double whole) {
  return whole > 0.0 ? part / whole : 0.0;
}

} // namespace

double TeamFigures::possessionShare() const {
  return share(static_cast<double>(possessionCycles), static_cast<double>(playCycles));
}

double TeamFigures::thirdShare(int third) const {
  return share(static_cast<double>(thirdCycles[third]), static_cast<double>(playCycles));
}

double TeamFigures::passShare() const {
  // Only passes with a known outcome are in the whole: 30 completed and 10 intercepted give 0.75.
  return share(passes, passes + passesIntercepted);
}

double TeamFigures::dashShare() const {
  return share(static_cast<double>(dashCycles), static_cast<double>(outfieldCycles));
}

double TeamFigures::turnShare() const {
  return share(static_cast<double>(turnCycles), static_cast<double>(outfieldCycles));
}

double TeamFigures::runPer1000() const {
  // For example, 1200 m over 3000 player-cycles gives 400.
  return 1000.0 * share(distanceRun, static_cast<double>(outfieldCycles));
}

// The samples are taken by value because nth_element reorders them; the caller's vector keeps its
// order.
double TeamFigures::median(std::vector<float> samples) {
  if (samples.empty()) return 0.0;
  const std::size_t mid = samples.size() / 2;
  // Afterwards nothing before mid is greater than the element at mid, so for an even count the
  // largest of that front part is the lower middle value: {4, 1, 3, 2} has upper 3 and lower 2,
  // and the median is 2.5.
  std::nth_element(samples.begin(), samples.begin() + static_cast<long>(mid), samples.end());
  const double upper = samples[mid];
  if (samples.size() % 2 == 1) return upper;
  const double lower = *std::max_element(samples.begin(), samples.begin() + static_cast<long>(mid));
  return 0.5 * (lower + upper);
}

int TeamFigures::shotsUnpressed(double metres) const {
  // The comparison is strict: a defender at exactly `metres` counts as pressing.
  return static_cast<int>(std::count_if(shooterDistances.begin(), shooterDistances.end(),
                                        [metres](float d) { return d > metres; }));
}

} // namespace matchstats
