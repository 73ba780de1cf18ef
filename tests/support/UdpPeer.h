#ifndef TESTS_SUPPORT_UDP_PEER_H
#define TESTS_SUPPORT_UDP_PEER_H

#include <arpa/inet.h>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

// A scripted peer on loopback: a UDP socket bound to an address of the
// loopback network and an ephemeral port. It plays the soccer server in the
// tests: it receives what the player sends and answers from whichever of its
// sockets the script chooses.
class UdpPeer {
public:
  explicit UdpPeer(const char* strAddress = "127.0.0.1") {
    m_iSocket = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    inet_pton(AF_INET, strAddress, &addr.sin_addr);
    addr.sin_port = 0;
    m_bBound = bind(m_iSocket, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0;
    socklen_t len = sizeof(addr);
    getsockname(m_iSocket, reinterpret_cast<sockaddr*>(&addr), &len);
    m_iPort = ntohs(addr.sin_port);
  }
  ~UdpPeer() { close(m_iSocket); }
  UdpPeer(const UdpPeer&) = delete;
  UdpPeer& operator=(const UdpPeer&) = delete;

  bool isBound() const { return m_bBound; }
  int getPort() const { return m_iPort; }

  // The next datagram (without its terminating zero), or "" after the
  // time-out. Remembers the sender for reply().
  std::string receive(int iMilliseconds = 2000) {
    pollfd pfd{m_iSocket, POLLIN, 0};
    if (poll(&pfd, 1, iMilliseconds) <= 0) return "";
    char buf[8192];
    socklen_t len = sizeof(m_lastSender);
    const ssize_t n = recvfrom(m_iSocket, buf, sizeof(buf) - 1, 0,
                               reinterpret_cast<sockaddr*>(&m_lastSender), &len);
    if (n <= 0) return "";
    buf[n] = '\0';
    m_bHasSender = true;
    return std::string(buf); // stops at the terminating zero
  }

  // Sends the text with a terminating zero to the last sender.
  bool reply(const std::string& strText) { return m_bHasSender && sendTo(m_lastSender, strText); }
  bool sendTo(const sockaddr_in& to, const std::string& strText) {
    return sendto(m_iSocket, strText.c_str(), strText.size() + 1, 0,
                  reinterpret_cast<const sockaddr*>(&to),
                  sizeof(to)) == static_cast<ssize_t>(strText.size() + 1);
  }
  const sockaddr_in& getLastSender() const { return m_lastSender; }

private:
  int m_iSocket = -1;
  int m_iPort = 0;
  bool m_bBound = false;
  bool m_bHasSender = false;
  sockaddr_in m_lastSender{};
};

#endif
