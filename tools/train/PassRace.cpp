#include "tools/train/PassRace.h"

#include "pitch/AngleMath.h"
#include "pitch/BallActions.h"
#include "pitch/BodyActions.h"
#include "pitch/Movement.h"
#include "pitch/PitchConstants.h"
#include "pitch/PlayerType.h"
#include "pitch/World.h"

#include <algorithm>
#include <cmath>

namespace pitch {
namespace {

using C = PitchConstants;

// A goalkeeper catches the ball this far in front of him.
constexpr double GOALIE_REACH = 1.3;
// How far ahead a chaser looks along the ball's way.
constexpr int LOOK_AHEAD = 50;
// Off by more than this, a chaser turns before it dashes.
constexpr double TURN_THRESHOLD = 12.0;
// Speed a chaser runs at once it has accelerated (m per cycle), and the
// distance it loses while it accelerates.
constexpr double RUN_SPEED = 1.0;
constexpr double RUN_START_LOSS = 0.6;

const MotionParams& ballParams() {
  static const MotionParams params{C::kBallAccelMax, C::kBallSpeedMax, C::kBallRand, C::kBallDecay,
                                   C::kBallSize};
  return params;
}

double reachOf(const PassRace::Chaser& c, const PlayerType& type) {
  return c.isGoalie ? GOALIE_REACH : BallActions::kickableDistance(type);
}

// The cycles a player needs to be within `dReach` of `pos`.
double cyclesTo(const PlayerState& p, Vec2 pos, double dReach) {
  const double dDist = p.pos.dist(pos) - dReach;
  if (dDist <= 0.0) return 0.0;
  const double dTurn =
      std::fabs(AngleMath::normDeg((pos - p.pos).dirDeg() - p.body)) > TURN_THRESHOLD ? 1.0 : 0.0;
  return dTurn + (dDist + RUN_START_LOSS) / RUN_SPEED;
}

// The player's command for this cycle: towards the first point of the
// ball's (noise-free) way that it reaches in time.
void chase(PlayerState& p, const PlayerType& type, double dReach, const BallState& ball,
           PitchRandom* noise) {
  Vec2 posBall = ball.pos;
  Vec2 vel = ball.vel;
  Vec2 posTarget = posBall;
  for (int k = 1; k <= LOOK_AHEAD; ++k) {
    posBall += vel;
    vel *= C::kBallDecay;
    posTarget = posBall;
    if (cyclesTo(p, posBall, dReach) <= k) break;
  }
  const double dDist = p.pos.dist(posTarget);
  if (dDist <= 0.5 * dReach) return; // waits for the ball there
  const double dAngle = AngleMath::normDeg((posTarget - p.pos).dirDeg() - p.body);
  if (std::fabs(dAngle) > TURN_THRESHOLD) {
    p.bodyNext =
        BodyActions::turnedBody(p, type, dAngle * (1.0 + type.inertiaMoment * p.vel.length()),
                                noise);
  } else {
    BodyActions::applyDash(p, type, DashLegs::both(C::kMaxDashPower, 0.0), noise);
  }
}

bool outOfField(Vec2 pos) {
  return std::fabs(pos.x) > C::kPitchHalfLength || std::fabs(pos.y) > C::kPitchHalfWidth;
}

// Whether the ball went between the posts on its way from `from` to `to`.
bool crossedGoal(Vec2 from, Vec2 to) {
  if (to.x <= C::kPitchHalfLength) return false;
  const double dShare = to.x > from.x ? (C::kPitchHalfLength - from.x) / (to.x - from.x) : 0.0;
  const double y = from.y + dShare * (to.y - from.y);
  return std::fabs(y) < C::kGoalHalfWidth;
}

PlayerState kickerOf(const PassRace::Setup& s) {
  PlayerState kicker;
  kicker.enabled = true;
  kicker.pos = s.posKicker;
  kicker.body = s.kickerBody;
  return kicker;
}

BallState kicked(const PassRace::Setup& s, PitchRandom* noise) {
  const PlayerType type;
  BallState ball;
  ball.pos = s.posBall;
  ball.accel = BallActions::kickAccel(kickerOf(s), type, ball, s.kickPower, s.kickDir, noise);
  return ball;
}

void stepBall(BallState& ball, PitchRandom* noise) {
  MovingBody body{ball.pos, ball.vel, ball.accel};
  Movement::step(body, ballParams(), noise);
  ball.pos = body.pos;
  ball.vel = body.vel;
  ball.accel = body.accel;
}

} // namespace
} // namespace pitch

using namespace pitch;

Vec2 PassRace::ballAfterKick(const Setup& setup, PitchRandom* noise) {
  BallState ball = kicked(setup, noise);
  stepBall(ball, noise);
  return ball.pos;
}

bool PassRace::run(const Setup& setup, PitchRandom* noise) {
  // Step 1: the kick and the players as they stand.
  const PlayerType type;
  BallState ball = kicked(setup, noise);
  PlayerState players[MAX_CHASERS];
  double reach[MAX_CHASERS];
  int reaction[MAX_CHASERS];
  for (int i = 0; i < setup.numChasers; ++i) {
    const Chaser& c = setup.chasers[i];
    players[i].enabled = true;
    players[i].pos = c.pos;
    players[i].body = c.body;
    reaction[i] = c.reaction;
    if (noise != nullptr) {
      if (c.bAnyBody) players[i].body = noise->uniform(-180.0, 180.0);
      if (c.reactionSpread > 0) reaction[i] += noise->index(c.reactionSpread + 1);
    }
    players[i].bodyNext = players[i].body;
    reach[i] = reachOf(c, type);
  }
  const MotionParams playerParams{C::kPlayerAccelMax, type.playerSpeedMax, C::kPlayerRand,
                                  type.playerDecay, type.playerSize};

  const PlayerState kicker = kickerOf(setup);
  for (int t = 0; t < MAX_CYCLES; ++t) {
    // Step 2: the players' commands, on the ball they see now; the kicker's
    // later kicks (a ball no longer within his reach is not kicked).
    if (t >= 1 && t <= std::min(setup.numLaterKicks, MAX_LATER_KICKS)) {
      const Kick& k = setup.laterKicks[t - 1];
      ball.accel = BallActions::kickAccel(kicker, type, ball, k.power, k.dir, noise);
    }
    for (int i = 0; i < setup.numChasers; ++i)
      if (t >= reaction[i]) chase(players[i], type, reach[i], ball, noise);
    // Step 3: everything moves.
    const Vec2 posBefore = ball.pos;
    stepBall(ball, noise);
    for (int i = 0; i < setup.numChasers; ++i) {
      PlayerState& p = players[i];
      p.body = p.bodyNext;
      MovingBody body{p.pos, p.vel, p.accel};
      Movement::step(body, playerParams, noise);
      p.pos = body.pos;
      p.vel = body.vel;
      p.accel = body.accel;
    }
    // Step 4: a goal, a ball out of play, or a player at the ball.
    if (setup.goal == GoalT::SCORE && crossedGoal(posBefore, ball.pos)) return true;
    if (outOfField(ball.pos)) return false;
    bool bReceived = false;
    bool bLost = false;
    for (int i = 0; i < setup.numChasers; ++i) {
      if (players[i].pos.dist(ball.pos) > reach[i]) continue;
      if (setup.chasers[i].isReceiver)
        bReceived = true;
      else
        bLost = true;
    }
    if (bLost) return false;
    if (bReceived) return true;
  }
  return false;
}

double PassRace::successShare(const Setup& setup, int iRuns, PitchRandom& noise) {
  int iWon = 0;
  for (int r = 0; r < iRuns; ++r)
    if (run(setup, &noise)) ++iWon;
  return iRuns > 0 ? static_cast<double>(iWon) / iRuns : 0.0;
}
