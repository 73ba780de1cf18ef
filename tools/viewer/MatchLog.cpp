/*
 * Numbers the play mode words in order of first appearance; words are only appended, so earlier
 * indices stay valid.
 */
#include "tools/viewer/MatchLog.h"

namespace viewer {

int MatchLog::modeIndex(const std::string& word) {
  for (std::size_t i = 0; i < modes.size(); ++i)
    if (modes[i] == word) return static_cast<int>(i);
  modes.push_back(word);
  return static_cast<int>(modes.size()) - 1;
}

} // namespace viewer
