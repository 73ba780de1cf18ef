/*
 * Runs an action on a thread of its own once an armed moment has come. Callers change the deadline
 * and the flags under the mutex; the thread looks at them again after a wake-up, clears the armed
 * flag and calls the action unlocked, so the action may itself arm or disarm. The thread waits in
 * a read of the kernel's timer or, without one, on the condition variable.
 */
#include "runtime/SendTimer.h"

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

SendTimer::SendTimer(std::function<void()> action) : m_action(std::move(action)) {
  m_iTimerFd = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC);
  // Started last, because run() picks its loop from m_iTimerFd without the lock.
  m_thread = std::thread([this] { run(); });
}

SendTimer::~SendTimer() {
  // The thread must have ended before the descriptor it reads is closed.
  stop();
  if (m_iTimerFd >= 0) close(m_iTimerFd);
}

void SendTimer::setKernelTimerLocked(long lNanoseconds) {
  itimerspec deadline{};
  // tv_nsec must stay below one second: 1500000000 ns become 1 s and 500000000 ns.
  deadline.it_value.tv_sec = lNanoseconds / 1000000000L;
  deadline.it_value.tv_nsec = lNanoseconds % 1000000000L;
  timerfd_settime(m_iTimerFd, 0, &deadline, nullptr);
}

void SendTimer::arm(int iMicroseconds) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bStop) return;
    // Taken before the kernel's timer is set, so that the timer cannot expire ahead of m_deadline:
    // runWithTimerFd() would drop such an early wake-up, and a one-shot timer gives no second one.
    m_deadline = std::chrono::steady_clock::now() + std::chrono::microseconds(iMicroseconds);
    m_bArmed = true;
    // A zero value would disarm the kernel's timer: the shortest wait is 1 ns.
    if (m_iTimerFd >= 0) {
      setKernelTimerLocked(iMicroseconds > 0 ? iMicroseconds * 1000L : 1L);
      return;
    }
  }
  m_cond.notify_all();
}

void SendTimer::disarm() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_bArmed || m_bStop) return;
  m_bArmed = false;
  if (m_iTimerFd >= 0) setKernelTimerLocked(0);
}

void SendTimer::stop() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bStop = true;
    if (m_iTimerFd >= 0) setKernelTimerLocked(1); // wakes the thread at once
  }
  m_cond.notify_all();
  // Waits for a running action to end, so the action itself must not call stop().
  if (m_thread.joinable()) m_thread.join();
}

void SendTimer::noteLateness(std::chrono::steady_clock::time_point deadline) {
  const auto late = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - deadline);
  m_iLastLateness.store(static_cast<int>(late.count()), std::memory_order_relaxed);
}

void SendTimer::run() {
  if (m_iTimerFd >= 0) {
    runWithTimerFd();
    return;
  }
  std::unique_lock<std::mutex> lock(m_mutex);
  while (!m_bStop) {
    if (!m_bArmed) {
      m_cond.wait(lock);
      continue;
    }
    const auto deadline = m_deadline;
    if (m_cond.wait_until(lock, deadline) != std::cv_status::timeout)
      continue; // re-armed, disarmed or stopped: look again
    // After a time-out the moment may still have been changed by another thread before this one
    // got the lock back.
    if (!m_bArmed || m_bStop || m_deadline != deadline) continue;
    m_bArmed = false;
    noteLateness(deadline);
    lock.unlock();
    m_action();
    lock.lock();
  }
}

void SendTimer::runWithTimerFd() {
  while (true) {
    std::uint64_t iExpirations = 0;
    const ssize_t n = read(m_iTimerFd, &iExpirations, sizeof(iExpirations));
    if (n < 0 && errno != EINTR && errno != EAGAIN) return;
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_bStop) return;
    // Re-armed for later or disarmed between the expiry and this look: the
    // kernel holds the new deadline, or none.
    if (n != static_cast<ssize_t>(sizeof(iExpirations)) || !m_bArmed ||
        std::chrono::steady_clock::now() < m_deadline)
      continue;
    m_bArmed = false;
    noteLateness(m_deadline);
    lock.unlock();
    m_action();
  }
}
