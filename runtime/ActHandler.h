#ifndef RUNTIME_ACT_HANDLER_H
#define RUNTIME_ACT_HANDLER_H

#include "runtime/SendStatistics.h"
#include "soccer/CommandQueue.h"
#include "soccer/SoccerCommand.h"
#include "soccer/Time.h"

#include <mutex>

class Connection;
class SenseData;
class SendMoment;
class ServerSettings;
class WorldModel;

// The command queue of one cycle: one primary command (dash, turn, kick,
// catch, move, tackle: the server performs one of them per cycle) and up to
// nine others, at most one of each kind. sendCommands() joins them into one
// datagram and sends it at most once per cycle, and not while the server has
// not yet performed the commands sent before (a catch goes anyway). What was
// sent is recorded in the world model's inbox, so the next update can
// predict its effect and check that it was performed.
//
// Threads: the main thread (and the console) fills the queue; the send timer
// and the main thread send. One lock guards the queue and the time of the
// last send, so the once-per-cycle rule holds whoever calls.
class ActHandler : public CommandQueue {
public:
  static constexpr int MAX_OTHERS = 9;
  static constexpr int MAX_DATAGRAM = 3320;

  ActHandler(Connection* connection, WorldModel* worldModel, ServerSettings* serverSettings);
  ActHandler(const ActHandler&) = delete;
  ActHandler& operator=(const ActHandler&) = delete;

  // The cycle's send moment: a send of the cycle cancels it,
  // since at that moment it would find the cycle's datagram gone already.
  void setSendMoment(SendMoment* timer) { m_timer = timer; }

  // hold_back_after: 0 holds a cycle's commands back whenever the server
  // has not counted the ones sent the cycle before; a fraction f only when
  // those left f of the cycle or later after the body sense's receipt.
  void setHoldBackAfter(double dFraction) { m_dHoldBackAfter = dFraction; }

  bool putCommandInQueue(SoccerCommand command) override;
  bool sendCommands() override;
  // The send timer's send at the cycle's send moment.
  bool sendCommandsAtSendMoment();
  void emptyQueue() override;
  bool isQueueEmpty() override;

  bool sendCommand(SoccerCommand command) override;
  // The slow send of the registration and the console: empties the queue,
  // waits a simulator step before and after sending.
  bool sendMessage(const char* strMsg) override;
  bool sendCommandDirect(SoccerCommand command) override;
  bool sendMessageDirect(const char* strMsg) override;

  Time getTimeLastSent() override;
  SendStatistics getStatistics();

private:
  enum class Outcome { NONE, SENT, HELD_BACK, NOTHING_QUEUED, FAILED };
  // A send this late in its cycle (from the body sense's receipt, per cent)
  // may reach the server in the next one.
  static constexpr double LATE_SEND_PERCENT = 90.0;

  bool sendCommandsBy(bool bByTimer);
  void emptyQueueLocked();
  // The statistics of a send attempt in cycle `now`; under both locks.
  void noteAttemptLocked(Time now);
  void noteHoleLocked(Time now, SenseData& in);
  void noteOutcomeLocked(Outcome outcome);

  Connection* m_connection;
  ServerSettings* m_serverSettings;
  WorldModel* m_worldModel;
  SendMoment* m_timer = nullptr;
  std::mutex m_mutex;
  SoccerCommand m_cmdPrimary;
  SoccerCommand m_cmdOthers[MAX_OTHERS + 1];
  int m_iNrOthers = 0;
  Time m_timeLastSent{-1, 0};
  double m_dHoldBackAfter = 0.0;

  SendStatistics m_stats;
  Time m_timeAttempt{-1, 0};
  Outcome m_outcome = Outcome::NONE;
  Time m_timeHoleNoted{-1, 0};
  // The last send: by the timer or not, how long after the body sense's
  // receipt, whether that was read late, and whether the timer woke late
  // or the main loop sent after the cycle's send moment.
  bool m_bLastByTimer = false;
  bool m_bLastLateRead = false;
  int m_iLastReadDelay = 0;
  bool m_bLastLateWakeUp = false;
  bool m_bLastAfterMoment = false;
  double m_dLastDelayPercent = 0.0;
};

// The one command queue of the process.
extern ActHandler* ACT;

#endif
