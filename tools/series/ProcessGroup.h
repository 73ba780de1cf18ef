#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// ProcessGroup: shell commands started in one process group of their own,
// so that everything they start in turn (a team script's players) can be
// stopped together. Output goes to a file per command.
namespace series {

class ProcessGroup {
public:
  ProcessGroup() = default;
  ~ProcessGroup();
  ProcessGroup(const ProcessGroup&) = delete;
  ProcessGroup& operator=(const ProcessGroup&) = delete;

  // Runs `command` with /bin/sh, standard output and error into `logPath`;
  // false when it cannot be started.
  bool start(const std::string& command, const std::string& logPath);
  // True while the first command started is still running.
  bool leaderRunning();
  // Asks the whole group to stop, waits up to `graceMs`, then kills it.
  void stop(int graceMs);
  bool empty() const { return m_pids.empty(); }

private:
  void reap();

  pid_t m_group = -1;
  std::vector<pid_t> m_pids;
  bool m_leaderDone = false;
};

} // namespace series
