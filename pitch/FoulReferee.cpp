/*
 * Decides whether a tackle is punished and how. judge() walks the opponents on the field in slot
 * order: an intentional tackle is settled by the first one who can kick the ball, any other by
 * charges() and a detection draw for each charged opponent until one succeeds. The world is only
 * read, so a card is returned but not recorded here.
 */
#include "pitch/FoulReferee.h"

#include "pitch/AngleMath.h"
#include "pitch/BallActions.h"
#include "pitch/PitchRandom.h"
#include "pitch/PlayerTypes.h"

#include <cmath>

namespace pitch {

namespace {

// Without a generator, detection at 0.5 counts as certain and a red card at 0.0 as impossible, so
// a first intentional foul gives yellow.
bool decide(PitchRandom* chance, double p) {
  return chance != nullptr ? chance->decide(p) : p >= 0.5;
}

bool canKick(const World& world, const PlayerTypes& types, const PlayerState& q) {
  return BallActions::kickable(q, types.at(q.type), world.ball);
}

} // namespace

bool FoulReferee::charges(const World& world, const PlayerTypes& types, int tackler, int opponent) {
  const PlayerState& t = world.players[tackler];
  const PlayerState& q = world.players[opponent];
  if (!q.onField() || q.side == t.side || !canKick(world, types, q)) return false;
  if (q.dashTime < world.time - 1) return false;
  const Vec2 toBall = world.ball.pos - t.pos;
  const Vec2 toOpponent = q.pos - t.pos;
  const double ballDist = toBall.length();
  if (ballDist <= 0.0 || toOpponent.length() > ballDist) return false;
  const Vec2 u = toBall / ballDist;
  const double along = toOpponent.dot(u);
  // The cross product with the unit vector is the distance from the line: u = (1, 0) and an offset
  // of (1, 0.4) give 0.4.
  const double across = std::fabs(toOpponent.x * u.y - toOpponent.y * u.x);
  if (along <= 0.0 || across > 2.0 * types.at(t.type).playerSize) return false;
  return std::fabs(AngleMath::normDeg(q.body - toBall.dirDeg())) <= 90.0;
}

FoulCall FoulReferee::judge(const World& world, const PlayerTypes& types, int tackler,
                            bool intentional, PitchRandom* chance) {
  const PlayerState& t = world.players[tackler];
  for (int i = 0; i < World::kPlayers; ++i) {
    const PlayerState& q = world.players[i];
    if (!q.onField() || q.side == t.side) continue;
    if (intentional) {
      if (!canKick(world, types, q)) continue;
      // An unseen foul ends the search, so further opponents bring no second draw.
      if (!decide(chance, kDetectProbability)) return FoulCall::None;
      // An earlier yellow card means red without using up a random draw.
      const bool red = t.yellowCards > 0 || decide(chance, kRedCardProbability);
      return red ? FoulCall::RedCard : FoulCall::YellowCard;
    }
    if (charges(world, types, tackler, i) && decide(chance, kDetectProbability)) {
      return FoulCall::Foul;
    }
  }
  return FoulCall::None;
}

} // namespace pitch
