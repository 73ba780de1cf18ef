#pragma once

#include "tools/series/SeriesOptions.h"

#include <string>

// RealServer: how a match of a series is played on the real soccer server
// (rcssserver): three UDP ports free for it, and its command line: the
// cycle length of the series with the sense-body, visual and receive steps
// in the server's own ratios to it (1, 1.5 and 0.1), two halves of the
// series' length with no extra time and no shoot-out, an automatic kick-off
// and end, and the game log (version 5) written as match.rcg into the
// match's folder. The server writes its configuration files under a folder
// named "~" in its working folder, so it runs in the match's folder.
namespace series {

struct ServerPorts {
  int player = 0;
  int coach = 0;
  int onlineCoach = 0;
};

// Three distinct UDP ports that are free at this moment; false if the
// system gives none.
bool pickFreePorts(ServerPorts& ports);

// True when some socket of this machine is bound to the UDP port: the
// server has opened it (its output, going to a file, comes late).
bool udpPortBound(int port);

// The arguments that follow the server's program name, which runs in the
// match's folder.
std::string realServerArguments(const SeriesOptions& options, const ServerPorts& ports);

} // namespace series
