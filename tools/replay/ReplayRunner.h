#ifndef TOOLS_REPLAY_REPLAY_RUNNER_H
#define TOOLS_REPLAY_REPLAY_RUNNER_H

#include "config/Formations.h"
#include "config/PlayerSettings.h"
#include "config/ServerSettings.h"
#include "runtime/SenseHandler.h"
#include "world/WorldModel.h"

#include <istream>
#include <ostream>

// Runs recorded traffic ("MILLISECONDS recv|send TEXT" lines) through the
// code the player uses, without a socket: every received datagram goes to
// the message handling as the message thread would hand it over, every sent
// datagram is recorded in the world model as the command sender records it,
// and the world model is updated whenever the main loop would wake. After
// each update one line of CSV describes the agent and the ball in the
// model's own frame.
class ReplayRunner {
public:
  explicit ReplayRunner(const char* strTeamName);

  static void printHeader(std::ostream& os);
  // One line of the recording; prints a CSV line and returns true when it
  // woke the model.
  bool processLine(const char* strLine, std::ostream& os);
  // The same without the CSV line.
  bool processLine(const char* strLine);

  // Where the message handling reports what it ignores (standard error
  // unless set).
  void setErrorEcho(std::ostream& os) { m_senseHandler.setErrorEcho(os); }

  WorldModel& getWorldModel() { return m_worldModel; }
  ServerSettings& getServerSettings() { return m_serverSettings; }
  PlayerSettings& getPlayerSettings() { return m_playerSettings; }
  Formations& getFormations() { return m_formations; }
  int getNrUpdates() const { return m_iNrUpdates; }

private:
  void recordSent(const char* strText);
  void printState(std::ostream& os) const;

  ServerSettings m_serverSettings;
  PlayerSettings m_playerSettings;
  Formations m_formations;
  WorldModel m_worldModel;
  SenseHandler m_senseHandler;
  int m_iNrUpdates = 0;
};

// The team name of the recording's own "(init NAME ...)" or "(reconnect NAME
// ...)" line; false when there is none.
bool findTeamName(std::istream& is, char* strTeam, std::size_t iSize);

// Replays a whole recording; false (with a message) when it cannot be read.
bool runReplay(const char* strFile, const char* strTeamName, std::ostream& os);

#endif
