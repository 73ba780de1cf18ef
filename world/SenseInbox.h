#ifndef WORLD_SENSE_INBOX_H
#define WORLD_SENSE_INBOX_H

#include "world/SenseData.h"

#include <condition_variable>
#include <mutex>

// The hand-over between the thread that reads the server's messages (and the
// command sender) and the main thread. All of it is one SenseData behind one
// mutex: a thread reaches the data only through an Access, which holds the
// lock for as long as it lives, so a message is recorded completely before
// anyone else sees it. When an access has raised the new-information flag,
// the main thread waiting in waitForNewInformation is woken as the access
// ends.
class SenseInbox {
public:
  class Access {
  public:
    explicit Access(SenseInbox& inbox);
    ~Access();
    Access(const Access&) = delete;
    Access& operator=(const Access&) = delete;

    SenseData* operator->() { return &m_inbox.m_data; }
    SenseData& operator*() { return m_inbox.m_data; }

  private:
    SenseInbox& m_inbox;
    std::unique_lock<std::mutex> m_lock;
  };

  SenseInbox() = default;
  // A fresh inbox, with a lock of its own, holding what `other` holds now
  // (taken under its lock): a copied world model starts from the same
  // identity, times and pending messages, and no thread feeds it.
  SenseInbox(const SenseInbox& other);
  SenseInbox& operator=(const SenseInbox&) = delete;

  Access access() { return Access(*this); }

  // Waits until new information has arrived or `iTimeOutSeconds` have passed
  // (on a monotonic clock), clears the flag and returns whether it was
  // raised. Spurious wake-ups are waited through; a flag raised right at the
  // deadline still counts.
  bool waitForNewInformation(int iTimeOutSeconds);
  // Whether new information has arrived, without waiting; clears the flag.
  bool takeNewInformation();

private:
  mutable std::mutex m_mutex;
  std::condition_variable m_cond;
  SenseData m_data;
};

#endif
