/*
 * Runs a simulation in real time and connects it to its players over UDP. serveUntil alternates
 * between running the events that have come due and sleeping until traffic or the next due time. A
 * datagram on the init socket can claim a slot; later ones on that slot's own socket are parsed
 * and executed at once. A slot number indexes the player sockets, the peer addresses and the
 * simulation's players alike. open() has to succeed before run() or runFor(), because it sets the
 * start time from which the whole schedule is counted.
 */
#include "pitch/PitchServer.h"

#include "pitch/CommandParser.h"
#include "pitch/Registration.h"

#include <chrono>
#include <cstring>
#include <poll.h>

namespace pitch {

namespace {

// Limits the reads from one socket per wakeup, so that a busy sender cannot keep the loop from its
// due steps.
constexpr int kMaxReadsPerWakeup = 64;
constexpr std::size_t kDatagramMax = 8192;

} // namespace

// The periods derive from stepMs: 100 ms gives steps of 100000 us, a receive grid of 10000 us and
// visual ticks every 37500 us. The simulation gets this object as its outbox before the sockets
// are constructed, so it must not send from its constructor.
PitchServer::PitchServer(const PitchOptions& options)
    : m_options(options), m_sim(options, *this), m_stepUs(options.stepMs * 1000LL),
      m_recvUs(options.stepMs * 100LL), m_visualUs(options.stepMs * 375LL) {
  std::memset(m_peers, 0, sizeof m_peers);
}

bool PitchServer::open(std::string& error) {
  if (!m_init.bindTo(m_options.bindAddress.c_str(), m_options.port)) {
    error = "cannot bind UDP port " + std::to_string(m_options.port) + " on " +
            m_options.bindAddress + ": " + std::strerror(errno);
    return false;
  }
  if (!m_options.logPath.empty() && !m_sim.openLog(m_options.logPath)) {
    error = "cannot write the game log " + m_options.logPath;
    return false;
  }
  m_startUs = nowUs();
  return true;
}

std::int64_t PitchServer::nowUs() const {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Counted from the start, not from the previous step, so a late step does not shift the later
// ones: with 100 ms cycles, step 3 is due at 300 ms even if step 2 ran at 230 ms.
std::int64_t PitchServer::nextStepUs() const {
  return m_startUs + (m_steps + 1) * m_stepUs;
}

std::int64_t PitchServer::nextVisualUs() const {
  // Visual ticks fall on the receive grid, as the server polls them.
  const std::int64_t t = (m_visualTicks + 1) * m_visualUs;
  // Rounds up to the next grid point: with 100 ms steps, ticks nominally at 37.5, 75, 112.5 and
  // 150 ms fall at 40, 80, 120 and 150 ms.
  return m_startUs + (t + m_recvUs - 1) / m_recvUs * m_recvUs;
}

void PitchServer::send(int slot, const char* text, std::size_t len) {
  if (slot < 0 || slot >= World::kPlayers) return;
  m_players[slot].sendText(text, len, nullptr);
}

// Serves in slices of 100 ms so that the stop flag is looked at between them. A stop before the
// end of the match still goes through endMatch, which finishes the log.
void PitchServer::run(const volatile std::sig_atomic_t* stop) {
  while (!m_ended && (stop == nullptr || *stop == 0))
    serveUntil(nowUs() + 100000);
  if (!m_ended) endMatch();
}

// Reaching the deadline leaves the match and its log open, so calls can follow one another.
bool PitchServer::runFor(int ms) {
  serveUntil(nowUs() + ms * 1000LL);
  return !m_ended;
}

void PitchServer::serveUntil(std::int64_t deadline) {
  while (!m_ended) {
    const std::int64_t now = nowUs();
    runDueEvents(now);
    if (m_ended || now >= deadline) return;
    waitForTraffic(now, deadline);
  }
}

void PitchServer::runDueEvents(std::int64_t now) {
  while (!m_ended) {
    const std::int64_t step = nextStepUs();
    const std::int64_t visual = nextVisualUs();
    // Events run in order of their due times, and a step goes before a visual tick due at the same
    // moment, as at 300 ms with 100 ms steps. After a stall the missed events are caught up one by
    // one; since `now` stays fixed, this loop ends.
    if (step <= now && step <= visual) {
      // A step that starts more than half a step late means the machine
      // cannot keep up with this cycle length.
      const std::int64_t late = now - step;
      if (late * 2 > m_stepUs) ++m_stats.lateSteps;
      if (late > m_stats.maxLateUs) m_stats.maxLateUs = late;
      ++m_steps;
      m_sim.step();
      m_sim.sendSenseBodies();
      m_sim.deliverHears();
      if (m_sim.finished()) endMatch();
    } else if (visual <= now) {
      ++m_visualTicks;
      m_sim.visualTick();
    } else {
      return;
    }
  }
}

void PitchServer::waitForTraffic(std::int64_t now, std::int64_t deadline) {
  std::int64_t until = nextStepUs();
  if (nextVisualUs() < until) until = nextVisualUs();
  if (deadline < until) until = deadline;
  // An event that came due in the meantime gives a zero timeout: the sockets are polled once
  // without sleeping.
  const std::int64_t waitUs = until > now ? until - now : 0;
  const timespec timeout{static_cast<time_t>(waitUs / 1000000),
                         static_cast<long>(waitUs % 1000000) * 1000};
  pollfd fds[World::kPlayers + 1];
  int slots[World::kPlayers + 1];
  int n = 0;
  fds[n] = {m_init.fd(), POLLIN, 0};
  // Slot -1 marks the init socket; the two arrays stay parallel although closed players are left
  // out.
  slots[n++] = -1;
  for (int i = 0; i < World::kPlayers; ++i) {
    if (!m_players[i].isOpen()) continue;
    fds[n] = {m_players[i].fd(), POLLIN, 0};
    slots[n++] = i;
  }
  // A timeout or an interrupting signal simply returns to serveUntil, which works out the due
  // times again.
  if (::ppoll(fds, static_cast<nfds_t>(n), &timeout, nullptr) <= 0) return;
  for (int k = 0; k < n; ++k) {
    // A pending error needs serving too, as ppoll reports it at once on each call until it is
    // taken off the socket.
    if ((fds[k].revents & (POLLIN | POLLERR)) == 0) continue;
    if (slots[k] < 0) {
      readInitSocket();
    } else {
      readPlayerSocket(slots[k]);
    }
  }
}

int PitchServer::slotOf(const sockaddr_in& from) const {
  for (int i = 0; i < World::kPlayers; ++i) {
    // Closed slots have to be skipped because m_peers keeps the address of a player that has left.
    if (m_players[i].isOpen() && m_peers[i].sin_port == from.sin_port &&
        m_peers[i].sin_addr.s_addr == from.sin_addr.s_addr) {
      return i;
    }
  }
  return -1;
}

void PitchServer::readInitSocket() {
  for (int k = 0; k < kMaxReadsPerWakeup; ++k) {
    sockaddr_in from{};
    const ssize_t n = m_init.receive(m_datagram, kDatagramMax, from);
    if (n < 0) return;
    // The length received can exceed the buffer for a datagram that was cut, so it is clamped; the
    // buffer's one extra byte holds the terminator.
    const std::size_t len =
        static_cast<std::size_t>(n) > kDatagramMax ? kDatagramMax : static_cast<std::size_t>(n);
    m_datagram[len] = '\0';
    const int slot = slotOf(from);
    if (slot >= 0) {
      static const char kOnlyInit[] = "(error only_init_allowed_on_init_port)";
      send(slot, kOnlyInit, sizeof kOnlyInit - 1);
      continue;
    }
    handleRegistration(m_datagram, len, from);
  }
}

// Takes a slot from the simulation, connects that slot's socket to the sender and then replies
// through it. An error at any stage is answered from the init socket instead, and nothing is
// recorded in m_peers.
void PitchServer::handleRegistration(const char* data, std::size_t len, const sockaddr_in& from) {
  const Registration r = Registration::parse(data, len);
  const char* error = nullptr;
  if (r.kind == Registration::Kind::Unknown) error = "(error unknown_command)";
  if (r.kind == Registration::Kind::Error) error = r.error;
  int slot = -1;
  if (error == nullptr) {
    JoinError why = JoinError::None;
    slot = r.kind == Registration::Kind::Init ? m_sim.join(r.team, r.goalie, why)
                                              : m_sim.rejoin(r.team, r.unum, why);
    switch (why) {
    case JoinError::NoMoreTeam:
      error = "(error no_more_team)";
      break;
    case JoinError::NoMorePlayer:
      error = "(error no_more_player_or_goalie_or_illegal_client_version)";
      break;
    case JoinError::NoSuchPlayer:
      error = "(error no_such_team_or_player)";
      break;
    case JoinError::ReconnectWhilePlayOn:
      error = "(error cannot_reconnect_while_playon)";
      break;
    case JoinError::RedCarded:
      error = "(error red_carded_player)";
      break;
    case JoinError::None:
      break;
    }
  }
  // The error test comes first because slot may still be -1 when there is one. If connecting
  // fails, a new player's join is undone so that it does not hold a slot without a socket.
  if (error == nullptr && !m_players[slot].connectTo(m_options.bindAddress.c_str(), from)) {
    if (r.kind == Registration::Kind::Init) m_sim.leave(slot);
    error = "(error no_more_player_or_goalie_or_illegal_client_version)";
  }
  if (error != nullptr) {
    m_init.sendText(error, std::strlen(error), &from);
    return;
  }
  // slotOf and readPlayerSocket match senders against this address.
  m_peers[slot] = from;
  const PlayerState& p = m_sim.world().players[slot];
  char reply[96];
  const char* mode = PlayModes::word(m_sim.world().mode);
  const char side = p.side > 0 ? 'l' : 'r';
  if (r.kind == Registration::Kind::Init) {
    std::snprintf(reply, sizeof reply, "(init %c %d %s)", side, p.unum, mode);
  } else {
    std::snprintf(reply, sizeof reply, "(reconnect %c %s)", side, mode);
  }
  send(slot, reply, std::strlen(reply));
  sendParams(slot);
}

void PitchServer::sendParams(int slot) {
  const ParamsMessages& params = m_sim.params();
  send(slot, params.serverParam().c_str(), params.serverParam().size());
  send(slot, params.playerParam().c_str(), params.playerParam().size());
  for (int i = 0; i < PlayerTypes::kCount; ++i) {
    send(slot, params.playerType(i).c_str(), params.playerType(i).size());
  }
  if (m_sim.referee().typesAssigned()) m_sim.referee().sendTypesTo(slot);
}

void PitchServer::readPlayerSocket(int slot) {
  // isOpen is tested again each time round because handleDatagram closes the socket when the
  // player leaves.
  for (int k = 0; k < kMaxReadsPerWakeup && m_players[slot].isOpen(); ++k) {
    sockaddr_in from{};
    const ssize_t n = m_players[slot].receive(m_datagram, kDatagramMax, from);
    if (n < 0) return;
    // The socket is connected to its player; anything else is dropped.
    if (from.sin_port != m_peers[slot].sin_port ||
        from.sin_addr.s_addr != m_peers[slot].sin_addr.s_addr) {
      continue;
    }
    const bool truncated = static_cast<std::size_t>(n) > kDatagramMax;
    const std::size_t len = truncated ? kDatagramMax : static_cast<std::size_t>(n);
    m_datagram[len] = '\0';
    handleDatagram(slot, m_datagram, len, truncated);
  }
}

void PitchServer::handleDatagram(int slot, const char* data, std::size_t len, bool truncated) {
  static const char kIllegal[] = "(error illegal_command_form)";
  // A cut datagram is refused whole, since its last command may be incomplete. A missing
  // terminator brings only a warning, and the commands still run.
  if (truncated) {
    send(slot, kIllegal, sizeof kIllegal - 1);
    return;
  }
  if (len > 0 && data[len - 1] != '\0') {
    static const char kNotNull[] = "(warning message_not_null_terminated)";
    send(slot, kNotNull, sizeof kNotNull - 1);
  }
  CommandParser::Result& parsed = m_parsed;
  CommandParser::parse(data, len, parsed);
  for (int i = 0; i < parsed.count; ++i) {
    m_sim.execute(slot, parsed.commands[i]);
    if (!m_sim.world().players[slot].enabled) {
      // The player said bye: its socket goes with it.
      m_players[slot].close();
      return;
    }
  }
  // Commands that were parsed are executed even if the datagram also held an error, which is
  // reported after them.
  if (parsed.error) send(slot, kIllegal, sizeof kIllegal - 1);
}

void PitchServer::endMatch() {
  // Both runDueEvents and run can get here; the guard lets the log be finished only once.
  if (m_ended) return;
  m_ended = true;
  m_sim.finishLog();
}

PitchServer::Stats PitchServer::stats() const {
  // Works on a copy, so the refusals summed over the players are not added twice when stats() is
  // called again.
  Stats s = m_stats;
  s.steps = m_steps;
  s.wallUs = nowUs() - m_startUs;
  for (const PlayerState& p : m_sim.world().players) {
    s.refused[World::teamIndex(p.side)] += p.refusedPrimary;
  }
  return s;
}

} // namespace pitch
