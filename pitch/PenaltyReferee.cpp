/*
 * Runs the shoot-out as a state machine on the world's play mode: on-field, setup, ready, taken,
 * then score or miss, and back to setup until the outcome is decided. analyse() drives the timed
 * transitions, while the kick, touch and catch handlers react to players. Whatever ends a kick
 * goes through result(), which updates the tallies that outcome() reads after the next pause.
 * Sides are +1 for left and -1 for right, whereas m_goal is the sign of the x of the goal in use.
 */
#include "pitch/PenaltyReferee.h"

#include "pitch/PitchConstants.h"
#include "pitch/PitchRandom.h"
#include "pitch/Placement.h"
#include "pitch/Referee.h"

#include <cmath>

namespace pitch {

namespace {

using C = PitchConstants;

int teamOf(int side) {
  return World::teamIndex(side);
}

} // namespace

// With the mark 42.5 out, this is (10, 0) for the right goal and (-10, 0) for the left one.
Vec2 PenaltyReferee::mark() const {
  return {m_goal * (C::kPitchHalfLength - m_settings.distX), 0.0};
}

// The goal is drawn before the first side; swapping the draws would change the course of a seeded
// run. The tallies are not reset here, so one object serves one shoot-out. Negating m_goal turns
// the sign of the goal into a side: the left goal, -1, gives side +1 and the left mode.
void PenaltyReferee::begin(Referee& ref) {
  World& w = ref.world();
  w.shootOut = true;
  m_goal = ref.random().index(2) == 0 ? -1 : 1;
  m_first = ref.random().index(2) == 0 ? 1 : -1;
  m_kicking = m_first;
  m_kicker = -1;
  ref.putBallAt(mark());
  ref.changeMode(PlayModes::bySide(-m_goal, PlayMode::PenaltyOnfieldL), true);
}

int PenaltyReferee::defendingGoalie(const World& world) const {
  for (int i = 0; i < World::kPlayers; ++i) {
    const PlayerState& p = world.players[i];
    if (p.onField() && p.goalie && p.side == -m_kicking) return i;
  }
  return -1;
}

// Only the distance along x counts, and the limit itself is allowed: for the right goal and 14 m,
// x = 38.5 passes and 38.4 does not. Without a defending goalkeeper on the field the answer is
// false.
bool PenaltyReferee::goalieTooFar(const World& world) const {
  const int g = defendingGoalie(world);
  return g >= 0 && std::fabs(world.players[g].pos.x - goalX()) > m_settings.maxGoalieDistX;
}

void PenaltyReferee::analyse(Referee& ref, const Vec2& prevBall) {
  World& w = ref.world();
  const PlayMode m = w.mode;
  const int steps = ref.modeSteps();
  switch (m) {
  case PlayMode::PenaltyOnfieldL:
  case PlayMode::PenaltyOnfieldR:
  case PlayMode::PenaltyMissL:
  case PlayMode::PenaltyMissR:
  case PlayMode::PenaltyScoreL:
  case PlayMode::PenaltyScoreR: {
    if (steps < m_settings.beforeSetupWait) return;
    const Outcome o = outcome(w);
    if (o == Outcome::Open) {
      setup(ref);
    } else {
      finish(ref, o);
    }
    return;
  }
  case PlayMode::PenaltySetupL:
  case PlayMode::PenaltySetupR: {
    // The goalkeeper may not wait farther out than the distance allows.
    const int g = defendingGoalie(w);
    if (g >= 0 && goalieTooFar(w)) {
      w.players[g].pos.x = goalX() - m_goal * m_settings.maxGoalieDistX;
    }
    if (steps >= m_settings.setupWait) {
      ref.changeMode(PlayModes::bySide(m_kicking, PlayMode::PenaltyReadyL), true);
    }
    return;
  }
  case PlayMode::PenaltyReadyL:
  case PlayMode::PenaltyReadyR:
    // The goalkeeper's position is tested before the timeout, so if both happen in the same step
    // the kicking side is awarded the goal rather than charged with a miss.
    if (goalieTooFar(w)) {
      foul(ref, -m_kicking);
    } else if (steps >= m_settings.readyWait) {
      result(ref, false);
    }
    return;
  case PlayMode::PenaltyTakenL:
  case PlayMode::PenaltyTakenR: {
    const Vec2 ball = w.ball.pos;
    const double line = C::kPitchHalfLength + C::kBallSize;
    // The whole ball has to pass the line, at 52.5 + 0.085 = 52.585. The crossing point is
    // interpolated because the ball may be well past it by the end of the step: from (52, 6) to
    // (53.17, 8), t is 0.5 and y is 7, within 7.01 + 0.06, so it is a goal. This must precede the
    // out test below, which the same ball would also meet. The condition also keeps the divisor
    // from being zero.
    if (m_goal * ball.x > line && m_goal * prevBall.x <= line) {
      const double t = (m_goal * line - prevBall.x) / (ball.x - prevBall.x);
      const double y = prevBall.y + (ball.y - prevBall.y) * t;
      if (std::fabs(y) <= C::kGoalHalfWidth + C::kGoalPostRadius) {
        result(ref, true);
        return;
      }
    }
    const bool out =
        std::fabs(ball.x) > line || std::fabs(ball.y) > C::kPitchHalfWidth + C::kBallSize;
    if (out || steps >= m_settings.takenWait) result(ref, false);
    return;
  }
  default:
    return;
  }
}

void PenaltyReferee::setup(Referee& ref) {
  // The side that has kicked less kicks next; after a pair, the first again.
  m_kicking = m_kicks[0] == m_kicks[1] ? m_first : (m_kicks[0] < m_kicks[1] ? 1 : -1);
  m_kicker = -1;
  ref.putBallAt(mark());
  ref.changeMode(PlayModes::bySide(m_kicking, PlayMode::PenaltySetupL), true);
}

bool PenaltyReferee::takeTurn(const World& world, int slot) {
  const PlayerState& p = world.players[slot];
  bool* kicked = m_kicked[teamOf(p.side)];
  // A new round once every player of the team on the field has kicked.
  int players = 0;
  int done = 0;
  for (int k = 0; k < 11; ++k) {
    if (!world.players[World::slot(p.side, k + 1)].onField()) continue;
    ++players;
    if (kicked[k]) ++done;
  }
  // Counting just the players on the field lets a round end when someone has been sent off: with
  // ten left, the eleventh kick may be taken by any of them.
  if (done >= players) {
    for (int k = 0; k < 11; ++k)
      kicked[k] = false;
  }
  if (kicked[p.unum - 1]) return false;
  // The call has a side effect: it uses up the player's turn, so it must be made once per kick. A
  // second call in the same round returns false.
  kicked[p.unum - 1] = true;
  return true;
}

void PenaltyReferee::kickBy(Referee& ref, int slot) {
  World& w = ref.world();
  const PlayerState& p = w.players[slot];
  const PlayMode m = w.mode;
  const bool ready = m == PlayMode::PenaltyReadyL || m == PlayMode::PenaltyReadyR;
  const bool taken = m == PlayMode::PenaltyTakenL || m == PlayMode::PenaltyTakenR;
  if (ready) {
    if (p.side != m_kicking) {
      foul(ref, p.side);
      return;
    }
    if (!takeTurn(w, slot)) {
      foul(ref, m_kicking);
      return;
    }
    // Turn and kicker are recorded before the goalkeeper is checked, so the turn is spent even
    // when the goalkeeper's foul decides the kick.
    m_kicker = slot;
    if (goalieTooFar(w)) {
      foul(ref, -m_kicking);
      return;
    }
    ref.changeMode(PlayModes::bySide(m_kicking, PlayMode::PenaltyTakenL), true);
    return;
  }
  if (taken && slot != m_kicker && slot != defendingGoalie(w)) foul(ref, p.side);
}

void PenaltyReferee::onKick(Referee& ref, int slot) {
  kickBy(ref, slot);
}

// Touches count only once the kick is under way; in the ready mode a touch neither starts the kick
// nor is a foul.
void PenaltyReferee::onTouch(Referee& ref, int slot) {
  const PlayMode m = ref.world().mode;
  if (m == PlayMode::PenaltyTakenL || m == PlayMode::PenaltyTakenR) kickBy(ref, slot);
}

void PenaltyReferee::onCatch(Referee& ref, int slot) {
  World& w = ref.world();
  const PlayerState& p = w.players[slot];
  if (slot != defendingGoalie(w)) {
    foul(ref, p.side);
    return;
  }
  // Handling the ball outside the area of the goal in use is the
  // goalkeeper's foul; that area is the opponents' own for one of the two
  // goalkeepers.
  if (!Placement::inPenaltyArea(w.ball.pos, -m_goal, C::kBallSize)) {
    foul(ref, p.side);
    return;
  }
  result(ref, false);
}

void PenaltyReferee::foul(Referee& ref, int side) {
  ref.announce(side > 0 ? "penalty_foul_l" : "penalty_foul_r");
  // A foul by the kicking side is a miss, one by the defenders a goal.
  result(ref, side != m_kicking);
}

void PenaltyReferee::result(Referee& ref, bool scored) {
  World& w = ref.world();
  const int team = teamOf(m_kicking);
  ++m_kicks[team];
  if (scored) {
    ++w.penScored[team];
  } else {
    ++w.penMissed[team];
  }
  w.ball.vel = Vec2();
  w.ball.accel = Vec2();
  const PlayMode left = scored ? PlayMode::PenaltyScoreL : PlayMode::PenaltyMissL;
  ref.changeMode(PlayModes::bySide(m_kicking, left), true);
}

PenaltyReferee::Outcome PenaltyReferee::outcome(const World& world) const {
  const int n = m_settings.nrKicks;
  const int kl = m_kicks[0];
  const int kr = m_kicks[1];
  const int sl = world.penScored[0];
  const int sr = world.penScored[1];
  // Step 1: the regular kicks, decided early when one side cannot catch up.
  if (kl <= n && kr <= n) {
    // With five kicks, 3:0 after three each is decided, as 3 > 0 + 2; 3:1 is still open, as 3 > 1
    // + 2 fails.
    if (sl > sr + (n - kr)) return Outcome::LeftWins;
    if (sr > sl + (n - kl)) return Outcome::RightWins;
    if (kl < n || kr < n) return Outcome::Open;
  }
  // Step 2: kick by kick, judged after both sides have kicked as often.
  if (kl != kr) return Outcome::Open;
  if (sl != sr) return sl > sr ? Outcome::LeftWins : Outcome::RightWins;
  if (kl >= n + m_settings.maxExtraKicks) return Outcome::Draw;
  return Outcome::Open;
}

void PenaltyReferee::finish(Referee& ref, Outcome o) {
  // The lot is drawn only for a draw with randomWinner set, so other endings take no number from
  // the random sequence.
  if (o == Outcome::Draw && m_settings.randomWinner) {
    o = ref.random().index(2) == 0 ? Outcome::LeftWins : Outcome::RightWins;
  }
  switch (o) {
  case Outcome::LeftWins:
    ref.announce("penalty_winner_l");
    break;
  case Outcome::RightWins:
    ref.announce("penalty_winner_r");
    break;
  default:
    ref.announce("penalty_draw");
    break;
  }
  ref.endMatch();
}

} // namespace pitch
