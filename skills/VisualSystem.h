#ifndef SKILLS_VISUAL_SYSTEM_H
#define SKILLS_VISUAL_SYSTEM_H

#include "geometry/VecPosition.h"
#include "skills/VisualObject.h"
#include "soccer/ObjectT.h"
#include "soccer/SenseT.h"
#include "soccer/SoccerCommand.h"

class PlayerSettings;
class ServerSettings;
class WorldModel;

// Where to look after this cycle's body command: the ball, or the player
// whose information is most urgently renewed, and the neck turn that points
// at it (at the middle between it and the ball when both fit into the view).
//
// Urgency: old information about a player near the ball matters most. Every
// teammate and opponent is ranked by its distance to the ball (nearest
// first); a player in reach of the neck and known at least a little gets
// (1 - confidence) times the weight of its rank. The ball wins whenever its
// own information is not fresh, whenever no player is urgent, and whenever
// it is nearer than 10 metres but not within feeling distance.
//
// Lives for one question: built, asked once, dropped. Everything lives in
// fixed arrays; nothing allocates.
class VisualSystem {
public:
  static constexpr int NR_PLAYERS = 11;

  VisualSystem(const WorldModel* wm, const ServerSettings* ss, const PlayerSettings* ps);

  // The "turn_neck" argument for this cycle, given the body command `com`
  // and the view width `va` that will be in force.
  double getBestAngleForNeck(SoccerCommand com, ViewAngleT va);
  // The object to look at after `com`: OBJECT_BALL or a player.
  ObjectT getUrgentObject(SoccerCommand com);

  // Fills the 22 records from the world model for the ball and the agent at
  // the given places and the given body direction, then ranks them.
  void initObjects(VecPosition posBall, VecPosition posAgent, double angBody);
  // Recomputes the rank arrays and the rank weights.
  void resort();
  // 0 for a player out of the neck's reach or hardly known; otherwise the
  // staleness of its information times its ball-rank weight and
  // `dInfluence`.
  double getUrgency(const VisualObject& obj, double dInfluence) const;

  // Index 0 to 10 is uniform number 1 to 11; null outside.
  const VisualObject* getTeammate(int i) const;
  const VisualObject* getOpponent(int i) const;

private:
  // The agent and the ball after the command.
  void predict(SoccerCommand com);

  const WorldModel* WM;
  const ServerSettings* SS;
  // Kept with the other settings for the neck rules that will read the
  // client parameters; nothing reads it yet.
  [[maybe_unused]] const PlayerSettings* PS;

  VisualObject m_teammates[NR_PLAYERS];
  VisualObject m_opponents[NR_PLAYERS];
  // Indices into the records, ascending by distance to the ball, by distance
  // to the agent, by x, and the x order reversed (the furthest forward
  // first).
  int m_iTeammatesBall[NR_PLAYERS] = {};
  int m_iOpponentsBall[NR_PLAYERS] = {};
  int m_iTeammatesAgent[NR_PLAYERS] = {};
  int m_iOpponentsAgent[NR_PLAYERS] = {};
  int m_iTeammatesX[NR_PLAYERS] = {};
  int m_iOpponentsX[NR_PLAYERS] = {};
  int m_iTeammatesBehind[NR_PLAYERS] = {};
  int m_iOpponentsBehind[NR_PLAYERS] = {};

  VecPosition m_posBall;
  VecPosition m_posAgent;
  double m_angBody = 0.0;
  double m_angNeck = 0.0;
  bool m_bBallFeelable = false;
};

#endif
