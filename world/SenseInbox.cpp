/*
 * Guards one SenseData with a mutex and turns its new-information flag into a wake-up, which
 * either waiting or polling then consumes.
 */
#include "world/SenseInbox.h"

#include "base/Logger.h"

#include <chrono>

SenseInbox::SenseInbox(const SenseInbox& other) {
  std::lock_guard<std::mutex> lock(other.m_mutex);
  m_data = other.m_data;
}

SenseInbox::Access::Access(SenseInbox& inbox) : m_inbox(inbox), m_lock(inbox.m_mutex) {}

SenseInbox::Access::~Access() {
  // The flag must be read before the unlock; notifying afterwards lets the woken thread take the
  // mutex at once.
  const bool bWake = m_inbox.m_data.hasNewInfo();
  m_lock.unlock();
  if (bWake) m_inbox.m_cond.notify_all();
}

bool SenseInbox::waitForNewInformation(int iTimeOutSeconds) {
  std::unique_lock<std::mutex> lock(m_mutex);
  // A flag already raised skips the wait, since its notification has gone by.
  if (!m_data.hasNewInfo()) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(iTimeOutSeconds);
    Log.log(2, "go into conditional wait");
    m_cond.wait_until(lock, deadline, [this] { return m_data.hasNewInfo(); });
    Log.log(2, "go out of conditional wait");
  }
  const bool bNewInfo = m_data.hasNewInfo();
  m_data.clearNewInfo();
  return bNewInfo;
}

bool SenseInbox::takeNewInformation() {
  std::lock_guard<std::mutex> lock(m_mutex);
  const bool bNewInfo = m_data.hasNewInfo();
  m_data.clearNewInfo();
  return bNewInfo;
}
