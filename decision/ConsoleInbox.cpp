/*
 * Passes text lines between threads through a fixed ring, one mutex guarding its indices, count
 * and closed flag.
 */
#include "decision/ConsoleInbox.h"

#include <cstring>

bool ConsoleInbox::post(const char* strLine) {
  std::unique_lock<std::mutex> lock(m_mutex);
  m_cond.wait(lock, [this] { return m_bClosed || m_iCount < CAPACITY; });
  if (m_bClosed) return false;
  // The free slot follows the newest line: first 6 and count 3 give (6 + 3) % 8 = 1.
  char* strSlot = m_strLines[(m_iFirst + m_iCount) % CAPACITY];
  std::strncpy(strSlot, strLine, MAX_LINE - 1);
  strSlot[MAX_LINE - 1] = '\0';
  ++m_iCount;
  return true;
}

bool ConsoleInbox::take(char* strOut) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Closing does not stop take(), so lines already queued can still be fetched.
    if (m_iCount == 0) return false;
    std::memcpy(strOut, m_strLines[m_iFirst], MAX_LINE);
    m_iFirst = (m_iFirst + 1) % CAPACITY;
    --m_iCount;
  }
  m_cond.notify_all();
  return true;
}

void ConsoleInbox::close() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bClosed = true;
  }
  m_cond.notify_all();
}

bool ConsoleInbox::isClosed() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_bClosed;
}
