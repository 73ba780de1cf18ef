#include "tools/matchstats/LogFrameParser.h"

#include <cstdio>
#include <cstring>

namespace matchstats {

namespace {

// One player term, from its "((" up to (not including) the next player's.
void readPlayer(const char* p, const char* end, LogFrame& frame) {
  char side = 0;
  int unum = 0;
  LogPlayer pl;
  if (std::sscanf(p, "((%c %d) %d %x %lf %lf %lf %lf", &side, &unum, &pl.type, &pl.state, &pl.x,
                  &pl.y, &pl.vx, &pl.vy) != 8)
    return;
  if ((side != 'l' && side != 'r') || unum < 1 || unum > LogFrame::kTeamSize) return;
  // The counters: kick dash turn catch move turn_neck change_view say tackle
  // ... (a term without them keeps them at 0).
  const char* c = std::strstr(p, "(c ");
  if (c != nullptr && c < end) {
    int move = 0, neck = 0, view = 0, say = 0;
    std::sscanf(c, "(c %d %d %d %d %d %d %d %d %d", &pl.kicks, &pl.dashes, &pl.turns, &pl.catches,
                &move, &neck, &view, &say, &pl.tackles);
  }
  frame.players[(side == 'l' ? 0 : LogFrame::kTeamSize) + unum - 1] = pl;
}

} // namespace

bool LogFrameParser::parse(const char* record, LogFrame& frame) {
  frame = LogFrame{};
  if (std::sscanf(record, "(show %d", &frame.cycle) != 1) return false;
  const char* b = std::strstr(record, "((b) ");
  if (b == nullptr) return false;
  if (std::sscanf(b, "((b) %lf %lf %lf %lf", &frame.ballX, &frame.ballY, &frame.ballVx,
                  &frame.ballVy) != 4)
    return false;
  const char* p = std::strstr(b + 5, " ((");
  while (p != nullptr) {
    ++p;
    const char* next = std::strstr(p + 2, " ((");
    readPlayer(p, next != nullptr ? next : p + std::strlen(p), frame);
    p = next;
  }
  return true;
}

} // namespace matchstats
