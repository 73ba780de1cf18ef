/*
 * Saves a match's plan, result and setup as lines of text and parses them back into the same
 * fields. The writer puts a fixed first line, then a key, a space and the value on each line. The
 * reader refuses a file whose first line differs, takes the other lines in whatever order they
 * come, and checks at the end that the match number, the sides and the goals were there. The key
 * strings of the two methods have to agree, so a new field needs a line in both.
 */
#include "tools/series/MatchRecord.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace series {

namespace {

constexpr const char* kMagic = "series-match 1";

// Commands stay on one line, whatever they hold.
std::string oneLine(std::string text) {
  // A line break inside a command would make the reader take the remainder for a new key. The
  // breaks become spaces and are not restored on reading.
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

// Both tables are indexed by the value of Role, like the arrays in SeriesSetup: 0 is A, 1 is B, 2
// is O.
const char* const kCommandKeys[3] = {"command_a", "command_b", "command_o"};
const char* const kNameKeys[3] = {"name_a", "name_b", "name_o"};

} // namespace

bool MatchRecord::write(const std::string& path) const {
  std::ofstream out(path);
  if (!out) return false;
  const MatchResult& r = result;
  out << kMagic << '\n';
  out << "index " << plan.index << '\n' << "pair " << plan.pair << '\n';
  out << "seed " << plan.seed << '\n';
  out << "left " << roleText(plan.left) << '\n' << "right " << roleText(plan.right) << '\n';
  out << "server " << (setup.realServer ? "real" : "pitch") << '\n';
  out << "half_cycles " << setup.halfCycles << '\n' << "step_ms " << setup.stepMs << '\n';
  out << "planned " << setup.planned << '\n';
  for (int i = 0; i < 3; ++i) {
    out << kCommandKeys[i] << ' ' << oneLine(setup.commands[i]) << '\n';
    out << kNameKeys[i] << ' ' << setup.names[i] << '\n';
  }
  out << "complete " << (r.complete ? 1 : 0) << '\n';
  out << "left_team " << r.leftTeam << '\n' << "right_team " << r.rightTeam << '\n';
  out << "goals " << r.goalsLeft << ' ' << r.goalsRight << '\n';
  out << "cycles " << r.cycles << '\n';
  out << "late_steps " << r.lateSteps << '\n' << "worst_late_ms " << r.worstLateMs << '\n';
  out << "refused " << r.refusedLeft << ' ' << r.refusedRight << '\n';
  out << "pitch_s " << r.pitchSeconds << '\n' << "wall_s " << r.wallSeconds << '\n';
  return static_cast<bool>(out);
}

// Fills the record in place: a field whose key is absent keeps the value it had, and a call that
// returns false may already have changed others.
bool MatchRecord::read(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::string line;
  if (!std::getline(in, line) || line != kMagic) {
    error = path + " is not a match record";
    return false;
  }
  bool haveIndex = false, haveSides = false, haveGoals = false;
  std::string leftRole, rightRole;
  while (std::getline(in, line)) {
    const std::size_t space = line.find(' ');
    // Only the first space separates, so a command keeps its own spaces. Without a space, substr
    // takes the whole line as the key and the value is empty.
    const std::string key = line.substr(0, space);
    const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
    std::istringstream v(value);
    if (key == "index") {
      haveIndex = static_cast<bool>(v >> plan.index) && plan.index >= 0;
    } else if (key == "pair") {
      v >> plan.pair;
    } else if (key == "seed") {
      v >> plan.seed;
    } else if (key == "left") {
      leftRole = value;
    } else if (key == "right") {
      rightRole = value;
    } else if (key == "server") {
      setup.realServer = value == "real";
    } else if (key == "half_cycles") {
      v >> setup.halfCycles;
    } else if (key == "step_ms") {
      v >> setup.stepMs;
    } else if (key == "planned") {
      v >> setup.planned;
    } else if (key == "complete") {
      result.complete = value == "1";
    } else if (key == "left_team") {
      result.leftTeam = value;
    } else if (key == "right_team") {
      result.rightTeam = value;
    } else if (key == "goals") {
      // Both numbers must parse: "goals 3 1" sets the flag, "goals 3" leaves it false and the file
      // is refused below.
      haveGoals = static_cast<bool>(v >> result.goalsLeft >> result.goalsRight);
    } else if (key == "cycles") {
      v >> result.cycles;
    } else if (key == "late_steps") {
      v >> result.lateSteps;
    } else if (key == "worst_late_ms") {
      v >> result.worstLateMs;
    } else if (key == "refused") {
      v >> result.refusedLeft >> result.refusedRight;
    } else if (key == "pitch_s") {
      v >> result.pitchSeconds;
    } else if (key == "wall_s") {
      v >> result.wallSeconds;
    } else {
      // A key that matches none of these six names either falls through without effect.
      for (int i = 0; i < 3; ++i) {
        if (key == kCommandKeys[i]) setup.commands[i] = value;
        if (key == kNameKeys[i]) setup.names[i] = value;
      }
    }
  }
  // The roles are judged after the loop because the two lines may come in either order. The same
  // role on both sides is refused.
  haveSides = roleFromText(leftRole, plan.left) && roleFromText(rightRole, plan.right) &&
              plan.left != plan.right;
  if (!haveIndex || !haveSides || !haveGoals) {
    error = path + " lacks its match number, sides or goals";
    return false;
  }
  return true;
}

} // namespace series
