/*
 * Separates overlapping bodies in rounds. A round measures the pairs at unchanged positions and
 * collects target places, then moves each body to the mean of its targets, so no pair sees
 * another's push halfway. Since a move can create a new overlap, rounds repeat until one finds
 * none or the limit is reached. Velocities are changed only after the last round, because the
 * rounds compare them to tell who ran into whom.
 */
#include "pitch/Collisions.h"

#include "pitch/PitchConstants.h"
#include "pitch/PitchRandom.h"
#include "pitch/PlayerTypes.h"

namespace pitch {

namespace {

using C = PitchConstants;
constexpr int kRounds = 10;
// Added to the touching distance so that rounding does not leave a separated pair slightly too
// close and count it again.
constexpr double kSeparation = 2e-10;
constexpr int kBall = World::kPlayers; // index of the ball in the push arrays

// Collects target positions, not offsets; sum / n is the new place, and n of zero means the body
// stays.
struct Push {
  Vec2 sum;
  int n = 0;
  void add(const Vec2& p) {
    sum += p;
    ++n;
  }
};

} // namespace

int Collisions::resolve(World& world, const PlayerTypes& types, int heldBy, PitchRandom& random,
                        bool reverseVelocities) {
  bool collided[World::kPlayers + 1] = {false};
  int toucher = -1;
  const bool playOn = PlayModes::isLive(world.mode);
  for (int round = 0; round < kRounds; ++round) {
    Push push[World::kPlayers + 1];
    bool any = false;
    for (int i = 0; i < World::kPlayers; ++i) {
      PlayerState& a = world.players[i];
      if (!a.onField()) continue;
      const double sizeA = types.at(a.type).playerSize;
      // The holder is exempt only from the ball and still collides with other players below.
      if (i != heldBy) {
        const Vec2 rel = a.pos - world.ball.pos;
        const double d = rel.length();
        const double min = sizeA + C::kBallSize;
        if (d < min) {
          any = true;
          collided[i] = collided[kBall] = true;
          // Whichever came faster ran into the other: a rolling ball hits the
          // player, a running player hits a ball at rest.
          const bool ballCame = world.ball.vel.length2() > a.vel.length2();
          a.state |= kStateBallCollide | (ballCame ? kStateBallToPlayer : kStatePlayerToBall);
          // Later slots and later rounds overwrite this, so the last contact found is the one
          // returned.
          toucher = i;
          // Two bodies on the same spot have no direction between them, so one is drawn.
          const Vec2 dir = d > 0.0 ? rel / d : Vec2::polar(1.0, random.uniform(-180.0, 180.0));
          const double gap = min + kSeparation;
          // In live play both give way, each to half the gap from the midpoint. Otherwise the
          // player makes the whole gap and the ball receives no target.
          if (playOn) {
            const Vec2 mid = (a.pos + world.ball.pos) * 0.5;
            push[i].add(mid + dir * (gap * 0.5));
            push[kBall].add(mid - dir * (gap * 0.5));
          } else {
            push[i].add(world.ball.pos + dir * gap);
          }
        }
      }
      // Starting behind i meets each pair once, so each side gets one push from it.
      for (int j = i + 1; j < World::kPlayers; ++j) {
        PlayerState& b = world.players[j];
        if (!b.onField()) continue;
        const double min = sizeA + types.at(b.type).playerSize;
        const Vec2 rel = a.pos - b.pos;
        const double d = rel.length();
        if (d >= min) continue;
        any = true;
        collided[i] = collided[j] = true;
        a.state |= kStatePlayerCollide;
        b.state |= kStatePlayerCollide;
        const Vec2 dir = d > 0.0 ? rel / d : Vec2::polar(1.0, random.uniform(-180.0, 180.0));
        const Vec2 mid = (a.pos + b.pos) * 0.5;
        const double half = (min + kSeparation) * 0.5;
        push[i].add(mid + dir * half);
        push[j].add(mid - dir * half);
      }
    }
    // If the last round still finds overlaps, its pushes are applied but not checked again.
    if (!any) break;
    for (int i = 0; i < World::kPlayers; ++i) {
      if (push[i].n > 0) world.players[i].pos = push[i].sum / push[i].n;
    }
    if (push[kBall].n > 0) world.ball.pos = push[kBall].sum / push[kBall].n;
  }
  if (reverseVelocities) {
    for (int i = 0; i < World::kPlayers; ++i) {
      // The flag makes this happen once per body however many contacts it had: a velocity of 2
      // becomes -0.2.
      if (collided[i]) world.players[i].vel *= -0.1;
    }
    if (collided[kBall]) world.ball.vel *= -0.1;
  }
  return toucher;
}

} // namespace pitch
