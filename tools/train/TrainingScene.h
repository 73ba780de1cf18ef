#ifndef TOOLS_TRAIN_TRAINING_SCENE_H
#define TOOLS_TRAIN_TRAINING_SCENE_H

#include "config/Formations.h"
#include "config/PlayerSettings.h"
#include "config/ServerSettings.h"
#include "geometry/VecPosition.h"
#include "skills/BasicPlayer.h"
#include "soccer/SoccerCommand.h"
#include "world/WorldModel.h"

// The kicker's own view of a made-up situation: a world model with the
// practice pitch's physical parameters, the agent at a given pose with the
// ball at rest next to it, in play. The skills compute the kick the player
// would make now, and the rating features' ball move is read from the
// model's own prediction, so the networks learn from exactly what the
// player computes in a match.
class TrainingScene {
public:
  TrainingScene();
  TrainingScene(const TrainingScene&) = delete;
  TrainingScene& operator=(const TrainingScene&) = delete;

  // The agent (left team, number 5) at `posAgent` facing `angBody`, the ball
  // at rest at `posBall`.
  void setKicker(VecPosition posAgent, double angBody, VecPosition posBall);
  // The kick that kickTo chooses now for the target and end speed.
  SoccerCommand kickTo(VecPosition posTarget, double dEndSpeed) const;
  // The distance the ball moves in the next cycle after `kick`.
  double getBallMoveAfterKick(const SoccerCommand& kick) const;
  // Where the player's model puts the ball after `kick`.
  VecPosition predictBallPosAfterKick(const SoccerCommand& kick) const;
  // Whether `kick` sends the ball on its way to `posTarget`: along the line
  // (within a few degrees) and at least at most of the speed the distance
  // asks for, as far as the ball may go. kickTo answers with a kick that
  // only moves the ball closer or stops it when one kick cannot do that.
  bool sendsBallTo(const SoccerCommand& kick, VecPosition posTarget, double dEndSpeed) const;
  // While `kick` only prepares the ball for the way to `posTarget`: the ball
  // moves on as the player's model predicts it (the agent stays where it
  // is) and kickTo gives the next cycle's kick, up to iMax of them, written
  // to `later`. Returns how many; the ball is left after the last kick
  // before the one that sends it (or the last one written).
  int followUpKicks(SoccerCommand kick, VecPosition posTarget, double dEndSpeed, int iMax,
                    SoccerCommand* later);

  const ServerSettings& getServerSettings() const { return m_ss; }
  const PlayerSettings& getPlayerSettings() const { return m_ps; }

private:
  void setBall(VecPosition posBall, VecPosition velBall);
  bool sendsBall(VecPosition posBall, VecPosition posNext, VecPosition posTarget,
                 double dEndSpeed) const;

  ServerSettings m_ss;
  PlayerSettings m_ps;
  Formations m_formations;
  WorldModel m_wm;
  BasicPlayer m_skills;
};

#endif
