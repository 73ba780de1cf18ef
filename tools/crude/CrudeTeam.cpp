/*
 * Runs the crude players over UDP, one socket each. join registers them in order and must succeed
 * before play, which uses the sockets, player objects and server addresses that registration
 * stored. From then on each datagram goes through handle to its player, and any command goes back
 * to that player's own server address.
 */
#include "tools/crude/CrudeTeam.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace crude {

namespace {

constexpr std::size_t kBuffer = 8192;

long long nowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool sendText(int fd, const sockaddr_in& to, const char* text, std::size_t len) {
  char buf[512];
  // The terminating zero is sent as well, so the text may be at most 511 characters long.
  if (len + 1 > sizeof buf) return false;
  std::memcpy(buf, text, len);
  buf[len] = '\0';
  return ::sendto(fd, buf, len + 1, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) ==
         static_cast<ssize_t>(len + 1);
}

} // namespace

CrudeTeam::CrudeTeam(const TeamOptions& options) : m_options(options) {
  if (m_options.players < 1) m_options.players = 1;
  if (m_options.players > kMaxPlayers) m_options.players = kMaxPlayers;
  for (int k = 0; k < kMaxPlayers; ++k) {
    // -1 marks a socket not opened, so the destructor closes only those that were, also after a
    // join that stopped halfway.
    m_fd[k] = -1;
    std::memset(&m_peer[k], 0, sizeof m_peer[k]);
  }
  m_server.sin_family = AF_INET;
  m_server.sin_port = htons(static_cast<unsigned short>(m_options.port));
  ::inet_pton(AF_INET, m_options.host.c_str(), &m_server.sin_addr);
}

CrudeTeam::~CrudeTeam() {
  for (int k = 0; k < kMaxPlayers; ++k) {
    if (m_fd[k] >= 0) ::close(m_fd[k]);
  }
}

bool CrudeTeam::registerPlayer(int k, std::string& error) {
  m_fd[k] = ::socket(AF_INET, SOCK_DGRAM, 0);
  if (m_fd[k] < 0) {
    error = "cannot open a socket";
    return false;
  }
  m_player[k] = std::make_unique<CrudePlayer>(k, m_options.strength);
  const std::string init =
      "(init " + m_options.team + " (version 9.35)" + (k == 0 ? " (goalie))" : ")");
  // The reply comes from the player's own port on the server.
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (!sendText(m_fd[k], m_server, init.c_str(), init.size())) continue;
    pollfd p{m_fd[k], POLLIN, 0};
    if (::poll(&p, 1, 1000) <= 0) continue;
    char buf[kBuffer + 1];
    sockaddr_in from{};
    socklen_t len = sizeof from;
    const ssize_t n =
        ::recvfrom(m_fd[k], buf, kBuffer, 0, reinterpret_cast<sockaddr*>(&from), &len);
    if (n <= 0) continue;
    buf[n] = '\0';
    // Any other answer counts as a refusal and ends the attempts at once, with the server's text
    // in the error.
    if (std::strncmp(buf, "(init ", 6) != 0) {
      error = std::string("the server refused player ") + std::to_string(k + 1) + ": " + buf;
      return false;
    }
    // Later commands must go to this address and not to the one that took the init, so it is
    // stored before handle can send.
    m_peer[k] = from;
    handle(k, buf);
    return true;
  }
  error = "no answer from the server at " + m_options.host + ":" + std::to_string(m_options.port);
  return false;
}

bool CrudeTeam::join(std::string& error) {
  for (int k = 0; k < m_options.players; ++k) {
    if (!registerPlayer(k, error)) return false;
  }
  return true;
}

void CrudeTeam::handle(int k, const char* msg) {
  char out[128];
  const std::size_t n = m_player[k]->onMessage(msg, out, sizeof out);
  if (n > 0) sendText(m_fd[k], m_peer[k], out, n);
}

void CrudeTeam::play(const volatile int* stop) {
  pollfd fds[kMaxPlayers];
  for (int k = 0; k < m_options.players; ++k)
    fds[k] = {m_fd[k], POLLIN, 0};
  long long last = nowMs();
  char buf[kBuffer + 1];
  while (stop == nullptr || *stop == 0) {
    // One clock serves the whole team: a message to any player restarts it, and play ends when all
    // have been silent for longer than silenceMs.
    if (nowMs() - last > m_options.silenceMs) return;
    // The 100 ms limit lets the loop look at the stop flag and the silence even when nothing
    // arrives.
    if (::poll(fds, static_cast<nfds_t>(m_options.players), 100) <= 0) continue;
    for (int k = 0; k < m_options.players; ++k) {
      if ((fds[k].revents & POLLIN) == 0) continue;
      // Empties the socket before moving on, so that waiting messages do not pile up; MSG_DONTWAIT
      // makes recv return -1 instead of blocking when none is left.
      while (true) {
        const ssize_t n = ::recv(m_fd[k], buf, kBuffer, MSG_DONTWAIT);
        if (n <= 0) break;
        buf[n] = '\0';
        last = nowMs();
        handle(k, buf);
      }
    }
  }
}

} // namespace crude
