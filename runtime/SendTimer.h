#ifndef RUNTIME_SEND_TIMER_H
#define RUNTIME_SEND_TIMER_H

#include "runtime/SendMoment.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// A one-shot timer on the monotonic clock with its own thread. The message
// thread arms it on every body sense; when it expires, the thread calls the
// action (the command sender) outside any lock of the timer's. Arming again
// before expiry replaces the deadline, disarming cancels it. Nothing runs in
// a signal handler, so the action may lock and log like any other code.
//
// The kernel keeps the deadline (a timer file descriptor): arming and
// disarming are one system call each and never wake the thread, which wakes
// only at the send moment. Without a timer descriptor the thread waits on a
// condition variable, as the fallback.
class SendTimer : public SendMoment {
public:
  explicit SendTimer(std::function<void()> action);
  ~SendTimer() override;
  SendTimer(const SendTimer&) = delete;
  SendTimer& operator=(const SendTimer&) = delete;

  void arm(int iMicroseconds) override;
  void disarm() override;
  // Ends the thread; no action runs after stop() has returned.
  void stop();
  // How long after its deadline the last action began (microseconds).
  int getLastLateness() const override { return m_iLastLateness.load(std::memory_order_relaxed); }

private:
  void run();
  void runWithTimerFd();
  void noteLateness(std::chrono::steady_clock::time_point deadline);
  // Sets the kernel's deadline, zero to disarm; under m_mutex.
  void setKernelTimerLocked(long lNanoseconds);

  std::function<void()> m_action;
  std::mutex m_mutex;
  std::condition_variable m_cond;
  int m_iTimerFd = -1;
  bool m_bArmed = false;
  bool m_bStop = false;
  std::chrono::steady_clock::time_point m_deadline;
  std::atomic<int> m_iLastLateness{0};
  std::thread m_thread;
};

#endif
