/*
 * Runs shell commands as children in a shared process group and ends them together. The first
 * start creates the group and lends it its pid as number; later starts join it. Ended children are
 * collected by polling, and stopping resets the state, so the object can then start a new group.
 */
#include "tools/series/ProcessGroup.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace series {

// With no grace time the wait loop ends at once, so children still there get SIGKILL right after
// SIGTERM.
ProcessGroup::~ProcessGroup() {
  stop(0);
}

bool ProcessGroup::start(const std::string& command, const std::string& logPath) {
  const pid_t pid = ::fork();
  if (pid < 0) return false;
  if (pid == 0) {
    // The child: into the group (a new one for the first command), output
    // into its file, then the shell.
    ::setpgid(0, m_group > 0 ? m_group : 0);
    const int fd = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      ::dup2(fd, 1);
      ::dup2(fd, 2);
      ::close(fd);
    }
    const int devnull = ::open("/dev/null", O_RDONLY);
    if (devnull >= 0) {
      ::dup2(devnull, 0);
      ::close(devnull);
    }
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // Set the group from this side too, so it exists before anyone signals it.
  ::setpgid(pid, m_group > 0 ? m_group : pid);
  if (m_group <= 0) m_group = pid;
  m_pids.push_back(pid);
  return true;
}

void ProcessGroup::reap() {
  for (std::size_t i = 0; i < m_pids.size();) {
    int status = 0;
    const pid_t r = ::waitpid(m_pids[i], &status, WNOHANG);
    // waitpid gives 0 while the child runs. ECHILD means there is no such child left to wait for,
    // so its entry goes too.
    if (r == m_pids[i] || (r < 0 && errno == ECHILD)) {
      // Once the leader is erased another pid moves to index 0, but it differs from m_group.
      if (i == 0 && m_pids[i] == m_group) m_leaderDone = true;
      m_pids.erase(m_pids.begin() + static_cast<long>(i));
      continue;
    }
    ++i;
  }
}

bool ProcessGroup::leaderRunning() {
  if (m_group <= 0 || m_leaderDone) return false;
  reap();
  return !m_leaderDone;
}

void ProcessGroup::stop(int graceMs) {
  if (m_group <= 0) return;
  reap();
  // The negative number addresses the whole group, including processes that the commands started
  // and that stayed in it.
  if (!m_pids.empty()) ::kill(-m_group, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(graceMs);
  while (!m_pids.empty() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    reap();
  }
  if (!m_pids.empty()) {
    ::kill(-m_group, SIGKILL);
    for (pid_t pid : m_pids) {
      int status = 0;
      ::waitpid(pid, &status, 0);
    }
    m_pids.clear();
  }
  m_group = -1;
  m_leaderDone = false;
}

} // namespace series
