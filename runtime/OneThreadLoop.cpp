#include "runtime/OneThreadLoop.h"

#include "base/Logger.h"
#include "config/PlayerSettings.h"
#include "runtime/ActHandler.h"
#include "runtime/Connection.h"
#include "runtime/SenseHandler.h"
#include "world/WorldModel.h"

#include <cerrno>
#include <poll.h>

OneThreadLoop::OneThreadLoop(Connection* connection, ActHandler* act, WorldModel* worldModel,
                             PlayerSettings* playerSettings)
    : m_connection(connection), m_act(act), m_worldModel(worldModel),
      m_playerSettings(playerSettings) {}

void OneThreadLoop::arm(int iMicroseconds) {
  m_deadline = Clock::now() + std::chrono::microseconds(iMicroseconds);
  m_bArmed = true;
}

bool OneThreadLoop::sendIfDue(Clock::time_point now) {
  if (!m_bArmed || now < m_deadline) return false;
  m_bArmed = false;
  m_iLastLateness = static_cast<int>(
      std::chrono::duration_cast<std::chrono::microseconds>(now - m_deadline).count());
  m_act->sendCommandsAtSendMoment();
  return true;
}

void OneThreadLoop::run(SenseHandler* sense, const std::function<bool()>& pass) {
  Log.log(1, "Starting to listen for server messages on the main thread");
  char strBuf[SenseHandler::BUFFER_SIZE];
  const auto timeOut = std::chrono::seconds(m_playerSettings->getServerTimeOut());
  Clock::time_point lastNews = Clock::now();
  while (m_connection->isConnected()) {
    // Step 1: wait for a datagram, at most until the send moment or the
    // server's time-out.
    Clock::time_point now = Clock::now();
    if (now - lastNews >= timeOut) return;
    Clock::time_point until = lastNews + timeOut;
    if (m_bArmed && m_deadline < until) until = m_deadline;
    const auto wait = until > now ? std::chrono::duration_cast<std::chrono::nanoseconds>(until - now)
                                  : std::chrono::nanoseconds(0);
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(wait.count() / 1000000000);
    ts.tv_nsec = static_cast<long>(wait.count() % 1000000000);
    pollfd pfd{m_connection->getSocket(), POLLIN, 0};
    const int iReady = ppoll(&pfd, 1, &ts, nullptr);
    if (iReady < 0 && errno != EINTR) return;

    // Step 2: a moment that came while waiting (or deciding) sends what the
    // last decision queued, before a new cycle's body sense can change the
    // cycle the commands are sent for.
    sendIfDue(Clock::now());
    if (iReady <= 0) continue;

    // Step 3: every datagram waiting, then one update and decision.
    while (true) {
      const int iRead = m_connection->readWaitingMessage(strBuf, SenseHandler::MAX_MSG);
      if (iRead < 0) return;
      if (iRead == 0) break;
      if (strBuf[0] != '\0') sense->analyzeMessage(strBuf);
    }
    if (!m_worldModel->getInbox().takeNewInformation()) continue;
    lastNews = Clock::now();
    if (!pass()) return;
  }
}
