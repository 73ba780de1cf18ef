// A visual message, read entry by entry by the see parser on its own, then
// handed to a registered player's world model as the message thread stores
// it and parsed and applied by the perception step.
#include "config/Formations.h"
#include "config/PlayerSettings.h"
#include "config/ServerSettings.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/Reusable.h"
#include "soccer/SoccerTypes.h"
#include "world/SeeMessageParser.h"
#include "world/WorldModel.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

constexpr int MAX_MSG = 3300;

// Walks the message entry by entry as a reader without a world model would,
// with the other team's name, so "Bravo" players are the teammates here.
// The perception step below asks for the next numbered player where it
// needs one.
void readAllEntries(const char* strMsg) {
  const char* p = strMsg;
  if (SeeMessageParser::readHeader(&p) < 0) return;
  SeeEntry entry;
  while (SeeMessageParser::readEntry(&p, "Bravo", &entry) == SeeMessageParser::ENTRY) {
  }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietStreams();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string strMsg = fuzz::textOf(data, size);
  if (strMsg.size() > MAX_MSG) strMsg.resize(MAX_MSG);
  readAllEntries(strMsg.c_str());

  static fuzz::Reusable<ServerSettings> ss;
  static fuzz::Reusable<PlayerSettings> ps;
  static fuzz::Reusable<Formations> formations;
  WorldModel wm(&ss.get([] { return std::make_unique<ServerSettings>(); }),
                &ps.get([] { return std::make_unique<PlayerSettings>(); }),
                &formations.get([] { return std::make_unique<Formations>(nullptr, FT_PLAY, 0); }));
  wm.setOurTeamName("Alpha");
  {
    SenseInbox::Access in = wm.getInbox().access();
    in->setSide(SIDE_LEFT);
    in->setPlayerNumber(3);
    in->setAgentObjectType(SoccerTypes::getTeammateObjectFromIndex(2));
    in->setTimeLastSenseMessage(Time(7, 0));
  }
  wm.applySensoryInput();
  {
    SenseInbox::Access in = wm.getInbox().access();
    in->storeSeeMessage(strMsg.c_str());
    in->setTimeLastSeeMessage(wm.getCurrentTime());
  }
  wm.applySensoryInput();
  wm.processLastSeeMessage();
  return 0;
}
