/*
 * Turns a text game log into a MatchLog of frames, team lines, goals and messages. readFile opens
 * the log, and read checks the first line and passes each later one to readRecord, which picks a
 * parser by the leading word. Play mode and team records leave their index in m_mode and
 * m_teamLine, and each show record copies both into its frame, so lines must be handled in file
 * order. finish then settles the frame numbers that were open while reading. Failures return false
 * with a text in m_messages.
 */
#include "tools/viewer/GameLogReader.h"

#include "tools/viewer/LogCursor.h"
#include "tools/viewer/ShowParser.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>
#include <sys/stat.h>

namespace viewer {

namespace {

constexpr const char* kVersionLine = "ULG5";

// compare looks at no more characters than the text has, so a text shorter than the prefix is
// simply unequal.
bool startsWith(const std::string& text, const char* prefix) {
  return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// A record's brackets close exactly at its end (quoted text aside).
bool isWholeTerm(const std::string& line) {
  LogCursor cursor(line.c_str());
  return cursor.skipTerm() && cursor.atEnd();
}

// The record's leading word, for messages: "(team", "(msg", ... or the
// first characters of a line that is no record.
std::string recordKind(const std::string& line) {
  // Stops at a space, at a byte outside printable ASCII or after 24 characters, which keeps binary
  // data and long lines out of the messages.
  std::size_t n = 0;
  while (n < line.size() && n < 24 && line[n] != ' ' &&
         static_cast<unsigned char>(line[n]) >= 0x21 && static_cast<unsigned char>(line[n]) < 0x7f)
    ++n;
  return line.substr(0, n);
}

} // namespace

bool GameLogReader::readFile(const std::string& path, MatchLog& match) {
  struct stat st;
  // On some systems a folder can be opened as a stream and fails only when read, so it is ruled
  // out first to give a clear message.
  if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    m_messages << "(viewer) " << path << " is a folder, not a game log\n";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    m_messages << "(viewer) cannot open " << path << ": " << std::strerror(errno) << "\n";
    return false;
  }
  return read(in, path, match);
}

// Tells three kinds of wrong file apart. "ULG4" has a digit as text and is reported as version 4;
// a binary log has the raw byte 1 to 9 after "ULG"; anything else, such as "ULG5x", is no game
// log.
bool GameLogReader::checkVersion(const std::string& first) {
  if (first == kVersionLine) return true;
  if (startsWith(first, "ULG") && first.size() >= 4) {
    const unsigned char v = static_cast<unsigned char>(first[3]);
    std::size_t digits = 3;
    while (digits < first.size() && digits < 6 && first[digits] >= '0' && first[digits] <= '9')
      ++digits;
    if (digits > 3 && digits == first.size() && first != "ULG5") {
      m_messages << "(viewer) " << m_name << " is a game log of version " << first.substr(3)
                 << "; the viewer reads version 5 (first line \"ULG5\")\n";
      return false;
    }
    if (v >= 1 && v <= 9) {
      m_messages << "(viewer) " << m_name << " is a binary game log of version "
                 << static_cast<int>(v) << "; the viewer reads the text version 5 (\"ULG5\")\n";
      return false;
    }
  }
  m_messages << "(viewer) " << m_name
             << " is not a game log: its first line is not \"ULG5\" (text game log, version 5)\n";
  return false;
}

bool GameLogReader::read(std::istream& in, const std::string& name, MatchLog& match) {
  m_name = name;
  m_mode = -1;
  m_teamLine = ShowFrame::kNoTeamLine;
  // The caller's earlier contents are gone from here on, even if reading fails later.
  match = MatchLog();

  // Step 1: the version line.
  std::string line;
  if (!std::getline(in, line)) {
    if (in.bad())
      m_messages << "(viewer) cannot read " << m_name << ": " << std::strerror(errno) << "\n";
    else
      m_messages << "(viewer) " << m_name << " is empty: there is no game log to show\n";
    return false;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (!checkVersion(line)) return false;

  // Step 2: the records. Only the last line may be unreadable: a log cut
  // off while the server was writing it.
  long number = 1;
  std::string error;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (readRecord(line, match, error)) continue;
    // A bad line is forgiven only if nothing follows it. getline has already taken the line's own
    // newline, so a bad last line counts as last with or without one.
    if (in.peek() != std::char_traits<char>::eof()) {
      m_messages << "(viewer) " << m_name << " line " << number << " cannot be read (" << error
                 << "): the log is damaged\n";
      return false;
    }
    // Without any frame the note would be pointless, as step 3 then rejects the log anyway.
    if (!match.frames.empty()) {
      note(match, "The log ends in the middle of a record (line " + std::to_string(number) +
                      "): it was cut off; the viewer shows the " +
                      std::to_string(match.frames.size()) + " complete frames before it.");
    }
    break;
  }
  // The loop ends in the same way at the end of the file and on a read error; bad() tells the two
  // apart.
  if (in.bad()) {
    m_messages << "(viewer) cannot read " << m_name << ": " << std::strerror(errno) << "\n";
    return false;
  }

  // Step 3: a log without a single step cannot be shown.
  if (match.frames.empty()) {
    m_messages << "(viewer) " << m_name
               << " holds no show record (the log was cut off before the first step, or the match"
                  " never kicked off): there is nothing to show\n";
    return false;
  }
  finish(match);
  return true;
}

bool GameLogReader::readRecord(const std::string& line, MatchLog& match, std::string& error) {
  if (line.empty()) return true;
  if (startsWith(line, "(show ")) {
    ShowFrame frame;
    // Only frames that come before the first play mode record need this name, so it is asked for
    // no earlier than that.
    if (m_mode < 0) m_mode = match.modeIndex("unknown");
    frame.mode = m_mode;
    frame.teamLine = m_teamLine;
    if (!ShowParser::parse(line.c_str(), frame, error)) {
      error = "\"(show\" record: " + error;
      return false;
    }
    // The frame is added only after it was parsed completely, so a cut-off record leaves no
    // half-filled frame behind.
    match.frames.push_back(frame);
    return true;
  }
  bool ok = true;
  if (startsWith(line, "(playmode "))
    ok = readPlayMode(line, match);
  else if (startsWith(line, "(team "))
    ok = readTeam(line, match);
  else if (startsWith(line, "(msg "))
    ok = readMessage(line, match);
  else {
    // Parameter lines and records the viewer does not draw.
    ok = isWholeTerm(line);
    if (ok && startsWith(line, "(server_param ")) readGoalWidth(line, match);
  }
  if (!ok) error = "incomplete or malformed record \"" + recordKind(line) + "\"";
  return ok;
}

// m_mode changes only once the whole line has matched. The cycle is checked for form but not kept.
bool GameLogReader::readPlayMode(const std::string& line, MatchLog& match) {
  LogCursor cursor(line.c_str());
  long cycle = 0;
  std::string word;
  if (!cursor.literal("(playmode ") || !cursor.integer(0, INT_MAX, cycle) || !cursor.word(word) ||
      !cursor.literal(")") || !cursor.atEnd())
    return false;
  m_mode = match.modeIndex(word);
  return true;
}

bool GameLogReader::readTeam(const std::string& line, MatchLog& match) {
  LogCursor cursor(line.c_str());
  long cycle = 0;
  TeamLine team;
  long values[6] = {0, 0, 0, 0, 0, 0};
  if (!cursor.literal("(team ") || !cursor.integer(0, INT_MAX, cycle) ||
      !cursor.word(team.names[0]) || !cursor.word(team.names[1]) ||
      !cursor.integer(0, INT_MAX, values[0]) || !cursor.integer(0, INT_MAX, values[1]))
    return false;
  // The short form closes after the two scores. Otherwise four penalty numbers must follow before
  // the bracket; in the short form they stay 0 and `penalties` is not set here.
  if (!cursor.literal(")")) {
    for (int i = 0; i < 4; ++i)
      if (!cursor.integer(0, INT_MAX, values[2 + i])) return false;
    if (!cursor.literal(")")) return false;
    team.penalties = true;
  }
  if (!cursor.atEnd()) return false;
  team.cycle = static_cast<int>(cycle);
  team.score[0] = static_cast<int>(values[0]);
  team.score[1] = static_cast<int>(values[1]);
  for (int i = 0; i < 4; ++i)
    team.penalty[i] = static_cast<int>(values[2 + i]);

  // A goal is a rise of a side's score; it shows from the next frame on.
  if (!match.teamLines.empty()) {
    const TeamLine& before = match.teamLines.back();
    for (int side = 0; side < 2; ++side) {
      // Each point gets its own mark: a rise from 1 to 3 gives marks for 2 and 3, while an equal
      // or lower score gives none. The other side's score is taken from the line before.
      for (int n = before.score[side] + 1; n <= team.score[side]; ++n) {
        GoalMark goal;
        // This is the index the next frame will get. If no frame follows, finish moves it back to
        // the last one.
        goal.frame = static_cast<int>(match.frames.size());
        goal.cycle = team.cycle;
        goal.left = side == 0;
        goal.score[0] = side == 0 ? n : before.score[0];
        goal.score[1] = side == 1 ? n : before.score[1];
        match.goals.push_back(goal);
      }
    }
  }
  match.teamLines.push_back(team);
  // Set after the push, so that later frames point at the line just added.
  m_teamLine = static_cast<int>(match.teamLines.size()) - 1;
  return true;
}

bool GameLogReader::readMessage(const std::string& line, MatchLog& match) {
  LogCursor cursor(line.c_str());
  long cycle = 0;
  long board = 0;
  if (!cursor.literal("(msg ") || !cursor.integer(0, INT_MAX, cycle) ||
      !cursor.integer(INT_MIN, INT_MAX, board) || cursor.peek() != '"')
    return false;
  const std::size_t open = static_cast<std::size_t>(cursor.position() - line.c_str());
  // The text may contain quotes itself, so the last quote on the line closes it: "say "hi"" yields
  // say "hi". If that is also the opening quote, or more than a bracket follows, the record is
  // malformed.
  const std::size_t close = line.rfind('"');
  if (close == open || line.compare(close, std::string::npos, "\")") != 0) return false;
  BoardMessage message;
  // Messages belong to the frame before them. Ahead of the first frame this gives -1, which finish
  // turns into 0.
  message.frame = static_cast<int>(match.frames.size()) - 1;
  message.cycle = static_cast<int>(cycle);
  message.board = static_cast<int>(board);
  message.text = line.substr(open + 1, close - open - 1);
  if (startsWith(message.text, "(result ")) match.finished = true;
  match.messages.push_back(message);
  return true;
}

// A missing or unusable width is no error: match.goalWidth then keeps its value. Only widths above
// 0 and below 60 are taken.
void GameLogReader::readGoalWidth(const std::string& line, MatchLog& match) {
  const std::size_t at = line.find("(goal_width ");
  if (at == std::string::npos) return;
  LogCursor cursor(line.c_str() + at + std::strlen("(goal_width "));
  double width = 0.0;
  if (cursor.number(width) && width > 0.0 && width < 60.0) match.goalWidth = width;
}

// Needs at least one frame, which read has made sure of. With 5 frames, a goal noted for frame 5
// moves to frame 4.
void GameLogReader::finish(MatchLog& match) {
  // Records after the last show belong to the last frame.
  const int last = static_cast<int>(match.frames.size()) - 1;
  for (GoalMark& goal : match.goals)
    if (goal.frame > last) goal.frame = last;
  for (BoardMessage& message : match.messages)
    if (message.frame < 0) message.frame = 0;
  if (!match.finished) {
    note(match, "The log ends at cycle " + std::to_string(match.frames.back().cycle) +
                    " without the match's result: the match was cut off or had not finished.");
  }
}

// The text goes to the message stream with the log's name and into the match without it, so it
// stays with the data.
void GameLogReader::note(MatchLog& match, const std::string& text) {
  m_messages << "(viewer) " << m_name << ": " << text << "\n";
  match.notes.push_back(text);
}

} // namespace viewer
