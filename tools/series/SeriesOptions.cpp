/*
 * Turns the arguments of the series tool into the fields of a SeriesOptions and holds its help
 * text. parse() walks the arguments once, handing values to the helpers above it, which check
 * number ranges and team names, and storing what passes. Rules that involve several options run
 * only after the walk, so options may come in any order except --collect, which takes the rest of
 * the line. The first problem ends the parse with a message, and fields set before it keep their
 * values.
 */
#include "tools/series/SeriesOptions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace series {

namespace {

// Both bounds are included, and out is written only on success. Empty text is turned away first,
// since strtol would give 0 for it with nothing left over. errno is cleared because strtol sets it
// on overflow but never resets it, and *end must be the terminator, so "20x" fails.
bool parseInt(const char* text, long lo, long hi, long& out) {
  if (text == nullptr || *text == '\0') return false;
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(text, &end, 10);
  if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
  out = v;
  return true;
}

// The options that take a whole number within bounds, and what a value out
// of them is told.
struct IntOption {
  const char* name;
  long lo, hi;
  // A pointer to member lets a single branch of parse() store all of these options.
  int SeriesOptions::*field;
  const char* error;
};

// The job limit is twice the match limit, because against an opponent -n counts pairs: 100000
// pairs are 200000 matches.
const IntOption INT_OPTIONS[] = {
    {"-n", 1, 100000, &SeriesOptions::matches, "-n needs a number of matches 1..100000"},
    {"-j", 1, 64, &SeriesOptions::parallel, "-j needs a number of matches at once 1..64"},
    {"--half-cycles", 1, 1000000, &SeriesOptions::halfCycles,
     "--half-cycles needs a number of cycles 1..1000000"},
    {"--step-ms", 1, 10000, &SeriesOptions::stepMs, "--step-ms needs a cycle length of 1..10000 ms"},
    {"--job", 1, 200000, &SeriesOptions::job, "--job needs the number of a match 1..200000"},
};

// Null means the argument is not in the table, and parse() then goes on to its other options.
const IntOption* findIntOption(const char* arg) {
  for (const IntOption& o : INT_OPTIONS)
    if (std::strcmp(arg, o.name) == 0) return &o;
  return nullptr;
}

// Team names the pitch accepts: 1..15 letters, digits and _ + -.
bool validName(const char* name) {
  // The pitch's command line takes the name without quotes, so it must remain one shell word: no
  // spaces, quotes or other shell characters.
  const std::size_t n = std::strlen(name);
  if (n == 0 || n > 15) return false;
  for (std::size_t i = 0; i < n; ++i) {
    const char c = name[i];
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '+' || c == '-';
    if (!ok) return false;
  }
  return true;
}

} // namespace

const char* SeriesOptions::usage() {
  // The defaults named here repeat the initial values in SeriesOptions (20 matches, 3000 cycles,
  // 10 ms, the team names); change both together.
  return "usage: series -a COMMAND -b COMMAND [--opponent COMMAND] [-n MATCHES] [-j PARALLEL]\n"
         "              [--half-cycles N] [--step-ms N] [--seed N] [--name-a NAME]\n"
         "              [--name-b NAME] [--name-o NAME] [--pitch PROGRAM | --server PROGRAM]\n"
         "              [--out DIR] [--print-jobs | --job K] [-h]\n"
         "       series [--out DIR] --collect FOLDER...\n"
         "Plays a series of matches of side A against side B on the practice pitch, sides\n"
         "swapped every match, and tells whether A is better or worse than B.\n"
         "  -a COMMAND        shell command that starts side A (the candidate)\n"
         "  -b COMMAND        shell command that starts side B (the baseline)\n"
         "                    placeholders: {host} {port} {coach_port} {team} {dir}; with\n"
         "                    {unum} the command starts one player and runs for numbers 1-11\n"
         "  --opponent COMMAND  A and B each play this opponent, in pairs of matches with\n"
         "                    the same seed and sides; the verdict compares A's goal\n"
         "                    difference with B's, pair by pair\n"
         "  -n MATCHES        matches to play, or pairs against an opponent (default 20)\n"
         "  -j PARALLEL       matches at once (default: one for every two cores)\n"
         "  --half-cycles N   cycles of a half (default 3000)\n"
         "  --step-ms N       cycle length in ms (default 10)\n"
         "  --seed N          seed of the first match, the next ones count up\n"
         "                    (default: from the clock)\n"
         "  --name-a NAME     team name of side A (default TeamA)\n"
         "  --name-b NAME     team name of side B (default TeamB)\n"
         "  --name-o NAME     team name of the opponent (default Opponent)\n"
         "  --pitch PROGRAM   the practice pitch (default: the one built with this program)\n"
         "  --server PROGRAM  play on this real soccer server (rcssserver) instead\n"
         "  --out DIR         where game logs and the summary go\n"
         "                    (default matches/series-DATE-TIME)\n"
         "  --print-jobs      print one self-contained command per match, each playing\n"
         "                    that match alone (--job), to spread over machines\n"
         "  --job K           play only match K of the series into its folder\n"
         "  --collect FOLDER...  the summary of match folders played anywhere (a folder\n"
         "                    of a match, or one holding match folders); must come last\n"
         "  -h                this help\n";
}

bool SeriesOptions::parse(int argc, const char* const* argv, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    long v = 0;
    // Options without a value are handled before the check for a missing one, so they can stand
    // last. Help does not end the walk: a bad option after it still fails.
    if (std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "--help") == 0) {
      help = true;
      continue;
    }
    if (std::strcmp(arg, "--print-jobs") == 0) {
      printJobs = true;
      continue;
    }
    if (std::strcmp(arg, "--collect") == 0) {
      // Everything that follows counts as a folder, even text that looks like an option, so --out
      // has to come before --collect.
      for (++i; i < argc; ++i)
        collect.push_back(argv[i]);
      if (collect.empty()) {
        error = "--collect needs one or more folders";
        return false;
      }
      break;
    }
    if (value == nullptr) {
      error = std::string(arg) + " needs a value";
      return false;
    }
    // Steps over the value, so it is never read as an option itself, even if it starts with a
    // dash.
    ++i;
    if (std::strcmp(arg, "-a") == 0 || std::strcmp(arg, "-b") == 0) {
      if (*value == '\0') {
        error = std::string(arg) + " needs a command";
        return false;
      }
      (arg[1] == 'a' ? commandA : commandB) = TeamCommand(value);
    } else if (std::strcmp(arg, "--opponent") == 0) {
      // An empty opponent means that A plays B, so an empty value would quietly change the kind of
      // series.
      if (*value == '\0') {
        error = "--opponent needs a command";
        return false;
      }
      opponent = TeamCommand(value);
    } else if (const IntOption* o = findIntOption(arg)) {
      if (!parseInt(value, o->lo, o->hi, v)) {
        error = o->error;
        return false;
      }
      // Every upper bound in the table fits an int, so the cast loses nothing. A repeated option
      // overwrites the earlier value.
      this->*(o->field) = static_cast<int>(v);
    } else if (std::strcmp(arg, "--seed") == 0) {
      if (!parseInt(value, 0, 4000000000L, v)) {
        error = "--seed needs a number 0..4000000000";
        return false;
      }
      // The upper limit lies below the 32-bit maximum of 4294967295, so the cast keeps the value
      // and later seeds have room to count up.
      seed = static_cast<std::uint32_t>(v);
      // Tells a given seed of 0 from no seed at all, which has the same value.
      seedGiven = true;
    } else if (std::strcmp(arg, "--name-a") == 0 || std::strcmp(arg, "--name-b") == 0 ||
               std::strcmp(arg, "--name-o") == 0) {
      // The eighth character of the option, arg[7], is the letter that picks the side.
      if (!validName(value)) {
        error = std::string(arg) + " needs 1..15 letters, digits, _, + or -";
        return false;
      }
      (arg[7] == 'a' ? nameA : arg[7] == 'b' ? nameB : nameO) = value;
    } else if (std::strcmp(arg, "--pitch") == 0) {
      // An empty value is allowed here and means the default pitch.
      pitch = value;
    } else if (std::strcmp(arg, "--server") == 0) {
      // An empty program would make realServer() false, and the series would run on the pitch
      // instead.
      if (*value == '\0') {
        error = "--server needs a program";
        return false;
      }
      server = value;
    } else if (std::strcmp(arg, "--out") == 0) {
      outDir = value;
    } else {
      error = std::string("unknown option ") + arg;
      return false;
    }
  }
  // Help and collecting start no match, so they need neither commands nor the checks below.
  if (help || !collect.empty()) return true;
  if (commandA.empty() || commandB.empty()) {
    error = "both sides need a command (-a and -b)";
    return false;
  }
  // Against an opponent A and B never meet, so they may share a name: an
  // opponent that reads its opponent's name (a coach's model of it) then
  // meets both alike.
  if ((!againstOpponent() && nameA == nameB) ||
      (againstOpponent() && (nameO == nameA || nameO == nameB))) {
    error = "the sides need different team names";
    return false;
  }
  // A job of 0 means none was given, as the option itself accepts only 1 and up.
  if (printJobs && job > 0) {
    error = "--print-jobs prints the jobs, --job plays one: not both";
    return false;
  }
  // The real server counts a half in whole seconds of its clock.
  if (realServer() && (static_cast<long long>(halfCycles) * stepMs) % 1000 != 0) {
    // For example, 3000 cycles of 10 ms last 30000 ms and pass, while 2500 of 15 ms last 37500 ms
    // and leave 500. The product is taken in long long because the largest values, 1000000 times
    // 10000, exceed a 32-bit int.
    error = "on the real server a half must last whole seconds: --half-cycles times "
            "--step-ms must be a multiple of 1000";
    return false;
  }
  return true;
}

} // namespace series
