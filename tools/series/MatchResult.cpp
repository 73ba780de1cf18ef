/*
 * Pulls a match's figures out of two texts, the game log and the pitch's output, by searching from
 * the end for the last record of its kind. The two readers parse into local variables and assign
 * the members only when the whole record has parsed, so a failure leaves the result as it was.
 */
#include "tools/series/MatchResult.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace series {

bool MatchResult::readGameLog(const std::string& text) {
  const std::size_t at = text.rfind("\n(team ");
  if (at == std::string::npos) return false;
  // Adding 7 skips the line break and "(team ". The search for the end starts one past that line
  // break, or it would find it again.
  std::istringstream line(text.substr(at + 7, text.find('\n', at + 1) - at - 7));
  long long time = 0;
  std::string left;
  std::string right;
  int gl = 0;
  int gr = 0;
  if (!(line >> time >> left >> right >> gl >> gr)) return false;
  leftTeam = left;
  rightTeam = right;
  goalsLeft = gl;
  goalsRight = gr;
  // The pitch writes the result message only when the match has ended.
  complete = text.find("(result ") != std::string::npos;
  return true;
}

long long MatchResult::lastShowCycle(const std::string& log) {
  const std::size_t at = log.rfind("\n(show ");
  if (at == std::string::npos) return 0;
  return std::atoll(log.c_str() + at + 7);
}

bool MatchResult::readPitchSummary(const std::string& text) {
  const std::size_t at = text.rfind("pitch: ");
  if (at == std::string::npos) return false;
  long long c = 0;
  double seconds = 0.0;
  long long late = 0;
  double worst = 0.0;
  int l = 0;
  int r = 0;
  const int got = std::sscanf(text.c_str() + at,
                              "pitch: %lld cycles in %lf s; %lld steps late by over half a cycle "
                              "(worst %lf ms); primary commands refused as second in their "
                              "cycle: left %d, right %d",
                              &c, &seconds, &late, &worst, &l, &r);
  // Fewer than six values means that the wording differs or the line is cut off.
  if (got != 6) return false;
  cycles = c;
  pitchSeconds = seconds;
  lateSteps = late;
  worstLateMs = worst;
  refusedLeft = l;
  refusedRight = r;
  return true;
}

} // namespace series
