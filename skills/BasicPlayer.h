#ifndef SKILLS_BASIC_PLAYER_H
#define SKILLS_BASIC_PLAYER_H

#include "base/Unknown.h"
#include "geometry/VecPosition.h"
#include "skills/ClearBallT.h"
#include "skills/DribbleT.h"
#include "skills/MarkT.h"
#include "skills/PassT.h"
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
// A point that cannot be found (no interception point, no crossing) is the
// unknown point (UnknownDoubleValue, UnknownDoubleValue), never (0, 0);
// isKnownPoint tells them apart.
//
// The skills live in files by concern: turning the body and the neck
// (BasicPlayerTurn.cpp), running (BasicPlayerMove.cpp), the ball
// (BasicPlayerBall.cpp), looking around (BasicPlayerView.cpp), kicking the
// ball to a point and turning with it (BasicPlayerKickTo.cpp), dribbling and
// playing past an opponent (BasicPlayerDribble.cpp), passing
// (BasicPlayerPass.cpp), getting to the ball (BasicPlayerInterceptClose.cpp,
// BasicPlayerInterceptFar.cpp), clearing the ball (BasicPlayerClear.cpp),
// the goalkeeper's guard positions (BasicPlayerGuardGoal.cpp) and its run to
// a shot (BasicPlayerSaveShot.cpp), and marking (BasicPlayerMark.cpp).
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
  // `dDashDir` dashes that many degrees off the body (sideways) where the
  // server takes it.
  SoccerCommand dashToPoint(VecPosition pos, double dDashDir = 0.0) const;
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
  // reach it next cycle; CMD_ILLEGAL when none will.
  SoccerCommand kickBallFromCloseOpponent(ObjectT objOpponent) const;
  // The kick away from such an opponent; otherwise stops a moving ball (or
  // does nothing).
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

  // --- kicking the ball to a point (BasicPlayerKickTo.cpp) ------------------------
  // Kicks the ball so that it arrives at `posTarget` with `dEndSpeed` (m per
  // cycle). When one kick cannot give that, the kick that gets the ball
  // ready for it: as much of the speed as one kick allows, stopping the ball,
  // or putting it straight in front of the body. In a free kick or kick-in of
  // the own team the ball is always kicked at once.
  SoccerCommand kickTo(VecPosition posTarget, double dEndSpeed) const;
  // Turns the body to the global direction `angDesired` while keeping the
  // ball: turns when the ball stays kickable, otherwise stops it or puts it
  // beside the body on the side to face; a ball on the side of an opponent
  // within 2.5 m is kicked away from it first.
  SoccerCommand turnWithBallTo(double angDesired) const;

  // --- dribbling and playing past an opponent (BasicPlayerDribble.cpp) -------------
  // Runs with the ball in global direction `angDir`: turns with the ball
  // while the body is off by more than "dribble_ang_thr", else plays the ball
  // ahead by the type's distance (within the field), or runs after it when
  // that kick would be tiny.
  SoccerCommand dribble(double angDir, DribbleT d) const;
  // Plays the ball past `objOpponent` (OBJECT_ILLEGAL: nobody in the way)
  // towards `posTo`, to a point the agent reaches before the opponent.
  // CMD_ILLEGAL when no such point is far enough ahead or an opponent stands
  // in the cone to it; the point goes to `posShoot` (may be null) only when
  // the ball is kicked there.
  SoccerCommand outplayOpponent(ObjectT objOpponent, VecPosition posTo,
                                VecPosition* posShoot = nullptr) const;

  // --- passing (BasicPlayerPass.cpp) -----------------------------------------------
  // kickTo the point with the pass type's end speed; CMD_ILLEGAL for any
  // other type.
  SoccerCommand directPass(VecPosition posTarget, PassT passType) const;
  // kickTo `dDist` metres further towards the opponents' goal than the
  // teammate, with "pass_end_speed".
  SoccerCommand leadingPass(ObjectT objTeammate, double dDist) const;
  // kickTo the point of the line from the teammate to `posEnd` that lies in
  // the widest gap between the opponents, with the end speed for that
  // teammate; half the gap's opening (degrees) goes to `angGap`.
  // CMD_ILLEGAL when no direction of the gap meets that line.
  SoccerCommand throughPass(ObjectT objTeammate, VecPosition posEnd, double* angGap) const;
  // The point of the line p1-p2 in the widest gap between the opponents seen
  // from the ball (opponents up to "clear_ball_opp_max_dist" or p2 counted);
  // half the gap's opening goes to `angGap` (may be null). The unknown point
  // when the direction of the gap does not meet the line ahead of the ball.
  VecPosition getShootPositionOnLine(VecPosition p1, VecPosition p2, double* angGap) const;
  VecPosition getThroughPassShootingPoint(ObjectT objTeammate, VecPosition posEnd,
                                          double* angGap) const;
  // The speed the ball should have when it reaches `posPass`, so that it
  // arrives about when the teammate does: between 0.6 and "pass_end_speed",
  // and 0.6 for a teammate more than 10 cycles away.
  double getEndSpeedForPass(ObjectT objTeammate, VecPosition posPass) const;

  // --- getting to the ball (BasicPlayerInterceptClose.cpp, BasicPlayerInterceptFar.cpp)
  // The way to the ball: the close interception if it finds a command, else a
  // run to the far interception point (also when it is not reached in time).
  // For the goalkeeper (`bGoalie`) the ball is to be caught. CMD_ILLEGAL when
  // there is no point to run to: for the goalkeeper a ball that does not
  // stay in its penalty area, which it leaves to guard its goal.
  SoccerCommand intercept(bool bGoalie) const;
  // The first of a few simulated ways (a dash along the body, a dash to the
  // ball, turn and dash, two or three dashes) after which the ball is within
  // the kickable distance in one to three cycles; CMD_ILLEGAL if none is.
  SoccerCommand interceptClose() const;
  // The same for catching, within two cycles.
  SoccerCommand interceptCloseGoalie() const;
  // The first point on the ball's way that the agent, turning and then
  // dashing at full power, reaches in time (within the kickable distance, or
  // the catchable area for the goalkeeper); the number of cycles to it goes
  // to `iCycles` (may be null). When none is found within
  // "player_when_to_intercept" cycles, -1 and the ball's position after that
  // many cycles plus one. The goalkeeper gets -1 and the unknown point for a
  // ball that does not stay in its penalty area.
  VecPosition getInterceptionPointBall(int* iCycles, bool bGoalie) const;

  // --- clearing the ball (BasicPlayerClear.cpp) -----------------------------------
  // Kicks the ball through the widest gap between the opponents to the type's
  // segment, with the type's end speed. `side` keeps only the positive-y
  // (SIDE_RIGHT) or negative-y (SIDE_LEFT) part of the segment; SIDE_ILLEGAL
  // and CLEAR_BALL_GOAL keep all of it. Half the gap's opening goes to
  // `angGap` (may be null). CMD_ILLEGAL for an unknown type and for
  // CLEAR_BALL_GOAL with the ball on the goal's centre line.
  SoccerCommand clearBall(ClearBallT type, SideT side, double* angGap = nullptr) const;

  // --- guarding the goal (BasicPlayerGuardGoal.cpp) ---------------------------------
  // Stands on the border of the rectangle x in [-49, -40.95], |y| <= 10.08
  // where the line from the goal's centre to the ball leaves it (at the
  // ball's y, within the rectangle, when the ball is level with or behind the
  // goal line); faces the ball once there.
  SoccerCommand defendGoalRect() const;
  // Guards the line `dDist` in front of the goal line (the ball's own x when
  // the ball is nearer to the goal line than the agent), at the point on the
  // bisector of the angle under which the ball sees the goal, its y within
  // `dWidth`/2 of the centre. A ball level with or behind that line is
  // guarded at its own y, within the goal. Runs there forwards or backwards,
  // then moves along the line; CMD_ILLEGAL when in place.
  SoccerCommand defendGoalLine(double dDist, double dWidth) const;
  // defendGoalLine's point: on the line `dDist` in front of the goal line
  // (the ball's own x when the ball is nearer to the goal line than the
  // agent), on the bisector of the angle under which the ball sees the goal,
  // its y within `dWidth`/2 of the centre.
  VecPosition getGoalGuardPoint(double dDist, double dWidth) const;
  // Keeps to the line through `pos` in direction `ang`: turns along it
  // (tilted by `angCorr` towards the line when more than `dDistThr` off it,
  // the way `iSign` gives) when the body is more than `angThr` off, else
  // dashes to `pos` when farther along the line from it than a tolerance.
  // CMD_ILLEGAL when close enough.
  SoccerCommand moveToPosAlongLine(VecPosition pos, double ang, double dDistThr, int iSign,
                                   double angThr, double angCorr) const;

  // --- saving a shot (BasicPlayerSaveShot.cpp) ---------------------------------------
  // The goalkeeper's way into the path of a shot: the close interception for
  // catching, the goalkeeper's interception when far from its line or the
  // ball is behind it, else a run along its own line to where the ball
  // crosses it (or, for a ball that passes the goal, to the post's side).
  SoccerCommand interceptScoringAttempt() const;

  // --- marking (BasicPlayerMark.cpp) -------------------------------------------------
  // The point `dDist` from a metre goalwards of the object, towards the own
  // goal, the ball 3 cycles ahead or between those directions. The unknown
  // point for any other type or an object without a position.
  VecPosition getMarkingPosition(ObjectT o, double dDist, MarkT mark) const;
  // Goes to the marking point of `o` (OBJECT_BALL marks the ball): never
  // upfield beyond the offside line, cutting the line between the ball and
  // the opponent when that is on the way, facing the own goal once there.
  // CMD_ILLEGAL when there is no marking point.
  SoccerCommand mark(ObjectT o, double dDist, MarkT mark) const;

  // Whether a point returned by a skill is a real one.
  static bool isKnownPoint(VecPosition pos) {
    return pos.getX() != UnknownDoubleValue || pos.getY() != UnknownDoubleValue;
  }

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
