/*
 * Exercises a UDP client connection over loopback, with a test peer playing the server. In most
 * tests the client sends first, because the peer learns the client's address from the datagram it
 * receives and answers to that address. The receive results checked are 1 for a message, 0 for
 * nothing usable and -1 once disconnected.
 */
#include "runtime/Connection.h"
#include "support/UdpPeer.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

TEST(Connection, ConnectsToADottedAddressAndSendsWithTheZeroByte) {
  UdpPeer server;
  Connection c("127.0.0.1", server.getPort(), 3300);
  ASSERT_TRUE(c.isConnected());
  EXPECT_TRUE(c.sendMessage("(init Alpha (version 9.35))"));
  EXPECT_EQ(server.receive(), "(init Alpha (version 9.35))");
  c.disconnect();
  EXPECT_FALSE(c.isConnected());
  EXPECT_FALSE(c.sendMessage("(dash 10)")); // a closed connection cannot send
  char buf[16];
  EXPECT_EQ(c.receiveMessage(buf, 15), -1); // and a receive fails at once
}

TEST(Connection, AdoptsThePortOfTheServersReply) {
  UdpPeer initPort;
  UdpPeer playerPort; // the server answers from a port of its own
  Connection c("localhost", initPort.getPort(), 3300);
  ASSERT_TRUE(c.isConnected());
  c.sendMessage("(init Alpha (version 9.35))");
  ASSERT_EQ(initPort.receive(), "(init Alpha (version 9.35))");
  // The reply leaves from playerPort, so the client must take over the sender's port; the later
  // move command then arrives there and not at initPort.
  playerPort.sendTo(initPort.getLastSender(), "(init l 1 before_kick_off)");

  char buf[3320];
  ASSERT_TRUE(c.waitForMessage(2000));
  EXPECT_EQ(c.receiveMessage(buf, 3300), 1);
  EXPECT_STREQ(buf, "(init l 1 before_kick_off)");
  EXPECT_EQ(c.getServerPort(), playerPort.getPort());
  c.sendMessage("(move -10 0)");
  EXPECT_EQ(playerPort.receive(), "(move -10 0)");
}

TEST(Connection, AReceiveWithATimeOutReturnsNothingThenTheNextDatagram) {
  UdpPeer server;
  Connection c("127.0.0.1", server.getPort(), 3300);
  EXPECT_FALSE(c.setReceiveTimeout(-1));
  ASSERT_TRUE(c.setReceiveTimeout(10));
  c.sendMessage("(init Alpha (version 9.35))");
  server.receive();
  // The old text shows that a receive without a datagram still empties the buffer.
  char buf[3320] = "stale";
  EXPECT_EQ(c.receiveMessage(buf, 3300), 0); // nothing came within the wait
  EXPECT_STREQ(buf, "");
  server.sendTo(server.getLastSender(), "(sense_body 1)");
  int iResult = 0;
  // Each call waits about 10 ms at most, so 500 tries bound the loop.
  for (int i = 0; i < 500 && iResult == 0; ++i) // up to five seconds
    iResult = c.receiveMessage(buf, 3300);
  EXPECT_EQ(iResult, 1);
  EXPECT_STREQ(buf, "(sense_body 1)");
  c.disconnect();
  EXPECT_FALSE(c.setReceiveTimeout(10));
}

TEST(Connection, DatagramsFromAnotherAddressAreDropped) {
  UdpPeer server;
  UdpPeer stranger("127.0.0.2");
  if (!stranger.isBound()) GTEST_SKIP() << "127.0.0.2 is not available";
  Connection c("127.0.0.1", server.getPort(), 3300);
  c.sendMessage("(init Alpha (version 9.35))");
  server.receive();
  stranger.sendTo(server.getLastSender(), "(sense_body 99)");

  char buf[3320];
  ASSERT_TRUE(c.waitForMessage(2000));
  // The wait reports the stranger's datagram as readable; the sender's address is only checked in
  // the receive, which drops it and returns 0.
  EXPECT_EQ(c.receiveMessage(buf, 3300), 0);
  EXPECT_STREQ(buf, "");
  EXPECT_EQ(c.getServerPort(), server.getPort()); // not redirected
}

TEST(Connection, ADatagramOfTheLargestSizeIsTerminatedRightAfterIt) {
  UdpPeer server;
  Connection c("127.0.0.1", server.getPort(), 64);
  c.sendMessage("hello");
  server.receive();
  const std::string big(100, 'x'); // longer than the 64 bytes read
  server.reply(big);
  char buf[65];
  // The size passed excludes the terminator, so the buffer needs one byte more. Of the 100 bytes
  // sent, 64 fill buf[0] to buf[63] and the zero must replace this mark.
  buf[64] = '#';
  ASSERT_TRUE(c.waitForMessage(2000));
  EXPECT_EQ(c.receiveMessage(buf, 64), 1);
  EXPECT_EQ(std::string(buf), std::string(64, 'x'));
}

TEST(Connection, ShowsItsState) {
  UdpPeer server;
  Connection c("127.0.0.1", server.getPort(), 3300);
  std::ostringstream os;
  c.show(os);
  c.disconnect();
  c.show(os);
  EXPECT_EQ(os.str(), "Connected\nNot connected\n");
}

} // namespace
