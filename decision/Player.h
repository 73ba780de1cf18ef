#ifndef DECISION_PLAYER_H
#define DECISION_PLAYER_H

#include "decision/BasicPlayerAI.h"
#include "soccer/Time.h"

#include <atomic>

class Formations;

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
  // Mode 1: only keeps the world model up to date.
  void test_only_update();

  void goalieMainLoop();
  void defenderMainLoop();
  void midfielderMainLoop();
  void attackerMainLoop();

  // Chooses this cycle's action and queues its commands.
  void generateAction();

  // Team talk: whether to say the ball status this cycle (often enough for
  // the hearing capacity of teammates, and only when this agent sees the
  // ball well), and the say command that tells it.
  bool shallISaySomething() const;
  bool amIAgentToSaySomething() const;
  SoccerCommand sayBallStatus() const;
  Time getTimeLastSay() const { return m_timeLastSay; }
  void setTimeLastSay(Time time) { m_timeLastSay = time; }

  bool isRunning() const { return m_bRunning; }
  void setRunning(bool b) { m_bRunning = b; }

  // The registration text for this player; empty when it does not fit.
  static void makeRegistrationMessage(char* strMsg, std::size_t iSize, const char* strTeamName,
                                      double dVersion, int iReconnect, bool bGoalie);
  // The closing statistics, as the main loop prints them.
  static void printStatistics(std::ostream& os, int iPlayerNumber, int iNrHoles, int iTeammatesSeen,
                              int iOpponentsSeen, int iCycle);

private:
  void runRoleLoop();

  Formations* m_formations;
  std::atomic<bool> m_bRunning{true};
  Time m_timeLastSay{-5, 0};
};

#endif
