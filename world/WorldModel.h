#ifndef WORLD_WORLD_MODEL_H
#define WORLD_WORLD_MODEL_H

#include "config/Formations.h"
#include "config/PlayerSettings.h"
#include "config/ServerSettings.h"
#include "geometry/Circle.h"
#include "geometry/Line.h"
#include "geometry/Rect.h"
#include "geometry/VecPosition.h"
#include "soccer/SoccerCommand.h"
#include "soccer/SoccerTypes.h"
#include "soccer/Time.h"
#include "world/AgentObject.h"
#include "world/BallEstimation.h"
#include "world/BallObject.h"
#include "world/FixedObject.h"
#include "world/KickModel.h"
#include "world/MotionModel.h"
#include "world/PerceptionState.h"
#include "world/PlayModeState.h"
#include "world/PlayStatistics.h"
#include "world/PlayerObject.h"
#include "world/PlayerTypeStore.h"
#include "world/SelfLocalization.h"
#include "world/SenseInbox.h"
#include "world/Stamina.h"
#include "world/TalkState.h"
#include "world/TeamGraphicAcks.h"
#include "world/UpdateCycleState.h"
#include "world/VisualPerception.h"

#include <cstdint>
#include <iosfwd>

// The one shared picture of the game, always in the team's own frame: the own
// goal at x = -52.5, the opponents' at x = 52.5, whichever side the team
// really plays on. It holds a record for the ball, every flag, line and goal,
// every teammate and opponent and the agent itself, and answers questions
// about them.
//
// Threads: the message thread and the command sender never touch the model
// directly; they record what the server says (and what was sent) in the
// inbox (getInbox()). The main thread waits for new information, takes the
// inbox over in one locked step (applySensoryInput) and from then on reads
// and writes the model alone. Every method of the class, except getInbox()
// and waitForNewInformation(), belongs to the main thread.
//
// The front below is what the rest of the player asks; the update's steps
// are private, in the files the section headings name. Concerns with state
// of their own are classes the model holds: PlayModeState, SelfLocalization,
// VisualPerception, BallEstimation, PlayerTypeStore, TeamGraphicAcks and the
// kick and motion formulas (KickModel, MotionModel); TeamTalkHearing decodes
// team talk. UpdateCycleState, PerceptionState, TalkState and PlayStatistics
// hold the plain state of the update cycle, raw texts, talk and statistics.
class WorldModel {
public:
  static constexpr int MAX_TEAMMATES = 11;
  static constexpr int MAX_OPPONENTS = 11;
  static constexpr int MAX_FLAGS = 55;
  static constexpr int MAX_LINES = 4;
  static constexpr int MAX_HETERO_TYPES = PlayerTypeStore::MAX_TYPES;

  WorldModel(ServerSettings* ss, PlayerSettings* ps, Formations* fs);
  // A copy of everything; the copy gets an inbox of its own that starts with
  // what the original's holds, so both go on alike from the same input. Only
  // this explicit form copies: the model is large, copies happen on purpose.
  explicit WorldModel(const WorldModel* wm) : WorldModel(*wm) {}
  WorldModel& operator=(const WorldModel&) = delete;

  // --- hand-over and update (WorldModelSync.cpp, WorldModelCycle.cpp) ----------
  SenseInbox& getInbox() { return m_inbox; }
  // Waits for a body sense or visual message for at most "server_time_out"
  // seconds; false when nothing came (the server is gone).
  bool waitForNewInformation();
  // Takes over, under the inbox's lock, everything the other threads
  // recorded since the last call: times, identity, body sense, command
  // counters and commands sent, raw texts, parameters, player types, the
  // team-talk message and the events in arrival order. Returns whether a new
  // body sense arrived since the last call.
  bool applySensoryInput();
  // Brings the whole model up to the newest information: takes over what the
  // other threads recorded, applies the new body sense and visual message in
  // the right order, decodes new team talk, counts holes and adapts the send
  // moment. False when neither a body sense nor a visual message was new.
  bool updateAll();
  // Parses the visual message taken over last (getLastSeeMessage()) into the
  // object records through VisualPerception, stamped with its time, and ends
  // with the mapping of the unnumbered players. False when the text is no
  // "(see T" message.
  bool processLastSeeMessage();

  // --- records, times, identity, penalties (WorldModel.cpp, WorldModelStore.cpp)
  Object* getObjectPtrFromType(ObjectT o);
  const Object* getObjectPtrFromType(ObjectT o) const;
  Time getTimeLastSeeMessage() const { return m_timeLastSeeMessage; }
  Time getCurrentTime() const;
  int getCurrentCycle() const { return getCurrentTime().getTime(); }
  int getTimeSinceLastCatch() const;
  int getPlayerNumber() const { return m_iPlayerNumber; }
  SideT getSide() const { return m_playModeState.getSide(); }
  // Also tells the message thread, which matches names in messages with it.
  bool setOurTeamName(const char* str);
  PlayModeT getPlayMode() const { return m_playModeState.getPlayMode(); }
  // The predicates of the play mode for the own side (isKickOffUs, ...).
  const PlayModeState& getPlayModeState() const { return m_playModeState; }
  const PlayerTypeStore& getPlayerTypes() const { return m_playerTypes; } // and whose is which
  ObjectT getAgentObjectType() const { return m_agent.getType(); }
  int getPlayerForPenalty() const { return m_iPlayerForPenalty; }
  SideT getSidePenalty() const { return m_sidePenalty; }
  // The visual pattern expects a message this cycle (the send moment was chosen by it).
  bool isVisualExpected() const { return m_cycle.m_bVisualExpected; }
  bool shallIKickPenalty() const { return m_iPlayerForPenalty == m_iPlayerNumber; }
  // After a foul, an offside, a free kick fault or a back pass the referee
  // holds the ball, the clock stopped, until he gives the free kick in the
  // next cycle: the server refuses every kick meanwhile. True from the call
  // to the next mode, within the cycle the call was heard in.
  bool isBallHeldByReferee() const;
  // The kick sent in the cycle the last body sense judges was not performed
  // by it: the ball was out of reach, or the referee held it.
  bool isLastKickRefused() const;
  VecPosition getPenaltyPoint(SideT side) const;

  // --- the agent and the ball -----------------------------------------------------
  double getAgentBodyAngleRelToNeck() const { return m_agent.getBodyAngleRelToNeck(); }
  double getAgentGlobalNeckAngle() const { return m_agent.getGlobalNeckAngle(); }
  double getAgentGlobalBodyAngle() const { return m_agent.getGlobalBodyAngle(); }
  Stamina getAgentStamina() const { return m_agent.getStamina(); }
  TiredNessT getAgentTiredNess() const;
  double getAgentEffort() const { return m_agent.getStamina().getEffort(); }
  VecPosition getAgentGlobalVelocity() const { return m_agent.getGlobalVelocity(); }
  double getAgentSpeed() const { return m_agent.getSpeed(); }
  VecPosition getAgentGlobalPosition() const { return m_agent.getGlobalPosition(); }
  ViewAngleT getAgentViewAngle() const { return m_agent.getViewAngle(); }
  ViewQualityT getAgentViewQuality() const { return m_agent.getViewQuality(); }
  VecPosition getBallPos() const { return getGlobalPosition(OBJECT_BALL); }
  VecPosition getBallVelocity() const { return m_ball.getGlobalVelocity(); }
  double getBallSpeed() const { return m_ball.getSpeed(); }
  double getBallDirection() const { return m_ball.getGlobalVelocity().getDirection(); }
  SideT getBallLastKicked() const { return m_ball.getLastKicked(); }

  // --- any object -----------------------------------------------------------------
  VecPosition getGlobalPosition(ObjectT o) const;
  Time getTimeGlobalPosition(ObjectT o) const;
  VecPosition getGlobalVelocity(ObjectT o) const;
  Time getTimeGlobalVelocity(ObjectT o) const;
  double getRelativeDistance(ObjectT o) const;
  VecPosition getRelativePosition(ObjectT o) const;
  double getRelativeAngle(ObjectT o, bool bWithBody = false) const;
  double getGlobalBodyAngle(ObjectT o) const;
  double getConfidence(ObjectT o) const;
  bool isConfidenceGood(ObjectT o) const;
  bool isConfidenceVeryGood(ObjectT o) const;
  // The time a sighting of this confidence was made.
  Time getTimeFromConfidence(double dConf) const;
  bool isKnownPlayer(ObjectT o) const;
  ObjectT getOppGoalieType() const;
  Time getTimeLastSeen(ObjectT o) const;
  Time getTimeChangeInformation(ObjectT o) const;
  bool setTimeLastSeen(ObjectT o, Time time);
  // (WorldModelUpdate.cpp) The record's global position in the agent's neck
  // frame becomes its relative position; false without a record.
  bool updateObjectRelativeFromGlobal(ObjectT o);
  VecPosition getPosOwnGoal() const;

  // --- set iteration (dConf -1.0: the default threshold) --------------------------
  ObjectT iterateObjectStart(int& iIndex, ObjectSetT set, double dConf = -1.0) const;
  ObjectT iterateObjectNext(int& iIndex, ObjectSetT set, double dConf = -1.0) const;
  void iterateObjectDone(int& iIndex) const;

  // --- prediction (WorldModelPrediction.cpp) --------------------------------------
  // Noise-free simulation of the server's motion and stamina model with the
  // default player type's values. The predicted state lives in the caller's
  // variables; the model itself never changes.
  // Applies one command of any kind; the result is always false.
  bool predictStateAfterCommand(SoccerCommand com, VecPosition* pos, VecPosition* vel,
                                double* angBody, double* angNeck, Stamina* sta) const;
  // The same starting from the agent's current state; true.
  bool predictAgentStateAfterCommand(SoccerCommand com, VecPosition* pos, VecPosition* vel,
                                     double* angBody, double* angNeck, Stamina* sta) const;
  VecPosition predictAgentPosAfterCommand(SoccerCommand com) const;
  // The server's motion model of one body (predictStateAfterDash, ...).
  const MotionModel& getMotionModel() const { return m_motionModel; }
  VecPosition predictPosAfterNrCycles(ObjectT o, int iCycles, int iDashPower = 100,
                                      VecPosition* vel = nullptr) const;
  VecPosition predictAgentPos(int iCycles, int iDashPower) const;
  int predictNrCyclesToPoint(ObjectT o, VecPosition posTo, double angTurnSetting) const;
  int predictNrCyclesToObject(ObjectT objFrom, ObjectT objTo) const;
  bool isCollisionAfterDash(SoccerCommand com) const;
  VecPosition predictBallPosAfterCommand(SoccerCommand com) const;
  bool predictIsFeelableAfterCommand(SoccerCommand com, ObjectT o) const;
  // The kick formulas (getKickSpeedToTravel, ...), and the share of a kick's
  // power that reaches the ball at the agent's feet now.
  const KickModel& getKickModel() const { return m_kickModel; }
  double getActualKickPowerRate() const;
  double getKickPowerForSpeed(double dDesiredSpeed) const;

  // --- randomness (SelfLocalization) ---------------------------------------------
  // The particle filters (the agent's and the ball's) draw from sources seeded
  // from this; the same seed repeats a run.
  void setRandomSeed(std::uint64_t iSeed);
  // The next number of the agent's source, uniform in [0, 1): decisions that
  // draw lots (the corner a penalty is kicked at) repeat with the seed too.
  double drawUniform() { return m_localization.drawUniform(); }

  // --- field queries (WorldModelQueries.cpp, WorldModelSetQueries.cpp,
  //     WorldModelBallQueries.cpp, WorldModelFieldQueries.cpp) -----------------------
  // The member of the set nearest to an object (the object itself excluded)
  // or a position, by global positions; the distance goes to `dDist` (1000
  // when none). dConfThr -1: the default.
  ObjectT getClosestInSetTo(ObjectSetT set, ObjectT o, double* dDist = nullptr,
                            double dConfThr = -1.0) const;
  ObjectT getClosestInSetTo(ObjectSetT set, VecPosition pos, double* dDist = nullptr,
                            double dConfThr = -1.0) const;
  // Among the members whose foot point on the line lies between posStart and
  // posEnd, the one nearest to the line; its distance to the line and the
  // distance from posStart to its foot point (1000 when none).
  ObjectT getClosestInSetTo(ObjectSetT set, const Line& line, VecPosition posStart,
                            VecPosition posEnd, double* dDistToLine = nullptr,
                            double* dDistFromStart = nullptr) const;
  // Counts by global position, with "player_conf_thr" as the threshold; the
  // borders of the areas are outside.
  int getNrInSetInCircle(ObjectSetT set, const Circle& circle) const;
  // The cone from posStart towards posEnd whose half width grows by dWidth
  // metres per metre along its axis, no longer than the axis.
  int getNrInSetInCone(ObjectSetT set, double dWidth, VecPosition posStart,
                       VecPosition posEnd) const;
  // The member that reaches the object (moving as predicted) first, and in
  // how many cycles (100 and OBJECT_ILLEGAL when nobody does).
  ObjectT getFastestInSetTo(ObjectSetT set, ObjectT o, int* iCycles = nullptr) const;
  // The same for a point that moves with vel, which decays by dDecay a cycle.
  ObjectT getFastestInSetTo(ObjectSetT set, VecPosition pos, VecPosition vel, double dDecay,
                            int* iCycles = nullptr) const;
  bool isBallKickable() const;
  bool isBallKickableByOpponents() const;
  bool isBallControlledByTeammates(double dRadius) const;
  bool isBallControlledByOpponents(double dRadius) const;
  // The chance that a tackle now takes the ball, as the server decides it
  // from where the ball lies relative to the body (0 while the last tackle
  // still freezes the agent).
  double getTackleSuccessProbability() const;
  bool isBallCatchable() const;
  bool isBallInOwnPenaltyArea() const;
  bool isInOwnPenaltyArea(VecPosition pos) const;
  bool isInTheirPenaltyArea(VecPosition pos) const;
  // Never behind the half-way line, never behind the ball.
  double getOffsideX() const;
  bool isOnside(ObjectT o) const;

  // --- strategy (WorldModelStrategy.cpp, WorldModelWidestAngle.cpp) --------------
  // The direction within [angMin, angMax] with the most room between the
  // opponents nearer to the agent than dDist; half that room goes to
  // angLargest. Always inside the interval.
  double getDirectionOfWidestAngle(VecPosition posOrg, double angMin, double angMax,
                                   double* angLargest, double dDist) const;
  // The place of a slot (-1: the agent's) in the formation for the ball and
  // the play mode, as the whole team sees it: without keeping away from or
  // marking the opponent nearest to the agent.
  VecPosition getFormationPlace(int iPlayer) const;
  // The place of a formation slot (-1: the agent's own) for the ball and the
  // play mode, the fixed places during a penalty shoot-out included.
  VecPosition getStrategicPosition(int iPlayer = -1) const;

  // --- output (WorldModelShow.cpp) and counters reported at shutdown -------------
  void show(std::ostream& os) const;
  void show(ObjectSetT set, std::ostream& os) const;
  void show(ObjectT o, std::ostream& os) const;
  void showQueuedCommands(std::ostream& os) const;
  int getNrHoles() const { return m_statistics.m_iNrHoles; }
  int getNrTeammatesSeen() const { return m_statistics.m_iNrTeammatesSeen; }
  int getNrOpponentsSeen() const { return m_statistics.m_iNrOpponentsSeen; }
  const char* getLastSeeMessage() const { return m_perception.m_strLastSeeMessage; }

  ServerSettings* getServerSettings() const { return m_serverSettings; }
  PlayerSettings* getPlayerSettings() const { return m_playerSettings; }
  Formations* getFormations() const { return m_formations; }

private:
  // Tests check the inner steps one at a time (tests/support).
  friend class WorldModelProbe;

  WorldModel(const WorldModel&) = default;

  // --- the hand-over (WorldModelSync.cpp) ------------------------------------------
  // Publishes the few values the message thread reads of the model.
  void publishForMessageThread();
  // Copies the body sense of the inbox into the agent object.
  void applyAgentSense(const AgentSense& sense);
  void applyEvent(const SenseEvent& ev);
  bool processCatchedBall(RefereeMessageT rm, Time time);
  bool setPlayMode(PlayModeT pm);
  int addOneToGoalDiff();
  int subtractOneFromGoalDiff();
  bool setNextPlayerForPenalty();
  // Copies the values of a player type into the server parameters, so that
  // every later computation uses them. False for an unknown type.
  bool updateSSToHeteroPlayerType(int iIndex);

  // --- the update cycle (WorldModelCycle.cpp, WorldModelAfterSense.cpp) -----------
  bool updateAfterSeeMessage();
  bool updateAfterSenseMessage();
  // The agent's state from self-localisation on the last visual message.
  bool updateAgentObjectAfterSee();
  // The agent and the ball one cycle on with the commands the server
  // confirmed, checked against the measured velocity (collisions).
  bool updateAgentAndBallAfterSense();
  bool updateRelativeFromGlobal();
  // Steps 7 and 8 of updateAll, after the messages are applied.
  void countSeenPlayers(bool bSenseUpdate);
  void logUpdate(bool bSeeUpdate, bool bSenseUpdate) const;
  bool isLastMessageSee() const { return m_timeLastSeeMessage == m_timeLastSenseMessage; }

  // --- self-localisation (WorldModelLocalization.cpp) -------------------------------
  // What the last visual message showed of the landmarks, and the agent's
  // state before it, for self-localisation.
  SelfLocalization::Observation observeLandmarks() const;
  // The agent's position, velocity and neck direction from the last visual
  // message (SelfLocalization::calculateStateAgent).
  bool calculateStateAgent(VecPosition* posAgent, VecPosition* velAgent, double* angNeck);

  // --- estimation of the ball and the players (WorldModelEstimation.cpp) --------
  bool updateDynamicObjectAfterSee(ObjectT o);
  bool calculateStateBall(VecPosition* posBall, VecPosition* velBall);
  bool calculateStatePlayer(ObjectT o, VecPosition* posPlayer, VecPosition* velPlayer) const;
  bool updateBallAfterKick(double dPower, double dAngle);
  bool updateDynamicObjectForNextCycle(ObjectT o, int iCycles);

  // --- queries only the model and its tests ask ---------------------------------
  bool setIsKnownPlayer(ObjectT o, bool b);
  int getTimeSinceLastTackle() const;
  double getAgentViewFrequency(ViewAngleT va = VA_ILLEGAL, ViewQualityT vq = VQ_ILLEGAL) const;
  double getGlobalNeckAngle(ObjectT o) const;
  Time getTimeGlobalAngles(ObjectT o) const;
  double getGlobalAngle(ObjectT o) const;
  VecPosition getPosOpponentGoal() const;
  ObjectT getOwnGoalieType() const;
  bool isObjectInPenaltyPoint(ObjectT o) const;
  // No rectangle: every member counts.
  int getNrInSetInRectangle(ObjectSetT set, const Rect* rect = nullptr) const;
  // The relative variants measure the perceived distance to the agent and
  // visit what the latest visual message showed (threshold 1.0).
  ObjectT getClosestRelativeInSet(ObjectSetT set, double* dDist = nullptr) const;
  ObjectT getSecondClosestInSetTo(ObjectSetT set, ObjectT o, double* dDist = nullptr,
                                  double dConfThr = -1.0) const;
  ObjectT getSecondClosestRelativeInSet(ObjectSetT set, double* dDist = nullptr) const;
  // Distance -1000 when none.
  ObjectT getFurthestInSetTo(ObjectSetT set, ObjectT o, double* dDist = nullptr,
                             double dConfThr = -1.0) const;
  ObjectT getFurthestRelativeInSet(ObjectSetT set, double* dDist = nullptr) const;
  double getMaxTraveledDistance(ObjectT o) const;
  bool isVisible(ObjectT o) const;
  bool isBallFeelable() const;
  bool isBallKickableByTeammates() const;
  bool isBallTackable() const;
  bool isBallInOurPossesion() const;
  bool isOpponentAtAngle(double ang, double dDist) const;
  bool isBallHeadingToGoal() const;
  VecPosition getOuterPositionInField(VecPosition pos, double ang, double dDist = 3.0,
                                      bool bWithPenalty = true) const;
  void logObjectInformation(int iLogLevel, ObjectT o) const;

  ServerSettings* m_serverSettings;
  PlayerSettings* m_playerSettings;
  KickModel m_kickModel;
  MotionModel m_motionModel;
  PlayerTypeStore m_playerTypes;
  Formations* m_formations;

  Time m_timeLastSeeMessage{-1, 0};
  Time m_timeLastSenseMessage{0, 1};
  Time m_timeLastCatch{-1, 0};
  Time m_timeLastTackle{-1, 0};
  Time m_timeLastRefereeMessage{-1, 0};
  // The cycle of the referee's last call that holds the ball (a foul, an
  // offside, ...) while its mode stands; -1 otherwise.
  int m_iCallCycle = -1;

  char m_strTeamName[64] = "";
  char m_strOpponentTeamName[64] = "Opponent";
  int m_iPlayerNumber = -1;
  SideT m_sidePenalty = SIDE_ILLEGAL;
  int m_iPlayerForPenalty = 11;
  PlayModeState m_playModeState; // the play mode and the own side
  int m_iGoalDiff = 0;

  BallObject m_ball;
  BallEstimation m_ballEstimation;
  AgentObject m_agent;
  PlayerObject m_teammates[MAX_TEAMMATES];
  PlayerObject m_opponents[MAX_OPPONENTS];
  FixedObject m_flags[MAX_FLAGS];
  FixedObject m_lines[MAX_LINES];

  CommandRecord m_commands;
  VecPosition m_posPointedSite;
  TeamGraphicAcks m_teamGraphic;

  // The state of each concern, in objects of their own.
  SelfLocalization m_localization;
  VisualPerception m_visualPerception;
  UpdateCycleState m_cycle;
  PerceptionState m_perception;
  TalkState m_talk;
  PlayStatistics m_statistics;

  SenseInbox m_inbox;
};

#endif
