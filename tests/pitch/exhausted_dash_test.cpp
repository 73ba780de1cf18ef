// A default player that dashes 100 every cycle until it is exhausted: the
// pitch against the server's rule for a dash the stamina cannot pay for,
// worked out step by step here from the rule itself.

#include "pitch/ScriptedPitch.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace pitch;
using namespace pitchtest;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The rule, written out for a type-0 player dashing 100 straight ahead with
// noise off. While stamina + extra_stamina (50) cover the 100, both legs push
// with 100. Below that, the supply c is shared out leg after leg: the left
// leg gets c/2 and pushes with c, the right leg gets c*50/(c/2 + 50) and
// pushes with 2c*100/(c + 100); the body takes the mean push and turns by
// (push_l - push_r) * effort * 0.006 / (2 * 0.3) radians.
struct HandRule {
  double stamina = 8000, effort = 1, recovery = 1, capacity = 130600;
  double x = 0, y = 0, vx = 0, vy = 0, body = 0;
  double lastSupply = 0, lastTurn = 0;

  void dash() {
    const double c = std::min(100.0, stamina + 50.0);
    stamina = std::max(0.0, stamina - c);
    const double left = c;
    const double right = std::min(100.0, 2.0 * c * 100.0 / (c + 100.0));
    const double k = effort * 0.006;
    const double rad = body * kPi / 180.0;
    vx += (left + right) / 2.0 * k * std::cos(rad);
    vy += (left + right) / 2.0 * k * std::sin(rad);
    lastSupply = c;
    lastTurn = (left - right) * k / 0.6 * 180.0 / kPi;
    body += lastTurn;
    // The step: speed cap 1.05, move, decay 0.4.
    const double speed = std::hypot(vx, vy);
    if (speed > 1.05) {
      vx *= 1.05 / speed;
      vy *= 1.05 / speed;
    }
    x += vx;
    y += vy;
    vx *= 0.4;
    vy *= 0.4;
    // Stamina after the step.
    if (stamina <= 2400 && recovery > 0.5) recovery = std::max(0.5, recovery - 0.002);
    if (stamina <= 2400 && effort > 0.6) effort = std::max(0.6, effort - 0.005);
    if (stamina >= 4800 && effort < 1.0) effort = std::min(1.0, effort + 0.01);
    const double inc = std::min(std::min(recovery * 45.0, 8000.0 - stamina), capacity);
    stamina += inc;
    capacity -= inc;
  }
};

double angleGap(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return std::fabs(d);
}

} // namespace

TEST(ExhaustedDash, FollowsTheLegRuleBeforeAndAfterExhaustion) {
  PitchOptions o = ScriptedPitch::quiet();
  o.kickoffWait = -1; // never kicks off by itself: the test sets play on
  ScriptedPitch pitch(o);
  const int me = pitch.join("Alpha");
  ASSERT_EQ(me, 0);
  World& w = pitch.world();
  w.mode = PlayMode::PlayOn;
  w.ball.pos = {0.0, -30.0};
  // The player runs in place: it is put back to the same spot after every
  // step (nothing else depends on where it is), and its path is summed.
  const Vec2 spot(-30.0, 10.0);
  PlayerState& p = pitch.player(me);
  p.pos = spot;
  ASSERT_EQ(p.type, 0);

  HandRule hand;
  Vec2 path;
  int firstShort = 0;
  double supply145 = 0, turn145 = 0;
  struct Check {
    int cycle;
    bool exhausted;
  } checks[] = {{1, false},  {100, false}, {143, false}, {144, true}, {145, true},
                {146, true}, {184, true},  {250, true},  {340, true}};
  std::size_t next = 0;
  for (int cycle = 1; cycle <= 340; ++cycle) {
    ASSERT_TRUE(pitch.send(me, "(dash 100)"));
    pitch.steps(1);
    hand.dash();
    path += p.pos - spot;
    p.pos = spot;
    if (firstShort == 0 && hand.lastSupply < 100.0) firstShort = cycle;
    if (cycle == 145) {
      supply145 = hand.lastSupply;
      turn145 = hand.lastTurn;
    }
    if (next < sizeof checks / sizeof checks[0] && checks[next].cycle == cycle) {
      SCOPED_TRACE("cycle " + std::to_string(cycle));
      EXPECT_EQ(hand.lastSupply < 100.0, checks[next].exhausted);
      EXPECT_NEAR(path.x, hand.x, 1e-6);
      EXPECT_NEAR(path.y, hand.y, 1e-6);
      EXPECT_NEAR(p.vel.x, hand.vx, 1e-9);
      EXPECT_NEAR(p.vel.y, hand.vy, 1e-9);
      EXPECT_LT(angleGap(p.body, hand.body), 1e-6);
      EXPECT_NEAR(p.energy.stamina, hand.stamina, 1e-6);
      EXPECT_NEAR(p.energy.effort, hand.effort, 1e-12);
      ++next;
    }
  }
  EXPECT_EQ(next, sizeof checks / sizeof checks[0]);

  // By hand: 100 - 45 = 55 a cycle until stamina falls to 2400 (cycle 102),
  // then recovery and effort decay; the 144th dash finds 49.86 left.
  EXPECT_EQ(firstShort, 144);
  // The dash of cycle 145 finds 41.04: supply 91.04, pushes 91.04 and
  // 2*91.04*100/191.04 = 95.31, so 2.35 % more than one leg's 91.04 would
  // give, and a turn of (91.04 - 95.31) * 0.775 * 0.006 / 0.6 rad = -1.91
  // degrees (effort 0.775 then).
  EXPECT_NEAR(supply145, 91.04, 1e-9);
  EXPECT_NEAR(turn145, -1.9082, 1e-4);
  // Until then the body has not turned at all; afterwards it turns the
  // clockwise way by 1.9 to 3.9 degrees a dash.
  EXPECT_NEAR(hand.lastTurn, -3.8604, 1e-4);
  EXPECT_NEAR(p.energy.stamina, 23.4, 1e-6);
}
