#ifndef TESTS_SUPPORT_WORLD_MODEL_PROBE_H
#define TESTS_SUPPORT_WORLD_MODEL_PROBE_H

#include "world/TeamTalkHearing.h"
#include "world/WorldModel.h"

#include <utility>

// The world model's inner steps, its state and the parts it owns, for the
// tests that check them one at a time. The model befriends this class; the
// player's code never sees it. A probe of a const model only reads.
class WorldModelProbe {
public:
  explicit WorldModelProbe(WorldModel& wm) : m_wm(wm) {}
  explicit WorldModelProbe(const WorldModel& wm) : m_wm(const_cast<WorldModel&>(wm)) {}

  // --- the state itself ---------------------------------------------------------
  const char* getOurTeamName() const { return m_wm.m_strTeamName; }
  const char* getOppTeamName() const { return m_wm.m_strOpponentTeamName; }
  int getGoalDiff() const { return m_wm.m_iGoalDiff; }
  Time getTimeLastRefereeMessage() const { return m_wm.m_timeLastRefereeMessage; }
  void setTimeLastSeeMessage(Time time) { m_wm.m_timeLastSeeMessage = time; }
  void setTimeLastCatch(Time time) { m_wm.m_timeLastCatch = time; }
  void setTimeLastTackle(Time time) { m_wm.m_timeLastTackle = time; }
  void setPlayerNumber(int i) { m_wm.m_iPlayerNumber = i; }
  void setPlayerForPenalty(int i) { m_wm.m_iPlayerForPenalty = i; }
  void setSidePenalty(SideT side) { m_wm.m_sidePenalty = side; }
  // Team talk, the pointed position and the team graphic's acknowledgements.
  const char* getPlayerMessage() const { return m_wm.m_talk.m_strPlayerMsg; }
  int getPlayerMessageSender() const { return m_wm.m_talk.m_iMessageSender; }
  Time getTimePlayerMessage() const { return m_wm.m_talk.m_timePlayerMsg; }
  Time getTimeCheckBall() const { return m_wm.m_talk.m_timeCheckBall; }
  BallStatusT getCheckBallStatus() const { return m_wm.m_talk.m_bsCheckBall; }
  VecPosition getLastPointedSite() const { return m_wm.m_posPointedSite; }
  const TeamGraphicAcks& getTeamGraphic() const { return m_wm.m_teamGraphic; }
  // The raw texts taken over from the inbox.
  const char* getLastSenseMessage() const { return m_wm.m_perception.m_strLastSenseMessage; }
  const char* getLastHearMessage() const { return m_wm.m_perception.m_strLastHearMessage; }
  // The commands sent and performed, as the model took them over.
  bool isQueuedActionPerformed() const {
    return m_wm.m_commands.isQueuedActionPerformed(m_wm.m_timeLastSenseMessage);
  }
  const SoccerCommand& getQueuedCommand(CommandT c) const {
    return m_wm.m_commands.getQueuedCommand(c);
  }
  int getNrOfCommands(CommandT c) const { return m_wm.m_commands.getNrOfCommands(c); }
  // What the last body sense told of collisions and kicks.
  bool wasCollision() const { return m_wm.m_cycle.m_bWasCollision; }
  bool isKickPerformed() const { return m_wm.m_cycle.m_bPerformedKick; }
  // The parts the model owns.
  PlayerTypeStore& playerTypes() { return m_wm.m_playerTypes; }
  const BallFilter& getBallFilter() const { return m_wm.m_ballEstimation.getBallFilter(); }
  SelfLocalization& localization() { return m_wm.m_localization; }
  static const SelfLocalization& localizationOf(const WorldModel& wm) { return wm.m_localization; }
  bool updateBallForCollision(VecPosition posAgent) {
    return m_wm.m_ballEstimation.updateBallForCollision(m_wm, posAgent);
  }
  void removeGhosts() { VisualPerception::removeGhosts(m_wm); }

  // --- hearing (TeamTalkHearing), as the model calls it --------------------------
  bool processPlayerMessage() {
    return TeamTalkHearing::processPlayerMessage(m_wm, m_wm.m_talk, &m_wm.m_posPointedSite);
  }
  bool processPerfectHearInfo(ObjectT o, VecPosition pos, double dConf, bool bIsGoalie) {
    return TeamTalkHearing::processPerfectHearInfo(m_wm, o, pos, dConf, bIsGoalie);
  }
  bool processUnsureHearInfo(ObjectT o, VecPosition pos, double dConf) {
    return TeamTalkHearing::processUnsureHearInfo(m_wm, o, pos, dConf);
  }

  // --- perception (VisualPerception), as the model calls it ----------------------
  int processSeeEntries(const char* strMsg, Time time) {
    return m_wm.m_visualPerception.processSeeEntries(
        m_wm, m_wm.m_strTeamName, m_wm.m_localization.getBearings(), strMsg, time);
  }
  Time getTimeOfSeeMessage(const char* strMsg) const {
    return VisualPerception::getTimeOfSeeMessage(m_wm, strMsg);
  }
  ObjectT getMaxRangeUnknownPlayer(ObjectT o, const char* strRest) const {
    return VisualPerception::getMaxRangeUnknownPlayer(m_wm, m_wm.m_strTeamName, o, strRest);
  }
  int getNrUnknownPlayers() const { return m_wm.m_visualPerception.getNrUnknownPlayers(); }
  const PlayerObject* getUnknownPlayer(int i) const {
    return m_wm.m_visualPerception.getUnknownPlayer(i);
  }
  ObjectT getFirstEmptySpotInSet(ObjectSetT set, int iUnknownPlayer = -1) const {
    return m_wm.m_visualPerception.getFirstEmptySpotInSet(m_wm, set, iUnknownPlayer);
  }

  // clang-format off
// The private member functions the tests call, forwarded by name (the
// model's own defaults and overloads apply).
#define WORLD_MODEL_PROBE_FORWARD(name)                                                            \
  template <typename... Args>                                                                      \
  decltype(auto) name(Args&&... args) {                                                            \
    return m_wm.name(std::forward<Args>(args)...);                                                 \
  }
  // The update cycle and the hand-over.
  WORLD_MODEL_PROBE_FORWARD(updateAgentAndBallAfterSense)
  WORLD_MODEL_PROBE_FORWARD(isLastMessageSee)
  WORLD_MODEL_PROBE_FORWARD(addOneToGoalDiff)
  WORLD_MODEL_PROBE_FORWARD(subtractOneFromGoalDiff)
  WORLD_MODEL_PROBE_FORWARD(setNextPlayerForPenalty)
  // Self-localisation.
  WORLD_MODEL_PROBE_FORWARD(observeLandmarks)
  WORLD_MODEL_PROBE_FORWARD(calculateStateAgent)
  // Estimation.
  WORLD_MODEL_PROBE_FORWARD(updateDynamicObjectAfterSee)
  WORLD_MODEL_PROBE_FORWARD(calculateStateBall)
  WORLD_MODEL_PROBE_FORWARD(updateBallAfterKick)
  // Perception and hearing.
  WORLD_MODEL_PROBE_FORWARD(setIsKnownPlayer)
  // The queries only the model asks.
  WORLD_MODEL_PROBE_FORWARD(getTimeSinceLastTackle)
  WORLD_MODEL_PROBE_FORWARD(getAgentViewFrequency)
  WORLD_MODEL_PROBE_FORWARD(getGlobalNeckAngle)
  WORLD_MODEL_PROBE_FORWARD(getGlobalAngle)
  WORLD_MODEL_PROBE_FORWARD(getPosOpponentGoal)
  WORLD_MODEL_PROBE_FORWARD(getOppGoalieType)
  WORLD_MODEL_PROBE_FORWARD(getOwnGoalieType)
  WORLD_MODEL_PROBE_FORWARD(isObjectInPenaltyPoint)
  WORLD_MODEL_PROBE_FORWARD(getNrInSetInRectangle)
  WORLD_MODEL_PROBE_FORWARD(getClosestRelativeInSet)
  WORLD_MODEL_PROBE_FORWARD(getSecondClosestInSetTo)
  WORLD_MODEL_PROBE_FORWARD(getSecondClosestRelativeInSet)
  WORLD_MODEL_PROBE_FORWARD(getFurthestInSetTo)
  WORLD_MODEL_PROBE_FORWARD(getFurthestRelativeInSet)
  WORLD_MODEL_PROBE_FORWARD(getMaxTraveledDistance)
  WORLD_MODEL_PROBE_FORWARD(isVisible)
  WORLD_MODEL_PROBE_FORWARD(isBallFeelable)
  WORLD_MODEL_PROBE_FORWARD(isBallKickableByTeammates)
  WORLD_MODEL_PROBE_FORWARD(isBallTackable)
  WORLD_MODEL_PROBE_FORWARD(isBallInOurPossesion)
  WORLD_MODEL_PROBE_FORWARD(isOpponentAtAngle)
  WORLD_MODEL_PROBE_FORWARD(isBallHeadingToGoal)
  WORLD_MODEL_PROBE_FORWARD(getOuterPositionInField)
#undef WORLD_MODEL_PROBE_FORWARD
  // clang-format on

private:
  WorldModel& m_wm;
};

#endif
