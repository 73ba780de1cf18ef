/*
 * Runs the match: it registers players in slots, executes their commands and advances the world
 * step by step. Commands arrive between steps and mostly leave marks on the player or acceleration
 * on the ball; step() then turns these into motion, lets the referee judge the result, and ends
 * with stamina, the log record and the clearing of state bits. The sensor methods read the world
 * afterwards and send text through the outbox. They share one message buffer and one seen list, so
 * each message is sent before the next is built.
 */
#include "pitch/Simulation.h"

#include "pitch/AngleMath.h"
#include "pitch/BallActions.h"
#include "pitch/BodyActions.h"
#include "pitch/Collisions.h"
#include "pitch/Movement.h"
#include "pitch/Outbox.h"
#include "pitch/PitchConstants.h"
#include "pitch/SeeMessage.h"
#include "pitch/SenseBody.h"
#include "pitch/Stamina.h"
#include "pitch/VisualSensor.h"

#include <cstring>

namespace pitch {

namespace {

using C = PitchConstants;

// With noise off the types stay as constructed and nothing is drawn from the generator.
PlayerTypes makeTypes(const PitchOptions& options, PitchRandom& random) {
  PlayerTypes types;
  if (!options.noNoise) types.draw(random);
  return types;
}

Referee::Settings refereeSettings(const PitchOptions& options) {
  Referee::Settings s;
  s.halfCycles = options.halfCycles;
  s.kickoffWait = options.kickoffWait;
  s.extraHalves = options.extraHalves;
  s.extraHalfCycles = options.extraHalfLength();
  s.shootOutAfterDraw = options.shootOutAfterDraw;
  s.startWithShootOut = options.startWithShootOut;
  s.byChance = !options.noNoise;
  s.freeKickFaults = options.freeKickFaults;
  s.penalties.nrKicks = options.penNrKicks;
  s.penalties.maxExtraKicks = options.penExtraKicks;
  return s;
}

// What a player sent off may still do: nothing that acts on the field or
// speaks to it.
bool allowedWhenSentOff(CommandKind kind) {
  switch (kind) {
  case CommandKind::ChangeView:
  case CommandKind::SenseBody:
  case CommandKind::Score:
  case CommandKind::Bye:
  case CommandKind::Done:
  case CommandKind::Ear:
  case CommandKind::Clang:
  case CommandKind::Compression:
  case CommandKind::SynchSee:
  case CommandKind::GaussianSee:
    return true;
  default:
    return false;
  }
}

} // namespace

// Members are initialised in the order the class declares them, not the order written here. The
// generator must precede the types, which may draw from it, and the types must precede the
// parameter messages and the referee, which are given them.
Simulation::Simulation(const PitchOptions& options, Outbox& out)
    : m_options(options), m_out(out), m_random(options.seed), m_noNoise(options.noNoise),
      m_types(makeTypes(options, m_random)), m_params(options, m_types),
      m_referee(m_world, m_types, m_random, out, refereeSettings(options)) {}

bool Simulation::openLog(const std::string& path) {
  return m_log.open(path, m_params);
}

// The closing entry needs an open log, so it is written before close().
void Simulation::finishLog() {
  m_log.finish(m_world);
  m_log.close();
}

void Simulation::reply(int slot, const char* text) {
  m_out.send(slot, text, std::strlen(text));
}

// Looks for a team already holding the name, then for a free side, then for a free slot. Nothing
// in the world changes until both are found, so a refused join leaves no trace.
int Simulation::join(const char* team, bool goalie, JoinError& error) {
  int t = -1;
  for (int k = 0; k < 2 && t < 0; ++k) {
    if (std::strcmp(m_world.teamName[k], team) == 0) t = k;
  }
  // A team named for the left side gets it whenever it comes; the others
  // take the right.
  const std::string& left = m_options.leftTeam;
  // With a left team set, each name has just one possible side. If "A" is set and "B" comes first,
  // "B" takes the right and the left stays open; a third name finds its side taken and ends with
  // NoMoreTeam.
  if (t < 0 && !left.empty()) {
    const int k = left == team ? 0 : 1;
    if (m_world.teamName[k][0] == '\0') t = k;
  }
  // Without a set left team, the first name to come gets the left side and the second the right.
  for (int k = 0; k < 2 && t < 0 && left.empty(); ++k) {
    if (m_world.teamName[k][0] == '\0') t = k;
  }
  if (t < 0) {
    error = JoinError::NoMoreTeam;
    return -1;
  }
  int free = -1;
  // The scan goes through the whole team even after a free slot turns up, because an enabled
  // goalie in a later slot must still refuse a second one.
  for (int k = 0; k < 11; ++k) {
    const PlayerState& p = m_world.players[t * 11 + k];
    if (goalie && p.enabled && p.goalie) {
      error = JoinError::NoMorePlayer;
      return -1;
    }
    if (!p.enabled && free < 0) free = t * 11 + k;
  }
  if (free < 0) {
    error = JoinError::NoMorePlayer;
    return -1;
  }
  if (m_world.teamName[t][0] == '\0') {
    std::strncpy(m_world.teamName[t], team, World::kTeamNameMax);
    // strncpy adds no terminator when the name fills the whole length, so it is set by hand.
    m_world.teamName[t][World::kTeamNameMax] = '\0';
  }
  m_world.resetSlot(free);
  PlayerState& p = m_world.players[free];
  p.enabled = true;
  p.goalie = goalie;
  // This follows the reset because full effort depends on the player type the slot now has.
  Stamina::fullRecovery(p.energy, m_types.at(p.type));
  if (!m_anyJoined) {
    m_anyJoined = true;
    m_referee.onFirstRegistration();
  }
  error = JoinError::None;
  return free;
}

// Changes nothing in the world: the player keeps position, stamina and counters, and the caller
// just gets the slot back. Number 3 of the right team is slot 1 * 11 + 3 - 1 = 13.
int Simulation::rejoin(const char* team, int unum, JoinError& error) {
  if (m_world.mode == PlayMode::PlayOn) {
    error = JoinError::ReconnectWhilePlayOn;
    return -1;
  }
  for (int t = 0; t < 2; ++t) {
    if (std::strcmp(m_world.teamName[t], team) != 0 || unum < 1 || unum > 11) continue;
    const int slot = t * 11 + unum - 1;
    if (!m_world.players[slot].enabled) break;
    if (m_world.players[slot].discarded) {
      error = JoinError::RedCarded;
      return -1;
    }
    error = JoinError::None;
    return slot;
  }
  error = JoinError::NoSuchPlayer;
  return -1;
}

// References to the slot are dropped before it is reset. Otherwise the ball would stay held by an
// empty slot, and other players would stay focused on whoever joins there next.
void Simulation::leave(int slot) {
  if (m_referee.heldBy() == slot) m_referee.releaseBall();
  for (PlayerState& p : m_world.players) {
    if (p.focusSlot == slot) p.focusSlot = -1;
  }
  m_world.resetSlot(slot);
}

// The flag is cleared by beginStep(), except during a tackle freeze, when it stays set to block
// primary commands. Refusals caused by the freeze are not added to refusedPrimary.
bool Simulation::takePrimary(PlayerState& p) {
  if (p.primaryUsed) {
    if (p.tackleFreeze == 0) ++p.refusedPrimary;
    return false;
  }
  p.primaryUsed = true;
  return true;
}

bool Simulation::ballKickMode() const {
  return PlayModes::allowsKick(m_world.mode);
}

// Commands from empty slots are dropped without a reply, and so are forbidden ones from players
// sent off. Some commands act at once, while dashes and turns wait for the next step.
void Simulation::execute(int slot, const Command& c) {
  PlayerState& p = m_world.players[slot];
  if (!p.enabled || (p.discarded && !allowedWhenSentOff(c.kind))) return;
  const PlayerType& type = m_types.at(p.type);
  switch (c.kind) {
  case CommandKind::Dash:
    if (!takePrimary(p)) return;
    // The dash is just stored here; beginStep() applies and counts it.
    p.dashPending = true;
    p.dash = {c.a, c.b, c.c, c.d};
    p.dashTime = m_world.time;
    m_referee.onDash(slot);
    return;
  case CommandKind::Turn:
    if (!takePrimary(p)) return;
    // The new angle is worked out now but becomes the body angle during the step, so sensor
    // messages sent before then still show the old one. The neck works the same way.
    p.bodyNext = BodyActions::turnedBody(p, type, c.a, noise());
    ++p.count.turn;
    return;
  case CommandKind::TurnNeck:
    // The neck has its own flag, so one neck turn fits in the same step as a primary command.
    if (p.neckUsed) return;
    p.neckUsed = true;
    p.neckNext = BodyActions::turnedNeck(p, c.a);
    ++p.count.turnNeck;
    return;
  case CommandKind::Kick:
    doKick(slot, c);
    return;
  case CommandKind::Catch:
    doCatch(slot, c);
    return;
  case CommandKind::Move:
    doMove(slot, c);
    return;
  case CommandKind::Tackle:
    doTackle(slot, c);
    return;
  case CommandKind::Say:
    // A message that is too long is dropped whole and not counted, rather than cut.
    if (c.textLen > C::kSayMsgSize) return;
    m_aural.say(m_world, slot, c.text, c.textLen);
    ++p.count.say;
    return;
  case CommandKind::ChangeView:
    p.viewWidth = c.width;
    p.viewQuality = c.quality;
    ++p.count.changeView;
    return;
  case CommandKind::SenseBody:
    sendSenseBody(slot);
    return;
  case CommandKind::Score:
    m_buffer.clear();
    m_buffer.append("(score ");
    m_buffer.appendInt(m_world.time);
    m_buffer.appendChar(' ');
    // The player's own score comes first, whichever side the team plays on.
    m_buffer.appendInt(m_world.score[World::teamIndex(p.side)]);
    m_buffer.appendChar(' ');
    m_buffer.appendInt(m_world.score[World::teamIndex(-p.side)]);
    m_buffer.appendChar(')');
    m_out.send(slot, m_buffer.c_str(), m_buffer.size());
    return;
  case CommandKind::Bye:
    leave(slot);
    return;
  case CommandKind::PointTo:
  case CommandKind::PointToOff:
    doPointTo(slot, c);
    return;
  case CommandKind::AttentionTo:
  case CommandKind::AttentionToOff:
    doAttentionTo(slot, c);
    return;
  case CommandKind::Ear:
    doEar(slot, c);
    return;
  case CommandKind::Clang:
    m_buffer.clear();
    m_buffer.append("(ok clang (ver ");
    m_buffer.appendInt(static_cast<long>(c.a));
    m_buffer.appendChar(' ');
    m_buffer.appendInt(static_cast<long>(c.b));
    m_buffer.append("))");
    m_out.send(slot, m_buffer.c_str(), m_buffer.size());
    return;
  case CommandKind::Compression:
    m_buffer.clear();
    m_buffer.append("(ok compression ");
    m_buffer.appendInt(static_cast<long>(c.a));
    m_buffer.appendChar(')');
    m_out.send(slot, m_buffer.c_str(), m_buffer.size());
    return;
  case CommandKind::SynchSee:
    reply(slot, "(ok synch_see)");
    return;
  case CommandKind::GaussianSee:
    reply(slot, "(ok gaussian_see)");
    return;
  // These commands are accepted and have no effect.
  case CommandKind::Done:
  case CommandKind::ChangeFocus:
  case CommandKind::LongKick:
    return;
  }
}

// The primary command is spent before the ball is checked, so a kick out of range still uses it
// up.
void Simulation::doKick(int slot, const Command& c) {
  PlayerState& p = m_world.players[slot];
  if (!takePrimary(p)) return;
  const PlayerType& type = m_types.at(p.type);
  if (!ballKickMode() || !BallActions::kickable(p, type, m_world.ball)) {
    // The server logs a failed kick as a kick that faulted.
    p.state |= kStateKick | kStateKickFault;
    // The referee hears of a failed kick only in modes where kicking is allowed.
    if (ballKickMode()) m_referee.onKickFailed(slot);
    return;
  }
  // The kick is added to the acceleration, so kicks by several players in one step sum up. The
  // ball moves in the next moveAll().
  m_world.ball.accel += BallActions::kickAccel(p, type, m_world.ball, c.a, c.b, noise());
  ++p.count.kick;
  p.state |= kStateKick;
  m_referee.onKick(slot);
}

void Simulation::doCatch(int slot, const Command& c) {
  PlayerState& p = m_world.players[slot];
  if (!takePrimary(p)) return;
  // An attempt refused here sets the fault bit but starts no new ban.
  if (!p.goalie || p.catchBan > 0 || !PlayModes::isLive(m_world.mode)) {
    p.state |= kStateCatchFault;
    return;
  }
  // The ban starts before the attempt is judged, so missing or being out of reach costs as much as
  // a catch.
  p.catchBan = C::kCatchBanCycle;
  const CatchOutcome outcome =
      BallActions::tryCatch(p, m_types.at(p.type), m_world.ball, c.a, noise());
  if (outcome == CatchOutcome::OutOfReach) {
    // Logged as a catch that faulted, as the server does.
    p.state |= kStateCatch | kStateCatchFault;
    return;
  }
  // A miss within reach also counts as a catch and restores the keeper's moves; an attempt out of
  // reach does neither.
  ++p.count.catchCount;
  p.goalieMoves = 0;
  if (outcome == CatchOutcome::Missed) {
    p.state |= kStateCatchFault;
    return;
  }
  p.state |= kStateCatch;
  m_referee.onCatch(slot);
}

// Places the player at once, unlike a dash, which takes effect in the step.
void Simulation::doMove(int slot, const Command& c) {
  PlayerState& p = m_world.players[slot];
  if (!m_referee.moveAllowed(slot)) return;
  const bool keeperMove = m_referee.heldBy() == slot;
  // This test comes before takePrimary(), so a keeper out of moves gets the error and keeps the
  // primary command. If that is already spent, takePrimary() refuses instead, without this reply.
  if (keeperMove && p.goalieMoves >= C::kGoalieMaxMoves && !p.primaryUsed) {
    reply(slot, "(error too_many_moves)");
    return;
  }
  if (!takePrimary(p)) return;
  // Just a warning: the move still goes ahead.
  if (m_world.mode == PlayMode::BeforeKickOff && c.a >= -m_types.at(p.type).playerSize) {
    reply(slot, "(warning moving_to_opponent_field)");
  }
  // Coordinates are given from the player's own side, with negative x in the own half. For side
  // -1, (-10, 5) becomes (10, -5).
  Vec2 target(c.a * p.side, c.b * p.side);
  target.x = AngleMath::clamp(target.x, -C::kOuterHalfLength, C::kOuterHalfLength);
  target.y = AngleMath::clamp(target.y, -C::kOuterHalfWidth, C::kOuterHalfWidth);
  p.pos = target;
  ++p.count.move;
  if (keeperMove) {
    ++p.goalieMoves;
    return;
  }
  Collisions::resolve(m_world, m_types, m_referee.heldBy(), m_random, false);
}

void Simulation::doTackle(int slot, const Command& c) {
  PlayerState& p = m_world.players[slot];
  if (!takePrimary(p)) return;
  ++p.count.tackle;
  // The freeze is set before the outcome is known, so a failed tackle holds the player as long as
  // a good one.
  p.tackleFreeze = C::kTackleCycles;
  const bool intentional = c.flag;
  const double fail = BallActions::tackleFailProbability(p, m_world.ball, intentional);
  // With noise off, chance becomes a threshold: a failure probability of 0.4 succeeds and 0.6
  // fails.
  const bool success = m_noNoise ? fail < 0.5 : m_random.decide(1.0 - fail);
  p.state |= kStateTackle;
  if (fail >= 1.0 || !success) {
    p.state |= kStateTackleFault;
    if (ballKickMode()) m_referee.onKickFailed(slot);
    return;
  }
  // Where kicks are not allowed, a successful tackle keeps its state bit and freeze but leaves the
  // ball alone.
  if (!ballKickMode()) return;
  m_world.ball.accel +=
      BallActions::tackleAccel(p, m_types.at(p.type), m_world.ball, c.a, fail, noise());
  m_referee.onTackle(slot, intentional);
}

void Simulation::doPointTo(int slot, const Command& c) {
  PlayerState& p = m_world.players[slot];
  if (c.kind == CommandKind::PointToOff) {
    // Lowering the arm leaves its age as it is, so the ban still runs from the last time it was
    // raised.
    p.pointing = false;
    ++p.count.arm;
    return;
  }
  if (p.armAge < C::kPointToBan) return;
  p.pointing = true;
  // The target is a fixed point on the field, c.a away in the direction c.b from the head. Later
  // movement changes the distance sense_body prints, not the point.
  p.pointTarget = p.pos + Vec2::polar(c.a, p.body + p.neck + c.b);
  p.armAge = 0;
  ++p.count.arm;
}

// Returns 1 for left, -1 for right and 0 when the reference names no single known side. Callers
// must treat 0 as an error before using it as a side.
int Simulation::teamSideOf(int slot, const Command& c) const {
  const int mine = m_world.players[slot].side;
  switch (c.team) {
  case TeamRef::Our:
    return mine;
  case TeamRef::Opp:
    return -mine;
  case TeamRef::Left:
    return 1;
  case TeamRef::Right:
    return -1;
  case TeamRef::Named:
    for (int t = 0; t < 2; ++t) {
      if (m_world.teamName[t][0] != '\0' && std::strcmp(m_world.teamName[t], c.text) == 0) {
        return t == 0 ? 1 : -1;
      }
    }
    return 0;
  case TeamRef::Both:
    break;
  }
  return 0;
}

void Simulation::doAttentionTo(int slot, const Command& c) {
  PlayerState& p = m_world.players[slot];
  if (c.kind == CommandKind::AttentionToOff) {
    p.focusSlot = -1;
    ++p.count.focus;
    return;
  }
  const int side = teamSideOf(slot, c);
  // An unusable target, including the player himself or an empty slot, is ignored and the earlier
  // focus stays.
  if (side == 0 || c.unum < 1 || c.unum > 11) return;
  const int target = World::slot(side, c.unum);
  if (target == slot || !m_world.players[target].enabled) return;
  p.focusSlot = target;
  ++p.count.focus;
}

void Simulation::doEar(int slot, const Command& c) {
  PlayerState& p = m_world.players[slot];
  // Both must be handled first, since teamSideOf() returns 0 for it and it would be answered as an
  // unknown team.
  if (c.team == TeamRef::Both) {
    p.earOur = p.earOpp = c.flag;
    return;
  }
  const int side = teamSideOf(slot, c);
  if (side == 0) {
    m_buffer.clear();
    m_buffer.append("(error no team with name ");
    m_buffer.append(c.text);
    m_buffer.appendChar(')');
    m_out.send(slot, m_buffer.c_str(), m_buffer.size());
    return;
  }
  if (side == p.side) {
    p.earOur = c.flag;
  } else {
    p.earOpp = c.flag;
  }
}

// Applies the waiting dashes and opens the new step for commands. It runs before any movement, so
// the dash takes part in this step's motion.
void Simulation::beginStep() {
  for (PlayerState& p : m_world.players) {
    if (!p.enabled) continue;
    if (p.dashPending) {
      BodyActions::applyDash(p, m_types.at(p.type), p.dash, noise());
      ++p.count.dash;
      p.dashPending = false;
    }
    if (p.tackleFreeze > 0) --p.tackleFreeze;
    // Uses the freeze already counted down: when it goes from 1 to 0, primary commands are open
    // again in this same step.
    p.primaryUsed = p.tackleFreeze > 0;
    p.neckUsed = false;
    // The cap stops endless growth. It must not be lower than kPointToBan or kPointToDuration, or
    // the arm could never be raised again or would never come down.
    if (p.armAge < 1000) ++p.armAge;
    if (p.pointing && p.armAge >= C::kPointToDuration) p.pointing = false;
  }
}

int Simulation::moveAll() {
  const int held = m_referee.heldBy();
  MovingBody body;
  // A held ball is not moved here; placeHeldBall() sets it once the keeper's final position is
  // known.
  if (held < 0) {
    body = {m_world.ball.pos, m_world.ball.vel, m_world.ball.accel};
    const MotionParams ball{C::kBallAccelMax, C::kBallSpeedMax, C::kBallRand, C::kBallDecay,
                            C::kBallSize};
    Movement::step(body, ball, noise());
    m_world.ball.pos = body.pos;
    m_world.ball.vel = body.vel;
    m_world.ball.accel = body.accel;
  }
  for (PlayerState& p : m_world.players) {
    if (!p.onField()) continue;
    // Turns stored by execute() take effect here, just before this player's motion.
    p.body = p.bodyNext;
    p.neck = p.neckNext;
    const PlayerType& t = m_types.at(p.type);
    const MotionParams params{C::kPlayerAccelMax, t.playerSpeedMax, C::kPlayerRand, t.playerDecay,
                              t.playerSize};
    body = {p.pos, p.vel, p.accel};
    if (Movement::step(body, params, noise())) p.state |= kStatePostCollide;
    p.pos = body.pos;
    p.vel = body.vel;
    p.accel = body.accel;
  }
  // Collisions are resolved after everyone has moved, so the result is not judged on half-updated
  // positions. They may shift the keeper, so the held ball is placed last.
  const int toucher = Collisions::resolve(m_world, m_types, held, m_random, true);
  placeHeldBall();
  return toucher;
}

void Simulation::placeHeldBall() {
  const int held = m_referee.heldBy();
  if (held < 0) return;
  const PlayerState& k = m_world.players[held];
  // The ball touches the keeper on the side the body faces: radii of 0.3 and 0.1 put the centres
  // 0.4 apart. Zero velocity and acceleration keep it from drifting on release.
  m_world.ball.pos = k.pos + Vec2::polar(m_types.at(k.type).playerSize + C::kBallSize, k.body);
  m_world.ball.vel = Vec2();
  m_world.ball.accel = Vec2();
}

// The mode is read once and decides what moves and which counter runs: time in play, stoppage
// otherwise. The referee works on the positions after movement.
void Simulation::step() {
  beginStep();
  const PlayMode mode = m_world.mode;
  if (mode == PlayMode::BeforeKickOff) {
    for (PlayerState& p : m_world.players) {
      // Nobody moves before kick-off, but turns still take effect. Clearing the velocity and
      // acceleration keeps dashes made now from carrying into play.
      p.body = p.bodyNext;
      p.neck = p.neckNext;
      p.vel = Vec2();
      p.accel = Vec2();
    }
    m_world.ball.vel = Vec2();
    m_world.ball.accel = Vec2();
    ++m_world.stoppage;
    m_referee.analyse();
  } else if (PlayModes::isStoppage(mode)) {
    // The ball must be let go before moveAll(), which would otherwise keep it fixed to the keeper.
    m_referee.releaseBall();
    const int toucher = moveAll();
    if (toucher >= 0) m_referee.onTouch(toucher);
    ++m_world.stoppage;
    m_referee.analyse();
    // The clock stands still during a stoppage until the referee changes the mode. Time 120 with
    // stoppage 4 then becomes time 121 with stoppage 0.
    if (m_world.mode != mode) {
      ++m_world.time;
      m_world.stoppage = 0;
    }
  } else if (mode == PlayMode::TimeOver) {
    ++m_world.stoppage;
  } else {
    const int toucher = moveAll();
    // The clock advances before the referee is told of the touch, so he judges with the new time.
    ++m_world.time;
    m_world.stoppage = 0;
    if (toucher >= 0) m_referee.onTouch(toucher);
    m_referee.analyse();
  }
  endStep();
}

void Simulation::endStep() {
  for (PlayerState& p : m_world.players) {
    if (!p.enabled) continue;
    Stamina::stepUpdate(p.energy, m_types.at(p.type));
    p.hearCapOur = 1.0;
    p.hearCapOpp = 1.0;
    if (p.catchBan > 0) --p.catchBan;
  }
  const PlayMode m = m_world.mode;
  // Nothing is recorded before kick-off, and time over is recorded just once however long it
  // lasts.
  const bool logIt = m != PlayMode::BeforeKickOff && (m != PlayMode::TimeOver || !m_loggedTimeOver);
  if (logIt) {
    // The record must be written before the state bits are cleared below, or it would miss this
    // step's kicks, catches and faults.
    m_log.record(m_world);
    if (m == PlayMode::TimeOver) m_loggedTimeOver = true;
  }
  // The tackle's bits (and a failed tackle's fault bit) outlast the freeze
  // by one record: they go with the record of the step that ended the
  // freeze, as the server's logs show.
  constexpr unsigned kTackleBits = kStateTackle | kStateTackleFault;
  for (PlayerState& p : m_world.players)
    p.state = p.tackleFreeze > 0 ? p.state & kTackleBits : 0u;
  // This runs after the record, so whatever it changes first shows in the next one.
  m_referee.autoMode();
}

void Simulation::sendSenseBody(int slot) {
  SenseBody::write(m_world, slot, m_world.time, m_buffer);
  m_out.send(slot, m_buffer.c_str(), m_buffer.size());
}

void Simulation::sendSenseBodies() {
  for (int i = 0; i < World::kPlayers; ++i) {
    if (m_world.players[i].enabled) sendSenseBody(i);
  }
}

void Simulation::deliverHears() {
  m_aural.deliver(m_world, m_world.time, m_random, m_out);
}

// Normal width takes 4 ticks, narrow 2 and wide 8; low quality halves each, down to 1 for narrow.
int Simulation::seeInterval(ViewWidth w, ViewQuality q) {
  int ticks = 4;
  if (w == ViewWidth::Narrow) ticks = 2;
  if (w == ViewWidth::Wide) ticks = 8;
  return q == ViewQuality::Low ? ticks / 2 : ticks;
}

// The order matters: observe() fills the list with objects and probabilities, chooseDetails()
// draws from those, and write() prints what was chosen.
void Simulation::sendSee(int slot) {
  VisualSensor::observe(m_world, slot, m_random, m_seen);
  SeeMessage::chooseDetails(m_seen, m_random);
  SeeMessage::write(m_world, m_seen, m_world.players[slot].viewQuality, m_world.time, m_buffer);
  m_out.send(slot, m_buffer.c_str(), m_buffer.size());
}

void Simulation::visualTick() {
  for (int i = 0; i < World::kPlayers; ++i) {
    PlayerState& p = m_world.players[i];
    if (!p.enabled) continue;
    // Comparing with "less than" copes with a view change in mid-count: at 5 ticks in wide view, a
    // switch to narrow makes the see due on the next tick, and the count restarts from zero.
    if (++p.visualCounter < seeInterval(p.viewWidth, p.viewQuality)) continue;
    p.visualCounter = 0;
    sendSee(i);
  }
}

} // namespace pitch
