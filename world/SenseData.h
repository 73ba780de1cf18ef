#ifndef WORLD_SENSE_DATA_H
#define WORLD_SENSE_DATA_H

#include "config/HeteroPlayerSettings.h"
#include "geometry/VecPosition.h"
#include "soccer/SoccerCommand.h"
#include "soccer/SoccerTypes.h"
#include "soccer/Time.h"
#include "world/CommandRecord.h"

#include <chrono>
#include <cstddef>

// Body-sense values as the last "sense_body" gave them (head angle already
// turned into the model's sign).
struct AgentSense {
  ViewQualityT viewQuality = VQ_ILLEGAL;
  ViewAngleT viewAngle = VA_ILLEGAL;
  double dStamina = 0.0;
  double dEffort = 1.0;
  double dSpeed = 0.0;
  double dSpeedDir = 0.0;
  double dHeadAngle = 0.0;
};

// A change of the world that a server message announces and that the main
// thread must replay in arrival order (a goal kick, say, only matters if it
// is seen, even when "play_on" follows in the same cycle).
struct SenseEvent {
  enum Kind {
    PLAY_MODE,  // playMode, refereeMessage, time (the cycle heard)
    GOAL_DIFF,  // iValue: +1 or -1
    SEE_GLOBAL, // object, time, pos, vel, dBody, dNeck
    CATCH,      // refereeMessage, time
    NEXT_PENALTY_PLAYER,
    CHANGE_PLAYER_TYPE, // iValue: the type
    TEAMMATE_TYPE       // object: the teammate, iValue: his type
  };
  Kind kind = PLAY_MODE;
  PlayModeT playMode = PM_ILLEGAL;
  RefereeMessageT refereeMessage = REFC_ILLEGAL;
  ObjectT object = OBJECT_ILLEGAL;
  Time time;
  VecPosition pos;
  VecPosition vel;
  double dBody = 0.0;
  double dNeck = 0.0;
  int iValue = 0;
};

// One server parameter as the parameter messages give it, waiting to be
// applied to the parameter store by the main thread.
struct PendingParam {
  static constexpr std::size_t MAX_NAME = 64;
  static constexpr std::size_t MAX_VALUE = 128;
  char strName[MAX_NAME];
  char strValue[MAX_VALUE];
};

// Everything the server's messages (and the command sender) tell the world
// model between two updates, as the message thread records it. The message
// thread writes and reads it only through SenseInbox::access(), which holds
// the inbox's lock; the main thread takes it over in the update under the
// same lock. So every value the main thread sees belongs to a complete
// message. Texts are cut to their buffers, events and parameters beyond
// their capacity are dropped and counted.
class SenseData {
public:
  static constexpr std::size_t MAX_MSG = 3300;
  static constexpr int MAX_EVENTS = 128;
  static constexpr int MAX_PARAMS = 160;
  static constexpr int MAX_HETERO_TYPES = 32;

  SenseData();

  // --- times and the wake-up of the main thread -----------------------------
  // Both raise the new-information flag; SenseInbox wakes the waiting main
  // thread when the access that raised it ends.
  void setTimeLastSenseMessage(Time time);
  void setTimeLastSeeMessage(Time time);
  Time getTimeLastSenseMessage() const { return m_timeLastSenseMessage; }
  Time getTimeLastSeeMessage() const { return m_timeLastSeeMessage; }
  void setTimeLastRefereeMessage(Time time) { m_timeLastRefereeMessage = time; }
  Time getTimeLastRefereeMessage() const { return m_timeLastRefereeMessage; }
  // The current time as the player counts it: the last body sense, or for a
  // process that is not a player (number 0) the last visual message.
  Time getCurrentTime() const;

  // --- identity -------------------------------------------------------------
  void setPlayerNumber(int i) { m_iPlayerNumber = i; }
  int getPlayerNumber() const { return m_iPlayerNumber; }
  void setSide(SideT side) { m_sideSide = side; }
  SideT getSide() const { return m_sideSide; }
  void setAgentObjectType(ObjectT o) { m_agentObjectType = o; }
  ObjectT getAgentObjectType() const { return m_agentObjectType; }
  bool setOurTeamName(const char* str);
  const char* getOurTeamName() const { return m_strTeamName; }
  bool setOppTeamName(const char* str);
  const char* getOppTeamName() const { return m_strOpponentTeamName; }

  // --- body sense -------------------------------------------------------------
  void processNewAgentInfo(ViewQualityT vq, ViewAngleT va, double dStamina, double dEffort,
                           double dSpeed, double dSpeedDir, double dHeadAngle);
  const AgentSense& getAgentSense() const { return m_agentSense; }
  double getAgentViewFrequency() const;
  // The server's command counters and the commands sent (the command
  // sender records these).
  CommandRecord& getCommands() { return m_commands; }
  const CommandRecord& getCommands() const { return m_commands; }

  // --- raw texts --------------------------------------------------------------
  void storeSeeMessage(const char* strMsg);
  void storeSenseMessage(const char* strMsg);
  void storeHearMessage(const char* strMsg);
  const char* getLastSeeMessage() const { return m_strLastSeeMessage; }
  const char* getLastSenseMessage() const { return m_strLastSenseMessage; }
  const char* getLastHearMessage() const { return m_strLastHearMessage; }
  // Grows with every stored visual message, so a reader knows a new one came.
  unsigned getSeeMessageCount() const { return m_iSeeMessageCount; }

  // --- events, kept in arrival order -------------------------------------------
  // `rm` and `iCycle`: the referee's call that gave the mode and the cycle
  // it was heard in (none for a mode from elsewhere).
  void setPlayMode(PlayModeT pm, RefereeMessageT rm = REFC_ILLEGAL, int iCycle = -1);
  void addOneToGoalDiff();
  void subtractOneFromGoalDiff();
  void processSeeGlobalInfo(ObjectT o, Time time, VecPosition pos, VecPosition vel,
                            double dBodyAngle, double dNeckAngle);
  void processCatchedBall(RefereeMessageT rm, Time time);
  void setNextPlayerForPenalty();
  // False for a type the server has not announced (or beyond the store).
  bool updateSSToHeteroPlayerType(int iIndex);
  // A teammate's player type as the server announces it (the agent's own
  // among them); false for a number or type out of range.
  bool setTeammateType(int iNumber, int iType);
  int getNrEvents() const { return m_iNrEvents; }
  const SenseEvent& getEvent(int i) const { return m_events[i]; }
  int getNrDroppedEvents() const { return m_iNrDroppedEvents; }

  // --- plain state --------------------------------------------------------------
  void setSidePenalty(SideT side) { m_sidePenalty = side; }
  SideT getSidePenalty() const { return m_sidePenalty; }
  void setTimeCheckBall(Time time) { m_timeCheckBall = time; }
  Time getTimeCheckBall() const { return m_timeCheckBall; }
  void setCheckBallStatus(BallStatusT bs) { m_bsCheckBall = bs; }
  BallStatusT getCheckBallStatus() const { return m_bsCheckBall; }
  // Tiles outside the 32 by 8 grid are ignored (false).
  bool setTeamGraphicOk(int iX, int iY);
  bool getTeamGraphicOk(int iX, int iY) const;
  int getTeamGraphicOkCount() const { return m_iTeamGraphicOkCount; }

  // --- team talk ----------------------------------------------------------------
  bool storePlayerMessage(int iSender, const char* strMsg, int iCycle);
  const char* getPlayerMessage() const { return m_strPlayerMsg; }
  int getPlayerMessageSender() const { return m_iMessageSender; }
  int getPlayerMessageCycle() const { return m_iCycleMsg; }
  Time getTimePlayerMessage() const { return m_timePlayerMsg; }
  // Grows with every stored message, so a reader knows a new one came.
  unsigned getPlayerMessageCount() const { return m_iPlayerMsgCount; }

  // --- parameters and player types ---------------------------------------------
  bool storeServerParam(const char* strName, const char* strValue);
  int getNrPendingParams() const { return m_iNrParams; }
  const PendingParam& getPendingParam(int i) const { return m_params[i]; }
  // False for an index beyond the store.
  bool processNewHeteroPlayer(int iIndex, const HeteroPlayerSettings& type);
  bool isHeteroPlayerPending(int iIndex) const;
  bool isHeteroPlayerKnown(int iIndex) const;
  const HeteroPlayerSettings& getHeteroPlayer(int iIndex) const { return m_heteroTypes[iIndex]; }

  // --- commands sent (the command sender's side) --------------------------------
  // Records what went out now; more than ten commands are refused.
  bool processQueuedCommands(SoccerCommand* commands, int iNr);
  // Whether the server performed everything sent in the cycle before the
  // last body sense.
  bool isQueuedActionPerformed() const;

  // --- values the main thread publishes for the message thread ------------------
  void setBallRelativeDistance(double d) { m_dBallRelativeDistance = d; }
  double getBallRelativeDistance() const { return m_dBallRelativeDistance; }
  // The fractions of a cycle after which the send timer fires: cycles
  // without a visual message, with one at the start and with one at the end
  // (the main thread lowers the last when too many commands get lost).
  void setSendFractions(double dNoSee, double dSeeBegin, double dSeeEnd);
  double getFractionWaitNoSee() const { return m_dWaitNoSee; }
  double getFractionWaitSeeBegin() const { return m_dWaitSeeBegin; }
  double getFractionWaitSeeEnd() const { return m_dWaitSeeEnd; }

  // --- the send moment of the cycle (the message thread's) -----------------------
  // When the last body sense was read, how long it had waited in the socket
  // before, the delay after its reading at which the cycle's commands are to
  // go out, and the cycle's length (all but the first in microseconds).
  void setSenseArrival(std::chrono::steady_clock::time_point t, int iReadDelay, int iSendDelay,
                       int iStep) {
    m_timeSenseArrival = t;
    m_iSenseReadDelay = iReadDelay;
    m_iSendDelay = iSendDelay;
    m_iStep = iStep;
  }
  std::chrono::steady_clock::time_point getSenseArrival() const { return m_timeSenseArrival; }
  int getSenseReadDelay() const { return m_iSenseReadDelay; }
  int getSendDelay() const { return m_iSendDelay; }
  int getStep() const { return m_iStep; }
  // Holes after a send that may have come late, as the command sender
  // judges them.
  void addLateHole() { ++m_iNrLateHoles; }
  int getNrLateHoles() const { return m_iNrLateHoles; }
  // Whether the visual messages' pattern expects one in the cycle.
  void setVisualExpected(bool b) { m_bVisualExpected = b; }
  bool isVisualExpected() const { return m_bVisualExpected; }

  // --- hand-over ----------------------------------------------------------------
  bool hasNewInfo() const { return m_bNewInfo; }
  void clearNewInfo() { m_bNewInfo = false; }
  // Forgets the events, parameters and pending player types once the main
  // thread has applied them.
  void clearApplied();

private:
  SenseEvent* addEvent(SenseEvent::Kind kind);

  Time m_timeLastSenseMessage{0, 1};
  Time m_timeLastSeeMessage{-1, 0};
  Time m_timeLastRefereeMessage{-1, 0};
  bool m_bNewInfo = false;

  int m_iPlayerNumber = -1;
  SideT m_sideSide = SIDE_ILLEGAL;
  ObjectT m_agentObjectType = OBJECT_ILLEGAL;
  char m_strTeamName[64] = "";
  char m_strOpponentTeamName[64] = "Opponent";

  AgentSense m_agentSense;
  CommandRecord m_commands;

  char m_strLastSeeMessage[MAX_MSG + 1] = "";
  char m_strLastSenseMessage[MAX_MSG + 1] = "";
  char m_strLastHearMessage[MAX_MSG + 1] = "";
  unsigned m_iSeeMessageCount = 0;

  SenseEvent m_events[MAX_EVENTS];
  int m_iNrEvents = 0;
  int m_iNrDroppedEvents = 0;

  SideT m_sidePenalty = SIDE_ILLEGAL;
  Time m_timeCheckBall{-1, 0};
  BallStatusT m_bsCheckBall = BS_ILLEGAL;
  bool m_bTeamGraphicOk[32][8] = {};
  int m_iTeamGraphicOkCount = 0;

  char m_strPlayerMsg[MAX_MSG + 1] = "";
  int m_iCycleMsg = -1;
  Time m_timePlayerMsg{-1, 0};
  int m_iMessageSender = 0;
  unsigned m_iPlayerMsgCount = 0;

  PendingParam m_params[MAX_PARAMS];
  int m_iNrParams = 0;
  HeteroPlayerSettings m_heteroTypes[MAX_HETERO_TYPES];
  bool m_bHeteroKnown[MAX_HETERO_TYPES] = {};
  bool m_bHeteroPending[MAX_HETERO_TYPES] = {};

  std::chrono::steady_clock::time_point m_timeSenseArrival{};
  int m_iSenseReadDelay = 0;
  int m_iSendDelay = 0;
  int m_iStep = 0;
  bool m_bVisualExpected = true;
  int m_iNrLateHoles = 0;

  double m_dBallRelativeDistance = UnknownDoubleValue;
  double m_dWaitNoSee = 0.61;
  double m_dWaitSeeBegin = 0.70;
  double m_dWaitSeeEnd = 0.85;
};

// Seconds between two visual messages relative to normal width and high
// quality: 0.5 narrow, 1 normal, 2 wide, halved for low quality; 0 for an
// unknown width or quality.
double getViewFrequency(ViewAngleT va, ViewQualityT vq);

#endif
