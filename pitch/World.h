#pragma once

#include "pitch/PlayMode.h"
#include "pitch/Stamina.h"
#include "pitch/Vec2.h"

// World: the true state of one match: ball, the 22 player slots, team
// names, score, play mode and clock. Plain data; the simulation, referee
// and sensors read and change it. Slot i < 11 is left number i+1, slot
// i >= 11 is right number i-10.
namespace pitch {

enum class ViewWidth { Narrow, Normal, Wide };
enum class ViewQuality { High, Low };

struct BallState {
  Vec2 pos;
  Vec2 vel;
  Vec2 accel;
};

// The two legs of a dash: power and direction (degrees off the body) each.
// The one-argument forms push both legs alike.
struct DashLegs {
  double powerL = 0.0;
  double dirL = 0.0;
  double powerR = 0.0;
  double dirR = 0.0;

  static DashLegs both(double power, double dir) { return {power, dir, power, dir}; }
};

struct PlayerCounters {
  int kick = 0;
  int dash = 0;
  int turn = 0;
  int say = 0;
  int turnNeck = 0;
  int catchCount = 0;
  int move = 0;
  int changeView = 0;
  int arm = 0;
  int focus = 0;
  int tackle = 0;
};

// Game log state bits of a player (per-cycle ones are cleared after a record).
enum PlayerStateBits : unsigned {
  kStateEnabled = 0x1,
  kStateKick = 0x2,
  kStateKickFault = 0x4,
  kStateGoalie = 0x8,
  kStateCatch = 0x10,
  kStateCatchFault = 0x20,
  kStateBallToPlayer = 0x40,
  kStatePlayerToBall = 0x80,
  kStateDiscarded = 0x100,
  kStateBallCollide = 0x400,
  kStatePlayerCollide = 0x800,
  kStateTackle = 0x1000,
  kStateTackleFault = 0x2000,
  kStateBackPass = 0x4000,
  kStateFreeKickFault = 0x8000,
  kStatePostCollide = 0x10000,
  kStateFoulCharged = 0x20000,
  kStateYellowCard = 0x40000,
  kStateRedCard = 0x80000,
};

struct PlayerState {
  bool enabled = false;
  int side = 1; // +1 left, -1 right
  int unum = 0;
  bool goalie = false;
  int type = 0;
  // Sent off by a red card: off the field, commands ignored, still served.
  bool discarded = false;
  int yellowCards = 0;

  Vec2 pos;
  Vec2 vel;
  Vec2 accel;
  double body = 0.0;     // committed global body direction (degrees)
  double neck = 0.0;     // committed neck angle relative to the body
  double bodyNext = 0.0; // set by turn, committed at the next step
  double neckNext = 0.0; // set by turn_neck, committed at the next step

  StaminaState energy;

  ViewWidth viewWidth = ViewWidth::Normal;
  ViewQuality viewQuality = ViewQuality::High;
  int visualCounter = 0;

  bool primaryUsed = false; // dash/turn/kick/catch/tackle/move slot of this cycle
  bool neckUsed = false;
  bool dashPending = false;
  DashLegs dash;
  int dashTime = -100; // cycle of the last accepted dash
  int tackleFreeze = 0;
  int catchBan = 0;
  int goalieMoves = 0;

  bool pointing = false;
  Vec2 pointTarget;
  int armAge = 1000;  // steps since the last pointto
  int focusSlot = -1; // attentionto target slot, -1 none

  bool earOur = true;
  bool earOpp = true;
  double hearCapOur = 1.0;
  double hearCapOpp = 1.0;

  PlayerCounters count;
  // Primary commands refused because the cycle's slot was taken already
  // (not while a tackle freezes the player); the pitch's measure of holes.
  int refusedPrimary = 0;
  unsigned state = 0;
  bool collided = false;

  // Connected and taking part in play.
  bool onField() const { return enabled && !discarded; }
};

struct World {
  static constexpr int kPlayers = 22;
  static constexpr int kTeamNameMax = 15;

  BallState ball;
  PlayerState players[kPlayers];
  char teamName[2][kTeamNameMax + 1] = {{0}, {0}}; // [0] left, [1] right
  int score[2] = {0, 0};
  // The penalty shoot-out's goals and misses per team, once it has begun.
  bool shootOut = false;
  int penScored[2] = {0, 0};
  int penMissed[2] = {0, 0};
  PlayMode mode = PlayMode::BeforeKickOff;
  int time = 0;
  int stoppage = 0;

  World();

  static int slot(int side, int unum) { return (side > 0 ? 0 : 11) + unum - 1; }
  static int teamIndex(int side) { return side > 0 ? 0 : 1; }
  const char* nameOf(int side) const { return teamName[teamIndex(side)]; }
  // Puts slot i back to an unconnected player at its waiting spot.
  void resetSlot(int i);
  static Vec2 waitingSpot(int side, int unum);
};

} // namespace pitch
