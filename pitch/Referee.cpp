#include "pitch/Referee.h"

#include "pitch/AngleMath.h"
#include "pitch/Outbox.h"
#include "pitch/PitchConstants.h"
#include "pitch/PitchRandom.h"
#include "pitch/Placement.h"
#include "pitch/PlayerTypes.h"
#include "pitch/Stamina.h"

#include <cmath>
#include <cstdio>

namespace pitch {

namespace {

using C = PitchConstants;

double sign(double v) {
  return v < 0.0 ? -1.0 : 1.0;
}

PlayMode bySide(int side, PlayMode left, PlayMode right) {
  return side > 0 ? left : right;
}

} // namespace

Referee::Referee(World& world, PlayerTypes& types, PitchRandom& random, Outbox& out,
                 const Settings& settings)
    : m_world(world), m_types(types), m_random(random), m_out(out), m_settings(settings) {}

void Referee::announce(const char* word) {
  m_buffer.clear();
  m_buffer.append("(hear ");
  m_buffer.appendInt(m_world.time);
  m_buffer.append(" referee ");
  m_buffer.append(word);
  m_buffer.appendChar(')');
  for (int i = 0; i < World::kPlayers; ++i) {
    if (m_world.players[i].enabled) m_out.send(i, m_buffer.c_str(), m_buffer.size());
  }
}

void Referee::changeMode(PlayMode mode, bool announceIt) {
  m_world.mode = mode;
  m_modeSteps = 0;
  m_stuckRef = m_world.ball.pos;
  m_stuckSteps = 0;
  if (mode != PlayMode::FreeKickL && mode != PlayMode::FreeKickR) m_heldBy = -1;
  if (announceIt) announce(PlayModes::word(mode));
}

void Referee::putBallAt(const Vec2& pos) {
  m_world.ball.pos = pos;
  m_world.ball.vel = Vec2();
  m_world.ball.accel = Vec2();
  m_prevBall = pos;
}

bool Referee::teamsComplete() const {
  for (const PlayerState& p : m_world.players) {
    if (!p.enabled) return false;
  }
  return true;
}

bool Referee::moveAllowed(int slot) const {
  switch (m_world.mode) {
  case PlayMode::BeforeKickOff:
  case PlayMode::AfterGoalL:
  case PlayMode::AfterGoalR:
    return true;
  case PlayMode::FreeKickL:
  case PlayMode::FreeKickR:
    return slot == m_heldBy;
  default:
    return false;
  }
}

void Referee::onKick(int slot) {
  m_lastTouch = slot;
  m_lastTouchWasKick = true;
  m_heldBy = -1;
  const PlayMode m = m_world.mode;
  if (PlayModes::isSetPlay(m) && m != PlayMode::GoalKickL && m != PlayMode::GoalKickR) {
    changeMode(PlayMode::PlayOn, true);
  }
}

void Referee::onTouch(int slot) {
  m_lastTouch = slot;
  m_lastTouchWasKick = false;
}

bool Referee::onCatch(int slot) {
  const PlayerState& keeper = m_world.players[slot];
  const int side = keeper.side;
  const Vec2 ball = m_world.ball.pos;
  if (!Placement::inPenaltyArea(ball, side, C::kBallSize)) {
    m_freeKickSpot = ball;
    changeMode(bySide(side, PlayMode::CatchFaultL, PlayMode::CatchFaultR), true);
    return false;
  }
  if (m_lastTouchWasKick && m_lastTouch >= 0 && m_lastTouch != slot &&
      m_world.players[m_lastTouch].side == side) {
    // Indirect free kick at the catch spot, out of the goal area.
    Vec2 spot = ball;
    const double goalAreaX = C::kPitchHalfLength - C::kGoalAreaLength;
    if (std::fabs(spot.x) > goalAreaX && std::fabs(spot.y) < C::kGoalAreaHalfWidth) {
      spot = {sign(spot.x) * goalAreaX, sign(spot.y) * C::kGoalAreaHalfWidth};
    }
    m_freeKickSpot = spot;
    changeMode(bySide(side, PlayMode::BackPassL, PlayMode::BackPassR), true);
    return false;
  }
  announce(side > 0 ? "goalie_catch_ball_l" : "goalie_catch_ball_r");
  changeMode(bySide(side, PlayMode::FreeKickL, PlayMode::FreeKickR), true);
  m_world.ball.vel = Vec2();
  m_world.ball.accel = Vec2();
  m_heldBy = slot;
  m_lastTouch = slot;
  m_lastTouchWasKick = false;
  return true;
}

void Referee::analyse() {
  ++m_modeSteps;
  const PlayMode m = m_world.mode;
  if (m == PlayMode::TimeOver) return;
  if (m == PlayMode::BeforeKickOff) {
    Placement::kickOffPositions(m_world, m_half == 1 ? 1 : -1, true, m_types, m_random);
    m_prevBall = m_world.ball.pos;
    return;
  }
  if (PlayModes::isStoppage(m)) {
    checkStoppage();
  } else {
    checkTime();
    if (m_world.mode == PlayMode::PlayOn) checkBallStuck();
    checkSetPlay();
    checkGoalAndOut();
  }
  placeForMode();
  Placement::keepInOuterArea(m_world);
  m_prevBall = m_world.ball.pos;
}

void Referee::checkTime() {
  if (m_half == 1 && m_world.time >= m_settings.halfCycles) {
    announce("half_time");
    m_half = 2;
    m_waitSteps = 0;
    putBallAt(Vec2());
    changeMode(PlayMode::BeforeKickOff, true);
  } else if (m_half == 2 && m_world.time >= 2 * m_settings.halfCycles) {
    announce("time_up");
    changeMode(PlayMode::TimeOver, true);
    m_gameOverSteps = 0;
  }
}

void Referee::checkStoppage() {
  const PlayMode m = m_world.mode;
  const bool goal = m == PlayMode::AfterGoalL || m == PlayMode::AfterGoalR;
  const int wait = goal ? C::kGoalStoppage : C::kFaultStoppage;
  if (m_modeSteps <= wait) return;
  switch (m) {
  case PlayMode::AfterGoalL:
    kickOff(-1);
    break;
  case PlayMode::AfterGoalR:
    kickOff(1);
    break;
  case PlayMode::CatchFaultL:
  case PlayMode::CatchFaultR: {
    const int fouled = m == PlayMode::CatchFaultL ? -1 : 1;
    Vec2 spot = m_freeKickSpot;
    if (Placement::inPenaltyArea(spot, -fouled, 0.0)) {
      spot.x = fouled * (C::kPitchHalfLength - C::kPenaltyAreaLength);
    }
    putBallAt(spot);
    changeMode(bySide(fouled, PlayMode::FreeKickL, PlayMode::FreeKickR), true);
    break;
  }
  case PlayMode::BackPassL:
  case PlayMode::BackPassR: {
    const int fouled = m == PlayMode::BackPassL ? -1 : 1;
    putBallAt(m_freeKickSpot);
    changeMode(bySide(fouled, PlayMode::IndirectFreeKickL, PlayMode::IndirectFreeKickR), true);
    break;
  }
  default:
    break;
  }
}

void Referee::checkBallStuck() {
  if ((m_world.ball.pos - m_stuckRef).length() > C::kBallStuckArea) {
    m_stuckRef = m_world.ball.pos;
    m_stuckSteps = 0;
    return;
  }
  if (++m_stuckSteps >= C::kDropBallTime) dropBall();
}

void Referee::checkSetPlay() {
  const PlayMode m = m_world.mode;
  if (!PlayModes::isSetPlay(m)) return;
  if (m == PlayMode::GoalKickL || m == PlayMode::GoalKickR) {
    const int side = m == PlayMode::GoalKickL ? 1 : -1;
    if (!Placement::inPenaltyArea(m_world.ball.pos, side, 0.0)) {
      changeMode(PlayMode::PlayOn, true);
      return;
    }
  }
  if (m_modeSteps >= C::kDropBallTime) dropBall();
}

void Referee::dropBall() {
  Vec2 pos = m_world.ball.pos;
  pos.x = AngleMath::clamp(pos.x, -C::kPitchHalfLength, C::kPitchHalfLength);
  pos.y = AngleMath::clamp(pos.y, -C::kPitchHalfWidth, C::kPitchHalfWidth);
  for (int side = -1; side <= 1; side += 2) {
    if (Placement::inPenaltyArea(pos, side, 0.0)) {
      pos = {-side * (C::kPitchHalfLength - C::kPenaltyAreaLength),
             sign(pos.y) * C::kPenaltyAreaHalfWidth};
    }
  }
  putBallAt(pos);
  m_lastTouch = -1;
  m_lastTouchWasKick = false;
  announce("drop_ball");
  Placement::clearFromBall(m_world, 0, m_types);
  changeMode(PlayMode::PlayOn, true);
}

void Referee::awardOut(PlayMode mode, const Vec2& ballPos) {
  putBallAt(ballPos);
  changeMode(mode, true);
}

void Referee::checkGoalAndOut() {
  const Vec2 prev = m_prevBall;
  const Vec2 cur = m_world.ball.pos;
  const double goalLine = C::kPitchHalfLength + C::kBallSize;
  if (std::fabs(cur.x) > goalLine && std::fabs(prev.x) <= goalLine) {
    const double line = sign(cur.x) * goalLine;
    const double t = cur.x != prev.x ? (line - prev.x) / (cur.x - prev.x) : 1.0;
    const double y = prev.y + (cur.y - prev.y) * t;
    if (std::fabs(y) <= C::kGoalHalfWidth + C::kGoalPostRadius) {
      const int scorer = cur.x > 0.0 ? 1 : -1;
      const int team = World::teamIndex(scorer);
      ++m_world.score[team];
      char word[32];
      std::snprintf(word, sizeof word, "goal_%c_%d", scorer > 0 ? 'l' : 'r', m_world.score[team]);
      announce(word);
      m_world.ball.vel = Vec2();
      m_world.ball.accel = Vec2();
      changeMode(bySide(scorer, PlayMode::AfterGoalL, PlayMode::AfterGoalR), false);
      return;
    }
  }
  const int toucherSide = m_lastTouch >= 0 ? m_world.players[m_lastTouch].side : 0;
  if (std::fabs(cur.y) > C::kPitchHalfWidth + C::kBallSize) {
    if (toucherSide == 0) {
      dropBall();
      return;
    }
    const Vec2 spot(AngleMath::clamp(cur.x, -C::kPitchHalfLength, C::kPitchHalfLength),
                    sign(cur.y) * C::kPitchHalfWidth);
    awardOut(bySide(-toucherSide, PlayMode::KickInL, PlayMode::KickInR), spot);
    return;
  }
  if (std::fabs(cur.x) > goalLine) {
    const int defender = cur.x < 0.0 ? 1 : -1; // side whose goal line it is
    if (toucherSide == defender) {
      const Vec2 spot(sign(cur.x) * (C::kPitchHalfLength - C::kCornerKickMargin),
                      sign(cur.y) * (C::kPitchHalfWidth - C::kCornerKickMargin));
      awardOut(bySide(-defender, PlayMode::CornerKickL, PlayMode::CornerKickR), spot);
    } else {
      const Vec2 spot(sign(cur.x) * (C::kPitchHalfLength - C::kGoalAreaLength),
                      sign(cur.y) * C::kGoalAreaHalfWidth);
      awardOut(bySide(defender, PlayMode::GoalKickL, PlayMode::GoalKickR), spot);
    }
  }
}

void Referee::placeForMode() {
  const PlayMode m = m_world.mode;
  const int side = PlayModes::side(m);
  switch (m) {
  case PlayMode::KickOffL:
  case PlayMode::KickOffR:
    Placement::kickOffPositions(m_world, side, false, m_types, m_random);
    Placement::clearFromBall(m_world, -side, m_types);
    break;
  case PlayMode::KickInL:
  case PlayMode::KickInR:
  case PlayMode::FreeKickL:
  case PlayMode::FreeKickR:
  case PlayMode::CornerKickL:
  case PlayMode::CornerKickR:
  case PlayMode::IndirectFreeKickL:
  case PlayMode::IndirectFreeKickR:
    Placement::clearFromBall(m_world, -side, m_types);
    break;
  case PlayMode::GoalKickL:
  case PlayMode::GoalKickR:
    Placement::clearPenaltyArea(m_world, -side, side, m_types);
    break;
  default:
    break;
  }
}

void Referee::autoMode() {
  const PlayMode m = m_world.mode;
  if (m == PlayMode::TimeOver) {
    if (m_gameOverSteps >= 0) ++m_gameOverSteps;
    return;
  }
  if (m != PlayMode::BeforeKickOff) return;
  if (m_half == 2) {
    if (++m_waitSteps >= C::kKickOffWait) kickOff(-1);
    return;
  }
  if (!m_registered) return;
  ++m_waitSteps;
  m_completeSteps = teamsComplete() ? m_completeSteps + 1 : 0;
  const bool waited = m_settings.kickoffWait >= 0 && m_waitSteps >= m_settings.kickoffWait;
  if (m_completeSteps >= C::kKickOffWait || waited) kickOff(1);
}

void Referee::kickOff(int side) {
  if (!m_typesAssigned) {
    assignTypes();
    m_typesAssigned = true;
  }
  for (PlayerState& p : m_world.players) {
    if (p.enabled) Stamina::fullRecovery(p.energy, m_types.at(p.type));
  }
  putBallAt(Vec2());
  m_lastTouch = -1;
  m_lastTouchWasKick = false;
  changeMode(bySide(side, PlayMode::KickOffL, PlayMode::KickOffR), true);
}

void Referee::assignTypes() {
  int changed[World::kPlayers];
  int nChanged = 0;
  for (int team = 0; team < 2; ++team) {
    bool used[PlayerTypes::kCount] = {false};
    int order[11];
    int n = 0;
    for (int k = 0; k < 11; ++k) {
      if (m_world.players[team * 11 + k].enabled && m_world.players[team * 11 + k].goalie) {
        order[n++] = team * 11 + k;
      }
    }
    for (int k = 0; k < 11; ++k) {
      const PlayerState& p = m_world.players[team * 11 + k];
      if (p.enabled && !p.goalie) order[n++] = team * 11 + k;
    }
    for (int k = 0; k < n; ++k) {
      PlayerState& p = m_world.players[order[k]];
      int type = 0;
      while (type < PlayerTypes::kCount - 1 && used[type])
        ++type;
      used[type] = true;
      if (type == p.type) continue;
      p.type = type;
      Stamina::fullRecovery(p.energy, m_types.at(type));
      changed[nChanged++] = order[k];
    }
  }
  // Everybody hears of every change, left team's first: the type of a team
  // mate, only the number of an opponent.
  for (int i = 0; i < World::kPlayers; ++i) {
    if (!m_world.players[i].enabled) continue;
    for (int k = 0; k < nChanged; ++k) {
      const PlayerState& p = m_world.players[changed[k]];
      m_buffer.clear();
      m_buffer.append("(change_player_type ");
      m_buffer.appendInt(p.unum);
      if (p.side == m_world.players[i].side) {
        m_buffer.appendChar(' ');
        m_buffer.appendInt(p.type);
      }
      m_buffer.appendChar(')');
      m_out.send(i, m_buffer.c_str(), m_buffer.size());
    }
  }
}

void Referee::sendTypesTo(int slot) {
  const PlayerState& me = m_world.players[slot];
  for (int i = 0; i < World::kPlayers; ++i) {
    const PlayerState& p = m_world.players[i];
    if (i == slot || !p.enabled || p.type == 0) continue;
    m_buffer.clear();
    m_buffer.append("(change_player_type ");
    m_buffer.appendInt(p.unum);
    if (p.side == me.side) {
      m_buffer.appendChar(' ');
      m_buffer.appendInt(p.type);
    }
    m_buffer.appendChar(')');
    m_out.send(slot, m_buffer.c_str(), m_buffer.size());
  }
}

} // namespace pitch
