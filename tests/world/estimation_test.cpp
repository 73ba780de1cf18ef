/*
 * Checks what the world model makes of sightings: first the ball's position and velocity, then
 * which record an unnumbered opponent gets and when an unseen player is dropped. Some ball tests
 * write an earlier estimate and a current sighting straight into the ball record and call
 * calculateStateBall, which hands back its result through two pointers. Others run whole cycles
 * through seeRestingBallFrom, so that the ball filter builds up from one cycle to the next. The
 * agent is placed before the ball is seen, because a sighting is relative to it, and stamps matter
 * as much as values, since the age of an estimate decides how it is used.
 */
#include "BallViewSupport.h"
#include "WorldFixture.h"
#include "support/WorldModelProbe.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The ball as a visual message of the current cycle reports it: at `dDist`
// and `dDir` from the agent's neck, with or without change information.
void seeBall(WorldFixture& f, double dDist, double dDir, bool bChanges = false,
             double dDistChange = 0.0, double dDirChange = 0.0) {
  DynamicObject* ball = static_cast<DynamicObject*>(f.wm.getObjectPtrFromType(OBJECT_BALL));
  const Time now = f.wm.getCurrentTime();
  ball->setRelativePosition(dDist, dDir, now);
  ball->setTimeLastSeen(now);
  // Without this step the sighting gives a place but no measured movement, and the velocity has to
  // come from elsewhere.
  if (bChanges) {
    ball->setRelativeDistanceChange(dDistChange, now);
    ball->setRelativeAngleChange(dDirChange, now);
  }
}

// Gives the ball an earlier estimate. All three values carry the same stamp, so its distance from
// the current cycle is the age of the whole estimate; the position at the last sighting is set
// too, as the velocity may be worked out from it.
void setBallEstimate(WorldFixture& f, VecPosition pos, VecPosition vel, Time timeSee) {
  DynamicObject* ball = static_cast<DynamicObject*>(f.wm.getObjectPtrFromType(OBJECT_BALL));
  ball->setGlobalPosition(pos, timeSee);
  ball->setGlobalVelocity(vel, timeSee);
  ball->setGlobalPositionLastSee(pos, timeSee);
}

// The old speed is 1.0. A measured 1.05 is close enough to be averaged with it, giving 1.025,
// while 1.3 is too far off to be noise and replaces it. The position is the sighted 10 m in both
// cases.
TEST(BallEstimation, ChangeInformationIsSmoothedOnlyWithinTheNoise) {
  const struct {
    const char* name;
    double dDistChange; // straight ahead: the ball's speed away from the agent
    double expectedVx;
  } cases[] = {
      {"within the noise: averaged", 1.05, (1.05 + 1.0) / 2.0},
      {"beyond the noise in x: taken as measured", 1.3, 1.3},
  };
  for (const auto& c : cases) {
    WorldFixture f;
    f.setPlayMode(PM_PLAY_ON);
    f.placeAgent(VecPosition(0, 0));
    setBallEstimate(f, VecPosition(9, 0), VecPosition(1.0, 0), Time(99, 0));
    seeBall(f, 10.0, 0.0, true, c.dDistChange, 0.0);
    VecPosition pos, vel;
    WorldModelProbe(f.wm).calculateStateBall(&pos, &vel);
    EXPECT_NEAR(pos.getX(), 10.0, 1e-9) << c.name;
    EXPECT_NEAR(vel.getX(), c.expectedVx, 1e-9) << c.name;
  }
}

// The ball went from 2.0 to 2.5, but 0.1 of that is the agent's own estimate jumping, so it rolled
// 0.4 and now has the decayed speed 0.4 * 0.94 = 0.376. This needs a previous position exactly one
// cycle old and no collision in between; otherwise the earlier velocity of 0.3 stays.
TEST(BallEstimation, FeltBallTakesItsVelocityFromTwoPositions) {
  const struct {
    const char* name;
    int iAgeOfPrevious;
    bool bCollision;
    bool bFromPositions;
  } cases[] = {
      {"one cycle old", 1, false, true},
      {"after a collision", 1, true, false},
      {"two cycles old", 2, false, false},
  };
  for (const auto& c : cases) {
    WorldFixture f(SIDE_LEFT, 5, 100);
    f.setPlayMode(PM_PLAY_ON);
    f.placeAgent(VecPosition(0, 0));
    AgentObject* agent =
        static_cast<AgentObject*>(f.wm.getObjectPtrFromType(f.wm.getAgentObjectType()));
    agent->setPositionDifference(VecPosition(0.1, 0)); // the last localisation's jump
    setBallEstimate(f, VecPosition(2.0, 0), VecPosition(0.3, 0), Time(100 - c.iAgeOfPrevious, 0));
    if (c.bCollision) {
      // A collision test at the body sense: the ball touches the standing agent.
      f.placeAgent(VecPosition(2.2, 0));
      WorldModelProbe(f.wm).updateAgentAndBallAfterSense();
      // Everything is put back as in the first case, so that the remembered collision is the only
      // difference left when the ball is seen.
      f.placeAgent(VecPosition(0, 0));
      setBallEstimate(f, VecPosition(2.0, 0), VecPosition(0.3, 0), Time(99, 0));
      agent->setPositionDifference(VecPosition(0.1, 0));
      ASSERT_TRUE(WorldModelProbe(f.wm).wasCollision());
    }
    seeBall(f, 2.5, 0.0); // within the visible distance, no changes
    VecPosition pos, vel;
    WorldModelProbe(f.wm).calculateStateBall(&pos, &vel);
    const VecPosition expected =
        c.bFromPositions ? VecPosition(0.4 * 0.94, 0) : VecPosition(0.3, 0);
    EXPECT_NEAR(vel.getX(), expected.getX(), 1e-9) << c.name;
  }
}

// The play mode overrides the sighting, and the ball lies still whatever its earlier velocity. In
// the first kick-in the ball is seen at y = 33.5 and moved to the side line at 34; in the first
// back pass it is seen at (-26.5, 5) and moved to the penalty area's corner at (-36, 20.16).
// Coordinates are those of the agent's own side, so our back pass has a negative x.
TEST(BallEstimation, DeadBallsLieWhereTheRulesPutThem) {
  const struct {
    const char* name;
    SideT side;
    PlayModeT pm;
    VecPosition agent;
    double dDir;
    VecPosition expected;
  } cases[] = {
      {"before kick-off", SIDE_LEFT, PM_BEFORE_KICK_OFF, VecPosition(-10, 0), 0, VecPosition(0, 0)},
      {"their kick-in", SIDE_LEFT, PM_KICK_IN_RIGHT, VecPosition(0, 30), 90, VecPosition(0, 34)},
      {"our kick-in", SIDE_RIGHT, PM_KICK_IN_RIGHT, VecPosition(0, -30), -90, VecPosition(0, -34)},
      {"our back pass", SIDE_LEFT, PM_BACK_PASS_LEFT, VecPosition(-30, 5), 0,
       VecPosition(-36, 20.16)},
      {"their back pass", SIDE_LEFT, PM_BACK_PASS_RIGHT, VecPosition(30, -5), 0,
       VecPosition(36, -20.16)},
  };
  for (const auto& c : cases) {
    WorldFixture f(c.side);
    f.setPlayMode(c.pm);
    f.placeAgent(c.agent);
    setBallEstimate(f, VecPosition(0, 0), VecPosition(0.5, 0.5), Time(99, 0));
    seeBall(f, 3.5, c.dDir);
    VecPosition pos, vel;
    WorldModelProbe(f.wm).calculateStateBall(&pos, &vel);
    EXPECT_NEAR(pos.getX(), c.expected.getX(), 1e-9) << c.name;
    EXPECT_NEAR(pos.getY(), c.expected.getY(), 1e-9) << c.name;
    EXPECT_NEAR(vel.getMagnitude(), 0.0, 1e-12) << c.name;
  }
}

TEST(BallEstimation, AnOpponentHoldingTheBallStopsIt) {
  WorldFixture f;
  f.setPlayMode(PM_PLAY_ON);
  f.placeAgent(VecPosition(0, 0));
  f.place(OBJECT_OPPONENT_7, VecPosition(10.5, 0));
  // Placing the agent once more brings the opponent's perceived distance in line with the position
  // just given to it.
  f.placeAgent(VecPosition(0, 0));
  setBallEstimate(f, VecPosition(9, 0), VecPosition(1.0, 0), Time(99, 0));
  // The measured speed agrees with the earlier 1.0, so the stop can only come from the opponent
  // half a metre from the ball.
  seeBall(f, 10.0, 0.0, true, 1.0, 0.0);
  VecPosition pos, vel;
  WorldModelProbe(f.wm).calculateStateBall(&pos, &vel);
  EXPECT_EQ(vel.getMagnitude(), 0.0);
  // Too fast a measurement is cut to the ball's top speed.
  WorldFixture g;
  g.setPlayMode(PM_PLAY_ON);
  g.placeAgent(VecPosition(0, 0));
  seeBall(g, 10.0, 0.0, true, 5.0, 0.0);
  WorldModelProbe(g.wm).calculateStateBall(&pos, &vel);
  EXPECT_NEAR(vel.getMagnitude(), g.ss.getBallSpeedMax(), 1e-9);
}

// One cycle moves the ball by its full velocity and only then applies the decay: from 3 with speed
// 1 it gets to 4 and keeps 0.94. At 3 m the kick adds nothing; at 0.5 m its acceleration joins the
// velocity before the move, so it shows undecayed in the position and decayed in the velocity.
TEST(BallEstimation, AKickOutOfReachOnlyMovesTheBallOn) {
  WorldFixture f;
  f.placeAgent(VecPosition(0, 0));
  setBallEstimate(f, VecPosition(3, 0), VecPosition(1, 0), Time(100, 0));
  f.updateRelative();
  WorldModelProbe(f.wm).updateBallAfterKick(100, 0);
  EXPECT_NEAR(f.wm.getBallPos().getX(), 4.0, 1e-9);
  EXPECT_NEAR(f.wm.getBallVelocity().getX(), 0.94, 1e-9);
  // Within reach the kick accelerates it along the body.
  setBallEstimate(f, VecPosition(0.5, 0), VecPosition(0, 0), Time(100, 0));
  // Reach is judged by the perceived distance, which would still be that of the previous position
  // without this update.
  f.updateRelative();
  WorldModelProbe(f.wm).updateBallAfterKick(50, 90);
  const double dAccel = f.wm.getActualKickPowerRate() * 50;
  EXPECT_NEAR(f.wm.getBallPos().getY(), dAccel, 1e-9);
  EXPECT_NEAR(f.wm.getBallVelocity().getY(), dAccel * 0.94, 1e-9);
}

// One cycle of the model with a resting ball: the body sense carries the
// ball (and its filter) on, the agent stands where placed, the visual
// message reports the ball as the server would, and the estimate goes to
// the ball record.
VecPosition seeRestingBallFrom(WorldFixture& f, VecPosition posBall, VecPosition posAgent) {
  f.wm.getInbox().access()->setTimeLastSenseMessage(f.wm.getCurrentTime() + 1);
  f.wm.applySensoryInput();
  WorldModelProbe(f.wm).updateAgentAndBallAfterSense();
  // The agent faces 10 degrees beside the ball, so the ball is reported at about 10 degrees
  // instead of dead ahead.
  const double angNeck = (posBall - posAgent).getDirection() - 10.0;
  // The agent is placed only after the body sense update, so that the sighting starts from the
  // exact pose and not from a predicted one.
  f.placeAgent(posAgent, angNeck);
  const BallReport r = reportBall(posBall, VecPosition(0, 0), posAgent, angNeck, VecPosition(0, 0));
  seeBall(f, r.dDist, r.dDir, true, r.dDistChange, r.dDirChange);
  WorldModelProbe(f.wm).updateDynamicObjectAfterSee(OBJECT_BALL);
  // The place this one report gives on its own, for callers to compare with the model's estimate.
  return positionOf(r, posAgent, angNeck);
}

TEST(BallEstimation, ConsecutiveSightingsPinTheBallDown) {
  // Walking past a resting ball: each report alone is off by up to a
  // twentieth of the distance; together they place the ball much closer
  // than one of them does on average.
  WorldFixture f;
  f.setPlayMode(PM_PLAY_ON);
  const VecPosition posBall(12, 4);
  double dSumSingle = 0.0;
  const int iCycles = 20;
  for (int t = 0; t < iCycles; ++t) {
    // The agent closes in along a straight line, from 24.7 m at the first step to 13.0 m at the
    // last, so the rounding of the distance differs from report to report.
    const VecPosition posSingle =
        seeRestingBallFrom(f, posBall, VecPosition(-12 + 0.6 * t, -2 + 0.15 * t));
    dSumSingle += posSingle.getDistanceTo(posBall);
  }
  const double dMeanSingle = dSumSingle / iCycles;
  // A count above zero shows that sightings were joined to the filter's prediction instead of each
  // starting it over.
  EXPECT_GT(WorldModelProbe(f.wm).getBallFilter().getNrAgreeing(), 0);
  EXPECT_LT(f.wm.getBallPos().getDistanceTo(posBall), 0.6 * dMeanSingle);
  EXPECT_LT(f.wm.getBallVelocity().getMagnitude(), 0.05);
}

TEST(BallEstimation, TheBallFilterFollowsTheAgentsOwnKick) {
  WorldFixture f;
  f.setPlayMode(PM_PLAY_ON);
  VecPosition posBall(0.6, 0.2);
  for (int t = 0; t < 3; ++t)
    seeRestingBallFrom(f, posBall, VecPosition(0, 0));
  // The body sense of the next cycle confirms a kick straight along the body.
  f.wm.getInbox().access()->setTimeLastSenseMessage(f.wm.getCurrentTime() + 1);
  f.wm.applySensoryInput();
  f.placeAgent(VecPosition(0, 0), 0.0);
  const VecPosition accel(f.wm.getActualKickPowerRate() * 80.0, 0.0);
  // The kick has to reach the filter before the sighting does; a filter still expecting a resting
  // ball would not agree with the new position.
  WorldModelProbe(f.wm).updateBallAfterKick(80.0, 0.0);
  posBall += accel;
  // The ball has moved by the full acceleration, but the report carries the velocity left after
  // one cycle of decay.
  const BallReport r = reportBall(posBall, accel * 0.94, VecPosition(0, 0), 0.0, VecPosition(0, 0));
  seeBall(f, r.dDist, r.dDir, true, r.dDistChange, r.dDirChange);
  WorldModelProbe(f.wm).updateDynamicObjectAfterSee(OBJECT_BALL);
  EXPECT_GT(WorldModelProbe(f.wm).getBallFilter().getNrAgreeing(), 0);
  EXPECT_LT(f.wm.getBallVelocity().getDistanceTo(accel * 0.94), 0.2);
}

TEST(BallEstimation, WithinTheVisibleDistanceTheSightingAloneStands) {
  // Close by the filter keeps following, but the ball record takes the
  // sighting as it is.
  WorldFixture f;
  f.setPlayMode(PM_PLAY_ON);
  const VecPosition posBall(1.5, 0.4);
  VecPosition posSingle;
  for (int t = 0; t < 4; ++t)
    posSingle = seeRestingBallFrom(f, posBall, VecPosition(0, 0));
  EXPECT_GT(WorldModelProbe(f.wm).getBallFilter().getNrAgreeing(), 0);
  EXPECT_LT(f.wm.getBallPos().getDistanceTo(posSingle), 1e-9);
  // The filter's own position differs from the report, which shows that the record really took the
  // sighting and not a filter result that happened to match.
  EXPECT_GT(WorldModelProbe(f.wm).getBallFilter().getPosition().getDistanceTo(posSingle), 1e-6);
}

TEST(BallEstimation, ACollisionStartsTheBallFilterOver) {
  WorldFixture f;
  f.setPlayMode(PM_PLAY_ON);
  const VecPosition posBall(6, 2);
  for (int t = 0; t < 5; ++t)
    seeRestingBallFrom(f, posBall, VecPosition(-3 + 0.5 * t, 0));
  ASSERT_TRUE(WorldModelProbe(f.wm).getBallFilter().isValid());
  // Called directly, without a real contact, since only its effect on the filter is of interest.
  WorldModelProbe(f.wm).updateBallForCollision(f.wm.getAgentGlobalPosition());
  EXPECT_FALSE(WorldModelProbe(f.wm).getBallFilter().isValid());
  // The next sighting alone decides.
  const VecPosition posSingle = seeRestingBallFrom(f, posBall, VecPosition(0, 0));
  // The sighting has started a new filter, with nothing earlier to agree with. At 6.3 m the ball
  // is beyond the visible distance, so the match below is not owed to the rule for close balls.
  EXPECT_EQ(WorldModelProbe(f.wm).getBallFilter().getNrAgreeing(), 0);
  EXPECT_LT(f.wm.getBallPos().getDistanceTo(posSingle), 1e-9);
}

TEST(BallEstimation, BeforeTheKickOffTheBallFilterStaysOff) {
  WorldFixture f;
  f.setPlayMode(PM_BEFORE_KICK_OFF);
  seeRestingBallFrom(f, VecPosition(0, 0), VecPosition(-10, 3));
  seeRestingBallFrom(f, VecPosition(0, 0), VecPosition(-9, 3));
  EXPECT_FALSE(WorldModelProbe(f.wm).getBallFilter().isValid());
  // Exactly the centre spot, not the rounded sighting: the play mode places the ball, and the
  // filter is left out.
  EXPECT_EQ(f.wm.getBallPos(), VecPosition(0, 0));
}

// Players come in order of number, so the one between 4 and 9 can be 5 to 8. Opponent 9's record
// is only 0.5 m from the sighting but falls outside that range; of the others 6 is 3 m away and 7
// is 4 m, so 6 takes it.
TEST(PlayerMapping, AnUnnumberedOpponentTakesTheNearestRecordItMayBe) {
  WorldFixture f(SIDE_LEFT, 5, 100);
  f.placeAgent(VecPosition(0, 0));
  f.place(OBJECT_OPPONENT_6, VecPosition(20, 3), 2);
  f.place(OBJECT_OPPONENT_7, VecPosition(20, -4), 2);
  f.place(OBJECT_OPPONENT_9, VecPosition(20, 0.5), 2); // nearer, but outside the range
  f.placeAgent(VecPosition(0, 0));
  // The visual message: "(p Bravo) 20 0" between opponents 4 and 9 of the message.
  const std::string see = "(see 100 ((p \"Bravo\" 4) 40 10) ((p \"Bravo\") 20 0) "
                          "((p \"Bravo\" 9) 60 40))";
  {
    SenseInbox::Access in = f.wm.getInbox().access();
    // The name tells the model that players of this team in the message are opponents.
    in->setOppTeamName("Bravo");
    in->storeSeeMessage(see.c_str());
    in->setTimeLastSeeMessage(Time(100, 0));
  }
  f.wm.applySensoryInput();
  f.wm.processLastSeeMessage();
  EXPECT_EQ(f.wm.getTimeLastSeen(OBJECT_OPPONENT_6), Time(100, 0));
  // The record is updated, but its number was inferred and not read, so the player does not count
  // as known.
  EXPECT_FALSE(f.wm.isKnownPlayer(OBJECT_OPPONENT_6));
  EXPECT_NEAR(f.wm.getRelativeDistance(OBJECT_OPPONENT_6), 20.0, 1e-9);
  // The record not chosen keeps its old stamp, two cycles before 100.
  EXPECT_EQ(f.wm.getTimeLastSeen(OBJECT_OPPONENT_7), Time(98, 0));
  EXPECT_EQ(WorldModelProbe(f.wm).getNrUnknownPlayers(), 0);
}

// The opponent was last seen at 99 and is missing from the sighting of 100. At 30 degrees to
// either side it lies well within the 45 degree half width and is forgotten; at 40 it is still
// inside, but too near the edge for its absence to prove anything, so the record stays.
TEST(Ghosts, WhatShouldHaveBeenSeenIsForgotten) {
  const struct {
    double dDir;
    bool bForgotten;
  } cases[] = {{30.0, true}, {40.0, false}, {-30.0, true}};
  for (const auto& c : cases) {
    WorldFixture f(SIDE_LEFT, 5, 99);
    {
      SenseInbox::Access in = f.wm.getInbox().access();
      in->processNewAgentInfo(VQ_HIGH, VA_NORMAL, 8000, 1, 0, 0, 0); // half width 45
      in->setTimeLastSenseMessage(Time(100, 0));
      in->setTimeLastSeeMessage(Time(100, 0));
    }
    f.wm.applySensoryInput();
    f.placeAgent(VecPosition(0, 0));
    f.place(OBJECT_OPPONENT_3, VecPosition(20, 0).rotate(c.dDir), 1);
    f.placeAgent(VecPosition(0, 0)); // perceived directions from the estimates
    WorldModelProbe(f.wm).removeGhosts();
    // A last seen time of -1 marks a record as forgotten.
    EXPECT_EQ(f.wm.getTimeLastSeen(OBJECT_OPPONENT_3).getTime() == -1, c.bForgotten) << c.dDir;
  }
}

} // namespace
