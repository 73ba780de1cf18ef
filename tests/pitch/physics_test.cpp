// The pitch's physics against the reference formulas: angles and rounding,
// movement with caps and decay, dash, turn, neck, stamina, kick, catch,
// tackle and collisions. Noise is off unless a case says otherwise.

#include "pitch/AngleMath.h"
#include "pitch/BallActions.h"
#include "pitch/BodyActions.h"
#include "pitch/Collisions.h"
#include "pitch/Movement.h"
#include "pitch/PitchRandom.h"
#include "pitch/PlayerTypes.h"
#include "pitch/Stamina.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace pitch;

namespace {

constexpr double kTol = 1e-9;

PlayerState playerAt(double x, double y, double body) {
  PlayerState p;
  p.enabled = true;
  p.pos = {x, y};
  p.body = p.bodyNext = body;
  return p;
}

} // namespace

TEST(AngleMath, NormalisesRoundsAndQuantises) {
  struct Case {
    double in;
    double norm;
  } norms[] = {{0, 0}, {180, 180}, {-180, -180}, {190, -170}, {-190, 170}, {540, 180}, {725, 5}};
  for (const Case& c : norms)
    EXPECT_NEAR(AngleMath::normDeg(c.in), c.norm, kTol) << c.in;

  // rint: ties to even, sign of zero kept.
  EXPECT_EQ(AngleMath::rint(2.5), 2.0);
  EXPECT_EQ(AngleMath::rint(-5.5), -6.0);
  EXPECT_TRUE(std::signbit(AngleMath::rint(-0.3)));
  EXPECT_EQ(AngleMath::rintToInt(-0.3), 0);

  struct Q {
    double v, q, out;
  } quants[] = {{0.123, 0.1, 0.1}, {0.17, 0.1, 0.2}, {-0.031, 0.02, -0.04}, {3.7, 0.0, 3.7}};
  for (const Q& c : quants)
    EXPECT_NEAR(AngleMath::quantize(c.v, c.q), c.out, kTol) << c.v;
}

TEST(Movement, AcceleratesCapsAndDecays) {
  struct Case {
    Vec2 vel, accel;
    double accelMax, speedMax, decay;
    Vec2 pos, vel2; // after the step
  } cases[] = {
      // Plain acceleration then decay.
      {{0, 0}, {0.5, 0}, 1.0, 1.05, 0.4, {0.5, 0}, {0.2, 0}},
      // Acceleration capped to accel_max.
      {{0, 0}, {0, 2.0}, 1.0, 1.05, 0.4, {0, 1.0}, {0, 0.4}},
      // Speed capped only because there was an acceleration.
      {{1.0, 0}, {1.0, 0}, 1.0, 1.05, 0.4, {1.05, 0}, {0.42, 0}},
      // No acceleration: a speed above the cap is kept.
      {{2.0, 0}, {0, 0}, 1.0, 1.05, 0.4, {2.0, 0}, {0.8, 0}},
      // The ball: accel max 2.7, speed max 3, decay 0.94.
      {{2.5, 0}, {2.0, 0}, 2.7, 3.0, 0.94, {3.0, 0}, {2.82, 0}},
  };
  for (const Case& c : cases) {
    MovingBody b{{0, 0}, c.vel, c.accel};
    Movement::step(b, MotionParams{c.accelMax, c.speedMax, 0.1, c.decay, 0.3}, nullptr);
    EXPECT_NEAR(b.pos.x, c.pos.x, kTol);
    EXPECT_NEAR(b.pos.y, c.pos.y, kTol);
    EXPECT_NEAR(b.vel.x, c.vel2.x, kTol);
    EXPECT_NEAR(b.vel.y, c.vel2.y, kTol);
    EXPECT_TRUE(b.accel.isZero());
  }
}

TEST(Movement, NoiseStaysWithinRandTimesSpeed) {
  PitchRandom random(7);
  for (int i = 0; i < 200; ++i) {
    Vec2 v(1.0, 0.0);
    Movement::addNoise(v, 0.1, random);
    EXPECT_LE((v - Vec2(1.0, 0.0)).length(), 0.1 + kTol);
  }
}

TEST(Movement, GoalPostBouncesTheBall) {
  // Ball rolling straight at the post of the right goal's bottom side.
  const Vec2 post(52.5 - 0.06, 7.01 + 0.06);
  MovingBody b{{post.x - 1.0, post.y}, {2.0, 0.0}, {}};
  const bool hit = Movement::step(b, MotionParams{2.7, 3.0, 0.05, 0.94, 0.085}, nullptr);
  EXPECT_TRUE(hit);
  EXPECT_LT(b.vel.x, 0.0);
  EXPECT_GE((b.pos - post).length(), 0.06 + 0.085 - 1e-9);
  // A ball passing well wide is untouched.
  MovingBody far{{0, 0}, {2.0, 0.0}, {}};
  EXPECT_FALSE(Movement::step(far, MotionParams{2.7, 3.0, 0.05, 0.94, 0.085}, nullptr));
}

TEST(BodyActions, DashDirectionRate) {
  struct Case {
    double dir, rate;
  } cases[] = {{0, 1.0}, {45, 0.7}, {90, 0.4}, {-90, 0.4}, {135, 0.55}, {180, 0.7}, {-180, 0.7}};
  for (const Case& c : cases)
    EXPECT_NEAR(BodyActions::dashDirRate(c.dir), c.rate, kTol) << c.dir;
}

TEST(BodyActions, DashAcceleratesAndUsesStamina) {
  const PlayerTypes types;
  struct Case {
    DashLegs legs;
    double stamina, effort;
    double accelX, accelY, staminaAfter, body;
  } cases[] = {
      {DashLegs::both(100, 0), 8000, 1.0, 0.6, 0.0, 7900, 0},
      {DashLegs::both(81, 0), 8000, 1.0, 0.486, 0.0, 7919, 0},
      // Negative power is clamped to 0: nothing happens.
      {DashLegs::both(-12, 0), 8000, 1.0, 0.0, 0.0, 8000, 0},
      // Over max power: clamped to 100.
      {DashLegs::both(250, 0), 8000, 1.0, 0.6, 0.0, 7900, 0},
      // Sideways at 90 degrees: rate 0.4.
      {DashLegs::both(100, 90), 8000, 1.0, 0.0, 0.24, 7900, 0},
      // Effort scales the acceleration.
      {DashLegs::both(50, 0), 8000, 0.8, 0.24, 0.0, 7950, 0},
      // Short of stamina: the 70 that stamina + extra_stamina hold are shared
      // out leg after leg: left 70, right 2*70*100/170; the mean pushes and
      // the stronger right leg turns the body by (70 - 82.35)*0.006/0.6 rad.
      {DashLegs::both(100, 0), 20, 1.0, 0.006 * (70 + 14000.0 / 170) / 2, 0.0, 0,
       (70 - 14000.0 / 170) * 0.006 / 0.6 * 180 / 3.14159265358979323846},
      // Two legs: the mean of both pushes, and the difference turns.
      {{60, 0, 40, 0},
       8000,
       1.0,
       0.3,
       0.0,
       7950,
       (60 - 40) * 0.006 / 0.6 * 180 / 3.14159265358979323846},
      {{50, 90, 50, -90}, 8000, 1.0, 0.0, 0.0, 7950, 0},
  };
  for (const Case& c : cases) {
    PlayerState p = playerAt(0, 0, 0);
    p.energy.stamina = c.stamina;
    p.energy.effort = c.effort;
    BodyActions::applyDash(p, types.at(0), c.legs, nullptr);
    EXPECT_NEAR(p.accel.x, c.accelX, 1e-9) << c.legs.powerL << " " << c.legs.dirL;
    EXPECT_NEAR(p.accel.y, c.accelY, 1e-9) << c.legs.powerL << " " << c.legs.dirL;
    EXPECT_NEAR(p.energy.stamina, c.staminaAfter, 1e-9);
    EXPECT_NEAR(p.body, c.body, 1e-9) << c.legs.powerL << " " << c.stamina;
    EXPECT_NEAR(p.bodyNext, c.body, 1e-9);
  }
}

TEST(BodyActions, TurnDependsOnInertiaAndSpeed) {
  const PlayerTypes types;
  struct Case {
    double body, moment, speed, result;
  } cases[] = {
      {0, 60, 0, 60},   {0, 400, 0, 180},    {170, 30, 0, -160},
      {0, 60, 0.2, 30}, {10, -90, 0.4, -20}, {0, -180, 0, -180},
  };
  for (const Case& c : cases) {
    PlayerState p = playerAt(0, 0, c.body);
    p.vel = {c.speed, 0};
    EXPECT_NEAR(BodyActions::turnedBody(p, types.at(0), c.moment, nullptr), c.result, 1e-9);
  }
  // With noise the turn lies within +-10 % of the noiseless one.
  PitchRandom random(3);
  PlayerState p = playerAt(0, 0, 0);
  for (int i = 0; i < 100; ++i) {
    const double t = BodyActions::turnedBody(p, types.at(0), 50, &random);
    EXPECT_GE(t, 45.0 - kTol);
    EXPECT_LE(t, 55.0 + kTol);
  }
}

TEST(BodyActions, NeckTurnsWithinLimits) {
  struct Case {
    double neck, moment, result;
  } cases[] = {{0, 30, 30}, {80, 30, 90}, {-80, -45, -90}, {10, -500, -90}, {0, 0, 0}};
  for (const Case& c : cases) {
    PlayerState p = playerAt(0, 0, 0);
    p.neck = c.neck;
    EXPECT_NEAR(BodyActions::turnedNeck(p, c.moment), c.result, kTol);
  }
}

TEST(Stamina, StepUpdateRecoversAndDecaysEffort) {
  const PlayerTypes types;
  const PlayerType& t0 = types.at(0);
  struct Case {
    StaminaState before;
    StaminaState after;
  } cases[] = {
      // Plain recovery of 45.
      {{7919, 1, 1, 130600}, {7964, 1, 1, 130555}},
      // Capped at the maximum.
      {{7990, 1, 1, 130600}, {8000, 1, 1, 130590}},
      // Low stamina: recovery and effort decay first.
      {{2000, 1, 1, 130600}, {2000 + 45 * 0.998, 0.995, 0.998, 130600 - 45 * 0.998}},
      // Effort back up above 60 %.
      {{5000, 0.9, 1, 130600}, {5045, 0.91, 1, 130555}},
      // Capacity used up: no recovery at all.
      {{3000, 1, 1, 0}, {3000, 1, 1, 0}},
      // Minimum effort and recovery are kept.
      {{100, 0.6, 0.5, 10}, {110, 0.6, 0.5, 0}},
  };
  for (const Case& c : cases) {
    StaminaState s = c.before;
    Stamina::stepUpdate(s, t0);
    EXPECT_NEAR(s.stamina, c.after.stamina, 1e-9);
    EXPECT_NEAR(s.effort, c.after.effort, 1e-9);
    EXPECT_NEAR(s.recovery, c.after.recovery, 1e-9);
    EXPECT_NEAR(s.capacity, c.after.capacity, 1e-9);
  }
}

TEST(BallActions, KickPowerFallsWithAngleAndDistance) {
  const PlayerTypes types;
  const PlayerType& t = types.at(0);
  struct Case {
    Vec2 ball;
    double body, power, dir;
    double accel; // length of the noiseless acceleration
  } cases[] = {
      // Ball touching the player, straight ahead: full rate 0.027.
      {{0.385, 0}, 0, 100, 0, 2.7},
      // Ball at the edge of the kickable area: 1 - 0.25 = 0.75.
      {{1.085, 0}, 0, 100, 0, 2.025},
      // Ball behind: direction difference 180 costs another 0.25.
      {{-0.385, 0}, 0, 100, 0, 2.025},
      // Half power, ball at 90 degrees at half the margin.
      {{0, 0.735}, 0, 50, 30, 50 * 0.027 * (1 - 0.125 - 0.125)},
      // Out of reach: nothing.
      {{1.2, 0}, 0, 100, 0, 0.0},
  };
  for (const Case& c : cases) {
    const PlayerState p = playerAt(0, 0, c.body);
    BallState ball;
    ball.pos = c.ball;
    const Vec2 a = BallActions::kickAccel(p, t, ball, c.power, c.dir, nullptr);
    EXPECT_NEAR(a.length(), c.accel, 1e-9);
    if (c.accel > 0) {
      EXPECT_NEAR(a.dirDeg(), c.dir + c.body, 1e-9);
    }
  }
  EXPECT_NEAR(BallActions::kickableDistance(t), 1.085, kTol);
}

TEST(BallActions, CatchAreaAndOutcome) {
  const PlayerTypes types;
  struct Case {
    Vec2 ball;
    double dir;
    CatchOutcome outcome;
  } cases[] = {
      {{1.0, 0.0}, 0, CatchOutcome::Caught},      {{1.2, 0.5}, 0, CatchOutcome::Caught},
      {{1.3, 0.0}, 0, CatchOutcome::OutOfReach},  {{1.0, 0.6}, 0, CatchOutcome::OutOfReach},
      {{-0.5, 0.0}, 0, CatchOutcome::OutOfReach}, {{0.0, 1.0}, 90, CatchOutcome::Caught},
      {{0.0, 1.0}, 150, CatchOutcome::Caught}, // direction clamped to 90
  };
  for (const Case& c : cases) {
    PlayerState p = playerAt(0, 0, 0);
    BallState ball;
    ball.pos = c.ball;
    EXPECT_EQ(BallActions::tryCatch(p, types.at(0), ball, c.dir, nullptr), c.outcome)
        << c.ball.x << "," << c.ball.y;
    if (c.outcome == CatchOutcome::Caught) {
      // The keeper ends up touching the ball, facing it, standing still.
      EXPECT_NEAR((ball.pos - p.pos).length(), 0.385, 1e-9);
      EXPECT_NEAR(p.bodyNext, c.ball.dirDeg(), 1e-9);
    }
  }
}

TEST(BallActions, TackleProbabilityAndPower) {
  const PlayerTypes types;
  struct Case {
    Vec2 ball;
    double fail;
  } cases[] = {
      {{1.0, 0.0}, std::pow(0.5, 6)},
      {{2.0, 0.0}, 1.0},
      {{1.0, 0.625}, 2 * std::pow(0.5, 6)},
      {{-0.5, 0.0}, 1.0}, // behind: no back tackles
  };
  for (const Case& c : cases) {
    const PlayerState p = playerAt(0, 0, 0);
    BallState ball;
    ball.pos = c.ball;
    EXPECT_NEAR(BallActions::tackleFailProbability(p, ball), c.fail, 1e-12);
  }
  const PlayerState p = playerAt(0, 0, 0);
  BallState ball;
  ball.pos = {1.0, 0.0};
  const Vec2 a = BallActions::tackleAccel(p, types.at(0), ball, 100, 0.0, nullptr);
  EXPECT_NEAR(a.x, 2.7, 1e-9);
  EXPECT_NEAR(a.y, 0.0, 1e-9);
}

TEST(Collisions, SeparatesOverlapsAndReversesVelocities) {
  PlayerTypes types;
  PitchRandom random(1);
  World w;
  w.mode = PlayMode::PlayOn;
  PlayerState& a = w.players[0];
  PlayerState& b = w.players[11];
  a.enabled = b.enabled = true;
  a.pos = {0.0, 0.0};
  b.pos = {0.4, 0.0};
  a.vel = {0.5, 0.0};
  b.vel = {-0.5, 0.0};
  w.ball.pos = {10.0, 10.0};
  Collisions::resolve(w, types, -1, random, true);
  EXPECT_NEAR((a.pos - b.pos).length(), 0.6, 1e-6);
  EXPECT_NEAR(a.pos.x + b.pos.x, 0.4, 1e-9); // symmetric about the midpoint
  EXPECT_NEAR(a.vel.x, -0.05, 1e-12);
  EXPECT_NEAR(b.vel.x, 0.05, 1e-12);

  // Outside play_on the ball stays where it is and the player moves.
  World w2;
  w2.mode = PlayMode::KickOffL;
  w2.players[0].enabled = true;
  w2.players[0].pos = {0.1, 0.0};
  const int toucher = Collisions::resolve(w2, types, -1, random, true);
  EXPECT_EQ(toucher, 0);
  EXPECT_NEAR(w2.ball.pos.x, 0.0, kTol);
  EXPECT_NEAR(w2.players[0].pos.x, 0.385, 1e-6);

  // A goalkeeper holding the ball does not collide with it.
  World w3;
  w3.players[0].enabled = true;
  w3.players[0].pos = {0.1, 0.0};
  EXPECT_EQ(Collisions::resolve(w3, types, 0, random, true), -1);
  EXPECT_NEAR(w3.players[0].pos.x, 0.1, kTol);
}
