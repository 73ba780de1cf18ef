#pragma once

#include "pitch/FoulReferee.h"
#include "pitch/FreeKickReferee.h"
#include "pitch/MessageBuffer.h"
#include "pitch/OffsideReferee.h"
#include "pitch/PenaltyReferee.h"
#include "pitch/PlayMode.h"
#include "pitch/World.h"

// Referee: the rules of a match as the automatic referee of the server runs
// them: kick-offs (automatic, with the heterogeneous type assignment at the
// first one), halves and extra halves, play_on when a set play is taken,
// goals, kick-ins, corner and goal kicks, the goalkeeper's catch with its
// free kick, and the faults that stop play for 30 cycles before a free kick
// for the other side: offside, tackle fouls (with the cards), free kick
// faults, catch faults and back passes; drop balls, the penalty shoot-out
// and the end of the match. It announces every decision to all players at
// once and places ball and players. The rules of offside, free kick faults,
// fouls and the shoot-out are each judged by a referee of their own.
namespace pitch {

class Outbox;
class PitchRandom;
class PlayerTypes;

class Referee {
public:
  struct Settings {
    int halfCycles = 3000;
    int kickoffWait = -1; // steps after the first registration; -1: wait for 22 players
    int extraHalves = 2;  // played after a drawn match
    int extraHalfCycles = 1000;
    bool shootOutAfterDraw = true; // a shoot-out when extra time ends level
    bool startWithShootOut = false;
    bool byChance = true; // false: fouls are called without chance
    bool freeKickFaults = true;
    PenaltyReferee::Settings penalties;
  };

  Referee(World& world, PlayerTypes& types, PitchRandom& random, Outbox& out,
          const Settings& settings);

  // Sends (hear T referee WORD) to every connected player.
  void announce(const char* word);

  // Events of the cycle.
  void onFirstRegistration() { m_registered = true; }
  // A kick that moved the ball.
  void onKick(int slot);
  // A kick or tackle that missed the ball where kicking was allowed.
  void onKickFailed(int slot);
  // A tackle that moved the ball; `intentional` for the foul form.
  void onTackle(int slot, bool intentional);
  void onTouch(int slot);
  void onDash(int slot) { m_freeKick.dashed(slot); }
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

  // What the referees of single rules use.
  World& world() { return m_world; }
  PitchRandom& random() { return m_random; }
  int modeSteps() const { return m_modeSteps; }
  void changeMode(PlayMode mode, bool announceIt);
  void putBallAt(const Vec2& pos);
  // time_over; the pitch stops after the game over wait.
  void endMatch();

  static constexpr int kGameOverWait = 100;

private:
  void kickOff(int side, bool startOfHalf);
  void assignTypes();
  bool checkTime();
  void endOfHalf();
  int halfEnd(int half) const;
  void checkGoalAndOut();
  void checkSetPlay();
  void checkBallStuck();
  void checkStoppage();
  void placeForMode();
  void dropBall();
  void awardOut(PlayMode mode, const Vec2& ballPos);
  bool teamsComplete() const;
  bool teamMissing() const;
  // A play of the ball that stands: set plays taken, marks and taker.
  void played(int slot, bool kick);
  bool callIfOffside(int slot);
  bool callIfFreeKickFault(int slot);
  void callFoul(int slot, FoulCall call);
  void sendOff(int slot);
  // Stops play (`stoppage`, 30 cycles) with the ball at `spot`; then `after`.
  void callFault(PlayMode stoppage, const Vec2& spot, PlayMode after, double clearRadius);

  World& m_world;
  PlayerTypes& m_types;
  PitchRandom& m_random;
  Outbox& m_out;
  Settings m_settings;
  MessageBuffer m_buffer;
  OffsideReferee m_offside;
  FreeKickReferee m_freeKick;
  PenaltyReferee m_penalty;

  bool m_registered = false;
  int m_waitSteps = 0;     // before_kick_off steps counted towards the kick-off
  int m_completeSteps = 0; // steps both teams have been complete
  int m_half = 1;          // 1, 2 normal halves; 3, 4, ... extra halves
  bool m_typesAssigned = false;
  int m_modeSteps = 0; // steps in the current play mode
  int m_heldBy = -1;
  int m_lastTouch = -1;
  bool m_lastTouchWasKick = false;
  Vec2 m_prevBall;
  Vec2 m_stuckRef;
  int m_stuckSteps = 0;
  Vec2 m_freeKickSpot;                            // where the free kick after a stoppage is taken
  PlayMode m_afterStoppage = PlayMode::FreeKickL; // the set play after it
  double m_clearRadius = 9.15;                    // the offending side keeps this far
  int m_gameOverSteps = -1;                       // -1 while playing
};

} // namespace pitch
