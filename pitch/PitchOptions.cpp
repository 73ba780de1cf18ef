/*
 * Reads the command line into the fields of PitchOptions and supplies the help text. Options with
 * a whole number and plain switches are described by two tables of member pointers, so parse()
 * handles them with one branch per table; the seed, team name, log path and help have branches of
 * their own. Parsing stops at the first bad argument with a message for the caller to show.
 */
#include "pitch/PitchOptions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace pitch {

namespace {

// Accepts a decimal number that fills the whole text and lies in lo..hi, bounds included. On
// failure `out` is left untouched. A null or empty text is refused first, which is how an option
// at the end of the line without its value is caught.
bool parseInt(const char* text, long lo, long hi, long& out) {
  if (text == nullptr || *text == '\0') return false;
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so an older error would
  // otherwise make a good number fail.
  errno = 0;
  const long v = std::strtol(text, &end, 10);
  // `end` stops at the first character that is not part of the number: "12x" leaves it at the x,
  // and "abc" leaves it at the start, so both are refused.
  if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
  out = v;
  return true;
}

// The options that take a whole number within bounds, and what a value out
// of them is told.
struct IntOption {
  const char* name;
  long lo, hi;
  int PitchOptions::*field;
  const char* error;
};

// A new numeric option needs a row here and its line in usage(); parse() picks it up by itself.
// The bounds are repeated in the error text and must be changed together with it.
const IntOption INT_OPTIONS[] = {
    {"--port", 0, 65535, &PitchOptions::port, "--port needs a port number 0..65535"},
    {"--half-cycles", 1, 1000000, &PitchOptions::halfCycles,
     "--half-cycles needs a number of cycles 1..1000000"},
    {"--step-ms", 1, 10000, &PitchOptions::stepMs, "--step-ms needs a cycle length of 1..10000 ms"},
    {"--kickoff-wait", 0, 1000000, &PitchOptions::kickoffWait,
     "--kickoff-wait needs a number of cycles 0..1000000"},
    {"--extra-halves", 0, 100, &PitchOptions::extraHalves,
     "--extra-halves needs a number of halves 0..100"},
    {"--extra-half-cycles", 1, 1000000, &PitchOptions::extraHalfCycles,
     "--extra-half-cycles needs a number of cycles 1..1000000"},
    {"--pen-nr-kicks", 1, 1000, &PitchOptions::penNrKicks,
     "--pen-nr-kicks needs a number of kicks 1..1000"},
    {"--pen-extra-kicks", 0, 1000, &PitchOptions::penExtraKicks,
     "--pen-extra-kicks needs a number of kicks 0..1000"},
};

// Looks for an exact match, so abbreviations are not recognised. The result points into the static
// table, and nullptr tells parse() to try the next kind of option.
const IntOption* findIntOption(const char* arg) {
  for (const IntOption& o : INT_OPTIONS)
    if (std::strcmp(arg, o.name) == 0) return &o;
  return nullptr;
}

// The switches: each sets one field to the value that is not its default.
struct FlagOption {
  const char* name;
  bool PitchOptions::*field;
  bool value;
};

const FlagOption FLAG_OPTIONS[] = {
    {"--no-noise", &PitchOptions::noNoise, true},
    {"--no-shoot-out", &PitchOptions::shootOutAfterDraw, false},
    {"--shoot-out", &PitchOptions::startWithShootOut, true},
    {"--no-free-kick-faults", &PitchOptions::freeKickFaults, false},
};

const FlagOption* findFlagOption(const char* arg) {
  for (const FlagOption& o : FLAG_OPTIONS)
    if (std::strcmp(arg, o.name) == 0) return &o;
  return nullptr;
}

} // namespace

// A negative extraHalfCycles stands for "not given", and the length is then a third of a half,
// rounded down: 3000 gives 1000 and 100 gives 33. Halves of 1 or 2 cycles give 1, so the length
// does not drop to zero.
int PitchOptions::extraHalfLength() const {
  if (extraHalfCycles >= 0) return extraHalfCycles;
  return halfCycles >= 3 ? halfCycles / 3 : 1;
}

const char* PitchOptions::usage() {
  return "usage: pitch [--port N] [--half-cycles N] [--step-ms N] [--seed N] [--no-noise]\n"
         "             [--kickoff-wait N] [--extra-halves N] [--extra-half-cycles N]\n"
         "             [--no-shoot-out] [--shoot-out] [--pen-nr-kicks N] [--pen-extra-kicks N]\n"
         "             [--no-free-kick-faults] [--left-team NAME] [--log FILE] [-h]\n"
         "  --port N          UDP port of the players' init socket on 127.0.0.1 (default 6000)\n"
         "  --half-cycles N   cycles of one half (default 3000)\n"
         "  --step-ms N       length of a cycle in milliseconds (default 100); the see,\n"
         "                    sense_body and receive steps scale with it\n"
         "  --seed N          seed of all randomness (default: from the clock)\n"
         "  --no-noise        no movement, kick or player type randomness\n"
         "  --kickoff-wait N  kick off N cycles after the first registration even if the\n"
         "                    teams are not complete (default: wait for 22 players)\n"
         "  --extra-halves N  extra halves after a drawn match (default 2; 0: none)\n"
         "  --extra-half-cycles N  cycles of an extra half (default a third of a half)\n"
         "  --no-shoot-out    a match still level after extra time ends as a draw\n"
         "  --shoot-out       start with the penalty shoot-out instead of a kick-off\n"
         "  --pen-nr-kicks N  regular shoot-out kicks each (default 5)\n"
         "  --pen-extra-kicks N  shoot-out kicks each after the regular ones, one pair at\n"
         "                    a time (default 5)\n"
         "  --no-free-kick-faults  the taker of a set play may play the ball again after\n"
         "                    dashing (default: a free kick fault)\n"
         "  --left-team NAME  the team of this name plays on the left whenever it registers\n"
         "  --log FILE        game log path (default pitch.rcg)\n"
         "  -h                this help\n";
}

// Returns false and fills `error` at the first bad argument; fields set by earlier arguments keep
// their new values. If an option is repeated, the last one counts.
bool PitchOptions::parse(int argc, const char* const* argv, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    // Looks one argument ahead without consuming it. The branches that use the value advance i
    // themselves; a switch must not, or it would swallow the next option.
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    long v = 0;
    if (const IntOption* o = findIntOption(arg)) {
      if (!parseInt(value, o->lo, o->hi, v)) {
        error = o->error;
        return false;
      }
      // The cast loses nothing, as the largest bound in the table is 1000000.
      this->*(o->field) = static_cast<int>(v);
      ++i;
    } else if (const FlagOption* f = findFlagOption(arg)) {
      this->*(f->field) = f->value;
    } else if (std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "--help") == 0) {
      // Parsing goes on after this, so a bad option later on the line still makes the call fail.
      help = true;
    } else if (std::strcmp(arg, "--seed") == 0) {
      if (!parseInt(value, 0, 4294967295L, v)) {
        error = "--seed needs a number 0..4294967295";
        return false;
      }
      seed = static_cast<std::uint32_t>(v);
      // A separate flag is needed because 0 is a valid seed and could not also mark a missing one.
      seedGiven = true;
      ++i;
    } else if (std::strcmp(arg, "--left-team") == 0) {
      if (value == nullptr || *value == '\0' || std::strlen(value) > 15) {
        error = "--left-team needs a team name of 1..15 characters";
        return false;
      }
      leftTeam = value;
      ++i;
    } else if (std::strcmp(arg, "--log") == 0) {
      if (value == nullptr || *value == '\0') {
        error = "--log needs a file name";
        return false;
      }
      logPath = value;
      ++i;
    } else {
      error = std::string("unknown option ") + arg;
      return false;
    }
  }
  return true;
}

} // namespace pitch
