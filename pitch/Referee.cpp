/*
 * Keeps the course of a match as a play mode that events and step checks move along. Kicks,
 * tackles, touches and catches may stop play or start it at once; analyse() then counts the step,
 * looks at the clock, the stoppage or the ball, and places the players for whatever mode resulted.
 * autoMode() starts the halves and counts the steps after the end. Mode changes here go through
 * changeMode(), which resets the step counters, and ball placements through putBallAt(), which is
 * called first so that the new mode starts from the new spot.
 */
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

// Zero counts as positive, so a ball exactly on the long axis is still given a definite corner or
// side by the placements below.
double sign(double v) {
  return v < 0.0 ? -1.0 : 1.0;
}

PlayMode bySide(int side, PlayMode left, PlayMode right) {
  return side > 0 ? left : right;
}

char sideLetter(int side) {
  return side > 0 ? 'l' : 'r';
}

// Halves kicked off by the left team: the first and the first extra one.
int kickOffSide(int half) {
  return half % 2 == 1 ? 1 : -1;
}

} // namespace

// World, types, random source and outbox are held by reference and must outlive the referee; the
// settings are copied.
Referee::Referee(World& world, PlayerTypes& types, PitchRandom& random, Outbox& out,
                 const Settings& settings)
    : m_world(world), m_types(types), m_random(random), m_out(out), m_settings(settings),
      m_penalty(settings.penalties) {}

// For example "(hear 120 referee drop_ball)". The buffer is shared with the player type messages,
// so each message must be cleared, built and sent before the next one starts. A player sent off
// stays enabled and still hears this.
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

// Resets the step and stuck counters even if the mode stays the same. The stuck reference is read
// from the ball, so a ball that has to be moved must be moved before this call.
void Referee::changeMode(PlayMode mode, bool announceIt) {
  m_world.mode = mode;
  m_modeSteps = 0;
  m_stuckRef = m_world.ball.pos;
  m_stuckSteps = 0;
  // A free kick keeps the holder, because the goalkeeper holds the ball in that mode after a
  // catch; a change to another mode releases it.
  if (mode != PlayMode::FreeKickL && mode != PlayMode::FreeKickR) m_heldBy = -1;
  // Play stopped: what was pending in it no longer counts.
  if (mode != PlayMode::PlayOn) {
    m_offside.clear();
    m_freeKick.clear();
  }
  if (announceIt) announce(PlayModes::word(mode));
}

void Referee::putBallAt(const Vec2& pos) {
  m_world.ball.pos = pos;
  m_world.ball.vel = Vec2();
  m_world.ball.accel = Vec2();
  // The previous position moves along, so that checkGoalAndOut() does not take the jump for a
  // flight across the goal line.
  m_prevBall = pos;
}

void Referee::endMatch() {
  changeMode(PlayMode::TimeOver, true);
  // Leaving -1 starts the count that autoMode() raises and finished() compares with kGameOverWait.
  m_gameOverSteps = 0;
}

bool Referee::teamsComplete() const {
  for (const PlayerState& p : m_world.players) {
    if (!p.enabled) return false;
  }
  return true;
}

bool Referee::teamMissing() const {
  bool present[2] = {false, false};
  for (const PlayerState& p : m_world.players) {
    if (p.enabled) present[World::teamIndex(p.side)] = true;
  }
  return !present[0] || !present[1];
}

bool Referee::moveAllowed(int slot) const {
  switch (m_world.mode) {
  case PlayMode::BeforeKickOff:
  case PlayMode::AfterGoalL:
  case PlayMode::AfterGoalR:
    return true;
  case PlayMode::FreeKickL:
  case PlayMode::FreeKickR:
    // With nobody holding the ball m_heldBy is -1, which matches no slot, so an ordinary free kick
    // allows no move.
    return slot == m_heldBy;
  default:
    return false;
  }
}

// Step 1 of every play of the ball: is the player offside, or the set
// play's taker at fault? Step 2: the play stands.
void Referee::onKick(int slot) {
  if (PlayModes::isPenalty(m_world.mode)) {
    m_penalty.onKick(*this, slot);
    return;
  }
  m_heldBy = -1;
  // Offside is tried first and ends the check, so one play is punished once. After a call the play
  // must not reach played(), which would record a play of the ball in a stopped game.
  if (callIfOffside(slot) || callIfFreeKickFault(slot)) return;
  played(slot, true);
}

void Referee::onTackle(int slot, bool intentional) {
  if (PlayModes::isPenalty(m_world.mode)) {
    m_penalty.onKick(*this, slot);
    return;
  }
  m_heldBy = -1;
  if (callIfOffside(slot) || callIfFreeKickFault(slot)) return;
  // The tackle itself is judged last, once offside and free kick faults are ruled out. A null
  // random source makes the judgement one without chance.
  const FoulCall call = FoulReferee::judge(m_world, m_types, slot, intentional,
                                           m_settings.byChance ? &m_random : nullptr);
  if (call != FoulCall::None) {
    callFoul(slot, call);
    return;
  }
  played(slot, true);
}

void Referee::onKickFailed(int slot) {
  if (PlayModes::isPenalty(m_world.mode)) return;
  // A marked player who misses the ball has still tried to play it, which is enough for offside
  // inside the active area. A miss changes neither the last toucher nor the set play.
  if (m_offside.marked(slot) && OffsideReferee::inActiveArea(m_world, slot)) callIfOffside(slot);
}

void Referee::onTouch(int slot) {
  if (PlayModes::isPenalty(m_world.mode)) {
    m_penalty.onTouch(*this, slot);
    return;
  }
  // In other modes a touch is merely remembered: unlike a kick, it does not count as taking the
  // set play.
  if (m_world.mode == PlayMode::PlayOn) {
    if (callIfOffside(slot) || callIfFreeKickFault(slot)) return;
    m_offside.played(m_world, slot, false);
    m_freeKick.played(slot);
  }
  m_lastTouch = slot;
  // A touch wipes out the kick before it, so a ball deflected on its way to the goalkeeper is no
  // back pass in onCatch().
  m_lastTouchWasKick = false;
}

void Referee::played(int slot, bool kick) {
  // Saved before changeMode() below, since the offside exception depends on the set play that was
  // taken and not on the play_on that follows.
  const PlayMode m = m_world.mode;
  m_lastTouch = slot;
  m_lastTouchWasKick = kick;
  m_freeKick.played(slot);
  if (PlayModes::isSetPlay(m)) {
    // A goal kick stays in its mode when kicked; checkSetPlay() turns it into play_on once the
    // ball has left the penalty area.
    if (m != PlayMode::GoalKickL && m != PlayMode::GoalKickR) changeMode(PlayMode::PlayOn, true);
    m_freeKick.taken(slot);
  }
  // No offside from a goal kick, a kick-in or a corner kick.
  const bool noOffside = m == PlayMode::GoalKickL || m == PlayMode::GoalKickR ||
                         m == PlayMode::KickInL || m == PlayMode::KickInR ||
                         m == PlayMode::CornerKickL || m == PlayMode::CornerKickR;
  if (noOffside) {
    m_offside.clear();
  } else {
    m_offside.played(m_world, slot, kick);
  }
}

bool Referee::callIfOffside(int slot) {
  if (!m_offside.marked(slot)) return false;
  const int side = m_world.players[slot].side;
  const Vec2 at = m_offside.spot(slot);
  Vec2 spot = Placement::outOfGoalAreas(at);
  // The exact comparison tells whether the spot was moved out of a goal area. If it was not, the
  // original point is brought onto the pitch instead.
  if (spot.x == at.x && spot.y == at.y) spot = Placement::onPitch(at, 1.0);
  callFault(bySide(side, PlayMode::OffsideL, PlayMode::OffsideR), spot,
            bySide(-side, PlayMode::FreeKickL, PlayMode::FreeKickR), OffsideReferee::kKickMargin);
  return true;
}

bool Referee::callIfFreeKickFault(int slot) {
  if (!m_settings.freeKickFaults) return false;
  if (m_world.mode != PlayMode::PlayOn || !m_freeKick.fault(slot)) return false;
  PlayerState& taker = m_world.players[slot];
  const int side = taker.side;
  taker.state |= kStateFreeKickFault;
  // Taken out of the offender's own penalty area, so the other side's free kick does not start
  // inside it.
  const Vec2 spot = Placement::outOfPenaltyArea(Placement::onPitch(m_world.ball.pos, 0.0), side);
  callFault(bySide(side, PlayMode::FreeKickFaultL, PlayMode::FreeKickFaultR), spot,
            bySide(-side, PlayMode::FreeKickL, PlayMode::FreeKickR), Placement::kClearRadius);
  return true;
}

void Referee::callFoul(int slot, FoulCall call) {
  PlayerState& t = m_world.players[slot];
  const int side = t.side;
  t.state |= kStateFoulCharged;
  // At the tackler, out of the goal areas and out of the penalty area of the
  // team that gets the free kick; an indirect one inside the fouling team's.
  Vec2 spot = Placement::onPitch(t.pos, 0.0);
  // Tested before the spot is moved, as it decides the kind of free kick: a left player fouling in
  // the left penalty area gives the right team an indirect one.
  const bool inOwnArea = Placement::inPenaltyArea(spot, side, 0.0);
  spot = Placement::outOfPenaltyArea(Placement::outOfGoalAreas(spot), -side);
  const PlayMode after =
      inOwnArea ? bySide(-side, PlayMode::IndirectFreeKickL, PlayMode::IndirectFreeKickR)
                : bySide(-side, PlayMode::FreeKickL, PlayMode::FreeKickR);
  // The stoppage is announced before a card, so players hear of the foul first and then of its
  // punishment.
  callFault(bySide(side, PlayMode::FoulChargeL, PlayMode::FoulChargeR), spot, after,
            Placement::kClearRadius);
  if (call == FoulCall::Foul) return;
  char word[32];
  if (call == FoulCall::YellowCard) {
    ++t.yellowCards;
    std::snprintf(word, sizeof word, "yellow_card_%c_%d", sideLetter(side), t.unum);
    announce(word);
    return;
  }
  std::snprintf(word, sizeof word, "red_card_%c_%d", sideLetter(side), t.unum);
  announce(word);
  sendOff(slot);
}

// The player is taken out of play but not disabled, so the slot still counts in teamsComplete()
// and teamMissing(). A pending dash is dropped along with the speed.
void Referee::sendOff(int slot) {
  PlayerState& p = m_world.players[slot];
  p.discarded = true;
  p.pos = World::waitingSpot(p.side, p.unum);
  p.vel = Vec2();
  p.accel = Vec2();
  p.dashPending = false;
  if (m_heldBy == slot) m_heldBy = -1;
}

// Stores how play resumes, then stops it. checkStoppage() later reads the spot, the next mode and
// the clearing radius, so a stoppage of this kind must be entered through here.
void Referee::callFault(PlayMode stoppage, const Vec2& spot, PlayMode after, double clearRadius) {
  m_freeKickSpot = spot;
  m_afterStoppage = after;
  m_clearRadius = clearRadius;
  putBallAt(spot);
  changeMode(stoppage, true);
}

bool Referee::onCatch(int slot) {
  if (PlayModes::isPenalty(m_world.mode)) {
    m_penalty.onCatch(*this, slot);
    return false;
  }
  PlayerState& keeper = m_world.players[slot];
  const int side = keeper.side;
  const Vec2 ball = m_world.ball.pos;
  m_freeKick.played(slot);
  // The place of the ball counts here, not that of the goalkeeper.
  if (!Placement::inPenaltyArea(ball, side, C::kBallSize)) {
    callFault(bySide(side, PlayMode::CatchFaultL, PlayMode::CatchFaultR),
              Placement::outOfPenaltyArea(Placement::onPitch(ball, 0.0), side),
              bySide(-side, PlayMode::FreeKickL, PlayMode::FreeKickR), Placement::kClearRadius);
    return false;
  }
  // A back pass needs a kick as the last play, by a team mate and not by the goalkeeper. After a
  // kick-off or drop ball m_lastTouch is -1, which rules it out until somebody plays the ball.
  if (m_lastTouchWasKick && m_lastTouch >= 0 && m_lastTouch != slot &&
      m_world.players[m_lastTouch].side == side) {
    keeper.state |= kStateBackPass;
    callFault(bySide(side, PlayMode::BackPassL, PlayMode::BackPassR),
              Placement::outOfGoalAreas(ball),
              bySide(-side, PlayMode::IndirectFreeKickL, PlayMode::IndirectFreeKickR),
              Placement::kClearRadius);
    return false;
  }
  announce(side > 0 ? "goalie_catch_ball_l" : "goalie_catch_ball_r");
  changeMode(bySide(side, PlayMode::FreeKickL, PlayMode::FreeKickR), true);
  m_world.ball.vel = Vec2();
  m_world.ball.accel = Vec2();
  // From here moveAllowed() lets this goalkeeper move, until a kick, a tackle, releaseBall() or a
  // change to a mode other than a free kick ends the hold.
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
    Placement::kickOffPositions(m_world, kickOffSide(m_half), true, m_types, m_random);
    m_prevBall = m_world.ball.pos;
    return;
  }
  // The clock is looked at in neither of the first two branches, so a half that runs out during a
  // stoppage ends only after play has resumed.
  if (PlayModes::isPenalty(m)) {
    m_penalty.analyse(*this, m_prevBall);
  } else if (PlayModes::isStoppage(m)) {
    checkStoppage();
  } else if (!checkTime()) {
    if (m_world.mode == PlayMode::PlayOn) checkBallStuck();
    checkSetPlay();
    checkGoalAndOut();
  }
  // Reads the mode afresh, as the checks above may have changed it, and places the players for the
  // new one in the same step.
  placeForMode();
  Placement::keepInOuterArea(m_world);
  m_prevBall = m_world.ball.pos;
}

int Referee::halfEnd(int half) const {
  // With halves of 3000 and extra halves of 1000 cycles, halves 1 to 4 end at 3000, 6000, 7000 and
  // 8000.
  if (half <= 2) return half * m_settings.halfCycles;
  return 2 * m_settings.halfCycles + (half - 2) * m_settings.extraHalfCycles;
}

bool Referee::checkTime() {
  if (m_world.time < halfEnd(m_half)) return false;
  endOfHalf();
  return true;
}

// The end of a half: half time, or at the end of normal time and of extra
// time the result, extra time or the shoot-out.
void Referee::endOfHalf() {
  // With two extra halves the last is 4: halves 2 and 4 are decisive, 1 and 3 lead to a plain half
  // time. With none, half 2 is the last and a draw can go straight to the shoot-out.
  const int lastHalf = 2 + m_settings.extraHalves;
  const bool decisive = m_half == 2 || m_half >= lastHalf;
  if (!decisive) {
    announce("half_time");
    ++m_half;
    m_waitSteps = 0;
    putBallAt(Vec2());
    changeMode(PlayMode::BeforeKickOff, true);
    return;
  }
  const bool level = m_world.score[0] == m_world.score[1];
  const bool extraTime = m_half == 2 && m_settings.extraHalves > 0;
  const bool goesOn = level && (extraTime || m_settings.shootOutAfterDraw);
  if (!goesOn) {
    announce("time_up");
    endMatch();
    return;
  }
  // A missing team matters only here, where a drawn match would otherwise continue.
  if (teamMissing()) {
    announce("time_up_without_a_team");
    endMatch();
    return;
  }
  if (!extraTime) {
    m_penalty.begin(*this);
    return;
  }
  // Extra time: the stamina capacity is restored, not the stamina.
  announce("time_extended");
  for (PlayerState& p : m_world.players)
    p.energy.capacity = C::kStaminaCapacity;
  ++m_half;
  m_waitSteps = 0;
  putBallAt(Vec2());
  changeMode(PlayMode::BeforeKickOff, true);
}

void Referee::checkStoppage() {
  const PlayMode m = m_world.mode;
  const bool goal = m == PlayMode::AfterGoalL || m == PlayMode::AfterGoalR;
  const int wait = goal ? C::kGoalStoppage : C::kFaultStoppage;
  // The offending side is pushed away only in the last steps of a fault. With a wait of 30,
  // clearing starts at step 26 and the free kick follows at step 31.
  if (!goal && m_modeSteps > wait - 5) {
    Placement::clearFromBall(m_world, PlayModes::side(m), m_types, m_clearRadius);
  }
  if (m_modeSteps <= wait) return;
  if (goal) {
    // The side that conceded kicks off, and no stamina is restored because this is not the start
    // of a half.
    kickOff(m == PlayMode::AfterGoalL ? -1 : 1, false);
    return;
  }
  putBallAt(m_freeKickSpot);
  changeMode(m_afterStoppage, true);
}

void Referee::checkBallStuck() {
  // Distance is measured from a fixed reference, not from the last step, so a ball that jitters
  // within the area still counts as stuck.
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
  // A set play not completed in time is ended by a drop ball. For a goal kick this also covers a
  // ball that was kicked but never left the area.
  if (m_modeSteps >= C::kDropBallTime) dropBall();
}

void Referee::dropBall() {
  Vec2 pos = Placement::onPitch(m_world.ball.pos, 0.0);
  for (int side = -1; side <= 1; side += 2) {
    if (Placement::inPenaltyArea(pos, side, 0.0)) {
      // A ball inside a penalty area goes to that area's front corner on the same half of the
      // width: in the left team's area with y = -5, to the corner with negative y.
      pos = {-side * (C::kPitchHalfLength - C::kPenaltyAreaLength),
             sign(pos.y) * C::kPenaltyAreaHalfWidth};
    }
  }
  putBallAt(pos);
  // With no last toucher, a ball that crosses the side line untouched leads to another drop ball
  // instead of a kick-in.
  m_lastTouch = -1;
  m_lastTouchWasKick = false;
  // Cleared by hand, because changeMode() keeps the marks when it changes to play_on.
  m_offside.clear();
  m_freeKick.clear();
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
  // The ball must have crossed the line in this very step, so one that was already behind it
  // cannot score.
  if (std::fabs(cur.x) > goalLine && std::fabs(prev.x) <= goalLine) {
    const double line = sign(cur.x) * goalLine;
    // Finds the height at which the path met the line. With the line at 53, a ball going from (52,
    // 4) to (54, 8) gives t = 0.5 and y = 6, which is compared with the goal mouth.
    const double t = cur.x != prev.x ? (line - prev.x) / (cur.x - prev.x) : 1.0;
    const double y = prev.y + (cur.y - prev.y) * t;
    if (std::fabs(y) <= C::kGoalHalfWidth + C::kGoalPostRadius) {
      const int scorer = cur.x > 0.0 ? 1 : -1;
      const int team = World::teamIndex(scorer);
      ++m_world.score[team];
      char word[32];
      std::snprintf(word, sizeof word, "goal_%c_%d", sideLetter(scorer), m_world.score[team]);
      announce(word);
      m_world.ball.vel = Vec2();
      m_world.ball.accel = Vec2();
      // Not announced, since the goal word with the new score has just been sent. The ball stays
      // where it is until kickOff() puts it on the centre spot.
      changeMode(bySide(scorer, PlayMode::AfterGoalL, PlayMode::AfterGoalR), false);
      return;
    }
  }
  const int toucherSide = m_lastTouch >= 0 ? m_world.players[m_lastTouch].side : 0;
  // The side line is tested before the goal line, so a ball beyond both is a kick-in.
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
    // An unknown toucher has side 0 and never equals the defender, so such a ball becomes a goal
    // kick.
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

// Runs at each analysed step of a set play, so opponents who come back too close are moved away
// again.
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
  if (m_half >= 2) {
    // Full recovery comes with half 2 but not with the extra halves, for which endOfHalf() has
    // restored only the capacity.
    if (++m_waitSteps >= C::kKickOffWait) kickOff(kickOffSide(m_half), m_half == 2);
    return;
  }
  if (!m_registered) return;
  ++m_waitSteps;
  // The complete steps must be consecutive: one player leaving starts the count again.
  m_completeSteps = teamsComplete() ? m_completeSteps + 1 : 0;
  // A negative setting switches this limit off, and the kick-off then waits for both teams to be
  // complete.
  const bool waited = m_settings.kickoffWait >= 0 && m_waitSteps >= m_settings.kickoffWait;
  if (m_completeSteps < C::kKickOffWait && !waited) return;
  if (!m_settings.startWithShootOut) {
    kickOff(1, true);
    return;
  }
  // Straight into the shoot-out, with the types and stamina of a kick-off.
  assignTypes();
  m_typesAssigned = true;
  for (PlayerState& p : m_world.players) {
    if (p.enabled) Stamina::fullRecovery(p.energy, m_types.at(p.type));
  }
  m_penalty.begin(*this);
}

void Referee::kickOff(int side, bool startOfHalf) {
  // Done once a match and before the recovery below, which depends on the type of each player.
  if (!m_typesAssigned) {
    assignTypes();
    m_typesAssigned = true;
  }
  // The players recover fully when a normal half begins, not after a goal.
  if (startOfHalf) {
    for (PlayerState& p : m_world.players) {
      if (p.enabled) Stamina::fullRecovery(p.energy, m_types.at(p.type));
    }
  }
  putBallAt(Vec2());
  m_lastTouch = -1;
  m_lastTouchWasKick = false;
  changeMode(bySide(side, PlayMode::KickOffL, PlayMode::KickOffR), true);
}

// Gives each player the lowest type still free in the team. Goalkeepers are ordered first, so a
// single one gets type 0 and ten field players get 1 to 10.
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
      // A player whose type stays the same is neither refreshed nor reported.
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
      // A team mate reads "(change_player_type 7 3)", an opponent "(change_player_type 7)".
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
    // Type 0 is the default, so leaving it out tells the newcomer nothing wrong.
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
