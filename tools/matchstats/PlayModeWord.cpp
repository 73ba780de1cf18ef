#include "tools/matchstats/PlayModeWord.h"

#include <cstring>

namespace matchstats {

namespace {

// The side a word names by its "_l" or "_r" right after `head`.
int sideAfter(const std::string& word, std::size_t head) {
  if (word.size() < head + 2 || word[head] != '_') return -1;
  if (word[head + 1] == 'l') return 0;
  if (word[head + 1] == 'r') return 1;
  return -1;
}

bool startsWith(const std::string& word, const char* head) {
  return word.compare(0, std::strlen(head), head) == 0;
}

} // namespace

PlayModeWord PlayModeWord::read(const std::string& word) {
  // The restarts the referee awards to a side, by the word before the side.
  static const char* const kRestarts[] = {"kick_in",    "free_kick",          "corner_kick",
                                          "goal_kick",  "indirect_free_kick", "goalie_catch_ball",
                                          "penalty_kick"};
  PlayModeWord m;
  if (word == "play_on") {
    m.kind = ModeKind::PlayOn;
    return m;
  }
  if (word == "half_time" || word == "time_over" || word == "first_half_over" ||
      word == "time_up" || word == "time_extended") {
    m.kind = ModeKind::HalfOver;
    return m;
  }
  if (word == "drop_ball") {
    m.kind = ModeKind::DropBall;
    return m;
  }
  if (startsWith(word, "kick_off")) {
    m.side = sideAfter(word, 8);
    m.kind = m.side >= 0 ? ModeKind::KickOff : ModeKind::Stoppage;
    return m;
  }
  for (const char* restart : kRestarts) {
    const std::size_t n = std::strlen(restart);
    // "free_kick_fault_l" is the referee calling a fault, not a free kick.
    if (startsWith(word, restart) && word.size() <= n + 2) {
      m.side = sideAfter(word, n);
      if (m.side >= 0) m.kind = ModeKind::Restart;
      return m;
    }
  }
  // "goal_l", "goal_r" (and the pitch's "goal_l_3"); not "goal_kick_l".
  if (startsWith(word, "goal_") && !startsWith(word, "goal_kick")) {
    m.side = sideAfter(word, 4);
    if (m.side >= 0) m.kind = ModeKind::Goal;
  }
  return m;
}

} // namespace matchstats
