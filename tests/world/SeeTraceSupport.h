#ifndef TESTS_WORLD_SEE_TRACE_SUPPORT_H
#define TESTS_WORLD_SEE_TRACE_SUPPORT_H

// Reading the recorded server traffic for the perception tests: where the
// traces are, a client's registration and visual messages, and the truth.

#include "soccer/Time.h"
#include "world/WorldModel.h"

#include "support/TracePath.h"
#include "support/Truth.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace seetrace {

using ::tracesDir;

struct SeeMessage {
  int iCycle = -1;
  std::string text;
};

// One client's recording: its side ('l' or 'r') and number from the
// server's "(init l 2 ...)" answer, and its visual messages in order.
struct ClientTrace {
  char cSide = '?';
  int iNumber = 0;
  std::vector<SeeMessage> sees;
  std::vector<std::string> hears;
};

inline ClientTrace readClient(const std::string& path) {
  ClientTrace trace;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t a = line.find(' ');
    if (a == std::string::npos || line.compare(a + 1, 5, "recv ") != 0) continue;
    const std::string text = line.substr(a + 6);
    if (text.compare(0, 6, "(init ") == 0 && text.size() > 8) {
      trace.cSide = text[6];
      trace.iNumber = std::atoi(text.c_str() + 8);
    } else if (text.compare(0, 5, "(see ") == 0) {
      trace.sees.push_back(SeeMessage{std::atoi(text.c_str() + 5), text});
    } else if (text.compare(0, 6, "(hear ") == 0) {
      trace.hears.push_back(text);
    }
  }
  return trace;
}

using ::readTruth;
using ::Truth;
using ::TruthRow;

// Hands a visual message of cycle `iCycle` to the model the way the message
// thread does (body sense of that cycle, the text, the see time), takes it
// over and processes it.
inline bool deliverSee(WorldModel& wm, int iCycle, const std::string& text) {
  {
    SenseInbox::Access in = wm.getInbox().access();
    in->setTimeLastSenseMessage(Time(iCycle, 0));
    in->storeSeeMessage(text.c_str());
    in->setTimeLastSeeMessage(Time(iCycle, 0));
  }
  wm.applySensoryInput();
  return wm.processLastSeeMessage();
}

} // namespace seetrace

#endif
