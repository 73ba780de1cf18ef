#pragma once

#include "tools/matchstats/LogFrame.h"
#include "tools/matchstats/PlayModeWord.h"
#include "tools/matchstats/Possession.h"
#include "tools/matchstats/RestartWatch.h"
#include "tools/matchstats/ShotTracker.h"
#include "tools/matchstats/TeamFigures.h"

#include <string>

// MatchStats: the figures of play of one match, read from its text game log
// (version 5) line by line. The touches of the ball are what the figures
// build on: a kick (a player's kick counter rose, the kick did not fail, and
// the ball lay within his kickable distance in the record before), a won
// tackle and a goalkeeper's catch (their counters rose and the state bits
// say they succeeded). tools/matchstats/README.md defines every figure.
namespace matchstats {

class MatchStats {
public:
  // Reads one line of the log (without its end).
  void readLine(const std::string& line);
  bool readFile(const std::string& path);
  // Carries out the play modes read after the last record (readFile does
  // this at the end of the log).
  void finish();

  long playCycles() const { return m_playCycles; }
  long kickableCycles() const { return m_kickableCycles; }
  double kickableShare() const {
    return m_playCycles > 0 ? static_cast<double>(m_kickableCycles) / m_playCycles : 0.0;
  }
  // The figures of the left (0) or right (1) team.
  const TeamFigures& team(int side) const { return m_team[side]; }
  // The figures as a table, with every goal and its origin.
  std::string report() const;

  static constexpr int kTypes = 32;

private:
  void readServerParam(const std::string& line);
  void readPlayerType(const std::string& line);
  void readPlayMode(const std::string& line);
  void readTeam(const std::string& line);
  void readShow(const std::string& line);
  bool kickable(const LogPlayer& p, double bx, double by) const;
  void touches(const LogFrame& now);
  void touchBy(int slot, bool kick, const LogFrame& now);
  void movement(const LogFrame& now);
  void backLines(const LogFrame& now);
  void applyMode(const PlayModeWord& next, int cycle);

  // Parameters of the match.
  double m_ballSize = 0.085;
  double m_reach[kTypes] = {}; // player size + kickable margin, by type
  bool m_reachKnown[kTypes] = {};

  // The play mode of the last record, and the modes read since, which take
  // effect after the touches of the next record (see readShow).
  PlayModeWord m_mode;
  PlayModeWord m_modeOfLastRecord;
  struct PendingMode {
    PlayModeWord mode;
    int cycle;
  };
  static constexpr int kMaxPendingModes = 8;
  PendingMode m_pendingModes[kMaxPendingModes];
  int m_pendingCount = 0;
  bool m_restartInOwnThird = false; // the restart not yet taken
  double m_restartBallX = 0.0;

  bool m_havePrevious = false;
  LogFrame m_prev;
  LogFrame m_now;

  // The last kick not yet followed by another touch, for the passes.
  int m_lastKicker = -1;
  double m_lastKickX = 0.0;
  double m_lastKickY = 0.0;

  long m_playCycles = 0;
  long m_kickableCycles = 0;
  int m_lastPlayCycle = -1;

  Possession m_possession;
  RestartWatch m_restarts;
  ShotTracker m_shots;
  TeamFigures m_team[2];
};

} // namespace matchstats
