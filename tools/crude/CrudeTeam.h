#pragma once

#include "tools/crude/CrudePlayer.h"

#include <memory>
#include <netinet/in.h>
#include <string>

// CrudeTeam: a whole crude team in one process: one UDP socket per player,
// registered one after the other (the goalkeeper first) so the numbers come
// out 1 to N, then a single poll loop that hands every message to its
// player and sends the answer at once. It ends when the server has been
// silent for a while after the match began, or when asked to stop.
namespace crude {

struct TeamOptions {
  std::string host = "127.0.0.1";
  int port = 6000;
  std::string team = "Crude";
  int players = 11;
  Strength strength;
  int silenceMs = 3000; // the match is over after this long without a message
};

class CrudeTeam {
public:
  explicit CrudeTeam(const TeamOptions& options);
  ~CrudeTeam();
  CrudeTeam(const CrudeTeam&) = delete;
  CrudeTeam& operator=(const CrudeTeam&) = delete;

  // Registers the players; false with a message when the server refuses or
  // does not answer.
  bool join(std::string& error);
  // Plays until the server falls silent or `*stop` becomes non-zero.
  void play(const volatile int* stop);

  static constexpr int kMaxPlayers = 11;

private:
  bool registerPlayer(int k, std::string& error);
  void handle(int k, const char* msg);

  TeamOptions m_options;
  sockaddr_in m_server{};
  int m_fd[kMaxPlayers];
  sockaddr_in m_peer[kMaxPlayers];
  std::unique_ptr<CrudePlayer> m_player[kMaxPlayers];
};

} // namespace crude
