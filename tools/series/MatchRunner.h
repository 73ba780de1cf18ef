#pragma once

#include "tools/series/MatchResult.h"
#include "tools/series/ProcessGroup.h"
#include "tools/series/SeriesOptions.h"

#include <chrono>
#include <cstdint>
#include <string>

// MatchRunner: one match of a series: a pitch with its own seed and game
// log in the match's folder, then both sides' commands (side A on the left
// or the right as planned); runs until the pitch ends the match (or a
// time-out stops it), then stops the teams and reads the result.
namespace series {

struct MatchPlan {
  int index = 0; // 0-based
  std::uint32_t seed = 0;
  bool aLeft = true;
  std::string dir;
};

class MatchRunner {
public:
  MatchRunner(const SeriesOptions& options, const std::string& pitch, const MatchPlan& plan);

  // Starts the pitch and the teams; false with a message.
  bool start(std::string& error);
  // True while the match goes on.
  bool running();
  // Stops everything still running and reads the result.
  MatchResult finish();

  const MatchPlan& plan() const { return m_plan; }
  bool timedOut() const { return m_timedOut; }

private:
  bool waitForPort(int& port, std::string& error);
  bool startTeam(ProcessGroup& group, const TeamCommand& command, const std::string& team,
                 const std::string& tag, int port, std::string& error);

  const SeriesOptions& m_options;
  std::string m_pitch;
  MatchPlan m_plan;
  ProcessGroup m_pitchProcess;
  ProcessGroup m_teamA;
  ProcessGroup m_teamB;
  std::chrono::steady_clock::time_point m_started;
  std::chrono::steady_clock::time_point m_deadline;
  bool m_timedOut = false;
};

} // namespace series
