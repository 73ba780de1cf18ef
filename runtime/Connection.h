#ifndef RUNTIME_CONNECTION_H
#define RUNTIME_CONNECTION_H

#include <atomic>
#include <cstdio>
#include <netinet/in.h>
#include <sys/socket.h>
#include <ostream>

// The player's only channel to the soccer server: one UDP socket bound to
// any local port, and the server's address. The server answers from a port
// of its own for each player, so the port of every datagram received from
// the server's address becomes the port further messages go to. Datagrams
// from any other address are dropped: they could redirect the player's
// commands or feed it false information.
//
// Threads: one thread receives; any thread may send. Each send and receive
// is one system call; the server port is kept atomically.
class Connection {
public:
  Connection();
  Connection(const char* strHost, int iPort, int iMaxSize);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  bool connect(const char* strHost, int iPort);
  void disconnect();
  bool isConnected() const { return m_iSocket != -1; }

  // 1: a datagram of the server (text in strMsg, terminated); 0: empty, would
  // block, or from another address (strMsg empty); -1: an error. strMsg
  // needs room for iMaxLen + 1 bytes.
  int receiveMessage(char* strMsg, int iMaxLen);
  // The same without waiting: 1 a datagram was read (its text in strMsg,
  // empty when it came from another address), 0 nothing is waiting, -1 an
  // error.
  int readWaitingMessage(char* strMsg, int iMaxLen);
  // Waits at most iMilliseconds for a datagram to read; false on time-out.
  bool waitForMessage(int iMilliseconds) const;
  // Makes receiveMessage wait at most iMilliseconds for a datagram (then it
  // returns 0), so that a reader needs one system call per datagram rather
  // than a wait and a read; false if the socket refuses.
  bool setReceiveTimeout(int iMilliseconds);
  // Sends the text with its terminating zero byte to the server.
  bool sendMessage(const char* strMsg);

  // A relay for manual use: lines of `fpin` go to the server, datagrams of
  // the server to `fpout`. Ends on an error; always false.
  bool message_loop(FILE* fpin, FILE* fpout);

  void show(std::ostream& os) const;
  // How long the last datagram read had waited in the socket: from the
  // kernel's receipt to its reading (microseconds; 0 when unknown).
  int getLastReadDelay() const { return m_iLastReadDelay; }
  // For a wait on the socket together with other things; -1 when closed.
  int getSocket() const { return m_iSocket; }
  int getMaxMsgSize() const { return m_iMaxMsgSize; }
  // The server port currently in use (host order).
  int getServerPort() const;

private:
  // A read with `iFlags`; *pbNothing tells a read that found nothing.
  int receive(char* strMsg, int iMaxLen, int iFlags, bool* pbNothing);
  void noteReadDelay(const msghdr& msg);

  int m_iSocket = -1;
  in_addr m_addrServerIp{};
  int m_iMaxMsgSize = 2048;
  int m_iLastReadDelay = 0; // the reading thread's
  // In network byte order; written by the receiving thread.
  std::atomic<unsigned short> m_iServerPort{0};
};

#endif
