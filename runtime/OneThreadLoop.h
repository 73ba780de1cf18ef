#ifndef RUNTIME_ONE_THREAD_LOOP_H
#define RUNTIME_ONE_THREAD_LOOP_H

#include "runtime/SendMoment.h"

#include <chrono>
#include <functional>

class ActHandler;
class Connection;
class PlayerSettings;
class SenseHandler;
class WorldModel;

// The player on one thread: it waits for the server's datagrams and for the
// cycle's send moment in one wait, reads every datagram that is waiting,
// then updates and decides once, and sends at the send moment (or right
// after a visual message, as the main loop does). Two threads handing each
// message over cost more processor time than the message itself: each
// hand-over wakes a thread.
//
// It is the send moment the message handling arms on a body sense; it
// keeps the moment on the monotonic clock and is the wait's time-out.
class OneThreadLoop : public SendMoment {
public:
  OneThreadLoop(Connection* connection, ActHandler* act, WorldModel* worldModel,
                PlayerSettings* playerSettings);
  OneThreadLoop(const OneThreadLoop&) = delete;
  OneThreadLoop& operator=(const OneThreadLoop&) = delete;

  void arm(int iMicroseconds) override;
  void disarm() override { m_bArmed = false; }
  int getLastLateness() const override { return m_iLastLateness; }

  // Plays until the server falls silent (no body sense or visual message for
  // the server time-out), a receive fails or `pass` (the main loop's pass:
  // update, decision, the send after a visual message) says the match is
  // over; then the caller prints the statistics.
  void run(SenseHandler* sense, const std::function<bool()>& pass);

private:
  using Clock = std::chrono::steady_clock;

  // Sends if the moment has come; true if it had.
  bool sendIfDue(Clock::time_point now);

  Connection* m_connection;
  ActHandler* m_act;
  WorldModel* m_worldModel;
  PlayerSettings* m_playerSettings;
  bool m_bArmed = false;
  Clock::time_point m_deadline;
  int m_iLastLateness = 0;
};

#endif
