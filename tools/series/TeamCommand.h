#pragma once

#include <string>

// TeamCommand: the command line that starts one side of a match, a shell
// command with placeholders: {host}, {port}, {coach_port} (the port of the
// server's online coach), {team} and {dir} (a folder for its logs). With
// {unum} it starts one player and is run once per player number, 1 (the
// goalkeeper) to 11; without, it starts the whole team.
namespace series {

class TeamCommand {
public:
  explicit TeamCommand(std::string text = "") : m_text(std::move(text)) {}

  bool empty() const { return m_text.empty(); }
  bool perPlayer() const { return m_text.find("{unum}") != std::string::npos; }
  const std::string& text() const { return m_text; }
  // The command with every placeholder filled in (unum 0: no number).
  std::string expand(const std::string& host, int port, const std::string& team,
                     const std::string& dir, int unum, int coachPort = 0) const;

private:
  std::string m_text;
};

} // namespace series
