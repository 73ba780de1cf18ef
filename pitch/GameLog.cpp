/*
 * Writes a match to a text file while it is played. open() writes the header and notes the start
 * time, record() then appends one step per call, and finish() adds the result but leaves the file
 * open until close() or the destructor. The last written mode, names and scores are kept between
 * steps, so record() repeats their lines only on a change. With no file open, record() and
 * finish() do nothing.
 */
#include "pitch/GameLog.h"

#include "pitch/AngleMath.h"
#include "pitch/ParamsMessages.h"
#include "pitch/PlayerTypes.h"

#include <cstring>

namespace pitch {

namespace {

double q4(double v) {
  return AngleMath::quantize(v, 0.0001);
}
double q3(double v) {
  return AngleMath::quantize(v, 0.001);
}

// An empty name would leave a gap among the space-separated fields, so a fixed word takes its
// place.
const char* teamOrNull(const char* name) {
  return name[0] != '\0' ? name : "null";
}

int coneDegrees(ViewWidth w) {
  switch (w) {
  case ViewWidth::Narrow:
    return 45;
  case ViewWidth::Wide:
    return 180;
  default:
    return 90;
  }
}

} // namespace

GameLog::~GameLog() {
  close();
}

bool GameLog::open(const std::string& path, const ParamsMessages& params) {
  // An earlier log is closed first, or its handle would be lost when m_file is reassigned.
  close();
  m_file = std::fopen(path.c_str(), "w");
  if (m_file == nullptr) return false;
  m_start = std::time(nullptr);
  std::fprintf(m_file, "ULG5\n%s\n%s\n", params.serverParamLog().c_str(),
               params.playerParamLog().c_str());
  for (int i = 0; i < PlayerTypes::kCount; ++i) {
    std::fprintf(m_file, "%s\n", params.playerTypeLog(i).c_str());
  }
  return true;
}

void GameLog::close() {
  if (m_file != nullptr) std::fclose(m_file);
  m_file = nullptr;
}

void GameLog::flush() {
  if (m_file != nullptr) std::fflush(m_file);
}

void GameLog::record(const World& world) {
  if (m_file == nullptr) return;
  // m_lastMode starts as PlayMode::Count, so a first step in any other mode writes its line.
  if (world.mode != m_lastMode) {
    std::fprintf(m_file, "(playmode %d %s)\n", world.time, PlayModes::word(world.mode));
    m_lastMode = world.mode;
  }
  bool teamsChanged = false;
  for (int t = 0; t < 2; ++t) {
    // The remembered scores start at -1, so the first step writes a team line even at 0-0 with
    // both names empty.
    if (std::strcmp(m_lastTeams[t], world.teamName[t]) != 0 || m_lastScore[t] != world.score[t] ||
        m_lastPenScored[t] != world.penScored[t] || m_lastPenMissed[t] != world.penMissed[t]) {
      teamsChanged = true;
      // Copies the whole array, terminator included, so the source must be at least as large as
      // m_lastTeams[t].
      std::memcpy(m_lastTeams[t], world.teamName[t], sizeof m_lastTeams[t]);
      m_lastScore[t] = world.score[t];
      m_lastPenScored[t] = world.penScored[t];
      m_lastPenMissed[t] = world.penMissed[t];
    }
  }
  if (teamsChanged) writeTeams(world);
  const BallState& b = world.ball;
  std::fprintf(m_file, "(show %d ((b) %g %g %g %g)", world.time, q4(b.pos.x), q4(b.pos.y),
               q4(b.vel.x), q4(b.vel.y));
  for (int i = 0; i < World::kPlayers; ++i)
    writePlayer(world, i);
  std::fputs(")\n", m_file);
}

void GameLog::writePlayer(const World& world, int slot) {
  const PlayerState& p = world.players[slot];
  unsigned state = 0;
  // A slot that is not enabled keeps state 0 whatever its other flags say, yet its position and
  // counters are still written, so a show line covers every slot.
  if (p.enabled) state = p.state | kStateEnabled | (p.goalie ? kStateGoalie : 0u);
  if (p.enabled && p.yellowCards > 0) state |= kStateYellowCard;
  if (p.enabled && p.discarded) state |= kStateDiscarded | kStateRedCard;
  if (state == 0) {
    std::fprintf(m_file, " ((%c %d) %d 0", p.side > 0 ? 'l' : 'r', p.unum, p.type);
  } else {
    std::fprintf(m_file, " ((%c %d) %d 0x%x", p.side > 0 ? 'l' : 'r', p.unum, p.type, state);
  }
  std::fprintf(m_file, " %g %g %g %g %g %g", q4(p.pos.x), q4(p.pos.y), q4(p.vel.x), q4(p.vel.y),
               q3(p.body), q3(p.neck));
  if (p.pointing) std::fprintf(m_file, " %g %g", q4(p.pointTarget.x), q4(p.pointTarget.y));
  std::fprintf(m_file, " (v %c %d) (s %g %g %g %g)", p.viewQuality == ViewQuality::High ? 'h' : 'l',
               coneDegrees(p.viewWidth), p.energy.stamina, p.energy.effort, p.energy.recovery,
               p.energy.capacity);
  // A negative focusSlot means there is no focus; the test must come before it is used as an
  // index.
  if (p.focusSlot >= 0) {
    const PlayerState& f = world.players[p.focusSlot];
    std::fprintf(m_file, " (f %c %d)", f.side > 0 ? 'l' : 'r', f.unum);
  }
  const PlayerCounters& c = p.count;
  std::fprintf(m_file, " (c %d %d %d %d %d %d %d %d %d %d %d))", c.kick, c.dash, c.turn,
               c.catchCount, c.move, c.turnNeck, c.changeView, c.say, c.tackle, c.arm, c.focus);
}

void GameLog::finish(const World& world) {
  if (m_file == nullptr) return;
  char stamp[32];
  std::tm tmv{};
  // The stamp is the local time at which open() ran, not the time of the result.
  localtime_r(&m_start, &tmv);
  std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M", &tmv);
  // Two unnamed teams at 2-1 give "null_2-vs-null_1" after the stamp.
  std::fprintf(m_file, "(msg %d 1 \"(result %s %s_%d-vs-%s_%d)\")\n", world.time, stamp,
               teamOrNull(world.teamName[0]), world.score[0], teamOrNull(world.teamName[1]),
               world.score[1]);
  // Written without the change test of record(), so the log ends with the score even if it was
  // already logged.
  writeTeams(world);
  std::fflush(m_file);
}

void GameLog::writeTeams(const World& world) {
  std::fprintf(m_file, "(team %d %s %s %d %d", world.time, teamOrNull(world.teamName[0]),
               teamOrNull(world.teamName[1]), world.score[0], world.score[1]);
  // Once a shoot-out has begun: goals and misses of the left, then the right.
  if (world.shootOut) {
    std::fprintf(m_file, " %d %d %d %d", world.penScored[0], world.penMissed[0], world.penScored[1],
                 world.penMissed[1]);
  }
  std::fputs(")\n", m_file);
}

} // namespace pitch
