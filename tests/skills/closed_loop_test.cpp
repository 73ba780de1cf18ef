// The skills in a closed loop on the practice pitch with noise on: the
// player's own message reading, world model and command queue against the
// pitch's physics and sensors (see PitchRig). Each test prints the figures
// it measures and records them as test properties.
#include "PitchRig.h"

#include "skills/VisualSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <random>

namespace {

double trueDistance(PitchRig& rig, VecPosition pos) {
  const pitch::Vec2 p = rig.truthAgent().pos;
  return std::hypot(p.x - pos.getX(), p.y - pos.getY());
}

// Twenty points 5 to 25 m apart, each run to from a standstill with a rested
// agent; the number of cycles until the agent is truly within 1 m is
// compared with the world model's estimate at the first decision. The turn
// angle is the estimate's own: it counts a turn only beyond 20 degrees.
TEST(ClosedLoop, MoveToPosReachesRandomPointsInThePredictedNumberOfCycles) {
  PitchRig rig(20240601);
  ASSERT_TRUE(rig.isReady());
  rig.placeAgent(-20, 0, 0);
  rig.placeBall(0, 30);
  rig.startPlay();
  const auto idle = [] {};
  for (int i = 0; i < 5; ++i)
    rig.runCycle(idle);

  std::mt19937 random(11);
  std::uniform_real_distribution<double> x(-45, 45);
  std::uniform_real_distribution<double> y(-28, 28);
  const double angTurn = 20.0;
  const int iPoints = 20;
  int iReached = 0;
  int iOnTime = 0;
  int iMaxLate = 0;
  for (int k = 0; k < iPoints; ++k) {
    // Step 1: the next point, and a rested agent standing still.
    VecPosition target;
    do {
      target = VecPosition(x(random), y(random));
    } while (trueDistance(rig, target) < 5.0 || trueDistance(rig, target) > 25.0);
    rig.refillStamina();
    for (int i = 0; i < 3; ++i)
      rig.runCycle(idle);

    // Step 2: run until within 1 m.
    int iPredicted = -1;
    int iStart = 0;
    const auto move = [&] {
      WorldModel& wm = rig.wm;
      if (iPredicted < 0) {
        iPredicted = wm.predictNrCyclesToPoint(wm.getAgentObjectType(), target, angTurn);
        iStart = wm.getCurrentCycle();
      }
      rig.act.putCommandInQueue(rig.skills.moveToPos(target, angTurn, 0.0, false));
      rig.act.putCommandInQueue(rig.skills.alignNeckWithBody());
    };
    int iArrival = -1;
    for (int i = 0; i < 80 && iArrival < 0; ++i) {
      rig.runCycle(move);
      if (trueDistance(rig, target) < 1.0) iArrival = rig.truthCycle();
    }
    const int iTaken = iArrival - iStart;
    std::cout << "point " << k << " " << target << ": predicted " << iPredicted << ", taken "
              << iTaken << "\n";
    if (iArrival < 0) continue;
    ++iReached;
    if (std::abs(iTaken - iPredicted) <= 2) ++iOnTime;
    iMaxLate = std::max(iMaxLate, iTaken - iPredicted);
  }
  std::cout << "moveToPos: " << iReached << " of " << iPoints << " points reached within 1 m, "
            << iOnTime << " within 2 cycles of the prediction, at most " << iMaxLate
            << " cycles late\n";
  RecordProperty("reached", iReached);
  RecordProperty("on_time", iOnTime);
  EXPECT_EQ(iReached, iPoints);
  EXPECT_GE(iOnTime, 18);
}

// Balls rolling from a few metres in front of the agent to pass it within
// reach; the agent follows them with its neck and stops one with a single
// kick when it is within reach, its velocity was seen in this cycle and the
// maximal power suffices. The ball's speed in the next step is what is left.
// The velocity read from one visual message is off by up to a sixth of the
// speed close to the body (the distance comes rounded to 0.1 m, and both
// change values are scaled by it), and the kick adds noise growing with the
// power: slow balls nearly always stop below 0.1, faster ones often do not.
TEST(ClosedLoop, FreezeBallStopsARollingBallInOneKick) {
  PitchRig rig(20240602);
  ASSERT_TRUE(rig.isReady());
  rig.placeAgent(-10, 5, 0);
  rig.placeBall(20, -20);
  rig.startPlay();
  for (int i = 0; i < 3; ++i)
    rig.runCycle([] {});

  struct Band {
    double dMin;
    double dMax; // the speed near the agent
    int iKicks;
    int iStopped;
    double dWorst;
  };
  Band bands[] = {{0.3, 0.6, 0, 0, 0.0}, {0.6, 1.0, 0, 0, 0.0}, {1.0, 1.6, 0, 0, 0.0}};
  std::mt19937 random(5);
  std::uniform_real_distribution<double> angFrom(-30, 30);
  std::uniform_real_distribution<double> distFrom(4, 9);
  std::uniform_real_distribution<double> offset(0.5, 0.9);
  const int iTrialsPerBand = 150;
  for (Band& band : bands) {
    std::uniform_real_distribution<double> speed(band.dMin, band.dMax);
    for (int k = 0; k < iTrialsPerBand; ++k) {
      // Step 1: the agent looks ahead; the ball starts so that it arrives
      // with the chosen speed.
      rig.placeAgent(-10, 5, 0);
      const pitch::Vec2 posAgent = rig.truthAgent().pos;
      const double ang = angFrom(random);
      const pitch::Vec2 from = posAgent + pitch::Vec2::polar(distFrom(random), ang);
      const pitch::Vec2 to =
          posAgent + pitch::Vec2::polar(offset(random), ang + (k % 2 == 0 ? 90.0 : -90.0));
      const pitch::Vec2 way = to - from;
      const double dSpeed = speed(random);
      const double dStart = std::min(2.7, dSpeed + (1.0 - 0.94) * way.length());
      const pitch::Vec2 vel = pitch::Vec2::polar(dStart, way.dirDeg());
      rig.placeBall(from.x, from.y, vel.x, vel.y);

      // Step 2: watch it, and stop it when it can be stopped.
      bool bKicked = false;
      const auto freeze = [&] {
        WorldModel& wm = rig.wm;
        BasicPlayer& skills = rig.skills;
        SoccerCommand com;
        if (!bKicked && wm.getTimeChangeInformation(OBJECT_BALL) == wm.getCurrentTime() &&
            wm.isBallKickable() && wm.getBallSpeed() > 0.1 &&
            wm.getKickPowerForSpeed(wm.getBallSpeed()) <= rig.ss.getMaxPower()) {
          com = skills.freezeBall();
          bKicked = true;
        }
        rig.act.putCommandInQueue(com);
        rig.act.putCommandInQueue(skills.turnNeckToObject(OBJECT_BALL, com));
      };
      const int iKicksBefore = rig.truthAgent().count.kick;
      for (int i = 0; i < 30 && rig.truthAgent().count.kick == iKicksBefore; ++i)
        rig.runCycle(freeze);
      if (rig.truthAgent().count.kick == iKicksBefore) continue;

      // Step 3: how far the ball rolls in the step after the kick.
      const pitch::Vec2 before = rig.truthBall().pos;
      rig.runCycle([] {});
      const double dMoved = rig.truthBall().pos.dist(before);
      ++band.iKicks;
      if (dMoved < 0.1) ++band.iStopped;
      band.dWorst = std::max(band.dWorst, dMoved);
    }
    std::cout << "freezeBall, balls at " << band.dMin << " to " << band.dMax << ": "
              << band.iStopped << " of " << band.iKicks
              << " kicks left the ball slower than 0.1, the fastest " << band.dWorst << "\n";
  }
  int iKicks = 0;
  int iStopped = 0;
  for (const Band& band : bands) {
    EXPECT_GE(band.iKicks, 10) << band.dMin;
    iKicks += band.iKicks;
    iStopped += band.iStopped;
  }
  RecordProperty("slow_stopped", bands[0].iStopped);
  RecordProperty("slow_kicks", bands[0].iKicks);
  RecordProperty("stopped", iStopped);
  RecordProperty("kicks", iKicks);
  EXPECT_GE(bands[0].iStopped, 0.97 * bands[0].iKicks);
  EXPECT_GE(iStopped, 0.85 * iKicks);
}

// A player runs twice round an octagon of 16 m around the ball while ten
// teammates and eleven opponents stand near the ball; every cycle it
// chooses its view width and lets the neck control point its neck. Now and
// then the ball is set rolling a few metres, roughly towards the middle.
TEST(ClosedLoop, NeckControlKeepsTheBallInSightOnAScriptedPath) {
  PitchRig rig(20240603);
  ASSERT_TRUE(rig.isReady());
  rig.placeAgent(16, 0, 90);
  rig.placeBall(0, 0);
  for (int i = 0; i < 10; ++i) {
    const VecPosition pos(8.0, 36.0 * i, POLAR);
    ASSERT_GE(rig.addStandingPlayer("Alpha", pos.getX(), pos.getY()), 0);
  }
  for (int i = 0; i < 11; ++i) {
    const VecPosition pos(12.0, 360.0 / 11 * i + 10.0, POLAR);
    ASSERT_GE(rig.addStandingPlayer("Bravo", pos.getX(), pos.getY()), 0);
  }
  rig.startPlay();

  const int iCorners = 8;
  int iCorner = 1;
  const auto corner = [&](int i) { return VecPosition(16.0, 45.0 * (i % iCorners), POLAR); };
  const auto run = [&] {
    WorldModel& wm = rig.wm;
    if (wm.getAgentGlobalPosition().getDistanceTo(corner(iCorner)) < 2.0) ++iCorner;
    BasicPlayer& skills = rig.skills;
    const SoccerCommand com = skills.adjustDashPowerForStamina(
        skills.moveToPos(corner(iCorner), rig.ps.getPlayerWhenToTurnAngle(), 0.0, false),
        ACT_MOVE_TO_STRATEGIC_POSITION);
    const SoccerCommand view = skills.selectViewMode(com, false, false);
    rig.act.putCommandInQueue(com);
    rig.act.putCommandInQueue(view);
    rig.act.putCommandInQueue(skills.scanFieldWithNeck(com, view.m_viewAngle));
  };
  for (int i = 0; i < 5; ++i)
    rig.runCycle(run);

  std::mt19937 random(3);
  std::uniform_real_distribution<double> angRoll(-60, 60);
  const double dThr = rig.ps.getBallConfThr();
  int iCycles = 0;
  int iBallKnown = 0;
  int iPlayerLooks = 0;
  while (iCorner <= 2 * iCorners && iCycles < 600) {
    if (iCycles % 40 == 20) {
      const pitch::Vec2 pos = rig.truthBall().pos;
      const double ang = (pitch::Vec2() - pos).dirDeg() + angRoll(random);
      const pitch::Vec2 vel = pitch::Vec2::polar(0.4, ang);
      rig.placeBall(pos.x, pos.y, vel.x, vel.y);
    }
    if (iCycles % 100 == 0) rig.refillStamina();
    rig.runCycle(run);
    ++iCycles;
    if (rig.wm.getConfidence(OBJECT_BALL) >= dThr) ++iBallKnown;
    VisualSystem visual(&rig.wm, &rig.ss, &rig.ps);
    if (visual.getUrgentObject(SoccerCommand()) != OBJECT_BALL) ++iPlayerLooks;
  }
  const double dShare = static_cast<double>(iBallKnown) / iCycles;
  std::cout << "neck control: the ball's confidence at or above " << dThr << " in " << iBallKnown
            << " of " << iCycles << " cycles (" << 100.0 * dShare << " %); a player was the "
            << "most urgent object in " << iPlayerLooks << " cycles\n";
  RecordProperty("cycles", iCycles);
  RecordProperty("ball_known", iBallKnown);
  EXPECT_GT(iCorner, 2 * iCorners);
  EXPECT_GE(dShare, 0.95);
  // The neck does not simply stare at the ball.
  EXPECT_GT(iPlayerLooks, iCycles / 10);
}

} // namespace
