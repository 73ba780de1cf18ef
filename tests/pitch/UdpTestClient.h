#pragma once

// A scripted UDP client for the pitch's end-to-end tests: a non-blocking
// socket on the loopback address that sends texts to a port and collects
// what arrives with the port it came from.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace pitchtest {

struct Received {
  std::string text; // without the terminating NUL
  int fromPort = 0;
  bool nulTerminated = false;
};

class UdpTestClient {
public:
  UdpTestClient() {
    m_fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = 0;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL, 0) | O_NONBLOCK);
    int size = 4 << 20;
    ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
  }
  ~UdpTestClient() { ::close(m_fd); }
  UdpTestClient(const UdpTestClient&) = delete;
  UdpTestClient& operator=(const UdpTestClient&) = delete;

  bool sendTo(int port, const std::string& text, bool withNul = true) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<unsigned short>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string data = text;
    if (withNul) data.push_back('\0');
    return ::sendto(m_fd, data.data(), data.size(), 0, reinterpret_cast<sockaddr*>(&to),
                    sizeof to) == static_cast<ssize_t>(data.size());
  }
  // Sends to the player's own port on the pitch (learnt from the init reply).
  bool send(const std::string& text, bool withNul = true) {
    return sendTo(serverPort, text, withNul);
  }

  // Reads everything pending; appends to `inbox` and returns how many arrived.
  int drain() {
    int n = 0;
    char buf[16384];
    while (true) {
      sockaddr_in from{};
      socklen_t len = sizeof from;
      const ssize_t got =
          ::recvfrom(m_fd, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &len);
      if (got < 0) return n;
      Received r;
      r.nulTerminated = got > 0 && buf[got - 1] == '\0';
      r.text.assign(buf, static_cast<std::size_t>(r.nulTerminated ? got - 1 : got));
      r.fromPort = ntohs(from.sin_port);
      if (serverPort == 0 && r.text.rfind("(init ", 0) == 0) serverPort = r.fromPort;
      inbox.push_back(r);
      ++n;
    }
  }

  std::vector<std::string> withPrefix(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const Received& r : inbox) {
      if (r.text.rfind(prefix, 0) == 0) out.push_back(r.text);
    }
    return out;
  }
  bool has(const std::string& text) const {
    for (const Received& r : inbox) {
      if (r.text == text) return true;
    }
    return false;
  }

  int serverPort = 0;
  std::vector<Received> inbox;

private:
  int m_fd = -1;
};

} // namespace pitchtest
