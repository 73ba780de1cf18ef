#ifndef TESTS_SUPPORT_CONNECTED_RIG_H
#define TESTS_SUPPORT_CONNECTED_RIG_H

#include "runtime/ActHandler.h"
#include "runtime/Connection.h"
#include "support/PlayerRig.h"
#include "support/UdpPeer.h"

// A player whose connection and command queue talk to a scripted server on
// loopback, with the team's own formations.
struct ConnectedRig : PlayerRig {
  explicit ConnectedRig(int iSlot = 0)
      : PlayerRig(iSlot, Formation::TeamFile), connection("127.0.0.1", server.getPort(), 3300),
        act(&connection, &wm, &ss) {}

  UdpPeer server;
  Connection connection;
  ActHandler act;
};

#endif
