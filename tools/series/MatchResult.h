#pragma once

#include <string>

// MatchResult: what one match of a series gave: the teams and goals from
// the last team record of its game log, and how well the pitch and the
// players kept up, from the pitch's closing line.
namespace series {

struct MatchResult {
  bool complete = false; // the game log has a closing team record
  std::string leftTeam;
  std::string rightTeam;
  int goalsLeft = 0;
  int goalsRight = 0;
  long long cycles = 0; // the pitch's steps, or the last cycle of the game log
  long long lateSteps = 0;
  double worstLateMs = 0.0;
  int refusedLeft = 0;
  int refusedRight = 0;
  double pitchSeconds = 0.0; // the pitch's own run, registration to its end
  double wallSeconds = 0.0;  // the whole match: start, play, stopping the teams

  // Reads the teams and goals from the text of a game log.
  bool readGameLog(const std::string& text);
  // Reads the pitch's closing line out of its output.
  bool readPitchSummary(const std::string& text);
  // The cycle of the last show record of a game log (0 if none).
  static long long lastShowCycle(const std::string& log);
};

} // namespace series
