/*
 * Keeps the current spell of one side with the ball and, from how it began and how the spell
 * before it began, names the origin of a goal. A kick-off, restart or dropped ball overwrites the
 * spell outright; a touch replaces it only when the side changes. goalOrigin just reads this
 * state, so it has to be asked before the next kick-off overwrites it.
 */
#include "tools/matchstats/Possession.h"

namespace matchstats {

namespace {

// A third of the 105 m field.
constexpr double kThird = 105.0 / 6.0;

} // namespace

int Possession::third(int side, double x) {
  const double ahead = side == 0 ? x : -x; // towards the opponents' goal
  if (ahead < -kThird) return 0;
  if (ahead > kThird) return 2;
  return 1;
}

void Possession::kickOff(int side) {
  m_spell = Spell{side, Start::KickOff, 0.0, Start::DropBall};
  m_lastTouch = -1;
}

void Possession::restart(int side) {
  m_spell = Spell{side, Start::Restart, 0.0, Start::DropBall};
}

void Possession::dropBall() {
  m_spell = Spell{};
}

void Possession::touch(int side, double x) {
  m_lastTouch = side;
  if (m_spell.side == side) return;
  if (m_spell.side < 0) {
    m_spell = Spell{side, Start::DropBall, x, Start::DropBall};
    return;
  }
  // Memory goes back one spell: a touch that ends a restart's spell stores Restart in lostFrom,
  // and the next change of side stores InPlay.
  m_spell = Spell{side, Start::InPlay, x, m_spell.start};
}

GoalOrigin Possession::goalOrigin(int scorer) const {
  const int conceding = 1 - scorer;
  if (m_lastTouch == conceding) return kOriginOwnGoal;
  if (m_spell.side != scorer) return kOriginOwnGoal;
  switch (m_spell.start) {
  case Start::KickOff:
    return kOriginOpponentKickOff;
  case Start::Restart:
    return kOriginOpponentRestart;
  case Start::DropBall:
    return kOriginDropBall;
  case Start::InPlay:
    break;
  }
  if (m_spell.lostFrom == Start::KickOff) return kOriginOwnKickOffLost;
  if (m_spell.lostFrom == Start::Restart) return kOriginOwnRestartLost;
  // With side 1 conceding, a ball won at x = 30 counts as -30, below -17.5: its own third.
  switch (third(conceding, m_spell.x)) {
  case 0:
    return kOriginLostInOwnThird;
  case 1:
    return kOriginLostInMidfield;
  default:
    return kOriginLostInAttackingThird;
  }
}

} // namespace matchstats
