// Debugging output of the world model: the console dump and the per-cycle
// line of numbers in the log.
#include "world/WorldModel.h"

#include "base/Logger.h"

#include <cstdio>
#include <ostream>

namespace {

// Position and velocity of one dynamic object, each only when it is fresh and
// near (else -10 twice), then its confidence (or -10 when neither was fresh).
void logObjectValues(const WorldModel& wm, char* strBuf, std::size_t iSize, ObjectT o, int iNr) {
  std::size_t iLen = 0;
  // snprintf returns the length the whole text would have had, so after a cut iLen can exceed
  // iSize. The test before each write then stops further output and keeps the unsigned iSize -
  // iLen from wrapping round to a huge size.
  auto append = [&](const char* strFormat, double d) {
    if (iLen < iSize) iLen += std::snprintf(strBuf + iLen, iSize - iLen, strFormat, d);
  };
  // The ball is passed with number 0 and so gets no number column.
  if (iNr > 0 && iLen < iSize) iLen += std::snprintf(strBuf + iLen, iSize - iLen, " %d", iNr);

  const double dConfThr = wm.getPlayerSettings()->getPlayerConfThr();
  const bool bNear = wm.getRelativeDistance(o) < 20.0;
  // isKnownPlayer is false for the ball, which is no player, so the ball has to be admitted by its
  // type.
  const bool bKnown = o == OBJECT_BALL || wm.isKnownPlayer(o);
  const bool bPos = bKnown && bNear && wm.getConfidence(o) > dConfThr;
  // Velocity has its own time stamp, so its age is compared with the time that corresponds to the
  // confidence threshold. One object can thus show a real position beside -10 for its velocity, or
  // the reverse.
  const bool bVel =
      bKnown && bNear && wm.getTimeGlobalVelocity(o) > wm.getTimeFromConfidence(dConfThr);
  const VecPosition pos = wm.getGlobalPosition(o);
  const VecPosition vel = wm.getGlobalVelocity(o);
  append(" %12.6f", bPos ? pos.getX() : -10.0);
  append(" %12.6f", bPos ? pos.getY() : -10.0);
  append(" %12.6f", bVel ? vel.getX() : -10.0);
  append(" %12.6f", bVel ? vel.getY() : -10.0);
  // The ball's confidence is printed even when its position and velocity were both replaced by
  // -10.
  append(" %12.6f", (bPos || bVel || o == OBJECT_BALL) ? wm.getConfidence(o) : -10.0);
}

} // namespace

void WorldModel::show(std::ostream& os) const {
  os << "Worldmodel (" << getCurrentTime() << ")\n"
     << "========================\n";
  os << "Teamname: " << m_strTeamName << "\n";
  // A last-seen time of -1 means the ball was never seen, and its line is then left out.
  if (m_ball.getTimeLastSeen().getTime() != -1) m_ball.show(os);
  os << "Teammates: \n";
  for (int i = 0; i < MAX_TEAMMATES; ++i) {
    const ObjectT o = SoccerTypes::getTeammateObjectFromIndex(i);
    if (isConfidenceGood(o)) m_teammates[i].show(m_strTeamName, os);
  }
  os << "Opponents: \n";
  for (int i = 0; i < MAX_OPPONENTS; ++i) {
    const ObjectT o = SoccerTypes::getOpponentObjectFromIndex(i);
    if (isConfidenceGood(o)) m_opponents[i].show("Team_R", os);
  }
  os << "Agent: ";
  m_agent.show(m_strTeamName, os);
  os << "General Info: \n"
     << "side: " << SoccerTypes::printable(SoccerTypes::getSideStr(getSide())) << "\n"
     << "kicks: " << m_commands.getNrOfCommands(CMD_KICK) << "\n"
     << "turns: " << m_commands.getNrOfCommands(CMD_TURN) << "\n"
     << "dashes: " << m_commands.getNrOfCommands(CMD_DASH) << "\n"
     << "turnnecks: " << m_commands.getNrOfCommands(CMD_TURNNECK) << "\n"
     << "says: " << m_commands.getNrOfCommands(CMD_SAY) << "\n"
     << "playmode: " << SoccerTypes::printable(SoccerTypes::getPlayModeStr(getPlayMode())) << "\n"
     << "====================================\n";
}

void WorldModel::show(ObjectSetT set, std::ostream& os) const {
  // iIndex holds the place of the iteration between the calls, and iterateObjectDone closes it
  // once the loop has ended.
  int iIndex = -1;
  for (ObjectT o = iterateObjectStart(iIndex, set); o != OBJECT_ILLEGAL;
       o = iterateObjectNext(iIndex, set))
    show(o, os);
  iterateObjectDone(iIndex);
  os << "\n";
}

void WorldModel::show(ObjectT o, std::ostream& os) const {
  const Object* obj = getObjectPtrFromType(o);
  if (obj == nullptr) return;
  // The agent is recognised by address, before the team tests, because its object type can also
  // count as a teammate.
  if (obj == &m_agent)
    m_agent.show(m_strTeamName, os);
  else if (SoccerTypes::isTeammate(o))
    static_cast<const PlayerObject*>(obj)->show(m_strTeamName, os);
  else if (SoccerTypes::isOpponent(o))
    static_cast<const PlayerObject*>(obj)->show(m_strOpponentTeamName, os);
  else
    obj->show(os);
}

void WorldModel::showQueuedCommands(std::ostream& os) const {
  os << "Commands in queue:\n";
  // This relies on the command enum running without gaps from CMD_DASH to CMD_SAY; a command
  // placed outside that range would not be listed.
  for (int c = CMD_DASH; c <= CMD_SAY; ++c)
    m_commands.getQueuedCommand(static_cast<CommandT>(c)).show(os);
}

// Builds one line in a fixed buffer: the time, six values of o, the ball, then each player of the
// set with its number. Text that does not fit is cut off, and the line is logged in one piece at
// the end.
void WorldModel::logObjectInformation(int iLogLevel, ObjectT o) const {
  if (!Log.isInLogLevel(iLogLevel) || getCurrentCycle() == 3000) return;
  char strLine[Logger::MAX_LOG_LINE];
  std::size_t iLen = std::snprintf(strLine, sizeof(strLine), "(%4d,%3d) ", getCurrentCycle(),
                                   getCurrentTime().getTimeStopped());
  // With OBJECT_ILLEGAL the six columns are missing altogether, so the ball's values follow the
  // time directly.
  if (o != OBJECT_ILLEGAL && iLen < sizeof(strLine)) {
    const VecPosition pos = getGlobalPosition(o);
    const VecPosition vel = getGlobalVelocity(o);
    iLen += std::snprintf(strLine + iLen, sizeof(strLine) - iLen,
                          "%12.6f %12.6f %12.6f %12.6f %12.6f %12.6f", pos.getX(), pos.getY(),
                          vel.getX(), vel.getY(), getGlobalBodyAngle(o), getGlobalNeckAngle(o));
  }
  if (iLen < sizeof(strLine))
    logObjectValues(*this, strLine + iLen, sizeof(strLine) - iLen, OBJECT_BALL, 0);

  int iIndex = -1;
  for (ObjectT p = iterateObjectStart(iIndex, OBJECT_SET_PLAYERS, 0.0); p != OBJECT_ILLEGAL;
       p = iterateObjectNext(iIndex, OBJECT_SET_PLAYERS, 0.0)) {
    // logObjectValues does not report how much it wrote, so the end of the text is measured again
    // before each player. This also gives the true length after a cut, which the sum of snprintf
    // results would not.
    iLen = std::char_traits<char>::length(strLine);
    if (iLen + 1 >= sizeof(strLine)) break;
    // Teammates are numbered 1 to 11 and opponents from 12: index 0 gives 1 for a teammate and 0 +
    // 1 + 11 = 12 for an opponent.
    const int iNr = SoccerTypes::getIndex(p) + 1 + (SoccerTypes::isOpponent(p) ? 11 : 0);
    logObjectValues(*this, strLine + iLen, sizeof(strLine) - iLen, p, iNr);
  }
  iterateObjectDone(iIndex);
  Log.log(iLogLevel, "%s", strLine);
}
