/*
 * Fills a command's placeholders by plain text substitution on a copy, so the stored text can be
 * expanded again for another player.
 */
#include "tools/series/TeamCommand.h"

namespace series {

namespace {

void replaceAll(std::string& s, const std::string& key, const std::string& value) {
  // The search resumes behind the inserted value, so a value that holds its own key cannot loop
  // forever.
  for (std::size_t at = s.find(key); at != std::string::npos; at = s.find(key, at + value.size()))
    s.replace(at, key.size(), value);
}

} // namespace

std::string TeamCommand::expand(const std::string& host, int port, const std::string& team,
                                const std::string& dir, int unum, int coachPort) const {
  std::string s = m_text;
  replaceAll(s, "{coach_port}", std::to_string(coachPort));
  replaceAll(s, "{host}", host);
  replaceAll(s, "{port}", std::to_string(port));
  replaceAll(s, "{team}", team);
  replaceAll(s, "{dir}", dir);
  replaceAll(s, "{unum}", unum > 0 ? std::to_string(unum) : std::string());
  return s;
}

} // namespace series
