// A goalkeeper facing shots in a closed loop on the practice pitch with
// noise on (see PitchRig), every shot drawn from a seeded generator. Before
// each shot it guards its goal with defendGoalRect; once the ball comes it
// catches the ball when it can and otherwise runs the goalkeeper's
// interception (the rectangle again when that has no point), as the
// goalkeeper's decision does in the few cycles of a shot. The figures are
// printed and recorded as test properties.
#include "PitchRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iostream>
#include <random>

namespace {

const std::uint32_t SEEDS[] = {1, 2, 3};
constexpr int SHOTS = 50;
// Cycles the goalkeeper has to take its place before a shot, and at most
// to deal with one.
constexpr int GUARD_CYCLES = 25;
constexpr int SHOT_CYCLES = 25;

// Looks at the ball with the neck after `com`.
void queueWithNeckOnBall(PitchRig& rig, SoccerCommand com) {
  rig.act.putCommandInQueue(com);
  rig.act.putCommandInQueue(rig.skills.turnNeckToObject(OBJECT_BALL, com));
}

// Turns the neck to where the ball truly is, so that the world model finds a
// ball that was put somewhere new.
void lookAtTrueBall(PitchRig& rig) {
  const pitch::Vec2 ball = rig.truthBall().pos;
  const SoccerCommand none(CMD_ILLEGAL);
  rig.act.putCommandInQueue(none);
  rig.act.putCommandInQueue(rig.skills.turnNeckToPoint(VecPosition(ball.x, ball.y), none));
}

// Whether p lies inside the triangle a, b, c (on its border included).
bool inTriangle(pitch::Vec2 p, pitch::Vec2 a, pitch::Vec2 b, pitch::Vec2 c) {
  const auto cross = [](pitch::Vec2 o, pitch::Vec2 u, pitch::Vec2 v) {
    return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x);
  };
  const double d1 = cross(a, b, p);
  const double d2 = cross(b, c, p);
  const double d3 = cross(c, a, p);
  return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

struct KeeperFigures {
  int iShots = 0;
  int iBetween = 0;   // stood between the ball and the goal at the shot
  int iReachable = 0; // the goalkeeper's search met the ball before the goal line
  int iTouched = 0;   // caught, a catch within reach that slipped, or contact
  int iCaught = 0;
  int iGoals = 0;
  int iReachableNotTouched = 0;
};

// Fifty shots at full speed ("ball_speed_max") from 16 to 25 m in front of
// the goal (up to 50 degrees off its axis) towards random points between the
// posts (0.3 m inside them). Each starts with the goalkeeper on its goal line
// and the ball lying still at the spot for GUARD_CYCLES cycles.
KeeperFigures keeperBatch(std::uint32_t iSeed) {
  KeeperFigures fig;
  PitchRig rig(iSeed, true);
  if (!rig.isReady()) return fig;
  const double dHalfGoal = rig.ss.getGoalWidth() / 2.0;
  const double dContact = rig.ss.getPlayerSize() + rig.ss.getBallSize() + 0.1;
  const pitch::Vec2 postL(-52.5, -dHalfGoal);
  const pitch::Vec2 postR(-52.5, dHalfGoal);

  std::mt19937 random(iSeed);
  std::uniform_real_distribution<double> distance(16.0, 25.0);
  std::uniform_real_distribution<double> angle(-50.0, 50.0);
  std::uniform_real_distribution<double> aim(-dHalfGoal + 0.3, dHalfGoal - 0.3);
  for (int k = 0; k < SHOTS; ++k) {
    // Step 1: the ball at the spot, the goalkeeper rested on its line.
    const pitch::Vec2 spot =
        pitch::Vec2(-52.5, 0) + pitch::Vec2::polar(distance(random), angle(random));
    const pitch::Vec2 target(-52.5, aim(random));
    rig.startPlay();
    rig.placeAgent(-51.5, 0, 0);
    rig.refillStamina();
    rig.placeBall(spot.x, spot.y);
    // The world model has to find the ball there first (after a goal it
    // saw the ball at the centre spot).
    const VecPosition posSpot(spot.x, spot.y);
    for (int i = 0; i < 10 && (i < 2 || rig.wm.getBallPos().getDistanceTo(posSpot) > 2.0); ++i)
      rig.runCycle([&] { lookAtTrueBall(rig); });

    // Step 2: it takes its place.
    for (int i = 0; i < GUARD_CYCLES; ++i)
      rig.runCycle([&] { queueWithNeckOnBall(rig, rig.skills.defendGoalRect()); });
    ++fig.iShots;
    if (inTriangle(rig.truthAgent().pos, spot, postL, postR)) ++fig.iBetween;

    // Step 3: the shot. The search runs once, at the first decision that
    // sees the ball on its way.
    const pitch::Vec2 vel = pitch::Vec2::polar(rig.ss.getBallSpeedMax(), (target - spot).dirDeg());
    rig.placeBall(spot.x, spot.y, vel.x, vel.y);
    const int iCatchesBefore = rig.truthAgent().count.catchCount;
    bool bSearched = false;
    int iCycles = -1;
    const auto save = [&] {
      WorldModel& wm = rig.wm;
      const bool bComing = wm.getBallVelocity().getMagnitude() > 0.5;
      if (!bSearched && bComing &&
          wm.getTimeChangeInformation(OBJECT_BALL) == wm.getCurrentTime()) {
        const VecPosition posMeet = rig.skills.getInterceptionPointBall(&iCycles, true);
        // Met behind the goal line is a goal already.
        if (posMeet.getX() <= -52.5) iCycles = -1;
        bSearched = true;
      }
      SoccerCommand com(CMD_ILLEGAL);
      if (wm.isBallCatchable())
        com = rig.skills.catchBall();
      else if (bComing)
        com = rig.skills.intercept(true);
      if (com.m_commandType == CMD_ILLEGAL) com = rig.skills.defendGoalRect();
      queueWithNeckOnBall(rig, com);
    };
    bool bTouched = false;
    for (int i = 0; i < SHOT_CYCLES && rig.truthMode() == pitch::PlayMode::PlayOn; ++i) {
      rig.runCycle(save);
      const double d = rig.truthBall().pos.dist(rig.truthAgent().pos);
      if (d <= dContact || rig.truthAgent().count.catchCount > iCatchesBefore) bTouched = true;
    }

    // Step 4: the figures.
    const bool bCaught = rig.truthMode() == pitch::PlayMode::FreeKickL;
    const bool bGoal = rig.truthMode() == pitch::PlayMode::AfterGoalR;
    if (bCaught) ++fig.iCaught;
    if (bGoal) ++fig.iGoals;
    if (bCaught || bTouched) ++fig.iTouched;
    if (iCycles >= 0) {
      ++fig.iReachable;
      if (!bCaught && !bTouched) ++fig.iReachableNotTouched;
    }
  }
  return fig;
}

TEST(GoalkeeperClosedLoop, GuardsBetweenBallAndGoalAndSavesTheShotsItCanReach) {
  KeeperFigures all;
  for (std::uint32_t iSeed : SEEDS) {
    const KeeperFigures fig = keeperBatch(iSeed);
    std::cout << "goalkeeper, seed " << iSeed << ": between ball and goal before " << fig.iBetween
              << " of " << fig.iShots << " shots; the interception search reached "
              << fig.iReachable << ", touched or caught " << fig.iTouched << " (caught "
              << fig.iCaught << "; reachable but untouched " << fig.iReachableNotTouched
              << "); goals " << fig.iGoals << ", saved " << fig.iShots - fig.iGoals << "\n";
    EXPECT_EQ(fig.iShots, SHOTS) << iSeed;
    // Every shot the search calls reachable is touched or caught, so at
    // least as many shots are.
    EXPECT_GE(fig.iTouched, fig.iReachable) << iSeed;
    all.iShots += fig.iShots;
    all.iBetween += fig.iBetween;
    all.iReachable += fig.iReachable;
    all.iTouched += fig.iTouched;
    all.iCaught += fig.iCaught;
    all.iGoals += fig.iGoals;
  }
  RecordProperty("between", all.iBetween);
  RecordProperty("reachable", all.iReachable);
  RecordProperty("touched_or_caught", all.iTouched);
  RecordProperty("caught", all.iCaught);
  RecordProperty("saved", all.iShots - all.iGoals);
  EXPECT_EQ(all.iBetween, all.iShots);
  // A real share of the shots is within the goalkeeper's reach.
  EXPECT_GE(all.iReachable, 0.2 * all.iShots);
}

} // namespace
