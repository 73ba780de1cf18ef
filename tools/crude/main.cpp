// crude_team: a whole crude test team in one process, for exercising the
// practice pitch and the match series tool. See CrudePlayer for its play.

#include "tools/crude/CrudeTeam.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Set by the signal handler and read through the pointer handed to play(); volatile makes every
// read go to memory, so the change is seen.
volatile int g_stop = 0;

void onSignal(int) {
  g_stop = 1;
}

const char* kUsage =
    "usage: crude_team [-h host] [-port N] [-t team] [-n players] [-dash-scale F]\n"
    "                  [-kick-power P] [-stand] [-help]\n"
    "  -h host          server host (default 127.0.0.1)\n"
    "  -port N          server port (default 6000)\n"
    "  -t team          team name (default Crude)\n"
    "  -n players       players 1..11 (default 11; number 1 is the goalkeeper)\n"
    "  -dash-scale F    every dash's power times F, 0..1 (default 1)\n"
    "  -kick-power P    power of every kick, 0..100 (default 100)\n"
    "  -stand           the players only take their places and turn to the ball\n";

// Accepts the text only if strtod consumes all of it: "12x" stops at the x and fails, as do an
// empty text and the null of an option with nothing after it. The range test is negated as a whole
// so that NaN, for which both comparisons are false, fails too. On failure `out` keeps its old
// value.
bool number(const char* text, double lo, double hi, double& out) {
  if (text == nullptr) return false;
  char* end = nullptr;
  const double v = std::strtod(text, &end);
  if (end == text || *end != '\0' || !(v >= lo && v <= hi)) return false;
  out = v;
  return true;
}

} // namespace

int main(int argc, char** argv) {
  crude::TeamOptions o;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    double v = 0.0;
    bool ok = true;
    if (std::strcmp(arg, "-help") == 0 || std::strcmp(arg, "--help") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (std::strcmp(arg, "-stand") == 0) {
      o.strength.standOnly = true;
      // Takes no value, so it must bypass the ++i at the end of the loop, which steps over the
      // other options' values.
      continue;
    } else if (std::strcmp(arg, "-h") == 0 && value != nullptr) {
      o.host = value;
    } else if (std::strcmp(arg, "-port") == 0) {
      ok = number(value, 1, 65535, v);
      o.port = static_cast<int>(v);
    } else if (std::strcmp(arg, "-t") == 0 && value != nullptr) {
      o.team = value;
      ok = !o.team.empty() && o.team.size() <= 15;
    } else if (std::strcmp(arg, "-n") == 0) {
      ok = number(value, 1, 11, v);
      // number() lets fractions through and the cast drops them: 10.7 becomes 10. After a failure
      // v is still 0, but the check of ok exits before the count is used.
      o.players = static_cast<int>(v);
    } else if (std::strcmp(arg, "-dash-scale") == 0) {
      ok = number(value, 0, 1, o.strength.dashScale);
    } else if (std::strcmp(arg, "-kick-power") == 0) {
      ok = number(value, 0, 100, o.strength.kickPower);
    } else {
      std::fprintf(stderr, "crude_team: unknown option %s\n%s", arg, kUsage);
      return 1;
    }
    if (!ok) {
      std::fprintf(stderr, "crude_team: bad value for %s\n%s", arg, kUsage);
      return 1;
    }
    ++i;
  }
  // From here on an interrupt no longer ends the process on the spot, so play() can return and the
  // destructor of `team` runs.
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  crude::CrudeTeam team(o);
  std::string error;
  if (!team.join(error)) {
    std::fprintf(stderr, "crude_team: %s\n", error.c_str());
    return 1;
  }
  team.play(&g_stop);
  return 0;
}
