/*
 * Wraps one non-blocking IPv4 UDP socket, which the object owns and closes on destruction. A
 * descriptor of -1 means closed, and sending or receiving then fails at once.
 */
#include "pitch/UdpEndpoint.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pitch {

namespace {
constexpr std::size_t kMaxDatagram = 8192;
} // namespace

UdpEndpoint::~UdpEndpoint() {
  close();
}

void UdpEndpoint::close() {
  if (m_fd >= 0) ::close(m_fd);
  // Resetting the descriptor lets close() be called repeatedly without closing a number the system
  // has since reused.
  m_fd = -1;
}

bool UdpEndpoint::open(const char* address, int port) {
  close();
  m_fd = ::socket(AF_INET, SOCK_DGRAM, 0);
  if (m_fd < 0) return false;
  const int flags = ::fcntl(m_fd, F_GETFL, 0);
  ::fcntl(m_fd, F_SETFL, flags | O_NONBLOCK);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<unsigned short>(port));
  // inet_pton accepts numeric addresses only, so a host name fails here.
  if (::inet_pton(AF_INET, address, &addr.sin_addr) != 1 ||
      ::bind(m_fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
    close();
    return false;
  }
  return true;
}

bool UdpEndpoint::bindTo(const char* address, int port) {
  return open(address, port);
}

bool UdpEndpoint::connectTo(const char* address, const sockaddr_in& peer) {
  // Port 0 lets the system pick a free port, which port() can read back.
  if (!open(address, 0)) return false;
  if (::connect(m_fd, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) {
    close();
    return false;
  }
  return true;
}

int UdpEndpoint::port() const {
  sockaddr_in addr{};
  socklen_t len = sizeof addr;
  if (m_fd < 0 || ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) return -1;
  return ntohs(addr.sin_port);
}

ssize_t UdpEndpoint::receive(char* buf, std::size_t cap, sockaddr_in& from) {
  if (m_fd < 0) return -1;
  socklen_t len = sizeof from;
  // MSG_TRUNC returns the datagram's real length: 9000 bytes into a buffer of 8192 gives 9000, so
  // callers must compare the result with cap. No waiting data also gives -1.
  const ssize_t n = ::recvfrom(m_fd, buf, cap, MSG_TRUNC, reinterpret_cast<sockaddr*>(&from), &len);
  if (n < 0) return -1;
  return n;
}

bool UdpEndpoint::sendText(const char* text, std::size_t len, const sockaddr_in* to) {
  if (m_fd < 0) return false;
  char buf[kMaxDatagram];
  // One byte is kept for the terminator, which is sent too; longer text is cut to 8191 bytes.
  if (len >= kMaxDatagram) len = kMaxDatagram - 1;
  std::memcpy(buf, text, len);
  buf[len] = '\0';
  ssize_t n = 0;
  if (to != nullptr) {
    n = ::sendto(m_fd, buf, len + 1, 0, reinterpret_cast<const sockaddr*>(to), sizeof *to);
  } else {
    n = ::send(m_fd, buf, len + 1, 0);
  }
  return n == static_cast<ssize_t>(len + 1);
}

} // namespace pitch
