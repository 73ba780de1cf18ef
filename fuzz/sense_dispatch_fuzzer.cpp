// The server's datagrams through the message thread's entry: the input is a
// series of datagrams separated by NUL bytes, each handed to the dispatch as
// the receive loop hands it over, and the world model is updated whenever
// the main loop would wake, so every handler and the update that consumes
// what it recorded (the visual message's parsing among it) see the text.
#include "config/Formations.h"
#include "config/PlayerSettings.h"
#include "config/ServerSettings.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/Reusable.h"
#include "runtime/SenseHandler.h"
#include "world/WorldModel.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr int MAX_DATAGRAMS = 24;

// The stores main() builds, reused while no input changed them.
fuzz::Reusable<ServerSettings> g_serverSettings;
fuzz::Reusable<PlayerSettings> g_playerSettings;
fuzz::Reusable<Formations> g_formations;

// A player as main() wires it, without a socket or a send timer.
struct Player {
  Player(ServerSettings& ss, PlayerSettings& ps, Formations& formations)
      : wm(&ss, &ps, &formations), sense(nullptr, &wm, &ss, &ps, nullptr) {
    wm.setOurTeamName("Alpha");
    sense.setErrorEcho(echo);
  }
  WorldModel wm;
  SenseHandler sense;
  std::ostringstream echo;
};

// What waitForNewInformation(0) answers, without the system call its wait
// makes even when nothing is to be waited for.
bool takeNewInformation(WorldModel& wm) {
  SenseInbox::Access in = wm.getInbox().access();
  const bool bNewInfo = in->hasNewInfo();
  in->clearNewInfo();
  return bNewInfo;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietStreams();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Player player(g_serverSettings.get([] { return std::make_unique<ServerSettings>(); }),
                g_playerSettings.get([] { return std::make_unique<PlayerSettings>(); }),
                g_formations.get([] { return std::make_unique<Formations>(nullptr, FT_PLAY, 0); }));
  fuzz::forEachPiece(data, size, MAX_DATAGRAMS, SenseHandler::MAX_MSG,
                     [&](const std::string& strMsg) {
                       if (strMsg.empty()) return; // the receive loop skips empty datagrams
                       player.sense.analyzeMessage(strMsg.c_str());
                       if (takeNewInformation(player.wm)) player.wm.updateAll();
                     });
  return 0;
}
