#ifndef DECISION_CONSOLE_INBOX_H
#define DECISION_CONSOLE_INBOX_H

#include <condition_variable>
#include <cstddef>
#include <mutex>

// The hand-over of console lines from the thread that reads standard input
// to the main thread, which alone reads the world model and runs the skills.
// A fixed ring of lines behind one mutex: post() waits while the ring is
// full (a person types slower than the main loop takes lines), take() never
// waits. close() wakes a waiting post() for good, so the console thread can
// always end.
class ConsoleInbox {
public:
  static constexpr std::size_t MAX_LINE = 3300;
  static constexpr int CAPACITY = 8;

  // Copies the line (cut to MAX_LINE - 1 bytes); false once closed.
  bool post(const char* strLine);
  // Copies the oldest line into `strOut` (MAX_LINE bytes) and removes it;
  // false when there is none.
  bool take(char* strOut);
  void close();
  bool isClosed() const;

private:
  mutable std::mutex m_mutex;
  std::condition_variable m_cond;
  char m_strLines[CAPACITY][MAX_LINE] = {};
  int m_iFirst = 0;
  int m_iCount = 0;
  bool m_bClosed = false;
};

#endif
