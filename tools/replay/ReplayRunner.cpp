/*
 * Feeds a recording line by line into the message handling and the world model, and writes the
 * model's state as CSV after each update. Received text goes through the sense handler and may
 * wake the model; sent text is parsed into commands and queued in the same world model's inbox,
 * without an update of its own. The lines must come in recorded order, since each update builds on
 * what earlier lines left in the model. A whole replay first settles the team name, then rewinds
 * and runs every line.
 */
#include "tools/replay/ReplayRunner.h"

#include "base/Parse.h"
#include "tools/replay/CommandText.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

// Members are built in the order the class declares them, so the settings and formations exist
// before the world model gets their addresses, and the world model before the sense handler does.
// Keep that order when adding members.
ReplayRunner::ReplayRunner(const char* strTeamName)
    : m_formations(REPLAY_FORMATIONS_FILE, FT_PLAY, 0),
      m_worldModel(&m_serverSettings, &m_playerSettings, &m_formations),
      m_senseHandler(nullptr, &m_worldModel, &m_serverSettings, &m_playerSettings, nullptr) {
  m_formations.takeSettings(m_playerSettings);
  m_worldModel.setOurTeamName(strTeamName);
  m_senseHandler.setErrorEcho(std::cerr); // standard output carries the CSV
}

void ReplayRunner::printHeader(std::ostream& os) {
  os << "cycle,stopped,x,y,body,neck,vx,vy,ball_x,ball_y,ball_vx,ball_vy,ball_conf\n";
}

bool ReplayRunner::processLine(const char* strLine, std::ostream& os) {
  if (!processLine(strLine)) return false;
  printState(os);
  return true;
}

bool ReplayRunner::processLine(const char* strLine) {
  const char* p = strLine;
  Parse::gotoFirstOccurenceOf(' ', &p); // the milliseconds
  Parse::gotoFirstNonSpace(&p);
  if (std::strncmp(p, "send", 4) == 0) {
    recordSent(p + 4);
    return false;
  }
  if (std::strncmp(p, "recv", 4) != 0) return false;
  p += 4;
  Parse::gotoFirstNonSpace(&p);
  if (*p == '\0') return false;
  m_senseHandler.analyzeMessage(p);

  // The main loop wakes on a body sense and on the first visual message of
  // a cycle.
  if (m_worldModel.getInbox().waitForNewInformation(0)) {
    m_worldModel.updateAll();
    ++m_iNrUpdates;
    return true;
  }
  return false;
}

void ReplayRunner::recordSent(const char* strText) {
  SoccerCommand commands[CommandRecord::MAX_SENT];
  int iNr = parseCommandText(strText, commands, CommandRecord::MAX_SENT);
  // Datagrams without a known command, such as the init line, leave the inbox untouched.
  if (iNr == 0) return;
  // As the sender does: the other commands first, the primary one last.
  SoccerCommand ordered[CommandRecord::MAX_SENT];
  // Two passes keep the sent order within each group. With dash primary and turn_neck not, "(dash
  // 81)(turn_neck 18)" is queued as turn_neck, then dash.
  int iOrdered = 0;
  for (int i = 0; i < iNr; ++i)
    if (!SoccerTypes::isPrimaryCommand(commands[i].m_commandType))
      ordered[iOrdered++] = commands[i];
  for (int i = 0; i < iNr; ++i)
    if (SoccerTypes::isPrimaryCommand(commands[i].m_commandType)) ordered[iOrdered++] = commands[i];
  m_worldModel.getInbox().access()->processQueuedCommands(ordered, iOrdered);
}

namespace {

// Writes the comma even when the value is unknown, so an unknown value is an empty field and the
// later columns stay under their headings.
void printValue(std::ostream& os, bool bKnown, const char* strFormat, double d) {
  os << ",";
  if (!bKnown) return;
  char strBuf[32];
  std::snprintf(strBuf, sizeof(strBuf), strFormat, d);
  os << strBuf;
}

} // namespace

// The order of the fields must match the 13 names in printHeader.
void ReplayRunner::printState(std::ostream& os) const {
  const WorldModel& wm = m_worldModel;
  const Time now = wm.getCurrentTime();
  os << now.getTime() << "," << now.getTimeStopped();

  const ObjectT agent = wm.getAgentObjectType();
  // A negative time marks a value the model has not got yet; the angles have their own unknown
  // value instead.
  const bool bPos = wm.getTimeGlobalPosition(agent).getTime() >= 0;
  const VecPosition pos = wm.getAgentGlobalPosition();
  printValue(os, bPos, "%.3f", pos.getX());
  printValue(os, bPos, "%.3f", pos.getY());
  const double dBody = wm.getAgentGlobalBodyAngle();
  const double dNeck = wm.getAgentGlobalNeckAngle();
  printValue(os, dBody != UnknownAngleValue, "%.2f", dBody);
  printValue(os, dNeck != UnknownAngleValue, "%.2f", dNeck);
  const bool bVel = wm.getTimeGlobalVelocity(agent).getTime() >= 0;
  const VecPosition vel = wm.getAgentGlobalVelocity();
  printValue(os, bVel, "%.4f", vel.getX());
  printValue(os, bVel, "%.4f", vel.getY());

  const bool bBall = wm.getTimeGlobalPosition(OBJECT_BALL).getTime() >= 0;
  const VecPosition ball = wm.getBallPos();
  printValue(os, bBall, "%.3f", ball.getX());
  printValue(os, bBall, "%.3f", ball.getY());
  const bool bBallVel = wm.getTimeGlobalVelocity(OBJECT_BALL).getTime() >= 0;
  const VecPosition ballVel = wm.getBallVelocity();
  printValue(os, bBallVel, "%.4f", ballVel.getX());
  printValue(os, bBallVel, "%.4f", ballVel.getY());
  printValue(os, true, "%.2f", wm.getConfidence(OBJECT_BALL));
  os << "\n";
}

// Reads from the stream's current position and stops at the first line that matches, so the caller
// has to rewind. An empty name there counts as none, even if a later line has one.
bool findTeamName(std::istream& is, char* strTeam, std::size_t iSize) {
  std::string line;
  while (std::getline(is, line)) {
    for (const char* strForm : {"send (init ", "send (reconnect "}) {
      const std::size_t iAt = line.find(strForm);
      if (iAt == std::string::npos) continue;
      const char* p = line.c_str() + iAt + std::strlen(strForm);
      Parse::parseFirstNonSpaceString(&p, strTeam, iSize);
      return strTeam[0] != '\0';
    }
  }
  return false;
}

bool runReplay(const char* strFile, const char* strTeamName, std::ostream& os) {
  std::ifstream in(strFile);
  if (!in) {
    std::cerr << "(replay) cannot read " << strFile << "\n";
    return false;
  }
  char strTeam[64] = "";
  // A name given by the caller wins over the recording's own, cut to 63 characters if longer.
  if (strTeamName != nullptr)
    std::snprintf(strTeam, sizeof(strTeam), "%s", strTeamName);
  else if (!findTeamName(in, strTeam, sizeof(strTeam))) {
    std::cerr << "(replay) no team name in " << strFile << "; give one with --team\n";
    return false;
  }
  // The search for the name has used up the lines up to the init, and may have reached the end of
  // the file. The state is cleared before the seek so that the replay starts again from the first
  // line.
  in.clear();
  in.seekg(0);

  ReplayRunner runner(strTeam);
  ReplayRunner::printHeader(os);
  std::string line;
  while (std::getline(in, line))
    runner.processLine(line.c_str(), os);
  return true;
}
