#ifndef DECISION_PLAYER_H
#define DECISION_PLAYER_H

#include "config/FormationTypes.h"
#include "decision/BallRace.h"
#include "decision/BasicPlayerAI.h"
#include "decision/ConsoleInbox.h"
#include "decision/ThinkTime.h"
#include "soccer/ActionT.h"
#include "soccer/Time.h"
#include "world/Stamina.h"

#include <atomic>
#include <iosfwd>

class Formations;
struct PressSituation;

// One player process's main loop: each cycle it waits for new sensory
// information, brings the world model up to date, lets the decision choose
// this cycle's commands and sends them at once when a visual message of the
// cycle has arrived (otherwise the send timer sends them). Built after the
// connection and the handlers; its constructor registers with the server.
class Player : public BasicPlayerAI {
public:
  Player(CommandQueue* act, WorldModel* wm, ServerSettings* ss, PlayerSettings* ps, Formations* fs,
         const char* strTeamName, double dVersion, int iReconnect);

  // Plays until the server falls silent or the console quits, then prints
  // the statistics.
  void mainLoop();
  // One pass of the main loop, after new information has arrived: the
  // update, the decision, and the send after a visual message of the cycle.
  // False once the match is over. A loop that waits for the information in
  // its own way calls it, then finishPlaying().
  bool playOnePass();
  void finishPlaying();
  // Mode 1: only keeps the world model up to date, and carries out the
  // console's lines after each update.
  void test_only_update();

  // The console (console modes). The reading thread runs handleStdin (or
  // handleConsoleInput on another descriptor): it echoes each line, quits at
  // once on "q" and hands every other line to the main thread, which carries
  // it out in runConsoleLines after an update. The end of the input, or the
  // player stopping, ends the reading thread within a tenth of a second.
  void handleStdin();
  void handleConsoleInput(int fd);
  // Carries out the lines handed over so far; returns how many.
  int runConsoleLines();
  // One line: a command queued, a query or a display written to the console
  // output, or a raw message sent to the server. A line whose numbers or
  // words do not fit is refused with a message on standard error.
  bool executeStringCommand(char* strLine);
  static void showStringCommands(std::ostream& os);
  void setConsoleOutput(std::ostream* os) { m_osConsole = os; }

  void goalieMainLoop();
  void defenderMainLoop();
  void midfielderMainLoop();
  void attackerMainLoop();

  // One cycle's decision after an update, as the main loop makes it: the
  // ball status when it is time to tell it, then the role's loop.
  void decide();
  // Chooses this cycle's action mode, runs the skills of that mode and
  // queues their commands (a body command, a view and a neck command; a say
  // when a pass is announced).
  void generateAction();
  // Runs the skills of `mode` and queues their commands; a mode nobody
  // chooses is reported and queues nothing.
  void performAction(ActionT mode);

  // The action mode for this cycle: the goalkeeper's rules or the field
  // player's. The first rule that applies wins; a rule that would act on a
  // position that is not known (an unknown object's placeholder, a NaN)
  // gives way to the next one.
  ActionT determineActionMode(bool bGoalie);
  ActionT determinePlayerActionMode();
  ActionT determineGoalieActionMode();
  // What to do with a kickable ball; CMD_ILLEGAL when nothing is to be done.
  SoccerCommand determineActionWithBall(bool bGoalie);
  SoccerCommand determinePlayerActionWithBall();
  // The field player's own restart, its taker at the ball.
  SoccerCommand playOwnRestart(VecPosition posAgent, TiredNessT tired);
  SoccerCommand determineGoalieActionWithBall();

  // A position that the rules may act on: finite and not the placeholder of
  // an unknown object or point.
  static bool isKnownPosition(VecPosition pos);

  // Team talk: whether to say the ball status this cycle (often enough for
  // the hearing capacity of teammates, and only when this agent sees the
  // ball well), and the say command that tells it.
  bool shallISaySomething() const;
  bool amIAgentToSaySomething() const;
  SoccerCommand sayBallStatus() const;
  Time getTimeLastSay() const { return m_timeLastSay; }
  void setTimeLastSay(Time time) { m_timeLastSay = time; }

  // The whole penalty shoot-out in one behaviour, queued here: the kicker of
  // each own kick (numbers 10, 9, ..., 1, 11, 10, ... by the own setups
  // counted so far) runs up behind the mark and shoots, the goalkeeper guards
  // its line or waits beside the field, the others wait round the centre.
  // The role loops call it in place of generateAction in the shoot-out's
  // play modes.
  void performPenalty();
  static int getPenaltyKicker(int iPenaltyNr);
  int getPenaltyNr() const { return m_iPenaltyNr; }

  bool isRunning() const { return m_bRunning; }
  void setRunning(bool b) { m_bRunning = b; }

  // How long the player waits before it registers: players started together
  // register one after the other, in number order (the index counts from 0).
  static int registrationWaitMs(int iPlayerInFormation);
  // The registration text for this player; empty when it does not fit.
  static void makeRegistrationMessage(char* strMsg, std::size_t iSize, const char* strTeamName,
                                      double dVersion, int iReconnect, bool bGoalie);
  // The closing statistics, as the main loop prints them.
  static void printStatistics(std::ostream& os, int iPlayerNumber, int iNrHoles, int iTeammatesSeen,
                              int iOpponentsSeen, int iCycle);

  // The goalkeeper. The ball as it rolls on from what the world model knows.
  RollingBall rollingBall() const;
  // Whether the ball, rolling on, goes into the own goal or passes a post
  // by less than "goalie_shot_post_margin".
  bool isShotAtOwnGoal() const;
  // Whether the goalkeeper can have the ball in his hands inside his area
  // "goalie_step_out_margin" cycles before any opponent can reach it.
  bool goalieReachesBallFirst() const;
  // How far in front of the goal line he guards: a share of the ball's
  // distance to the goal, between the settings' least and most.
  double goalieGuardDistance() const;
  SoccerCommand guardGoal();
  // To the ball: into the path of a shot, else where he catches it first.
  SoccerCommand goalieGoesForBall();
  // Into the path of a shot: the dash (forwards or backwards) or the turn
  // that gets him within catching reach of the ball soonest, before it
  // crosses the goal line; when none does, towards where it crosses.
  SoccerCommand saveShot() const;

  // While the opponents have the ball, the point from which the agent marks
  // the opponent the team's assignment gives him (see MarkAssignment):
  // "mark_close_dist" from him on the bisector of his ways to the own goal
  // and to the ball. False when the agent has no one to mark.
  bool getMarkingPoint(VecPosition* pos, ObjectT* objMarked = nullptr) const;
  // The opponent the agent marks this cycle; OBJECT_ILLEGAL when none.
  ObjectT getManToWatch() const;
  // While an opponent is on the ball (short of "press_block_max_x") and the
  // teammate who goes for it is not on its goal side, the field player of
  // ours who first stands on the carrier's way to the own goal (see
  // PressAssignment); else OBJECT_ILLEGAL.
  ObjectT getGoalSideBlocker() const;
  // While an opponent is on the ball short of "cover_max_x", the defender or
  // midfielder of ours (not the chaser, not the blocker) nearest the point
  // "cover_dist" in front of the carrier on his way to the own goal, and that
  // point; OBJECT_ILLEGAL when "cover_dist" is 0 or nobody may cover.
  ObjectT getCoverer(VecPosition* pos = nullptr) const;
  // Whether the markers keep to their men: in play while one of theirs is
  // on the ball (nearest to it within 10 m).
  bool isMarkingTime() const;
  // Where the agent plays this cycle without the ball: its cover point when
  // it covers, its marking point when it marks, else its strategic position.
  VecPosition getPlayPosition() const;

  // The way to dribble: of the directions from across the field to straight
  // at their goal, the one worth most for its room from the opponents and
  // for heading at their goal.
  double chooseDribbleDirection() const;

  // The think time of the cycles played so far (update and decision).
  const ThinkTime& getThinkTime() const { return m_thinkTime; }

private:
  // Ours on the field known well enough, but the goalkeeper and `objSkip1`,
  // `objSkip2`; with `bBackOnly` only the defenders and midfielders.
  void fillPressSituation(PressSituation* s, ObjectT objSkip1, ObjectT objSkip2,
                          bool bBackOnly) const;

  void runRoleLoop();
  void playRole();
  void takeConsoleLine(char* strLine);

  // The view command for `com` and, unless the shoot-out is on (or always
  // with `bScanAlways`), the neck turn that scans with the view it sets.
  void queueViewAndNeck(SoccerCommand com, bool bGoalie, bool bScanAlways = false);
  // The view for a shoot-out: narrow allowed, no neck turn.
  void queueViewForPenalty(SoccerCommand com, bool bGoalie);
  // Whether a tackle now would push the ball anywhere but at the own goal:
  // always facing their half, or on a server with a backward push.
  bool isTackleUseful() const;
  // The tackle for the body direction and where the ball is; facing the own
  // half on a server without a backward push, the forward push.
  SoccerCommand chooseTackle() const;
  // The run at an opponent who has the ball: to "press_block_dist" from the
  // ball on its way to the own goal, then facing the ball.
  SoccerCommand pressBallCarrier() const;
  // The shoot-out goalkeeper's move once their kick is taken, at the own goal
  // or, for one of the two goalkeepers, at the opponents'.
  SoccerCommand catchOrInterceptPenalty(bool bTheirGoal);
  // Where a penalty is kicked: a corner of the goal chosen at random.
  VecPosition choosePenaltyTarget(int iSide);
  // Switches to the formation if it is not the current one.
  void useFormation(FormationT formation);

  Formations* m_formations;
  std::atomic<bool> m_bRunning{true};
  Time m_timeLastSay{-5, 0};
  PlayModeT m_pmPenaltyPrev = PM_ILLEGAL;
  int m_iPenaltyNr = 0;
  bool m_bPenaltyTurnUnused = false; // the own kicker let the ready wait run out
  ConsoleInbox m_console;
  std::ostream* m_osConsole;
  ThinkTime m_thinkTime;

  // The shot and dribble points at the opponents' goal, fixed on the first
  // decision with the ball from the goal width then in force.
  bool m_bGoalPointsSet = false;
  // When the taker of an own restart began to look back for a receiver, in
  // which play mode, and when he last decided so (a restart of the same
  // kind later in the match is a new one).
  Time m_timeRestartLook{-1, 0};
  Time m_timeRestartLookLast{-1, 0};
  PlayModeT m_pmRestartLook = PM_ILLEGAL;
  VecPosition m_posGoalL, m_posGoalR, m_posDribbleL, m_posDribbleR;
};

// The console thread's entry; `player` is the Player.
void* stdin_callback(void* player);

#endif
