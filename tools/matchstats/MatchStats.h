#pragma once

#include <string>

// MatchStats: figures of play read from a text game log (version 5): the
// goals, the share of the cycles in play in which some player had the ball
// within its kickable distance, the kicks and the passes. A kick is a rise of
// a player's kick counter while the ball lay within that player's kickable
// distance in the record before; consecutive kicks by two players of one
// team are a completed pass, by players of the two teams a pass lost. A
// kick-off, a goal or the end of a half starts the chain of kicks anew.
namespace matchstats {

struct TeamStats {
  std::string name;
  int goals = 0;
  int kicks = 0;
  int passes = 0;     // to a teammate
  int passesLost = 0; // to an opponent
};

class MatchStats {
public:
  // Reads one line of the log (without its end).
  void readLine(const std::string& line);
  bool readFile(const std::string& path);

  long playCycles() const { return m_playCycles; }
  long kickableCycles() const { return m_kickableCycles; }
  double kickableShare() const {
    return m_playCycles > 0 ? static_cast<double>(m_kickableCycles) / m_playCycles : 0.0;
  }
  const TeamStats& team(int side) const { return m_team[side]; }
  // A few lines with every figure.
  std::string report() const;

  static constexpr int kPlayers = 22;
  static constexpr int kTypes = 32;

private:
  struct Player {
    bool onField = false;
    int type = 0;
    double x = 0.0;
    double y = 0.0;
    int kicks = 0;
  };

  void readServerParam(const std::string& line);
  void readPlayerType(const std::string& line);
  void readPlayMode(const std::string& line);
  void readTeam(const std::string& line);
  void readShow(const std::string& line);
  bool kickable(const Player& p, double bx, double by) const;
  void kickBy(int slot);

  double m_ballSize = 0.085;
  double m_reach[kTypes] = {}; // player size + kickable margin, by type
  bool m_reachKnown[kTypes] = {};
  std::string m_mode;
  bool m_havePrevious = false;
  Player m_prev[kPlayers];
  double m_prevBallX = 0.0;
  double m_prevBallY = 0.0;
  int m_lastKicker = -1;
  long m_playCycles = 0;
  long m_kickableCycles = 0;
  TeamStats m_team[2];
};

} // namespace matchstats
