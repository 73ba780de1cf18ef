#pragma once

#include <cstddef>
#include <netinet/in.h>
#include <sys/types.h>

// UdpEndpoint: one non-blocking UDP socket: the init socket bound to the
// pitch's port, or a player's own socket (ephemeral port, connected to the
// player's address). Closes its descriptor when destroyed.
namespace pitch {

class UdpEndpoint {
public:
  UdpEndpoint() = default;
  ~UdpEndpoint();
  UdpEndpoint(const UdpEndpoint&) = delete;
  UdpEndpoint& operator=(const UdpEndpoint&) = delete;

  // Binds to `address`:`port` (port 0: any free port).
  bool bindTo(const char* address, int port);
  // A new socket on an ephemeral port of `address`, connected to `peer`.
  bool connectTo(const char* address, const sockaddr_in& peer);
  void close();

  bool isOpen() const { return m_fd >= 0; }
  int fd() const { return m_fd; }
  int port() const;

  // Reads one datagram; returns its full length (which may exceed `cap`
  // when the datagram was truncated), 0 for an empty one, -1 when nothing
  // is pending.
  ssize_t receive(char* buf, std::size_t cap, sockaddr_in& from);
  // Sends `len` bytes plus a NUL as one datagram (to `to`, or to the
  // connected peer when `to` is null).
  bool sendText(const char* text, std::size_t len, const sockaddr_in* to);

private:
  bool open(const char* address, int port);
  int m_fd = -1;
};

} // namespace pitch
