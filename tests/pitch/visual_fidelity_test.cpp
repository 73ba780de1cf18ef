// Replays the see messages recorded from the real server in match1: for each
// one the pitch's visual sensor gets the true state of that cycle and the
// client's view mode, and its entries are compared as text with the recorded
// ones. Random choices of the server (dropped change values, numbers and team
// names) are taken from the recording wherever the probabilities allow them.

#include "pitch/TraceTestSupport.h"

#include "pitch/Landmarks.h"
#include "pitch/MessageBuffer.h"
#include "pitch/PitchRandom.h"
#include "pitch/SeeMessage.h"
#include "pitch/VisualSensor.h"
#include "pitch/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace pitch;
using namespace pitchtest;

namespace {

// Replays recorded client traces and measures how closely the visual sensor reproduces the see
// messages in them. replayClient follows one client's log, tracks which view modes may have been
// in force, and puts the true positions of the cycle into a World. compareSee then walks the
// computed and recorded lists side by side, borrows the server's random choices where the
// probabilities permit, and sorts the differences into a Tally. It first runs without a tally to
// pick the best mode and once more to count, so a message is tallied once. The test at the end
// adds up the clients and sets the limits.
struct Mode {
  ViewWidth width = ViewWidth::Normal;
  ViewQuality quality = ViewQuality::High;
};

// An unknown width returns false and leaves m as it was. A quality other than "low" counts as
// high. Quality comes first, as in sense_body; change_view has the two the other way round.
bool parseMode(const std::string& quality, const std::string& width, Mode& m) {
  if (width == "narrow")
    m.width = ViewWidth::Narrow;
  else if (width == "normal")
    m.width = ViewWidth::Normal;
  else if (width == "wide")
    m.width = ViewWidth::Wide;
  else
    return false;
  m.quality = quality == "low" ? ViewQuality::Low : ViewQuality::High;
  return true;
}

std::string entryName(const std::string& entry) {
  const std::size_t close = entry.find(')');
  // Starting at 1 skips the outer bracket, and the length then just includes the closing one:
  // "((b) 49.4 0)" has its first ')' at 3 and gives "(b)".
  return entry.substr(1, close);
}

std::vector<std::string> tokens(const std::string& entry) {
  std::vector<std::string> out;
  const std::string rest = entry.substr(entry.find(')') + 1);
  std::string cur;
  for (char c : rest) {
    // The final bracket ends a token as a space does; without that the last value of an entry
    // would be lost.
    if (c == ' ' || c == ')') {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  return out;
}

bool compatible(const World& world, const SeenEntry& e, const std::string& name) {
  switch (e.kind) {
  case SeenKind::Landmark:
    // A close landmark shows only whether it is a goal or a flag, so a match here does not tell
    // which one it is.
    if (e.close) return name == (Landmarks::at(e.index).goal ? "(G)" : "(F)");
    return name == Landmarks::at(e.index).name;
  case SeenKind::Ball:
    return name == (e.close ? "(B)" : "(b)");
  case SeenKind::Line: {
    // The order has to agree with the line index that the sensor stores in the entry.
    static const char* const lines[4] = {"(l l)", "(l r)", "(l t)", "(l b)"};
    return name == lines[e.index];
  }
  case SeenKind::Player:
    break;
  }
  if (e.close) return name == "(P)";
  // An anonymous entry fits whichever player is next; the order of the lists decides who it is.
  if (name == "(p)") return true;
  const PlayerState& p = world.players[e.index];
  const std::string team = std::string("(p \"") + world.nameOf(p.side) + "\"";
  if (name.compare(0, team.size(), team) != 0) return false;
  if (name.size() == team.size() + 1) return true; // team only
  const std::string withNumber = team + " " + std::to_string(p.unum);
  // After the number must come the closing bracket or a space, as before the goalkeeper mark.
  // Otherwise number 1 would also match an entry for number 11.
  return name.compare(0, withNumber.size(), withNumber) == 0 &&
         (name.size() == withNumber.size() + 1 || name[withNumber.size()] == ' ');
}

SeenDetail recordedDetail(const SeenEntry& e, const std::string& entry, ViewQuality q) {
  const std::string name = entryName(entry);
  if (e.kind == SeenKind::Player) {
    if (name == "(p)") return SeenDetail::Anonymous;
    // Finds the quote that ends the team name; if just the bracket follows, there was no number.
    // In (p "Alpha") that quote is at 9 and the size is 11. A close "(P)" has no quotes, fails the
    // comparison and counts as Full.
    return name.find('"', name.find('"') + 1) + 2 == name.size() ? SeenDetail::TeamOnly
                                                                 : SeenDetail::Full;
  }
  // Two values are distance and direction, without the changes. Lines and close objects look the
  // same, but allowed() turns NoChange down for them and forcedDetail() gives Full.
  if (q == ViewQuality::High && tokens(entry).size() == 2) return SeenDetail::NoChange;
  return SeenDetail::Full;
}

bool allowed(const SeenEntry& e, SeenDetail d) {
  if (e.close || e.kind == SeenKind::Line) return d == SeenDetail::Full;
  if (e.kind == SeenKind::Player) {
    if (d == SeenDetail::Anonymous) return e.pTooFar > 0.0;
    // From here on a player who must be anonymous can have no other detail.
    if (e.pTooFar >= 1.0) return false;
    if (d == SeenDetail::TeamOnly) return e.pFar > 0.0;
    return d == SeenDetail::Full && e.pFar < 1.0;
  }
  if (d == SeenDetail::NoChange) return e.pFar > 0.0;
  return d == SeenDetail::Full && e.pFar < 1.0;
}

// The fallback when the recorded detail is impossible under the computed probabilities. The entry
// is then written with a detail the sensor could give, and the difference shows up in the
// comparison instead of being copied away.
SeenDetail forcedDetail(const SeenEntry& e) {
  if (e.close || e.kind == SeenKind::Line) return SeenDetail::Full;
  if (e.kind == SeenKind::Player) {
    if (e.pTooFar >= 1.0) return SeenDetail::Anonymous;
    return e.pFar >= 1.0 ? SeenDetail::TeamOnly : SeenDetail::Full;
  }
  return e.pFar >= 1.0 ? SeenDetail::NoChange : SeenDetail::Full;
}

// kKinds stays last because it sizes the tally arrays, and the names below follow the same order.
enum Kind { kFlag, kGoal, kCloseFlag, kCloseGoal, kBall, kPlayer, kLine, kKinds };
const char* const kKindNames[kKinds] = {"flags",      "goals",   "close flags", "close goals",
                                        "ball (b/B)", "players", "lines"};

Kind kindOf(const SeenEntry& e) {
  switch (e.kind) {
  case SeenKind::Landmark:
    if (Landmarks::at(e.index).goal) return e.close ? kCloseGoal : kGoal;
    return e.close ? kCloseFlag : kFlag;
  case SeenKind::Ball:
    return kBall;
  case SeenKind::Player:
    return kPlayer;
  default:
    return kLine;
  }
}

// Why a computed entry differs from the recorded one.
enum Diff { kExact, kSignOfZero, kOneUnit, kOther };

Diff classify(const std::string& mine, const std::string& theirs) {
  if (mine == theirs) return kExact;
  if (entryName(mine) != entryName(theirs)) return kOther;
  const std::vector<std::string> a = tokens(mine);
  const std::vector<std::string> b = tokens(theirs);
  if (a.size() != b.size()) return kOther;
  bool onlyZeroSign = true;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    // Covers "0" against "-0", which differ as text but not as numbers.
    const bool zeros = (a[i] == "0" || a[i] == "-0") && (b[i] == "0" || b[i] == "-0");
    if (!zeros) onlyZeroSign = false;
  }
  if (onlyZeroSign) return kSignOfZero;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    const double x = std::atof(a[i].c_str());
    const double y = std::atof(b[i].c_str());
    // One printed unit: 1 for directions, 0.1 (or a distance cell) otherwise.
    const double unit = std::max(1.0, 0.011 * std::fabs(y));
    if (std::fabs(x - y) > unit + 1e-9) return kOther;
  }
  return kOneUnit;
}

struct Tally {
  long total[kKinds] = {0};
  long exact[kKinds] = {0};
  // Indexed by Diff, so its size must follow that enum.
  long diff[4] = {0};
  long missing = 0; // computed but not recorded
  long extra = 0;   // recorded but not computed
  long messages = 0;
  long listsMatch = 0;
  std::vector<std::string> samples;
};

void placeFromTruth(World& world, const std::map<std::string, TruthRow>& rows) {
  // The world is reused from message to message, so a player without a row in this cycle must be
  // switched off or he would stay in view at his old place.
  for (int i = 0; i < World::kPlayers; ++i)
    world.players[i].enabled = false;
  for (const auto& kv : rows) {
    const TruthRow& r = kv.second;
    if (kv.first == "ball") {
      world.ball.pos = {r.x, r.y};
      world.ball.vel = {r.vx, r.vy};
      continue;
    }
    // Keys are a side letter and a number: "l2" becomes side 1, number 2. A letter other than l
    // counts as the right side.
    const int side = kv.first[0] == 'l' ? 1 : -1;
    const int unum = std::atoi(kv.first.c_str() + 1);
    PlayerState& p = world.players[World::slot(side, unum)];
    p.enabled = true;
    p.goalie = unum == 1;
    p.pos = {r.x, r.y};
    p.vel = {r.vx, r.vy};
    p.body = r.body;
    p.neck = r.neck;
  }
}

// Compares one see; returns the number of exact entries less the entries
// that are only on one side, tallying if asked.
int compareSee(World& world, int observer, const Mode& mode, const std::string& see, Tally* tally) {
  PitchRandom random(1);
  PlayerState& me = world.players[observer];
  me.viewWidth = mode.width;
  me.viewQuality = mode.quality;
  SeenList list;
  VisualSensor::observe(world, observer, random, list);
  const std::vector<std::string> recorded = splitGroups(see);
  int exact = 0;
  // First computed entry not yet matched. Both lists keep the same object order, so the search
  // only moves forward and an entry is used at most once.
  int next = 0;
  bool sameList = static_cast<int>(recorded.size()) == list.count;
  MessageBuffer buf;
  for (const std::string& rec : recorded) {
    const std::string name = entryName(rec);
    int found = -1;
    for (int j = next; j < list.count; ++j) {
      if (compatible(world, list.entries[j], name)) {
        found = j;
        break;
      }
    }
    if (found < 0) {
      // Recorded but not computed: costs a point, and next stays where it is so that the following
      // entries can still match.
      --exact;
      sameList = false;
      if (tally != nullptr) ++tally->extra;
      continue;
    }
    if (found != next) sameList = false;
    // The computed entries jumped over have no recorded partner. With next = 3 and found = 5 two
    // are missing and the score drops by two.
    exact -= found - next;
    if (tally != nullptr) tally->missing += found - next;
    next = found + 1;
    SeenEntry& e = list.entries[found];
    const SeenDetail d = recordedDetail(e, rec, mode.quality);
    // Takes the server's random choice only where the probabilities allow it, so a detail that
    // could not occur still counts against the sensor.
    e.detail = allowed(e, d) ? d : forcedDetail(e);
    buf.clear();
    SeeMessage::writeEntry(world, e, mode.quality, buf);
    const std::string mine = buf.c_str();
    const Diff diff = classify(mine, rec);
    if (diff == kExact) ++exact;
    if (tally != nullptr) {
      const Kind k = kindOf(e);
      ++tally->total[k];
      if (diff == kExact) ++tally->exact[k];
      ++tally->diff[diff];
      if (diff == kOther && tally->samples.size() < 12) {
        // Searching from 5 skips the space after "(see", so the sample begins with the cycle, as
        // in "(see 123".
        tally->samples.push_back(see.substr(0, see.find(' ', 5)) + ": pitch " + mine +
                                 " recorded " + rec);
      }
    }
  }
  // Computed entries left over after the last recorded one are missing as well.
  exact -= list.count - next;
  if (tally != nullptr) {
    tally->missing += list.count - next;
    ++tally->messages;
    if (sameList && next == list.count) ++tally->listsMatch;
  }
  return exact;
}

void replayClient(const std::string& file, const Truth& truth, Tally& tally) {
  const std::vector<TraceLine> lines = readClientTrace(file);
  World world;
  std::strcpy(world.teamName[0], "Alpha");
  std::strcpy(world.teamName[1], "Bravo");
  int observer = -1;
  Mode bodyMode;
  // change_view commands sent since the sense_body before the latest one: the
  // client's log order does not tell whether the server had them when it
  // built the latest sense_body.
  std::vector<Mode> pending;
  std::vector<Mode> older;
  for (const TraceLine& line : lines) {
    const std::string& t = line.text;
    if (!line.recv) {
      std::size_t at = t.find("(change_view ");
      while (at != std::string::npos) {
        char w[16] = {0};
        char q[16] = {0};
        const int n = std::sscanf(t.c_str() + at, "(change_view %15[a-z] %15[a-z]", w, q);
        Mode m;
        // A change_view with just a width yields n = 1 and means high quality.
        if (n >= 1 && parseMode(n == 2 ? q : "high", w, m)) pending.push_back(m);
        at = t.find("(change_view ", at + 1);
      }
      continue;
    }
    if (t.compare(0, 6, "(init ") == 0) {
      char side = 0;
      int unum = 0;
      if (std::sscanf(t.c_str(), "(init %c %d", &side, &unum) == 2) {
        observer = World::slot(side == 'l' ? 1 : -1, unum);
      }
    } else if (t.compare(0, 12, "(sense_body ") == 0) {
      char q[16] = {0};
      char w[16] = {0};
      const std::size_t at = t.find("(view_mode ");
      if (at != std::string::npos &&
          std::sscanf(t.c_str() + at, "(view_mode %15[a-z] %15[a-z])", q, w) == 2) {
        parseMode(q, w, bodyMode);
      }
      // Keeps the commands of the previous interval for one more sense_body, since that report may
      // have been built before they arrived.
      older = pending;
      pending.clear();
    } else if (t.compare(0, 5, "(see ") == 0 && observer >= 0) {
      const int cycle = std::atoi(t.c_str() + 5);
      const auto rows = truth.find(cycle);
      // Cycles without true positions cannot be compared and are left out of the tally.
      if (cycle < 1 || rows == truth.end()) continue;
      placeFromTruth(world, rows->second);
      if (!world.players[observer].enabled) continue;
      Mode best = bodyMode;
      // The mode from the latest sense_body sets the mark to beat. A candidate has to score
      // strictly higher, so a tie keeps the reported mode.
      int bestScore = compareSee(world, observer, bodyMode, t, nullptr);
      std::vector<Mode> candidates = older;
      candidates.insert(candidates.end(), pending.begin(), pending.end());
      for (const Mode& m : candidates) {
        const int score = compareSee(world, observer, m, t, nullptr);
        if (score > bestScore) {
          best = m;
          bestScore = score;
        }
      }
      compareSee(world, observer, best, t, &tally);
    }
  }
}

} // namespace

TEST(VisualFidelity, ReproducesRecordedSeeEntriesOfMatch1) {
  SKIP_WITHOUT_RECORDINGS("match1");
  const std::string dir = tracesDir() + "/match1/";
  const Truth truth = readTruth(dir + "truth.csv");
  // With an empty table the replay would skip the see messages and compare nothing.
  ASSERT_FALSE(truth.empty()) << "no truth table in " << dir;
  Tally tally;
  for (const char* name : {"left1", "left2", "left3", "right1", "right2", "right3"}) {
    replayClient(dir + name + ".txt", truth, tally);
  }
  long total = 0;
  long exact = 0;
  for (int k = 0; k < kKinds; ++k) {
    total += tally.total[k];
    exact += tally.exact[k];
  }
  // Stops the test if too little was replayed, which also keeps the division below from having a
  // zero total.
  ASSERT_GT(tally.messages, 3000);
  const double share = static_cast<double>(exact) / static_cast<double>(total);
  std::printf("see messages %ld, object lists identical %ld\n", tally.messages, tally.listsMatch);
  std::printf("entries %ld, exact %ld (%.2f %%); sign of zero %ld, one unit %ld, other %ld; "
              "missing %ld, extra %ld\n",
              total, exact, 100.0 * share, tally.diff[kSignOfZero], tally.diff[kOneUnit],
              tally.diff[kOther], tally.missing, tally.extra);
  for (int k = 0; k < kKinds; ++k) {
    std::printf("  %-12s %ld/%ld\n", kKindNames[k], tally.exact[k], tally.total[k]);
  }
  // The samples are printed ahead of the checks, so they are there to explain a failure.
  for (const std::string& s : tally.samples)
    std::printf("  differs: %s\n", s.c_str());
  // The reference reproduces 99.44 %; what is left is the truth table's own
  // rounding (signs of zero, values on a rounding boundary).
  EXPECT_GE(share, 0.992);
  // Small rounding differences are covered by the share above, but a wrong name, a wrong number of
  // values or a larger deviation is not accepted at all.
  EXPECT_EQ(tally.diff[kOther], 0);
  // Up to two messages may list different objects or list them in another order.
  EXPECT_GE(tally.listsMatch, tally.messages - 2);
}
