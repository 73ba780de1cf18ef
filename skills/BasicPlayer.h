#ifndef SKILLS_BASIC_PLAYER_H
#define SKILLS_BASIC_PLAYER_H

#include "geometry/VecPosition.h"
#include "skills/TackleT.h"
#include "soccer/ActionT.h"
#include "soccer/CommandQueue.h"
#include "soccer/ObjectT.h"
#include "soccer/SenseT.h"
#include "soccer/SoccerCommand.h"
#include "soccer/Time.h"

class PlayerSettings;
class ServerSettings;
class WorldModel;

// The library of skills: each turns an intention into exactly one command
// for the current cycle, read from the world model and its predictions, and
// never sends it; the decision layer queues what it returns. The one
// exception is scanFieldWithBody, which queues the switch to the wide view
// itself. Holds the four shared objects of the process without owning them.
//
// A command of kind CMD_ILLEGAL means that there is nothing to do. Skills
// never fail: an impossible kick is replaced by stopping the ball or by a kick
// with full power, and arguments are clamped to what the server accepts.
//
// The skills live in files by concern: turning the body and the neck
// (BasicPlayerTurn.cpp), running (BasicPlayerMove.cpp), the ball
// (BasicPlayerBall.cpp), and looking around (BasicPlayerView.cpp).
class BasicPlayer {
public:
  BasicPlayer(CommandQueue* act, WorldModel* wm, ServerSettings* ss, PlayerSettings* ps)
      : ACT(act), WM(wm), SS(ss), PS(ps) {}
  BasicPlayer(const BasicPlayer&) = delete;
  BasicPlayer& operator=(const BasicPlayer&) = delete;

  // --- turning the body and the neck (BasicPlayerTurn.cpp) ----------------------
  SoccerCommand alignNeckWithBody() const;
  // Faces the point from where the agent drifts to in `iCycles` cycles; the
  // turn makes up for the inertia and is clamped to the moment range.
  SoccerCommand turnBodyToPoint(VecPosition pos, int iCycles = 1) const;
  SoccerCommand turnBackToPoint(VecPosition pos, int iCycles = 1) const;
  // Faces where the object will be next cycle.
  SoccerCommand turnBodyToObject(ObjectT o) const;
  // Points the neck at the point as seen after `com`, this cycle's body
  // command; the neck stops at its range.
  SoccerCommand turnNeckToPoint(VecPosition pos, SoccerCommand com) const;
  SoccerCommand turnNeckToObject(ObjectT o, SoccerCommand com) const;
  // Sweeps the field with large turns of the body. A new search (none in the
  // last three cycles) turns towards the side where the ball was last seen;
  // a running one keeps its direction. Without a new visual message in this
  // cycle it turns only 1 degree, so no sector goes by unseen.
  SoccerCommand searchBall();

  // --- running (BasicPlayerMove.cpp) ---------------------------------------------
  SoccerCommand dashToPoint(VecPosition pos) const;
  // Dashes when the point lies within `angWhenToTurn` of the body direction,
  // otherwise turns. With `bMoveBack` the agent runs backwards (its back
  // turned to the point); without it, a point behind and nearer than
  // `dDistBack` is reached with a short backward run instead of a turn.
  SoccerCommand moveToPos(VecPosition posTo, double angWhenToTurn, double dDistBack = 0.0,
                          bool bMoveBack = false) const;
  SoccerCommand teleportToPos(VecPosition pos) const;
  // Limits the power of a dash so that the agent keeps the stamina above
  // which its recovery does not decay; an interception may spend more. Other
  // commands come back unchanged. The result never reverses the dash and is
  // never stronger than asked.
  SoccerCommand adjustDashPowerForStamina(SoccerCommand com, ActionT act) const;

  // --- the ball (BasicPlayerBall.cpp) ----------------------------------------------
  // A kick straight against the ball's motion with the power that stops it
  // (at most the maximal power).
  SoccerCommand freezeBall() const;
  // Puts the ball next to the body, in direction `ang` relative to the body,
  // after one cycle of its own motion.
  SoccerCommand kickBallCloseToBody(double ang) const;
  // The same with the ball at the edge of the kickable area.
  SoccerCommand kickBallToKickableArea(double ang) const;
  // A kick towards the wanted ball velocity; when full power does not reach
  // it, a full kick that keeps the ball on the wanted line.
  SoccerCommand accelerateBallToVelocity(VecPosition vel) const;
  // Kicks the ball to the far side of the body from an opponent that will
  // reach it next cycle; otherwise stops a moving ball (or does nothing).
  SoccerCommand outplayCloseOpponent(ObjectT objOpponent) const;
  SoccerCommand catchBall() const;
  SoccerCommand tackle(TackleT kind) const;

  // --- looking around and talking (BasicPlayerView.cpp) ---------------------------
  SoccerCommand communicate(const char* strMsg) const;
  // Half a turn of the body, after queueing the switch to the wide view.
  SoccerCommand scanFieldWithBody();
  // The neck turn that looks at what the agent most needs to see after `com`
  // with view width `va` (VA_ILLEGAL: the current one).
  SoccerCommand scanFieldWithNeck(SoccerCommand com, ViewAngleT va) const;
  // The view width for the distance to the ball after `com`, always with the
  // high quality; CMD_ILLEGAL when the view is already so.
  SoccerCommand selectViewMode(SoccerCommand com, bool bNarrowAllowed,
                               bool bWideOnOwnGoalKick) const;

protected:
  CommandQueue* ACT;
  WorldModel* WM;
  ServerSettings* SS;
  PlayerSettings* PS;

private:
  // The kick that puts the ball at distance `dDist` from the body next
  // cycle, in direction `ang` relative to the body.
  SoccerCommand kickBallToBodyDistance(double ang, double dDist) const;

  // searchBall's memory: the cycle of the last search and the direction the
  // running search turns in.
  Time m_timeLastSearch{-1, 0};
  int m_iSearchSign = 1;
};

#endif
