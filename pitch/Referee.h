#pragma once

#include "pitch/MessageBuffer.h"
#include "pitch/PlayMode.h"
#include "pitch/World.h"

// Referee: the rules of a match as the automatic referee of the server runs
// them: kick-offs (automatic, with the heterogeneous type assignment at the
// first one), play_on when a set play is taken, goals, kick-ins, corner and
// goal kicks, the goalkeeper's catch with its free kick, catch faults and
// back passes, drop balls, half time and the end of the match. It announces
// every decision to all players at once and places ball and players.
namespace pitch {

class Outbox;
class PitchRandom;
class PlayerTypes;

class Referee {
public:
  struct Settings {
    int halfCycles = 3000;
    int kickoffWait = -1; // steps after the first registration; -1: wait for 22 players
  };

  Referee(World& world, PlayerTypes& types, PitchRandom& random, Outbox& out,
          const Settings& settings);

  // Sends (hear T referee WORD) to every connected player.
  void announce(const char* word);

  // Events of the cycle.
  void onFirstRegistration() { m_registered = true; }
  void onKick(int slot);
  void onTouch(int slot);
  // A successful catch; returns true if the goalkeeper now holds the ball.
  bool onCatch(int slot);
  void releaseBall() { m_heldBy = -1; }
  int heldBy() const { return m_heldBy; }
  // Whether `slot` may move now (before kick-off, after a goal, or the
  // goalkeeper holding the ball in its free kick).
  bool moveAllowed(int slot) const;

  // The referees' analysis inside a step, after the movement.
  void analyse();
  // The automatic mode after a step: kick-offs and the end of the game.
  void autoMode();
  // Steps since the match ended; the pitch stops after the game over wait.
  bool finished() const { return m_gameOverSteps >= kGameOverWait; }
  // Send the player types of a late registrant's team mates and opponents.
  void sendTypesTo(int slot);
  bool typesAssigned() const { return m_typesAssigned; }

  static constexpr int kGameOverWait = 100;

private:
  void changeMode(PlayMode mode, bool announceIt);
  void kickOff(int side);
  void assignTypes();
  void checkTime();
  void checkGoalAndOut();
  void checkSetPlay();
  void checkBallStuck();
  void checkStoppage();
  void placeForMode();
  void dropBall();
  void awardOut(PlayMode mode, const Vec2& ballPos);
  void putBallAt(const Vec2& pos);
  bool teamsComplete() const;

  World& m_world;
  PlayerTypes& m_types;
  PitchRandom& m_random;
  Outbox& m_out;
  Settings m_settings;
  MessageBuffer m_buffer;

  bool m_registered = false;
  int m_waitSteps = 0;     // before_kick_off steps counted towards the kick-off
  int m_completeSteps = 0; // steps both teams have been complete
  int m_half = 1;
  bool m_typesAssigned = false;
  int m_modeSteps = 0; // steps in the current play mode
  int m_heldBy = -1;
  int m_lastTouch = -1;
  bool m_lastTouchWasKick = false;
  Vec2 m_prevBall;
  Vec2 m_stuckRef;
  int m_stuckSteps = 0;
  Vec2 m_freeKickSpot;      // where the free kick after a stoppage is taken
  int m_gameOverSteps = -1; // -1 while playing
};

} // namespace pitch
