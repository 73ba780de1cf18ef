#pragma once

#include "pitch/AuralSensor.h"
#include "pitch/Command.h"
#include "pitch/GameLog.h"
#include "pitch/MessageBuffer.h"
#include "pitch/ParamsMessages.h"
#include "pitch/PitchOptions.h"
#include "pitch/PitchRandom.h"
#include "pitch/PlayerTypes.h"
#include "pitch/Referee.h"
#include "pitch/SeenList.h"
#include "pitch/World.h"

// Simulation: the match without the network: player slots joining and
// leaving, commands executed on receipt with the server's one-primary-
// command-per-cycle rule, the step (dashes, movement with noise, collisions,
// referee, stamina, game log), and the periodic sensors (sense_body every
// step, hear after it, see on each player's visual schedule). Messages go to
// an Outbox by player slot.
namespace pitch {

class Outbox;

enum class JoinError {
  None,
  NoMoreTeam,
  NoMorePlayer,
  NoSuchPlayer,
  ReconnectWhilePlayOn,
  RedCarded,
};

class Simulation {
public:
  Simulation(const PitchOptions& options, Outbox& out);

  // Registers a player of `team`; returns its slot or -1 with `error`.
  int join(const char* team, bool goalie, JoinError& error);
  // Takes over player `unum` of `team`; returns its slot or -1.
  int rejoin(const char* team, int unum, JoinError& error);
  void leave(int slot);

  void execute(int slot, const Command& c);

  // One simulation step (2.2 of the server's cycle) and the sensors that
  // follow it.
  void step();
  void sendSenseBodies();
  void deliverHears();
  // One visual tick: every player whose counter is due gets a see.
  void visualTick();
  void sendSee(int slot);
  void sendSenseBody(int slot);

  // True once the game over wait after time_over has passed.
  bool finished() const { return m_referee.finished(); }
  bool openLog(const std::string& path);
  void finishLog();
  void flushLog() { m_log.flush(); }

  World& world() { return m_world; }
  const World& world() const { return m_world; }
  const PlayerTypes& types() const { return m_types; }
  const ParamsMessages& params() const { return m_params; }
  Referee& referee() { return m_referee; }
  static int seeInterval(ViewWidth w, ViewQuality q);

private:
  PitchRandom* noise() { return m_noNoise ? nullptr : &m_random; }
  void reply(int slot, const char* text);
  void doKick(int slot, const Command& c);
  void doCatch(int slot, const Command& c);
  void doMove(int slot, const Command& c);
  void doTackle(int slot, const Command& c);
  void doPointTo(int slot, const Command& c);
  void doAttentionTo(int slot, const Command& c);
  void doEar(int slot, const Command& c);
  int teamSideOf(int slot, const Command& c) const;
  bool ballKickMode() const;
  // Takes the cycle's slot of primary commands; false (and counted) if taken.
  static bool takePrimary(PlayerState& p);
  void beginStep();
  // Moves ball and players; returns the last player who touched the ball.
  int moveAll();
  void placeHeldBall();
  void endStep();

  PitchOptions m_options;
  Outbox& m_out;
  PitchRandom m_random;
  bool m_noNoise;
  PlayerTypes m_types;
  World m_world;
  ParamsMessages m_params;
  Referee m_referee;
  AuralSensor m_aural;
  GameLog m_log;
  bool m_loggedTimeOver = false;
  bool m_anyJoined = false;
  MessageBuffer m_buffer;
  SeenList m_seen;
};

} // namespace pitch
