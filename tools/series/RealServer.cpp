/*
 * Picks UDP ports for the real server, tells whether a port is bound by reading the kernel's
 * socket tables, and turns the series' options into the server's arguments. The ports are closed
 * again before their numbers are returned, so that the server can bind them itself; the bound test
 * then shows when it has done so.
 */
#include "tools/series/RealServer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace series {

bool pickFreePorts(ServerPorts& ports) {
  // All three sockets stay open until each has its port, so the three differ.
  int fds[3] = {-1, -1, -1};
  int found[3] = {0, 0, 0};
  bool ok = true;
  for (int i = 0; i < 3 && ok; ++i) {
    fds[i] = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_ANY);
    // Port 0 lets the system choose a free port, and getsockname tells which one it gave.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    ok = fds[i] >= 0 && ::bind(fds[i], reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
         ::getsockname(fds[i], reinterpret_cast<sockaddr*>(&addr), &len) == 0;
    if (ok) found[i] = ntohs(addr.sin_port);
  }
  for (int fd : fds)
    if (fd >= 0) ::close(fd);
  if (!ok) return false;
  ports.player = found[0];
  ports.coach = found[1];
  ports.onlineCoach = found[2];
  return true;
}

bool udpPortBound(int port) {
  for (const char* table : {"/proc/net/udp", "/proc/net/udp6"}) {
    std::FILE* f = std::fopen(table, "r");
    // A table that cannot be opened is passed over, and the other one still decides.
    if (f == nullptr) continue;
    char line[512];
    bool found = false;
    // "  sl  local_address rem_address ...", then "   0: 00000000:1770 ...".
    while (!found && std::fgets(line, sizeof line, f) != nullptr) {
      const char* colon = std::strchr(line, ':');
      // The first colon ends the slot number, the second stands before the local port, which is in
      // hexadecimal: 1770 reads as 6000. A line without these colons is skipped.
      const char* local = colon == nullptr ? nullptr : std::strchr(colon + 2, ':');
      unsigned bound = 0;
      if (local != nullptr && std::sscanf(local + 1, "%x", &bound) == 1)
        found = static_cast<int>(bound) == port;
    }
    std::fclose(f);
    if (found) return true;
  }
  return false;
}

std::string realServerArguments(const SeriesOptions& o, const ServerPorts& ports) {
  const int step = o.stepMs;
  // The server's own steps at 100 ms a cycle: sense body 100, visual 150,
  // receive 10, the coach's visual 100.
  const int send = (3 * step + 1) / 2;
  // Both steps are rounded to whole milliseconds, this one to at least 1: a cycle of 25 ms gives
  // 38 for the visual step and 3 here, and one of 4 ms gives 1.
  const int recv = std::max(1, (step + 5) / 10);
  // Whole seconds, rounded down: 3000 cycles of 25 ms make 75. The product is taken in 64 bits so
  // that it cannot overflow an int.
  const long long halfSeconds = static_cast<long long>(o.halfCycles) * step / 1000;
  // Waits in cycles: for the teams to come (30 s), before the kick-off once
  // they are complete (2 s), after the end before the server quits (1 s).
  const int perSecond = std::max(1, 1000 / step);
  auto arg = [](const char* name, long long value) {
    return std::string(" server::") + name + "=" + std::to_string(value);
  };
  std::string a;
  a += arg("port", ports.player) + arg("coach_port", ports.coach) +
       arg("olcoach_port", ports.onlineCoach);
  a += arg("simulator_step", step) + arg("sense_body_step", step) + arg("send_step", send) +
       arg("recv_step", recv) + arg("send_vi_step", step);
  a += arg("half_time", halfSeconds) + arg("nr_normal_halfs", 2) + arg("nr_extra_halfs", 0);
  a += " server::penalty_shoot_outs=false server::auto_mode=true";
  // At 10 ms a cycle perSecond is 100, so the waits are 3000, 200 and 100 cycles.
  a += arg("connect_wait", 30 * perSecond) + arg("kick_off_wait", 2 * perSecond) +
       arg("game_over_wait", perSecond);
  // MatchRunner::finish reads match.rcg in the match's folder as plain text, so the log's name,
  // folder and lack of compression must stay as they are here.
  a += " server::game_logging=true server::game_log_version=5 server::game_log_compression=0"
       " server::game_log_fixed=true server::game_log_dated=false"
       " server::game_log_fixed_name=match server::text_logging=false"
       " server::keepaway_logging=false CSVSaver::save=false server::game_log_dir=.";
  return a;
}

} // namespace series
