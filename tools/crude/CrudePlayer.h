#pragma once

#include <cstddef>

// CrudePlayer: one player of the crude test team. It reads the server's
// messages for what it needs -- its side and number, the referee's play
// modes, the ball and the two goals in its visual messages -- and answers
// every body sense with one command: chase the ball, kick it towards the
// opponents' goal, look around when it is out of sight, take its place when
// moves are allowed. The goalkeeper stays home unless the ball comes near
// and catches what it can. A standing team (standOnly) only takes its places
// and turns to the ball: a target to score against. Just enough play to give a match real scores;
// the dash and kick strength are parameters, so a weakened copy plays worse.
namespace crude {

struct Strength {
  double dashScale = 1.0; // every dash's power is multiplied by this
  double kickPower = 100.0;
  bool standOnly = false; // only take the place and face the ball, never play it
};

class CrudePlayer {
public:
  CrudePlayer(int index, const Strength& strength) : m_index(index), m_strength(strength) {}

  // Handles one message; when it calls for an answer, writes the command
  // into `out` (capacity `cap`) and returns its length, else 0.
  std::size_t onMessage(const char* msg, char* out, std::size_t cap);

  bool registered() const { return m_unum > 0; }
  int unum() const { return m_unum; }
  bool goalie() const { return m_index == 0; }

private:
  struct Sighting {
    bool seen = false;
    double dist = 0.0;
    double dir = 0.0;
    int time = -100;
  };

  void readInit(const char* msg);
  void readSee(const char* msg);
  void readReferee(const char* msg);
  std::size_t decide(int time, char* out, std::size_t cap);
  void homeSpot(double& x, double& y) const;

  int m_index;
  Strength m_strength;
  int m_side = 0; // +1 left, -1 right
  int m_unum = 0;
  bool m_mayMove = true; // before a kick-off: take the place
  bool m_playOn = false;
  Sighting m_ball;
  Sighting m_theirGoal;
  Sighting m_ownGoal;
};

} // namespace crude
