// Interception, kicking to a point and dribbling in a closed loop on the
// practice pitch with noise on (see PitchRig), every case drawn from a
// seeded generator. Each figure is measured on three batches of a hundred
// cases with their own seeds: one batch swings by several cases from seed
// to seed (the pitch's kick and motion noise), so the pooled share is what
// the tests guard. Every batch's figures are printed and the pooled ones
// recorded as test properties.
#include "PitchRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <random>

namespace {

const std::uint32_t SEEDS[] = {1, 2, 3};
constexpr int CASES = 100;

// The agent's true kickable distance (the rig's agent has the default type).
double kickableDistance(const ServerSettings& ss) {
  return ss.getPlayerSize() + ss.getBallSize() + ss.getKickableMargin();
}

double trueBallDistance(PitchRig& rig) {
  return rig.truthBall().pos.dist(rig.truthAgent().pos);
}

// Looks at the ball with the neck after `com`.
void queueWithNeckOnBall(PitchRig& rig, SoccerCommand com) {
  rig.act.putCommandInQueue(com);
  rig.act.putCommandInQueue(rig.skills.turnNeckToObject(OBJECT_BALL, com));
}

// Turns the neck to where the ball truly is: after the ball was put
// somewhere new, the world model has to find it first (its estimate would
// take the jump for a kick).
void lookAtTrueBall(PitchRig& rig) {
  const pitch::Vec2 ball = rig.truthBall().pos;
  const SoccerCommand none(CMD_ILLEGAL);
  rig.act.putCommandInQueue(none);
  rig.act.putCommandInQueue(rig.skills.turnNeckToPoint(VecPosition(ball.x, ball.y), none));
}

// A rig in play with the agent at the centre, after a few idle cycles.
void startRig(PitchRig& rig) {
  rig.placeAgent(0, 0, 0);
  rig.placeBall(0.6, 0);
  rig.startPlay();
  for (int i = 0; i < 3; ++i)
    rig.runCycle([] {});
}

// --- interception ---------------------------------------------------------------------

struct InterceptFigures {
  int iReachable = 0; // the far search gave a cycle count
  int iReached = 0;   // of those, truly within the kickable distance
  int iOnTime = 0;    // of those, within 2 cycles of the prediction
  int iMaxOff = 0;
};

// A hundred balls rolled past a standing agent from 10 to 20 m away, at
// speeds from 0.8 to 2.5 and from every side, passing it up to 8 m to either
// side; the agent faces within 90 degrees of where the ball comes from, so
// that its neck can find it. It watches the ball for two cycles; at its
// first decision after that with the ball seen in that cycle the far search
// predicts the cycles to the ball, and from then on the agent runs
// intercept(false) until the ball is truly within its kickable distance.
// A search answer of i means the ball within reach i + 1 cycles after the
// decision.
InterceptFigures interceptBatch(std::uint32_t iSeed) {
  InterceptFigures fig;
  PitchRig rig(iSeed);
  if (!rig.isReady()) return fig;
  startRig(rig);

  std::mt19937 random(iSeed);
  std::uniform_real_distribution<double> angle(-180.0, 180.0);
  std::uniform_real_distribution<double> distFrom(10.0, 20.0);
  std::uniform_real_distribution<double> offset(-8.0, 8.0);
  std::uniform_real_distribution<double> speed(0.8, 2.5);
  const double dKickable = kickableDistance(rig.ss);
  for (int k = 0; k < CASES; ++k) {
    // Step 1: a rested agent at the centre, the ball on its way past it.
    const double angFrom = angle(random);
    rig.placeAgent(0, 0, angFrom + 0.5 * angle(random));
    rig.refillStamina();
    const pitch::Vec2 from = pitch::Vec2::polar(distFrom(random), angFrom);
    const pitch::Vec2 passBy = pitch::Vec2::polar(offset(random), angFrom + 90.0);
    const pitch::Vec2 vel = pitch::Vec2::polar(speed(random), (passBy - from).dirDeg());
    rig.placeBall(from.x, from.y, vel.x, vel.y);

    // Step 2: watch it.
    for (int i = 0; i < 2; ++i)
      rig.runCycle([&] { queueWithNeckOnBall(rig, SoccerCommand(CMD_ILLEGAL)); });

    // Step 3: predict once, then intercept until the ball is truly within
    // reach.
    const int NOT_YET = -2;
    int iPredicted = NOT_YET;
    int iStart = 0;
    const auto run = [&] {
      WorldModel& wm = rig.wm;
      if (iPredicted == NOT_YET &&
          wm.getTimeChangeInformation(OBJECT_BALL) == wm.getCurrentTime()) {
        rig.skills.getInterceptionPointBall(&iPredicted, false);
        iStart = wm.getCurrentCycle();
      }
      queueWithNeckOnBall(rig, iPredicted == NOT_YET ? SoccerCommand(CMD_ILLEGAL)
                                                     : rig.skills.intercept(false));
    };
    int iArrival = -1;
    for (int i = 0; i < 60 && iArrival < 0 && iPredicted != -1; ++i) {
      rig.runCycle(run);
      if (iPredicted >= 0 && trueBallDistance(rig) <= dKickable) iArrival = rig.truthCycle();
    }

    // Step 4: the figures.
    if (iPredicted < 0) continue;
    ++fig.iReachable;
    if (iArrival < 0) continue;
    ++fig.iReached;
    const int iOff = (iArrival - iStart) - (iPredicted + 1);
    if (std::abs(iOff) <= 2) ++fig.iOnTime;
    fig.iMaxOff = std::max(fig.iMaxOff, std::abs(iOff));
  }
  return fig;
}

TEST(InterceptClosedLoop, BallsTheFarSearchCallsReachableAreReachedOnTime) {
  InterceptFigures all;
  for (std::uint32_t iSeed : SEEDS) {
    const InterceptFigures fig = interceptBatch(iSeed);
    std::cout << "intercept, seed " << iSeed << ": the far search called " << fig.iReachable
              << " of " << CASES << " balls reachable; " << fig.iReached
              << " reached within the kickable distance, " << fig.iOnTime
              << " within 2 cycles of the prediction; at most " << fig.iMaxOff << " cycles off\n";
    all.iReachable += fig.iReachable;
    all.iReached += fig.iReached;
    all.iOnTime += fig.iOnTime;
  }
  RecordProperty("reachable", all.iReachable);
  RecordProperty("reached", all.iReached);
  RecordProperty("on_time", all.iOnTime);
  // Most balls rolling past are reachable; the share is not the point.
  EXPECT_GE(all.iReachable, 2 * CASES);
  EXPECT_GE(all.iReached, 0.97 * all.iReachable);
  EXPECT_GE(all.iOnTime, 0.9 * all.iReachable);
}

// --- kicking to a point ----------------------------------------------------------------

struct KickFigures {
  int iNear = 0;         // passed within 1.5 m of the target
  int iNearAndSpeed = 0; // and with the speed within 0.3 of the one asked for
  int iKicks = 0;
  int iMostKicks = 0;
  double dFurthest = 0.0;
};

// Where the ball's true path passes the target: the least distance and the
// ball's speed there, from its positions and velocities after each step.
struct Passing {
  double dDist = 1e9;
  double dSpeed = 0.0;

  void addStep(pitch::Vec2 from, pitch::Vec2 vel, pitch::Vec2 to, double dDecay,
               pitch::Vec2 target) {
    const pitch::Vec2 way = to - from;
    const double dLen2 = way.length2();
    double f = 0.0;
    if (dLen2 > 0.0) f = std::clamp((target - from).dot(way) / dLen2, 0.0, 1.0);
    const double d = (from + way * f).dist(target);
    if (d < dDist) {
      dDist = d;
      dSpeed = vel.length() * std::pow(dDecay, f);
    }
  }
};

// A hundred kicks from a ball lying at the agent's feet (0.45 to 0.9 m away,
// within 120 degrees of the body direction, so that the neck can see it) to
// targets 10 to 30 m away in any direction, with an end speed from 0.5 (the
// dribble's, the lowest the player asks for) up to what a first speed of 2.4
// still leaves at that distance (at most 1.8). The agent runs kickTo every
// cycle while the ball is within its reach (several kicks when the first
// cannot give the speed), then only watches.
KickFigures kickToBatch(std::uint32_t iSeed) {
  KickFigures fig;
  PitchRig rig(iSeed);
  if (!rig.isReady()) return fig;
  startRig(rig);

  std::mt19937 random(iSeed);
  std::uniform_real_distribution<double> angle(-180.0, 180.0);
  std::uniform_real_distribution<double> angleSide(-120.0, 120.0);
  std::uniform_real_distribution<double> distBall(0.45, 0.9);
  std::uniform_real_distribution<double> distTarget(10.0, 30.0);
  std::uniform_real_distribution<double> share(0.0, 1.0);
  const double dKickable = kickableDistance(rig.ss);
  const double dDecay = rig.ss.getBallDecay();
  const double dFirstMax = 2.4;
  for (int k = 0; k < CASES; ++k) {
    // Step 1: agent and ball at rest, a target and an end speed; the ball
    // may have left the field, so play goes on again.
    const double angBody = angle(random);
    rig.placeAgent(0, 0, angBody);
    rig.startPlay();
    const pitch::Vec2 ball = pitch::Vec2::polar(distBall(random), angBody + angleSide(random));
    rig.placeBall(ball.x, ball.y);
    const double dTarget = distTarget(random);
    const pitch::Vec2 target = ball + pitch::Vec2::polar(dTarget, angle(random));
    const double dCycles = std::log(1.0 - dTarget * (1.0 - dDecay) / dFirstMax) / std::log(dDecay);
    const double dMaxEnd = std::min(1.8, dFirstMax * std::pow(dDecay, dCycles));
    const double dEndSpeed = 0.5 + share(random) * (dMaxEnd - 0.5);
    for (int i = 0; i < 3; ++i)
      rig.runCycle([&] { lookAtTrueBall(rig); });

    // Step 2: kick while the ball is within reach.
    const VecPosition posTarget(target.x, target.y);
    const auto kick = [&] {
      queueWithNeckOnBall(rig, rig.wm.isBallKickable() ? rig.skills.kickTo(posTarget, dEndSpeed)
                                                       : SoccerCommand(CMD_ILLEGAL));
    };
    const int iKicksBefore = rig.truthAgent().count.kick;
    for (int i = 0; i < 10 && trueBallDistance(rig) <= dKickable; ++i)
      rig.runCycle(kick);
    const int iKicks = rig.truthAgent().count.kick - iKicksBefore;

    // Step 3: watch it roll until it moves away from the target.
    Passing passing;
    for (int i = 0; i < 60 && rig.truthBall().vel.length() > 0.05; ++i) {
      const pitch::Vec2 from = rig.truthBall().pos;
      const pitch::Vec2 vel = rig.truthBall().vel;
      rig.runCycle([&] { queueWithNeckOnBall(rig, SoccerCommand(CMD_ILLEGAL)); });
      passing.addStep(from, vel, rig.truthBall().pos, dDecay, target);
      if (rig.truthBall().pos.dist(target) > from.dist(target)) break;
    }

    // Step 4: the figures.
    fig.iKicks += iKicks;
    fig.iMostKicks = std::max(fig.iMostKicks, iKicks);
    fig.dFurthest = std::max(fig.dFurthest, passing.dDist);
    if (passing.dDist > 1.5) continue;
    ++fig.iNear;
    if (std::fabs(passing.dSpeed - dEndSpeed) <= 0.3) ++fig.iNearAndSpeed;
  }
  return fig;
}

TEST(KickToClosedLoop, TheBallPassesTheTargetWithTheAskedSpeed) {
  KickFigures all;
  for (std::uint32_t iSeed : SEEDS) {
    const KickFigures fig = kickToBatch(iSeed);
    std::cout << "kickTo, seed " << iSeed << ": " << fig.iNear << " of " << CASES
              << " balls passed within 1.5 m of the target, " << fig.iNearAndSpeed
              << " of them with the speed within 0.3 of the end speed; " << fig.iKicks
              << " kicks (at most " << fig.iMostKicks << " for one target); the furthest "
              << "pass " << fig.dFurthest << " m\n";
    all.iNear += fig.iNear;
    all.iNearAndSpeed += fig.iNearAndSpeed;
  }
  RecordProperty("near", all.iNear);
  RecordProperty("near_and_speed", all.iNearAndSpeed);
  const int iCases = CASES * static_cast<int>(std::size(SEEDS));
  EXPECT_GE(all.iNear, 0.8 * iCases);
  EXPECT_GE(all.iNearAndSpeed, 0.8 * iCases);
}

// --- dribbling -------------------------------------------------------------------------

struct DribbleFigures {
  int iRuns = 0;
  int iArrived = 0; // got within 2 m of the point
  int iClose = 0;   // the ball never further than 3 m
  int iCycles = 0;  // of the arrived runs
  double dWorst = 0.0;
};

// Runs of 20 m from a standstill with the ball at the agent's feet and the
// point in any direction, dribbling with `type`. Every cycle the agent
// dribbles towards the point while the ball is within its reach and
// otherwise goes after it with intercept(false), as the field player does.
// A run ends when the agent is within 2 m of the point.
DribbleFigures dribbleBatch(std::uint32_t iSeed, DribbleT type) {
  DribbleFigures fig;
  PitchRig rig(iSeed);
  if (!rig.isReady()) return fig;
  startRig(rig);

  std::mt19937 random(iSeed);
  std::uniform_real_distribution<double> angle(-180.0, 180.0);
  std::uniform_real_distribution<double> angleAhead(-60.0, 60.0);
  std::uniform_real_distribution<double> distBall(0.45, 0.8);
  for (int k = 0; k < CASES; ++k) {
    // Step 1: a rested agent at rest with the ball, the point 20 m away;
    // three starting places keep every point on the field.
    const pitch::Vec2 start(-10.0 + 10.0 * (k % 3), 0.0);
    const double angBody = angle(random);
    rig.placeAgent(start.x, start.y, angBody);
    rig.refillStamina();
    rig.startPlay();
    const pitch::Vec2 ball =
        start + pitch::Vec2::polar(distBall(random), angBody + angleAhead(random));
    rig.placeBall(ball.x, ball.y);
    const pitch::Vec2 target = start + pitch::Vec2::polar(20.0, angle(random));
    const VecPosition posTarget(target.x, target.y);
    for (int i = 0; i < 3; ++i)
      rig.runCycle([&] { lookAtTrueBall(rig); });

    // Step 2: dribble there.
    const auto run = [&] {
      WorldModel& wm = rig.wm;
      BasicPlayer& skills = rig.skills;
      const double angTo = (posTarget - wm.getAgentGlobalPosition()).getDirection();
      queueWithNeckOnBall(rig, wm.isBallKickable() ? skills.dribble(angTo, type)
                                                   : skills.adjustDashPowerForStamina(
                                                         skills.intercept(false), ACT_INTERCEPT));
    };
    double dMax = 0.0;
    int iCycles = 0;
    for (; iCycles < 80 && rig.truthAgent().pos.dist(target) > 2.0; ++iCycles) {
      rig.runCycle(run);
      dMax = std::max(dMax, trueBallDistance(rig));
    }

    // Step 3: the figures.
    ++fig.iRuns;
    if (rig.truthAgent().pos.dist(target) <= 2.0) {
      ++fig.iArrived;
      fig.iCycles += iCycles;
    }
    if (dMax <= 3.0) ++fig.iClose;
    fig.dWorst = std::max(fig.dWorst, dMax);
  }
  return fig;
}

// DRIBBLE_SLOW and DRIBBLE_WITHBALL are the two the field player uses; the
// fast one plays the ball 10 m ahead on purpose.
TEST(DribbleClosedLoop, TheBallStaysWithinThreeMetresOfThePlayer) {
  struct Kind {
    DribbleT type;
    const char* name;
  };
  for (const Kind& kind : {Kind{DRIBBLE_SLOW, "slow"}, Kind{DRIBBLE_WITHBALL, "with the ball"}}) {
    DribbleFigures all;
    for (std::uint32_t iSeed : SEEDS) {
      const DribbleFigures fig = dribbleBatch(iSeed, kind.type);
      std::cout << "dribble " << kind.name << ", seed " << iSeed << ": " << fig.iClose << " of "
                << fig.iRuns << " runs kept the ball within 3 m, " << fig.iArrived
                << " arrived, in "
                << (fig.iArrived > 0 ? static_cast<double>(fig.iCycles) / fig.iArrived : 0.0)
                << " cycles on average; the ball at most " << fig.dWorst << " m away\n";
      all.iRuns += fig.iRuns;
      all.iArrived += fig.iArrived;
      all.iClose += fig.iClose;
    }
    RecordProperty(kind.type == DRIBBLE_SLOW ? "slow_close" : "withball_close", all.iClose);
    EXPECT_EQ(all.iArrived, all.iRuns) << kind.name;
    EXPECT_GE(all.iClose, 0.9 * all.iRuns) << kind.name;
  }
}

} // namespace
