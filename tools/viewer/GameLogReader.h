#pragma once

#include "tools/viewer/MatchLog.h"

#include <istream>
#include <ostream>
#include <string>

// GameLogReader: reads a text game log of version 5 ("ULG5") into a
// MatchLog. A log the viewer cannot show (missing, empty, of another
// version, not a game log, damaged in the middle, without a single show
// record) gives false and one message line beginning with "(viewer)" on the
// message stream. A log cut off inside its last record, or ending without
// the server's result message, still reads: the complete records are kept,
// a message says what happened, and the match's notes carry it to the page.
namespace viewer {

class GameLogReader {
public:
  explicit GameLogReader(std::ostream& messages) : m_messages(messages) {}

  bool readFile(const std::string& path, MatchLog& match);
  // `name` stands for the log in messages.
  bool read(std::istream& in, const std::string& name, MatchLog& match);

private:
  bool checkVersion(const std::string& first);
  // One record after the version line; false when it cannot be read, with
  // the reason in `error`.
  bool readRecord(const std::string& line, MatchLog& match, std::string& error);
  bool readPlayMode(const std::string& line, MatchLog& match);
  bool readTeam(const std::string& line, MatchLog& match);
  bool readMessage(const std::string& line, MatchLog& match);
  void readGoalWidth(const std::string& line, MatchLog& match);
  void finish(MatchLog& match);
  void note(MatchLog& match, const std::string& text);

  std::ostream& m_messages;
  std::string m_name;
  int m_mode = -1;
  int m_teamLine = ShowFrame::kNoTeamLine;
};

} // namespace viewer
