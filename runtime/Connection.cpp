/*
 * Carries text messages over one IPv4 UDP socket and measures how long each one waited before
 * being read. A successful connect comes first, since it stores the socket, address and port that
 * the other calls use. Both read methods go through receive, which filters by sender address and
 * stores the sender's port; sendMessage reads that port back, so an answer moves later messages to
 * the port it came from. message_loop builds a manual relay out of the same send and receive
 * calls.
 */
#include "runtime/Connection.h"

#include "base/Logger.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <iostream>
#include <netdb.h>
#include <poll.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

Connection::Connection() : m_iMaxMsgSize(2048) {}

Connection::Connection(const char* strHost, int iPort, int iMaxSize) : m_iMaxMsgSize(iMaxSize) {
  if (connect(strHost, iPort))
    Log.log(1, "(Connection:connection) Socket connection made with %s:%d", strHost, iPort);
  else
    Log.log(1, "(Connection:Connection) Could not create connection with %s:%d", strHost, iPort);
}

Connection::~Connection() {
  disconnect();
}

// UDP has no handshake, so true means only that the local socket is ready, not that a server is
// listening. The members for address and port are written last, so a failed attempt leaves their
// earlier values in place.
bool Connection::connect(const char* strHost, int iPort) {
  // Step 1: not connected until everything worked.
  m_iSocket = -1;
  if (strHost == nullptr) strHost = "";

  // Step 2: the server's address, by name or as dotted text. Only IPv4
  // addresses are looked up, so the first one is usable as it is.
  in_addr addr{};
  char strAddr[INET_ADDRSTRLEN] = "";
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* result = nullptr;
  if (getaddrinfo(strHost, nullptr, &hints, &result) == 0 && result != nullptr) {
    addr = reinterpret_cast<sockaddr_in*>(result->ai_addr)->sin_addr;
    freeaddrinfo(result);
  } else if (inet_pton(AF_INET, strHost, &addr) != 1) {
    std::cerr << "(Connection::connect) Cannot find host " << strHost << "\n";
    return false;
  }
  inet_ntop(AF_INET, &addr, strAddr, sizeof(strAddr));

  // Step 3: the socket.
  const int iSocket = socket(AF_INET, SOCK_DGRAM, 0);
  if (iSocket < 0) {
    std::cerr << "(Connection::connect) Cannot create socket " << strAddr << "\n";
    return false;
  }

  // Step 4: any local address and port.
  sockaddr_in local{};
  local.sin_family = AF_INET;
  local.sin_addr.s_addr = htonl(INADDR_ANY);
  local.sin_port = htons(0);
  if (bind(iSocket, reinterpret_cast<sockaddr*>(&local), sizeof(local)) < 0) {
    std::cerr << "(Connection::connect) Cannot bind local address " << strAddr << "\n";
    // m_iSocket does not hold this descriptor yet, so disconnect could not close it later.
    close(iSocket);
    return false;
  }

  // The kernel stamps every datagram with its receipt, so that the player
  // can tell how long a message waited before it was read.
  const int iOn = 1;
  // The result is not checked: without the stamp, messages still arrive and the read delay simply
  // stays 0.
  setsockopt(iSocket, SOL_SOCKET, SO_TIMESTAMPNS, &iOn, sizeof(iOn));

  // Step 5: keep it.
  m_iSocket = iSocket;
  m_addrServerIp = addr;
  m_iServerPort = htons(static_cast<unsigned short>(iPort));
  return true;
}

void Connection::disconnect() {
  if (isConnected()) {
    close(m_iSocket);
    m_iSocket = -1;
  }
}

int Connection::receiveMessage(char* strMsg, int iMaxLen) {
  bool bNothing = false;
  return receive(strMsg, iMaxLen, 0, &bNothing);
}

// The flag separates two cases for which receive returns 0: no datagram at all gives 0 here, while
// an empty or dropped one gives 1, so a draining loop goes on to the next.
int Connection::readWaitingMessage(char* strMsg, int iMaxLen) {
  bool bNothing = false;
  const int iResult = receive(strMsg, iMaxLen, MSG_DONTWAIT, &bNothing);
  if (iResult < 0) return -1;
  return bNothing ? 0 : 1;
}

void Connection::noteReadDelay(const msghdr& msg) {
  m_iLastReadDelay = 0;
  for (const cmsghdr* c = CMSG_FIRSTHDR(&msg); c != nullptr;
       c = CMSG_NXTHDR(const_cast<msghdr*>(&msg), const_cast<cmsghdr*>(c))) {
    if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_TIMESTAMPNS) continue;
    timespec received{};
    std::memcpy(&received, CMSG_DATA(c), sizeof(received));
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // The nanosecond difference may be negative and the seconds make up for it: received at
    // 10.999900 s and read at 11.000150 s gives 1000000 - 999750 = 250 microseconds.
    const long long iDelay = (static_cast<long long>(now.tv_sec) - received.tv_sec) * 1000000LL +
                             (now.tv_nsec - received.tv_nsec) / 1000;
    // The wall clock can be set back between stamp and reading, hence the floor of 0; the cap of
    // 1000000000 keeps the value within an int.
    m_iLastReadDelay = iDelay < 0 ? 0 : iDelay > 1000000000LL ? 1000000000 : static_cast<int>(iDelay);
  }
}

int Connection::receive(char* strMsg, int iMaxLen, int iFlags, bool* pbNothing) {
  *pbNothing = false;
  if (strMsg == nullptr || iMaxLen < 0) return -1;
  strMsg[0] = '\0';
  sockaddr_in from{};
  iovec iov{strMsg, static_cast<size_t>(iMaxLen)};
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(timespec))];
  msghdr msg{};
  msg.msg_name = &from;
  msg.msg_namelen = sizeof(from);
  msg.msg_iov = &iov;
  msg.msg_iovlen = 1;
  msg.msg_control = control;
  msg.msg_controllen = sizeof(control);
  const ssize_t n = recvmsg(m_iSocket, &msg, iFlags);
  if (n >= 0) noteReadDelay(msg);
  if (n < 0) {
    // A time-out, an empty socket and an interrupting signal all count as nothing read, not as
    // errors.
    if (errno == EWOULDBLOCK || errno == EAGAIN || errno == EINTR) {
      *pbNothing = true;
      return 0;
    }
    return -1;
  }
  if (from.sin_addr.s_addr != m_addrServerIp.s_addr) {
    char strFrom[INET_ADDRSTRLEN] = "";
    inet_ntop(AF_INET, &from.sin_addr, strFrom, sizeof(strFrom));
    Log.log(1, "(Connection::receiveMessage) dropped a datagram from %s", strFrom);
    strMsg[0] = '\0';
    return 0;
  }
  // Reached only after the address check, so a stranger's datagram cannot change where messages
  // go.
  m_iServerPort = from.sin_port;
  // n can equal iMaxLen, which is why the buffer needs one byte more.
  strMsg[n] = '\0';
  return n == 0 ? 0 : 1;
}

// A negative time waits without limit. A pending socket error also gives true, and the following
// read then reports it.
bool Connection::waitForMessage(int iMilliseconds) const {
  if (!isConnected()) return false;
  pollfd pfd{m_iSocket, POLLIN, 0};
  return poll(&pfd, 1, iMilliseconds) > 0;
}

bool Connection::setReceiveTimeout(int iMilliseconds) {
  if (!isConnected() || iMilliseconds < 0) return false;
  timeval tv{};
  tv.tv_sec = iMilliseconds / 1000;
  // 2500 ms becomes 2 s and 500000 microseconds. A time of 0 switches the limit off, so reads
  // block until something arrives.
  tv.tv_usec = (iMilliseconds % 1000) * 1000;
  return setsockopt(m_iSocket, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv)) == 0;
}

bool Connection::sendMessage(const char* strMsg) {
  if (!isConnected() || strMsg == nullptr) return false;
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_addr = m_addrServerIp;
  to.sin_port = m_iServerPort;
  const size_t iLen = std::strlen(strMsg) + 1;
  const ssize_t n =
      sendto(m_iSocket, strMsg, iLen, 0, reinterpret_cast<sockaddr*>(&to), sizeof(to));
  return n == static_cast<ssize_t>(iLen);
}

bool Connection::message_loop(FILE* fpin, FILE* fpout) {
  std::vector<char> buf(static_cast<size_t>(m_iMaxMsgSize) + 1);
  const int iIn = fileno(fpin);
  while (true) {
    // select overwrites the set with the ready descriptors, so it is rebuilt on each pass.
    fd_set readfds;
    FD_ZERO(&readfds);
    FD_SET(iIn, &readfds);
    FD_SET(m_iSocket, &readfds);
    const int iMax = (iIn > m_iSocket ? iIn : m_iSocket) + 1;
    if (select(iMax, &readfds, nullptr, nullptr, nullptr) < 0) {
      perror("select");
      break;
    }
    if (FD_ISSET(iIn, &readfds)) {
      if (fgets(buf.data(), m_iMaxMsgSize, fpin) == nullptr || !sendMessage(buf.data())) break;
    }
    if (FD_ISSET(m_iSocket, &readfds)) {
      const int iResult = receiveMessage(buf.data(), m_iMaxMsgSize);
      if (iResult < 0) break;
      if (buf[0] != '\0') {
        fprintf(fpout, "%s\n", buf.data());
        fflush(stdout);
      }
    }
  }
  return false;
}

void Connection::show(std::ostream& os) const {
  os << (isConnected() ? "Connected" : "Not connected") << "\n";
}

int Connection::getServerPort() const {
  return ntohs(m_iServerPort);
}
