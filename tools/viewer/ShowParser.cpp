/*
 * Reads a show record from left to right with one LogCursor that is handed down from the record to
 * its players and to their sub-terms. Each helper starts where the one before it stopped, so the
 * order of the calls is the grammar of the record. The first mismatch fills the error text and
 * returns false through all levels. The result is gathered in a local frame and copied to the
 * caller's only after the record's end has been checked, so a failed parse leaves that frame as it
 * was.
 */
#include "tools/viewer/ShowParser.h"

#include "tools/viewer/LogCursor.h"

#include <climits>

namespace viewer {

namespace {

// Returns false in every case, so that a caller can report and leave in one statement. The column
// is where the cursor stopped, which may be inside the term named by the message.
bool fail(std::string& error, const char* what, const LogCursor& cursor) {
  error = std::string("expected ") + what + " at column " + std::to_string(cursor.column());
  return false;
}

bool numbers(LogCursor& cursor, double* values, int count) {
  for (int i = 0; i < count; ++i)
    if (!cursor.number(values[i])) return false;
  return true;
}

// "(v h 90)": quality letter and cone width.
bool readView(LogCursor& cursor, ShowPlayer& player) {
  long width = 0;
  if (cursor.literal("h"))
    player.highQuality = true;
  else if (cursor.literal("l"))
    player.highQuality = false;
  else
    return false;
  if (!cursor.integer(0, 360, width) || !cursor.literal(")")) return false;
  player.viewWidth = static_cast<int>(width);
  return true;
}

// The sub-terms after the angles up to the player's ')': view and stamina
// must be there; focus, counters and terms the viewer does not know are
// stepped over.
bool readPlayerTerms(LogCursor& cursor, ShowPlayer& player, std::string& error) {
  bool view = false;
  bool stamina = false;
  for (;;) {
    if (cursor.literal(")")) break;
    double values[4];
    // The blank belongs to the match: it keeps a longer name that starts with v from being taken
    // for the view term, and such a term then goes to skipTerm.
    if (cursor.literal("(v ")) {
      if (!readView(cursor, player)) return fail(error, "a view mode such as \"(v h 90)\"", cursor);
      view = true;
    } else if (cursor.literal("(s ")) {
      if (!numbers(cursor, values, 4) || !cursor.literal(")"))
        return fail(error, "four stamina values", cursor);
      // Only the first of the four values is kept; the others are read to prove the term is whole.
      player.stamina = values[0];
      stamina = true;
    } else if (cursor.peek() == '(') {
      if (!cursor.skipTerm()) return fail(error, "a closing bracket", cursor);
    } else {
      return fail(error, "a player's sub-term or ')'", cursor);
    }
  }
  if (!view || !stamina) {
    return fail(error, view ? "a stamina term in the player" : "a view term in the player", cursor);
  }
  return true;
}

bool readPlayer(LogCursor& cursor, ShowFrame& frame, std::string& error) {
  long unum = 0;
  long type = 0;
  unsigned long state = 0;
  bool left = true;
  if (cursor.literal("l"))
    left = true;
  else if (cursor.literal("r"))
    left = false;
  else
    return fail(error, "a side letter 'l' or 'r'", cursor);
  // The range keeps the slot inside the array: "l 1" gives 0 + 1 - 1 = 0 and "r 11" gives 11 + 11
  // - 1 = 21.
  if (!cursor.integer(1, ShowFrame::kTeamSize, unum) || !cursor.literal(")"))
    return fail(error, "a player number 1-11 and ')'", cursor);
  if (!cursor.integer(0, 255, type)) return fail(error, "a player type", cursor);
  if (!cursor.hexState(state)) return fail(error, "a player state (0 or 0x...)", cursor);
  double v[6];
  if (!numbers(cursor, v, 6)) return fail(error, "position, velocity, body and neck", cursor);

  ShowPlayer& p = frame.players[ShowFrame::slot(left, static_cast<int>(unum))];
  // Clears the slot first, so if a record names a player twice, nothing of the earlier entry
  // remains.
  p = ShowPlayer();
  p.type = static_cast<int>(type);
  p.state = static_cast<std::uint32_t>(state);
  p.x = v[0];
  p.y = v[1];
  // v[2] and v[3] are the velocity, which is checked as numbers but not stored.
  p.body = v[4];
  p.neck = v[5];
  // A pointing player has the target's two numbers before its view term.
  if (cursor.peek() != '(') {
    double target[2];
    if (!numbers(cursor, target, 2)) return fail(error, "a pointing target", cursor);
    p.pointing = true;
    p.pointX = target[0];
    p.pointY = target[1];
  }
  return readPlayerTerms(cursor, p, error);
}

} // namespace

bool ShowParser::parse(const char* record, ShowFrame& frame, std::string& error) {
  LogCursor cursor(record);
  long cycle = 0;
  if (!cursor.literal("(show ")) return fail(error, "\"(show \"", cursor);
  if (!cursor.integer(0, INT_MAX, cycle)) return fail(error, "a cycle number", cursor);

  // Step 1: the ball.
  double ball[4];
  if (!cursor.literal("((b)") || !numbers(cursor, ball, 4) || !cursor.literal(")"))
    return fail(error, "the ball \"((b) X Y VX VY)\"", cursor);

  // Step 2: the players, in whatever order and number the record has them.
  ShowFrame parsed;
  parsed.cycle = static_cast<int>(cycle);
  parsed.ball.x = ball[0];
  parsed.ball.y = ball[1];
  // Two adjacent brackets open a player, so the loop ends at the record's own ')' or at anything
  // else, which the next check reports.
  while (cursor.literal("((")) {
    if (!readPlayer(cursor, parsed, error)) return false;
  }

  // Step 3: the record's own end, and nothing after it.
  if (!cursor.literal(")"))
    return fail(error, "a player \"((l 1) ...)\" or the record's ')'", cursor);
  if (!cursor.atEnd()) return fail(error, "the end of the record", cursor);

  // The parsed frame holds default indices, so the caller's mode and team line are saved before
  // the copy and put back after it.
  const int mode = frame.mode;
  const int teamLine = frame.teamLine;
  frame = parsed;
  frame.mode = mode;
  frame.teamLine = teamLine;
  return true;
}

} // namespace viewer
