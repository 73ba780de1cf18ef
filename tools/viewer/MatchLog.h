#pragma once

#include "tools/viewer/ShowFrame.h"

#include <string>
#include <vector>

// MatchLog: everything the viewer takes from one game log: the frames (one
// per "show" record, in the log's order; stoppages repeat a cycle number),
// the play mode words and team lines they refer to, the goals, the message
// board, the goal width, and notes about the log itself (cut off, no
// result) that the page shows to its reader.
namespace viewer {

struct TeamLine {
  int cycle = 0;
  std::string names[2]; // "null" for a side without a team
  int score[2] = {0, 0};
  bool penalties = false;
  int penalty[4] = {0, 0, 0, 0}; // left scored, left missed, right scored, right missed
};

struct GoalMark {
  int frame = 0; // the first frame with the new score
  int cycle = 0;
  bool left = true; // scored by the left team
  int score[2] = {0, 0};
};

struct BoardMessage {
  int frame = 0;
  int cycle = 0;
  int board = 0;
  std::string text;
};

struct MatchLog {
  std::vector<ShowFrame> frames;
  std::vector<std::string> modes;
  std::vector<TeamLine> teamLines;
  std::vector<GoalMark> goals;
  std::vector<BoardMessage> messages;
  double goalWidth = 14.02;
  bool finished = false; // the server's result message is in the log
  std::vector<std::string> notes;

  // The index of a play mode word, added to the table when new.
  int modeIndex(const std::string& word);
};

} // namespace viewer
