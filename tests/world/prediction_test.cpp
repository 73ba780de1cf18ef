// Prediction of states after commands against the server's formulas (with
// the default parameters: dash_power_rate 0.006, player_speed_max 1.2,
// player_decay 0.4, inertia_moment 5, stamina_max 4000, stamina_inc_max 45,
// ball_decay 0.94, ball_speed_max 2.7, kick_power_rate 0.027).
#include "WorldFixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The expected values below are worked out by hand from the formulas, so only floating-point
// rounding has to fit in here.
constexpr double EPS = 1e-9;

// The checks are non-fatal and their failures name a line inside this helper. Loops over a table
// therefore need SCOPED_TRACE to tell which case went wrong.
void expectVec(const VecPosition& got, double dX, double dY, double dEps = EPS) {
  EXPECT_NEAR(got.getX(), dX, dEps);
  EXPECT_NEAR(got.getY(), dY, dEps);
}

// The cast is unchecked. It relies on the model keeping an AgentObject under the agent's own
// object type.
AgentObject* agentOf(WorldFixture& f) {
  return static_cast<AgentObject*>(f.wm.getObjectPtrFromType(f.wm.getAgentObjectType()));
}

// Puts the agent at `pos` with velocity `vel`, its body (and neck) along
// `angBody`.
void placeAgent(WorldFixture& f, VecPosition pos, VecPosition vel, double angBody,
                Stamina sta = Stamina(4000, 1, 1)) {
  f.place(f.wm.getAgentObjectType(), pos, 0, vel);
  AgentObject* agent = agentOf(f);
  // The agent holds its body relative to its neck, so with zero here the global neck angle set
  // next is the global body angle as well.
  agent->setBodyAngleRelToNeck(0.0);
  agent->setGlobalNeckAngle(angBody);
  agent->setStamina(sta);
}

// posAfter already contains the push of the same cycle, and velAfter is the speed after decay.
struct DashCase {
  const char* name;
  double dPower;
  double dEffort;
  double dDir;
  VecPosition vel0;
  VecPosition posAfter;
  VecPosition velAfter;
};

TEST(PredictDash, OneCycleOfTheDashModel) {
  // The push, 0.006 * power * effort, joins the speed first, then the speed is capped, the
  // position moves by it, and last it decays. For the capped case 1.0 + 0.6 = 1.6 becomes 1.2,
  // which is the move, and 1.2 * 0.4 = 0.48 remains. The sideways case has speed sqrt(0.36 + 1) =
  // 1.17, just under the cap, so both components survive whole.
  const DashCase cases[] = {
      {"full power from rest", 100, 1.0, 0, {0, 0}, {0.6, 0}, {0.24, 0}},
      {"effort scales the push", 100, 0.5, 90, {0, 0}, {0, 0.3}, {0, 0.12}},
      {"backward dash pushes opposite", -50, 1.0, 0, {0, 0}, {-0.3, 0}, {-0.12, 0}},
      {"speed capped before the move", 100, 1.0, 0, {1.0, 0}, {1.2, 0}, {0.48, 0}},
      {"push adds to a sideways speed", 100, 1.0, 0, {0, 1.0}, {0.6, 1.0}, {0.24, 0.4}},
      {"no power: drift and decay", 0, 1.0, 45, {0.5, 0.5}, {0.5, 0.5}, {0.2, 0.2}},
  };
  // One fixture serves all cases, because the prediction works on the locals passed by pointer,
  // and these are made anew for each case.
  WorldFixture f;
  // An older server: a negative power runs backwards at the full push.
  f.ss.setMinDashPower(-100.0);
  f.ss.setBackDashRate(1.0);
  for (const DashCase& c : cases) {
    SCOPED_TRACE(c.name);
    VecPosition pos(0, 0);
    VecPosition vel = c.vel0;
    Stamina sta(4000, c.dEffort, 1.0);
    f.wm.getMotionModel().predictStateAfterDash(c.dPower, &pos, &vel, &sta, c.dDir);
    expectVec(pos, c.posAfter.getX(), c.posAfter.getY());
    expectVec(vel, c.velAfter.getX(), c.velAfter.getY());
  }
}

// A server that runs backward dashes by direction (min_dash_power 0) pushes
// them at back_dash_rate and charges their power once.
TEST(PredictDash, ABackwardDashByDirectionPushesAtTheBackRateAndCostsItsPower) {
  WorldFixture f;
  f.ss.setMinDashPower(0.0);
  f.ss.setBackDashRate(0.7);
  VecPosition pos(0, 0);
  VecPosition vel(0, 0);
  Stamina sta(3000, 1.0, 1.0);
  f.wm.getMotionModel().predictStateAfterDash(-50, &pos, &vel, &sta, 0);
  // 50 * 0.006 * 0.7 = 0.21, against the body angle of 0.
  expectVec(pos, -0.21, 0.0);
  // A fresh stamina, since the call above may have changed the other one. 3000 - 50 + 45 = 2995,
  // while a double charge would give 2945.
  Stamina cost(3000, 1, 1);
  f.wm.getMotionModel().predictStaminaAfterDash(-50, &cost);
  EXPECT_NEAR(cost.getStamina(), 2995.0, 1e-9);
}

// Sideways the push goes in the dash's direction at its rate (0.7 at 45
// degrees with side_dash_rate 0.4), and the stamina pays the full power.
TEST(PredictDash, ASidewaysDashPushesInItsDirectionAtItsRate) {
  WorldFixture f;
  f.ss.setMinDashPower(0.0);
  VecPosition pos(0, 0);
  VecPosition vel(0, 0);
  Stamina sta(3000, 1.0, 1.0);
  // The body angle is 90 and the dash direction 45 is relative to it, so the push goes along their
  // sum.
  f.wm.getMotionModel().predictStateAfterDash(100, &pos, &vel, &sta, 90, 45);
  // 100 * 0.006 * 0.7 = 0.42 along 135 degrees.
  expectVec(pos, 0.42 * std::cos(135 * M_PI / 180), 0.42 * std::sin(135 * M_PI / 180));
  // The rate of 0.7 shortens the push but not the cost: 3000 - 100 + 45 = 2945.
  EXPECT_NEAR(sta.getStamina(), 3000.0 - 100.0 + f.ss.getStaminaIncMax(), 1e-6);
}

// The stamina pointer is optional. Without it the push is 50 * 0.006 * 1 = 0.3, which takes x from
// 1 to 1.3.
TEST(PredictDash, WithoutStaminaTheEffortIsOne) {
  WorldFixture f;
  VecPosition pos(1, 1);
  VecPosition vel(0, 0);
  f.wm.getMotionModel().predictStateAfterDash(50, &pos, &vel, nullptr, 0);
  expectVec(pos, 1.3, 1.0);
}

struct StaminaCase {
  const char* name;
  double dPower;
  Stamina before;
  double dStamina;
  double dEffort;
  double dRecovery;
};

TEST(PredictStamina, DashCostRecoveryAndEffort) {
  // The cost comes off first, then the factors change, and the recovered amount uses the new
  // recovery. From 1250, 1250 - 100 = 1150 remains, recovery falls from 0.7 to 0.698, and 45 *
  // 0.698 is added. With factors at their minimum the sum is 1000 - 100 + 45 * 0.5 = 922.5. An
  // empty player pays nothing, so it ends with the recovered amount alone.
  const StaminaCase cases[] = {
      {"power 0 only recovers", 0, Stamina(3000, 1, 1), 3045, 1, 1},
      {"recovery capped at the maximum", 0, Stamina(3990, 1, 1), 4000, 1, 1},
      {"backward dash costs double", -50, Stamina(3000, 1, 1), 2945, 1, 1},
      {"empty: both factors drop, then recovery", 100, Stamina(0, 0.8, 0.9), 45 * 0.898, 0.795,
       0.898},
      {"factors at their minimum stay", 100, Stamina(1000, 0.6, 0.5), 922.5, 0.6, 0.5},
      {"effort grows above its threshold, to 1 at most", 50, Stamina(3000, 0.995, 1), 2995, 1.0, 1},
      {"just below the decay thresholds", 100, Stamina(1250, 0.9, 0.7), 1150 + 45 * 0.698, 0.895,
       0.698},
  };
  WorldFixture f;
  // An older server, where a backward dash costs double.
  f.ss.setMinDashPower(-100.0);
  for (const StaminaCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The prediction writes its result into the stamina it is given, so it gets a copy and the
    // table stays constant.
    Stamina sta = c.before;
    f.wm.getMotionModel().predictStaminaAfterDash(c.dPower, &sta);
    EXPECT_NEAR(sta.getStamina(), c.dStamina, 1e-9);
    EXPECT_NEAR(sta.getEffort(), c.dEffort, 1e-9);
    EXPECT_NEAR(sta.getRecovery(), c.dRecovery, 1e-9);
  }
}

struct TurnCase {
  const char* name;
  double dSend;
  VecPosition vel0;
  double angBody0;
  double angNeck0;
  double angBody;
  double angNeck;
};

TEST(PredictTurn, InertiaDampsTheTurnAndTheNeckFollows) {
  // The angle sent is divided by 1 + 5 * speed, with the speed before this cycle's decay: at 0.5
  // that is 3.5, so 90 turns the body by about 25.7 degrees. The neck turns by the same amount,
  // and each angle is normalised by itself: 170 + 30 = 200 becomes -160, and 160 + 30 = 190
  // becomes -170.
  const TurnCase cases[] = {
      {"at rest the full angle", 90, {0, 0}, 0, 0, 90, 90},
      {"speed 0.5 divides by 3.5", 90, {0.5, 0}, 0, 0, 90 / 3.5, 90 / 3.5},
      {"normalised across 180", 30, {0, 0}, 170, 160, -160, -170},
      {"negative turn", -120, {0, 0}, -90, 0, 150, -120},
  };
  WorldFixture f;
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.name);
    VecPosition pos(0, 0);
    VecPosition vel = c.vel0;
    double angBody = c.angBody0;
    double angNeck = c.angNeck0;
    Stamina sta(3000, 1, 1);
    f.wm.getMotionModel().predictStateAfterTurn(c.dSend, &pos, &vel, &angBody, &angNeck, &sta);
    EXPECT_NEAR(angBody, c.angBody, 1e-9);
    EXPECT_NEAR(angNeck, c.angNeck, 1e-9);
    // The body drifts on with its speed, which decays; stamina recovers.
    expectVec(pos, c.vel0.getX(), c.vel0.getY());
    expectVec(vel, c.vel0.getX() * 0.4, c.vel0.getY() * 0.4);
    // A turn costs no stamina, so the whole 45 is gained.
    EXPECT_NEAR(sta.getStamina(), 3045, 1e-9);
  }
}

struct CommandCase {
  const char* name;
  SoccerCommand com;
  PlayModeT pm;
  VecPosition pos;
  VecPosition vel;
  double angBody;
  double angNeck;
  double dStamina;
};

// Commands fall into two groups here. Dash, turn, kick, catch and no command use up the cycle, so
// the body drifts, the speed decays and stamina recovers; the others leave speed decay and stamina
// alone. The dash gives 0.5 + 0.6 = 1.1, hence x 2.1, speed 0.44 and stamina 3000 - 100 + 45 =
// 2945. No command counts as a dash of power 0.01, which adds 0.00006 to the speed and costs 0.01.
TEST(PredictCommand, EveryKindFromOneStartingState) {
  // Start: position (1, 2), velocity (0.5, 0), body 0, neck 30, stamina 3000.
  const CommandCase cases[] = {
      {"no command drifts with a tiny dash",
       SoccerCommand(),
       PM_PLAY_ON,
       {1.50006, 2},
       {0.200024, 0},
       0,
       30,
       3044.99},
      {"dash", SoccerCommand(CMD_DASH, 100), PM_PLAY_ON, {2.1, 2}, {0.44, 0}, 0, 30, 2945},
      {"dash before kick-off changes nothing",
       SoccerCommand(CMD_DASH, 100),
       PM_BEFORE_KICK_OFF,
       {1, 2},
       {0.5, 0},
       0,
       30,
       3000},
      {"turn",
       SoccerCommand(CMD_TURN, 60),
       PM_PLAY_ON,
       {1.5, 2},
       {0.2, 0},
       60 / 3.5,
       30 + 60 / 3.5,
       3045},
      {"turn_neck moves the neck only",
       SoccerCommand(CMD_TURNNECK, -50),
       PM_PLAY_ON,
       {1, 2},
       {0.5, 0},
       0,
       -20,
       3000},
      {"kick lets the body drift",
       SoccerCommand(CMD_KICK, 100, 0),
       PM_PLAY_ON,
       {1.5, 2},
       {0.2, 0},
       0,
       30,
       3045},
      {"catch lets the body drift",
       SoccerCommand(CMD_CATCH, 0.0),
       PM_PLAY_ON,
       {1.5, 2},
       {0.2, 0},
       0,
       30,
       3045},
      {"move", SoccerCommand(CMD_MOVE, -10, 5), PM_BEFORE_KICK_OFF, {-10, 5}, {0, 0}, 0, 30, 3000},
      {"change_view", SoccerCommand(CMD_CHANGEVIEW), PM_PLAY_ON, {1, 2}, {0.5, 0}, 0, 30, 3000},
      {"say", SoccerCommand(CMD_SAY, "abc"), PM_PLAY_ON, {1, 2}, {0.5, 0}, 0, 30, 3000},
      {"tackle", SoccerCommand(CMD_TACKLE, 100), PM_PLAY_ON, {1, 2}, {0.5, 0}, 0, 30, 3000},
  };
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case sets its own play mode, so each gets its own model.
    WorldFixture f;
    f.setPlayMode(c.pm);
    VecPosition pos(1, 2);
    VecPosition vel(0.5, 0);
    double angBody = 0.0;
    double angNeck = 30.0;
    Stamina sta(3000, 1, 1);
    // This goes through the world model and not straight to the motion model, because the play
    // mode decides whether a dash has an effect.
    f.wm.predictStateAfterCommand(c.com, &pos, &vel, &angBody, &angNeck, &sta);
    expectVec(pos, c.pos.getX(), c.pos.getY());
    expectVec(vel, c.vel.getX(), c.vel.getY());
    EXPECT_NEAR(angBody, c.angBody, 1e-9);
    EXPECT_NEAR(angNeck, c.angNeck, 1e-9);
    EXPECT_NEAR(sta.getStamina(), c.dStamina, 1e-9);
  }
}

TEST(PredictCommand, AgentStartsFromItsOwnState) {
  WorldFixture f;
  f.setPlayMode(PM_PLAY_ON);
  placeAgent(f, VecPosition(-20, 3), VecPosition(0, 0.5), 90, Stamina(2000, 0.5, 1));
  // These are pure outputs. Their starting values differ from the agent's state, so the checks
  // would notice if they were used as the start.
  VecPosition pos;
  VecPosition vel;
  double angBody = 0;
  double angNeck = 0;
  Stamina sta;
  const SoccerCommand dash(CMD_DASH, 100);
  EXPECT_TRUE(f.wm.predictAgentStateAfterCommand(dash, &pos, &vel, &angBody, &angNeck, &sta));
  // Effort 0.5: push 0.3 along 90 on top of 0.5.
  expectVec(pos, -20, 3.8);
  // (0.5 + 0.3) * 0.4 = 0.32.
  expectVec(vel, 0, 0.32);
  EXPECT_NEAR(angBody, 90, 1e-9);
  EXPECT_NEAR(sta.getStamina(), 1945, 1e-9);
  // The shorter call that returns only the position must agree with the full one.
  expectVec(f.wm.predictAgentPosAfterCommand(dash), -20, 3.8);
  // The model itself is untouched.
  expectVec(f.wm.getAgentGlobalPosition(), -20, 3);
}

struct BallCase {
  const char* name;
  VecPosition vel;
  int iCycles;
  VecPosition pos;
};

TEST(PredictPosAfterNrCycles, BallRollsAlongAGeometricSeries) {
  // Each cycle moves the ball by its speed and then decays it: two cycles from -2 give -2 - 1.88.
  const BallCase cases[] = {
      {"no cycle", {1, 0}, 0, {10, -5}},
      {"one cycle", {1, 0}, 1, {11, -5}},
      {"three cycles", {1, 0}, 3, {10 + 1 + 0.94 + 0.94 * 0.94, -5}},
      {"backwards along y", {0, -2}, 2, {10, -5 - 2 - 1.88}},
      {"a ball at rest", {0, 0}, 7, {10, -5}},
  };
  for (const BallCase& c : cases) {
    SCOPED_TRACE(c.name);
    WorldFixture f;
    f.place(OBJECT_BALL, VecPosition(10, -5), 0, c.vel);
    VecPosition vel;
    expectVec(f.wm.predictPosAfterNrCycles(OBJECT_BALL, c.iCycles, 100, &vel), c.pos.getX(),
              c.pos.getY());
    // For the ball, the speed handed back is the one at the start, whatever the number of cycles.
    expectVec(vel, c.vel.getX(), c.vel.getY());
  }
}

TEST(PredictPosAfterNrCycles, PlayersDashAlongAFreshBodyAngleOnly) {
  WorldFixture f;
  f.place(OBJECT_OPPONENT_3, VecPosition(0, 0));
  auto* opp = static_cast<PlayerObject*>(f.wm.getObjectPtrFromType(OBJECT_OPPONENT_3));
  // Two cycles of full power: 0.6, then 0.24 + 0.6 = 0.84.
  opp->setGlobalBodyAngle(90, f.wm.getCurrentTime() - 1);
  VecPosition vel;
  // 0.6 + 0.84 = 1.44, along the body angle of 90.
  expectVec(f.wm.predictPosAfterNrCycles(OBJECT_OPPONENT_3, 2, 100, &vel), 0, 1.44);
  // For a player the speed handed back is the decayed one after the last cycle: 0.84 * 0.4.
  expectVec(vel, 0, 0.336);
  // A body angle two cycles old is no longer trusted: direction 0.
  opp->setGlobalBodyAngle(90, f.wm.getCurrentTime() - 2);
  expectVec(f.wm.predictPosAfterNrCycles(OBJECT_OPPONENT_3, 2, 100), 1.44, 0);
  // An unknown player (never seen with its number) keeps its place.
  expectVec(f.wm.predictPosAfterNrCycles(OBJECT_OPPONENT_4, 2, 100), 0, 0);
}

TEST(PredictPosAfterNrCycles, AgentUsesItsBodyAndEffort) {
  WorldFixture f;
  placeAgent(f, VecPosition(5, 5), VecPosition(0, 0), 180, Stamina(4000, 0.5, 1));
  // The agent's own effort counts: 100 * 0.006 * 0.5 = 0.3 along 180 degrees, so x falls from 5 to
  // 4.7.
  expectVec(f.wm.predictAgentPos(1, 100), 4.7, 5);
  expectVec(f.wm.predictAgentPos(0, 100), 5, 5);
}

struct CyclesCase {
  const char* name;
  double angBody;
  VecPosition target;
  double angTurnSetting;
  int iCycles;
};

// The estimate is the distance over the top speed per cycle, cut to a whole number, plus the
// turns. The distance of 10.5 keeps clear of a whole number, so rounding cannot tip the result. At
// 99 degrees off it gives 10 + 1, at 100 degrees 10 + 2.
TEST(PredictNrCyclesToPoint, DistanceAndTurns) {
  const VecPosition far170(10.5, 170, POLAR);
  const CyclesCase cases[] = {
      {"within kicking distance, whatever the angle", 90, {0.5, 0}, 7, 0},
      {"straight ahead", 0, {10.5, 0}, 7, 10},
      {"20 degrees off needs no turn", 20, {10.5, 0}, 7, 10},
      {"21 degrees off needs one", 21, {10.5, 0}, 7, 11},
      {"99 degrees off needs one", 99, {10.5, 0}, 7, 11},
      {"100 degrees off needs two", 100, {10.5, 0}, 7, 12},
      // Read without normalisation this would be 340 degrees and two turns.
      {"-170 facing 170 is 20 degrees off", -170, far170, 7, 10},
      {"a turn setting above 90 counts no turn", 180, {10.5, 0}, 91, 10},
  };
  for (const CyclesCase& c : cases) {
    SCOPED_TRACE(c.name);
    WorldFixture f;
    placeAgent(f, VecPosition(0, 0), VecPosition(0, 0), c.angBody);
    EXPECT_EQ(f.wm.predictNrCyclesToPoint(f.wm.getAgentObjectType(), c.target, c.angTurnSetting),
              c.iCycles);
  }
}

TEST(PredictNrCyclesToPoint, OtherPlayersAndSpeedLimit) {
  WorldFixture f;
  f.place(OBJECT_OPPONENT_2, VecPosition(0, 0), 0);
  auto* opp = static_cast<PlayerObject*>(f.wm.getObjectPtrFromType(OBJECT_OPPONENT_2));
  // Stale angles count as facing 180: two turns.
  opp->setGlobalBodyAngle(0, f.wm.getCurrentTime() - 5);
  EXPECT_EQ(f.wm.predictNrCyclesToPoint(OBJECT_OPPONENT_2, VecPosition(10.5, 0), 7), 12);
  opp->setGlobalBodyAngle(0, f.wm.getCurrentTime() - 1);
  EXPECT_EQ(f.wm.predictNrCyclesToPoint(OBJECT_OPPONENT_2, VecPosition(10.5, 0), 7), 10);
  // A slower top speed than one metre per cycle takes longer.
  f.ss.setPlayerSpeedMax(0.8);
  // 10.5 / 0.8 = 13.125, cut to 13, and the angle is still fresh, so no turn is added. The limit
  // is changed last because the counts above depend on it.
  EXPECT_EQ(f.wm.predictNrCyclesToPoint(OBJECT_OPPONENT_2, VecPosition(10.5, 0), 7), 13);
}

TEST(PredictNrCyclesToObject, FarIllegalStillAndRolling) {
  WorldFixture f;
  placeAgent(f, VecPosition(0, 0), VecPosition(0, 0), 0);
  const ObjectT agent = f.wm.getAgentObjectType();
  f.place(OBJECT_BALL, VecPosition(40.5, 0));
  // 101 is the answer for a ball too far away, and for an illegal object as well.
  EXPECT_EQ(f.wm.predictNrCyclesToObject(agent, OBJECT_BALL), 101);
  EXPECT_EQ(f.wm.predictNrCyclesToObject(OBJECT_ILLEGAL, OBJECT_BALL), 101);

  f.place(OBJECT_BALL, VecPosition(5.5, 0));
  EXPECT_EQ(f.wm.predictNrCyclesToObject(agent, OBJECT_BALL), 5);

  // A rolling ball: the first cycle i at which the agent's estimate for the
  // ball's place i cycles ahead is below i.
  f.place(OBJECT_BALL, VecPosition(5.5, 0), 0, VecPosition(1, 0));
  // Stays -1 if the loop finds no cycle, and the comparison at the end then fails.
  int iExpected = -1;
  for (int i = 1; i < 40 && iExpected < 0; ++i) {
    // The sum 1 + 0.94 + ... over i terms is (1 - 0.94^i) / (1 - 0.94), added to the starting
    // distance.
    const double dX = 5.5 + (1 - std::pow(0.94, i)) / 0.06;
    const int iCycles = static_cast<int>(dX);
    // Stops at the first i that is no smaller than the estimate. At i = 14 the ball is at about
    // 15.16 and 15 cycles are too many; at i = 15 it is at about 15.58, still 15 cycles, and they
    // meet.
    if (i + 1 > iCycles) iExpected = iCycles;
  }
  EXPECT_EQ(f.wm.predictNrCyclesToObject(agent, OBJECT_BALL), iExpected);
}

TEST(PredictNrCyclesToObject, ReportsWhenTheSearchRunsOut) {
  WorldFixture f;
  placeAgent(f, VecPosition(0, 0), VecPosition(0, 0), 0);
  f.place(OBJECT_BALL, VecPosition(20.5, 0), 0, VecPosition(1, 0));
  // Cuts the search off after three cycles, long before the agent could reach a ball 20.5 metres
  // away that rolls on.
  f.ps.setPlayerWhenToIntercept(3);
  // The message goes to standard output, so the capture must begin before the call.
  testing::internal::CaptureStdout();
  const int iCycles = f.wm.predictNrCyclesToObject(f.wm.getAgentObjectType(), OBJECT_BALL);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "(WorldModel::predictNrCyclesToObject) Too much cycles??\n");
  // The estimate for the ball's place after three cycles.
  EXPECT_EQ(iCycles, static_cast<int>(20.5 + 1 + 0.94 + 0.94 * 0.94));
}

TEST(PredictContact, CollisionAfterDash) {
  WorldFixture f;
  f.setPlayMode(PM_PLAY_ON);
  placeAgent(f, VecPosition(0, 0), VecPosition(0, 0), 0);
  const SoccerCommand dash(CMD_DASH, 100);
  // After the dash the agent stands at (0.6, 0); touching needs less than
  // 0.3 + 0.085.
  f.place(OBJECT_BALL, VecPosition(0.9, 0));
  // The gap is 0.9 - 0.6 = 0.3, below 0.385. After a turn the agent is still at the origin, 0.9
  // from the ball.
  EXPECT_TRUE(f.wm.isCollisionAfterDash(dash));
  EXPECT_FALSE(f.wm.isCollisionAfterDash(SoccerCommand(CMD_TURN, 10)));
  f.place(OBJECT_BALL, VecPosition(1.0, 0));
  // A gap of 0.4 is just too wide.
  EXPECT_FALSE(f.wm.isCollisionAfterDash(dash));
  // The ball rolls into the agent.
  f.place(OBJECT_BALL, VecPosition(1.5, 0), 0, VecPosition(-0.6, 0));
  // The ball moves too: it comes to 1.5 - 0.6 = 0.9, again 0.3 from the agent.
  EXPECT_TRUE(f.wm.isCollisionAfterDash(dash));
}

struct KickCase {
  const char* name;
  double dBallDist;
  double dBallDir;
  VecPosition ballVel;
  double dPower;
  double dAngle;
  VecPosition posAfter;
};

TEST(PredictContact, BallAfterKick) {
  // Agent at the origin, body 30, ball at (1, 1) for the world model.
  const double dEdge = 0.3 + 0.085;
  // The kick goes along body plus kick angle, so -30 points along x and 60 along y. The rate of
  // 0.027 loses a quarter for a ball straight behind and a quarter at the margin's outer edge: 100
  // * 0.027 * 0.5 = 1.35, hence y = 2.35. In the capped case 0.5 + 2.7 = 3.2 is cut to 2.7.
  const KickCase cases[] = {
      {"ahead at the body's edge: full rate", dEdge, 0, {0, 0}, 100, -30, {3.7, 1}},
      {"speed capped at ball_speed_max", dEdge, 0, {0.5, 0}, 100, -30, {3.7, 1}},
      {"behind at the margin: half rate", dEdge + 0.7, 180, {0, 0}, 100, 60, {1, 2.35}},
      {"adds to the ball's speed", dEdge, 0, {0, 0.5}, 50, -30, {2.35, 1.5}},
  };
  for (const KickCase& c : cases) {
    SCOPED_TRACE(c.name);
    WorldFixture f;
    placeAgent(f, VecPosition(0, 0), VecPosition(0, 0), 30);
    f.place(OBJECT_BALL, VecPosition(1, 1), 0, c.ballVel);
    // The rate is taken from this relative position, while the ball starts from its global (1, 1).
    // The two need not agree, so distance and direction can vary without moving the start.
    f.wm.getObjectPtrFromType(OBJECT_BALL)
        ->setRelativePosition(c.dBallDist, c.dBallDir, f.wm.getCurrentTime());
    expectVec(f.wm.predictBallPosAfterCommand(SoccerCommand(CMD_KICK, c.dPower, c.dAngle)),
              c.posAfter.getX(), c.posAfter.getY());
  }
}

TEST(PredictContact, BallWithoutKickRollsOneCycle) {
  WorldFixture f;
  f.place(OBJECT_BALL, VecPosition(1, 1), 0, VecPosition(0.3, -0.2));
  // A command other than a kick leaves the ball to its own speed: 1 + 0.3 and 1 - 0.2.
  expectVec(f.wm.predictBallPosAfterCommand(SoccerCommand(CMD_DASH, 100)), 1.3, 0.8);
}

TEST(PredictContact, FeelableWithinVisibleDistancePlusSizes) {
  WorldFixture f;
  f.setPlayMode(PM_PLAY_ON);
  placeAgent(f, VecPosition(0, 0), VecPosition(0, 0), 0);
  // Feel distance 3 + 0.3 + 0.085; after the dash the agent is at (0.6, 0),
  // the opponent (predicted to dash along its body, 0) at (3.9, 0).
  f.place(OBJECT_OPPONENT_7, VecPosition(3.3, 0));
  // The gap is 3.9 - 0.6 = 3.3, within 3.385.
  EXPECT_TRUE(f.wm.predictIsFeelableAfterCommand(SoccerCommand(CMD_DASH, 100), OBJECT_OPPONENT_7));
  // With a turn the agent stays at the origin while the opponent is still predicted at 3.9, which
  // is out of reach.
  EXPECT_FALSE(f.wm.predictIsFeelableAfterCommand(SoccerCommand(CMD_TURN, 0.0), OBJECT_OPPONENT_7));
}

} // namespace
