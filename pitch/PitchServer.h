#pragma once

#include "pitch/CommandParser.h"
#include "pitch/Outbox.h"
#include "pitch/PitchOptions.h"
#include "pitch/Simulation.h"
#include "pitch/UdpEndpoint.h"

#include <csignal>
#include <cstdint>
#include <netinet/in.h>
#include <string>

// PitchServer: the pitch on the network. One poll()-driven loop on a
// monotonic clock: datagrams are read as they arrive and executed at once,
// the simulation steps every --step-ms, sense_body and hear follow each
// step, visual ticks come every 3/8 of a step on the receive grid of a tenth
// of a step (waits have microsecond resolution, so cycles of a few
// milliseconds keep their shape). Registrations arrive on the init port;
// every player then talks to its own socket. Single-threaded.
namespace pitch {

class PitchServer : public Outbox {
public:
  // How well the pitch and its players kept up with the cycle.
  struct Stats {
    std::int64_t steps = 0;
    std::int64_t wallUs = 0;
    std::int64_t lateSteps = 0; // steps begun more than half a step late
    std::int64_t maxLateUs = 0;
    // Primary commands refused because one had been taken in the cycle
    // already: with players that send one a cycle, commands that came late.
    int refused[2] = {0, 0};
  };

  explicit PitchServer(const PitchOptions& options);

  // Binds the init port and opens the game log; false with a message.
  bool open(std::string& error);
  int port() const { return m_init.port(); }

  // Runs until the match has ended (and the game over wait has passed) or
  // `*stop` becomes non-zero. Writes the closing lines of the game log.
  void run(const volatile std::sig_atomic_t* stop);
  // Runs for `ms` milliseconds of wall time; false once the match has ended.
  bool runFor(int ms);
  bool ended() const { return m_ended; }

  Simulation& simulation() { return m_sim; }
  Stats stats() const;

  void send(int slot, const char* text, std::size_t len) override;

private:
  std::int64_t nowUs() const;
  std::int64_t nextStepUs() const;
  std::int64_t nextVisualUs() const;
  void serveUntil(std::int64_t deadline);
  void runDueEvents(std::int64_t now);
  void waitForTraffic(std::int64_t now, std::int64_t deadline);
  void readInitSocket();
  void readPlayerSocket(int slot);
  void handleDatagram(int slot, const char* data, std::size_t len, bool truncated);
  void handleRegistration(const char* data, std::size_t len, const sockaddr_in& from);
  void sendParams(int slot);
  int slotOf(const sockaddr_in& from) const;
  void endMatch();

  PitchOptions m_options;
  Simulation m_sim;
  UdpEndpoint m_init;
  UdpEndpoint m_players[World::kPlayers];
  sockaddr_in m_peers[World::kPlayers];
  std::int64_t m_startUs = 0;
  std::int64_t m_stepUs;
  std::int64_t m_recvUs;
  std::int64_t m_visualUs;
  std::int64_t m_steps = 0;
  std::int64_t m_visualTicks = 0;
  bool m_ended = false;
  Stats m_stats;
  char m_datagram[8192 + 1];
  CommandParser::Result m_parsed;
};

} // namespace pitch
