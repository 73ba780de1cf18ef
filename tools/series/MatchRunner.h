#pragma once

#include "tools/series/MatchPlan.h"
#include "tools/series/MatchResult.h"
#include "tools/series/ProcessGroup.h"
#include "tools/series/SeriesOptions.h"

#include <chrono>
#include <string>

// MatchRunner: one match of a series: a server of its own, the practice
// pitch (with the match's seed) or the real server, writing the game log
// into the match's folder; then the left side's command and the right
// side's; runs until the server ends the match (or a time-out stops it),
// then stops the teams and reads the result.
namespace series {

class MatchRunner {
public:
  // `program` is the pitch, or the real server when the options say so.
  MatchRunner(const SeriesOptions& options, const std::string& program, const MatchPlan& plan);

  // Starts the server and the teams; false with a message.
  bool start(std::string& error);
  // True while the match goes on.
  bool running();
  // Stops everything still running and reads the result.
  MatchResult finish();

  const MatchPlan& plan() const { return m_plan; }
  bool timedOut() const { return m_timedOut; }

private:
  // The server's output: pitch.out or server.out in the match's folder.
  std::string outputPath() const;
  bool startPitch(int& port, std::string& error);
  bool startRealServer(int& port, int& coachPort, std::string& error);
  bool waitForOutput(const char* text, std::string& found, std::string& error);
  bool startTeam(ProcessGroup& group, Role role, int port, int coachPort, std::string& error);

  const SeriesOptions& m_options;
  std::string m_program;
  MatchPlan m_plan;
  ProcessGroup m_server;
  ProcessGroup m_leftTeam;
  ProcessGroup m_rightTeam;
  std::chrono::steady_clock::time_point m_started;
  std::chrono::steady_clock::time_point m_deadline;
  bool m_timedOut = false;
};

} // namespace series
