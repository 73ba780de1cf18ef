#include "runtime/SendTimer.h"

SendTimer::SendTimer(std::function<void()> action) : m_action(std::move(action)) {
  m_thread = std::thread([this] { run(); });
}

SendTimer::~SendTimer() {
  stop();
}

void SendTimer::arm(int iMicroseconds) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_deadline = std::chrono::steady_clock::now() + std::chrono::microseconds(iMicroseconds);
    m_bArmed = true;
  }
  m_cond.notify_all();
}

void SendTimer::disarm() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_bArmed = false;
}

void SendTimer::stop() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bStop = true;
  }
  m_cond.notify_all();
  if (m_thread.joinable()) m_thread.join();
}

void SendTimer::run() {
  std::unique_lock<std::mutex> lock(m_mutex);
  while (!m_bStop) {
    if (!m_bArmed) {
      m_cond.wait(lock);
      continue;
    }
    const auto deadline = m_deadline;
    if (m_cond.wait_until(lock, deadline) != std::cv_status::timeout)
      continue; // re-armed, disarmed or stopped: look again
    if (!m_bArmed || m_bStop || m_deadline != deadline) continue;
    m_bArmed = false;
    lock.unlock();
    m_action();
    lock.lock();
  }
}
