/*
 * Turns the text of one datagram into a list of commands. parse() loops over the bracketed
 * commands, parseOne() chooses the kind by the first word, and small functions read the arguments
 * behind it. They share one Cursor, which stays within the text and skips blanks before a token. A
 * function that returns false ends the whole parse, and the commands completed before it stay in
 * the result. Only the form is judged here, not whether a value makes sense in play.
 */
#include "pitch/CommandParser.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace pitch {

namespace {

// Plain comparisons give the same answer in any locale and for negative char values.
bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
// Digits and signs belong to a word, so "kick50" is a single word and matches no command; a blank
// has to separate them.
bool isWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || c == '_' || c == '-' ||
         c == '+' || c == '.';
}
// Characters an unquoted say message may hold.
bool isSayChar(char c) {
  // strchr() also finds the terminating zero of its list, so this relies on parse() having cut the
  // text at the first zero byte.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || c == ' ' ||
         std::strchr("().+*/?<>_-", c) != nullptr;
}

// A cursor over the datagram text with the few tokens the grammar needs.
class Cursor {
public:
  // The text is not copied: the cursor, and the word starts it hands out, are valid only as long
  // as the caller's buffer.
  Cursor(const char* text, std::size_t len) : m_p(text), m_end(text + len) {}

  // Blanks are skipped first, so a trailing newline counts as the end and not as a broken command.
  bool atEnd() {
    skipSpace();
    return m_p >= m_end;
  }
  void skipSpace() {
    while (m_p < m_end && isSpace(*m_p))
      ++m_p;
  }
  // On a mismatch only blanks have been passed, so another token can be tried at the same place.
  bool expect(char c) {
    skipSpace();
    if (m_p < m_end && *m_p == c) {
      ++m_p;
      return true;
    }
    return false;
  }
  bool peek(char c) {
    skipSpace();
    return m_p < m_end && *m_p == c;
  }
  // A word of letters, digits and a little punctuation; false if none.
  bool word(const char*& start, std::size_t& len) {
    skipSpace();
    start = m_p;
    while (m_p < m_end && isWordChar(*m_p))
      ++m_p;
    len = static_cast<std::size_t>(m_p - start);
    return len > 0;
  }
  // The whole word must match: "on" does not accept "once". On failure the cursor goes back to
  // where it was, which lets callers try one alternative after another.
  bool wordIs(const char* expected) {
    const char* save = m_p;
    const char* s = nullptr;
    std::size_t n = 0;
    if (word(s, n) && n == std::strlen(expected) && std::strncmp(s, expected, n) == 0) {
      return true;
    }
    m_p = save;
    return false;
  }
  // A decimal number: sign, digits, optional fraction, optional exponent.
  bool number(double& v) {
    skipSpace();
    const char* s = m_p;
    const char* q = m_p;
    if (q < m_end && (*q == '+' || *q == '-')) ++q;
    // Counts the digits on both sides of the point, so "5." and ".5" are numbers while "." and "-"
    // are not.
    int digits = 0;
    while (q < m_end && isDigit(*q)) {
      ++q;
      ++digits;
    }
    if (q < m_end && *q == '.') {
      ++q;
      while (q < m_end && isDigit(*q)) {
        ++q;
        ++digits;
      }
    }
    if (digits == 0) return false;
    if (q < m_end && (*q == 'e' || *q == 'E')) {
      // The exponent is taken only when a digit follows: "3e" reads as 3 and leaves the "e" for
      // the next token.
      const char* e = q + 1;
      if (e < m_end && (*e == '+' || *e == '-')) ++e;
      if (e < m_end && isDigit(*e)) {
        while (e < m_end && isDigit(*e))
          ++e;
        q = e;
      }
    }
    // strtod() needs a terminated string, which a piece of the datagram is not. A number of 64 or
    // more characters does not fit with its terminator and is refused.
    char buf[64];
    const std::size_t n = static_cast<std::size_t>(q - s);
    if (n >= sizeof buf) return false;
    std::memcpy(buf, s, n);
    buf[n] = '\0';
    v = std::strtod(buf, nullptr);
    // An overflow such as 1e999 becomes infinity and is refused. The cursor moves only on success,
    // but v may already have been overwritten.
    if (!std::isfinite(v)) return false;
    m_p = q;
    return true;
  }
  const char* pos() const { return m_p; }
  const char* end() const { return m_end; }
  void setPos(const char* p) { m_p = p; }

private:
  const char* m_p;
  const char* m_end;
};

// A number that must become an integer: cut to a range any int holds.
int boundedInt(double v) {
  // Converting a double outside the range of int is undefined, hence the limits. Fractions are cut
  // towards zero, so 4.9 gives 4; the values come from number() and are finite.
  if (v > 1e9) return 1000000000;
  if (v < -1e9) return -1000000000;
  return static_cast<int>(v);
}

// A text of 100 characters keeps its first 64 but has a textLen of 100, so textLen must not be
// used as the length of what text holds.
void setText(Command& c, const char* s, std::size_t n) {
  c.textLen = static_cast<int>(n);
  const std::size_t keep = n > static_cast<std::size_t>(Command::kTextMax) ? Command::kTextMax : n;
  std::memcpy(c.text, s, keep);
  c.text[keep] = '\0';
}

bool parseSay(Cursor& cur, Command& c) {
  cur.skipSpace();
  const char* p = cur.pos();
  if (p < cur.end() && *p == '"') {
    // Between quotes any character but the quote itself is accepted; there is no escape for it.
    const char* q = p + 1;
    while (q < cur.end() && *q != '"')
      ++q;
    if (q >= cur.end()) return false;
    setText(c, p + 1, static_cast<std::size_t>(q - p - 1));
    cur.setPos(q + 1);
    return cur.expect(')');
  }
  // Unquoted: the longest run of message characters up to its last ')'.
  const char* q = p;
  // Brackets may be part of the message, so only the last one closes it: "(say (a))" gives "(a)".
  // Likewise "(say hi)(turn 5)" is one message, "hi)(turn 5"; quotes keep a following command
  // apart.
  const char* lastClose = nullptr;
  while (q < cur.end() && isSayChar(*q)) {
    if (*q == ')') lastClose = q;
    ++q;
  }
  if (lastClose == nullptr) return false;
  setText(c, p, static_cast<std::size_t>(lastClose - p));
  // The closing bracket is consumed here, so unlike the quoted form no expect() follows.
  cur.setPos(lastClose + 1);
  return true;
}

// Only the exact short forms are sides. Another word, "left" for example, is taken as a team name
// and kept in text, so this fails only when there is no word.
bool parseTeamRef(Cursor& cur, Command& c) {
  const char* s = nullptr;
  std::size_t n = 0;
  if (!cur.word(s, n)) return false;
  if (n == 3 && std::strncmp(s, "our", 3) == 0)
    c.team = TeamRef::Our;
  else if (n == 3 && std::strncmp(s, "opp", 3) == 0)
    c.team = TeamRef::Opp;
  else if (n == 1 && *s == 'l')
    c.team = TeamRef::Left;
  else if (n == 1 && *s == 'r')
    c.team = TeamRef::Right;
  else {
    c.team = TeamRef::Named;
    setText(c, s, n);
  }
  return true;
}

bool parseEar(Cursor& cur, Command& c) {
  if (!cur.expect('(')) return false;
  if (cur.wordIs("on"))
    c.flag = true;
  else if (cur.wordIs("off"))
    c.flag = false;
  else
    return false;
  c.team = TeamRef::Both;
  c.partial = false;
  c.d = 0.0; // 1 when the form (partial / complete) is given
  const char* save = cur.pos();
  // The form is tried before the team, so these four words are not read as team names at this
  // place.
  if (cur.wordIs("partial") || cur.wordIs("p")) {
    c.partial = true;
    c.d = 1.0;
  } else if (cur.wordIs("complete") || cur.wordIs("c")) {
    c.d = 1.0;
  } else if (!cur.peek(')')) {
    cur.setPos(save);
    if (!parseTeamRef(cur, c)) return false;
    if (cur.wordIs("partial") || cur.wordIs("p")) {
      c.partial = true;
      c.d = 1.0;
    } else if (cur.wordIs("complete") || cur.wordIs("c")) {
      c.d = 1.0;
    }
  }
  // The first bracket closes the inner group and the second the command, as in "(ear (on our
  // partial))".
  return cur.expect(')') && cur.expect(')');
}

bool parseChangeView(Cursor& cur, Command& c) {
  if (cur.wordIs("narrow"))
    c.width = ViewWidth::Narrow;
  else if (cur.wordIs("normal"))
    c.width = ViewWidth::Normal;
  else if (cur.wordIs("wide"))
    c.width = ViewWidth::Wide;
  else
    return false;
  c.quality = ViewQuality::High;
  // The quality is optional and high when absent. An unknown word is left in place and makes the
  // bracket test fail.
  if (cur.wordIs("low"))
    c.quality = ViewQuality::Low;
  else
    cur.wordIs("high");
  return cur.expect(')');
}

// Dash: a = power and b = direction of the left leg, c and d of the right;
// the one- and two-number forms push both legs alike.
bool parseDash(Cursor& cur, Command& c) {
  // The form with two legs needs both groups, left first, as in "(dash (l 60 0) (r 40 0))".
  if (cur.peek('(')) {
    if (!cur.expect('(') || !cur.wordIs("l") || !cur.number(c.a) || !cur.number(c.b) ||
        !cur.expect(')') || !cur.expect('(') || !cur.wordIs("r") || !cur.number(c.c) ||
        !cur.number(c.d) || !cur.expect(')')) {
      return false;
    }
    return cur.expect(')');
  }
  if (!cur.number(c.a)) return false;
  c.b = 0.0;
  // "(dash 80)" stops at the bracket with direction 0, while "(dash 80 x)" is refused because what
  // follows is no number.
  if (!cur.peek(')') && !cur.number(c.b)) return false;
  c.c = c.a;
  c.d = c.b;
  return cur.expect(')');
}

bool parseNumbers(Cursor& cur, Command& c, int n) {
  // Numbers fill the slots in order, so "(kick 50 -30)" gives a = 50 and b = -30. n must not
  // exceed 4.
  double* slots[4] = {&c.a, &c.b, &c.c, &c.d};
  for (int i = 0; i < n; ++i) {
    if (!cur.number(*slots[i])) return false;
  }
  return cur.expect(')');
}

bool parseOne(Cursor& cur, Command& c) {
  if (!cur.expect('(')) return false;
  const char* s = nullptr;
  std::size_t n = 0;
  if (!cur.word(s, n)) return false;
  // The length is compared too, so "turn" does not match "turn_neck" and the order of the tests
  // below is free.
  auto is = [&](const char* w) { return n == std::strlen(w) && std::strncmp(s, w, n) == 0; };
  if (is("dash")) {
    c.kind = CommandKind::Dash;
    return parseDash(cur, c);
  }
  if (is("turn")) {
    c.kind = CommandKind::Turn;
    return parseNumbers(cur, c, 1);
  }
  if (is("turn_neck")) {
    c.kind = CommandKind::TurnNeck;
    return parseNumbers(cur, c, 1);
  }
  if (is("kick")) {
    c.kind = CommandKind::Kick;
    return parseNumbers(cur, c, 2);
  }
  if (is("long_kick")) {
    c.kind = CommandKind::LongKick;
    return parseNumbers(cur, c, 2);
  }
  if (is("catch")) {
    c.kind = CommandKind::Catch;
    return parseNumbers(cur, c, 1);
  }
  if (is("move")) {
    c.kind = CommandKind::Move;
    return parseNumbers(cur, c, 2);
  }
  if (is("change_focus")) {
    c.kind = CommandKind::ChangeFocus;
    return parseNumbers(cur, c, 2);
  }
  if (is("compression")) {
    c.kind = CommandKind::Compression;
    if (!parseNumbers(cur, c, 1)) return false;
    // The field stays a double but now holds a whole number within the range of int: 6.9 becomes
    // 6.
    c.a = boundedInt(c.a);
    return true;
  }
  if (is("tackle")) {
    c.kind = CommandKind::Tackle;
    if (!cur.number(c.a)) return false;
    c.flag = false;
    // The word is optional and the flag false without it. An unknown word stays unread and fails
    // at the bracket.
    if (cur.wordIs("on") || cur.wordIs("true"))
      c.flag = true;
    else if (!cur.wordIs("off"))
      cur.wordIs("false");
    return cur.expect(')');
  }
  if (is("say")) {
    c.kind = CommandKind::Say;
    return parseSay(cur, c);
  }
  if (is("change_view")) {
    c.kind = CommandKind::ChangeView;
    return parseChangeView(cur, c);
  }
  if (is("pointto")) {
    // Tried first because the other form expects two numbers and would refuse the word.
    if (cur.wordIs("off")) {
      c.kind = CommandKind::PointToOff;
      return cur.expect(')');
    }
    c.kind = CommandKind::PointTo;
    return parseNumbers(cur, c, 2);
  }
  if (is("attentionto")) {
    if (cur.wordIs("off")) {
      c.kind = CommandKind::AttentionToOff;
      return cur.expect(')');
    }
    c.kind = CommandKind::AttentionTo;
    double unum = 0;
    if (!parseTeamRef(cur, c) || !cur.number(unum)) return false;
    c.unum = boundedInt(unum);
    return cur.expect(')');
  }
  if (is("ear")) {
    c.kind = CommandKind::Ear;
    return parseEar(cur, c);
  }
  if (is("clang")) {
    c.kind = CommandKind::Clang;
    if (!cur.expect('(') || !cur.wordIs("ver") || !cur.number(c.a) || !cur.number(c.b) ||
        !cur.expect(')') || !cur.expect(')')) {
      return false;
    }
    c.a = boundedInt(c.a);
    c.b = boundedInt(c.b);
    return true;
  }
  // The commands that take no arguments; one with anything before its closing bracket is refused.
  const struct {
    const char* word;
    CommandKind kind;
  } bare[] = {{"sense_body", CommandKind::SenseBody},
              {"score", CommandKind::Score},
              {"bye", CommandKind::Bye},
              {"done", CommandKind::Done},
              {"synch_see", CommandKind::SynchSee},
              {"gaussian_see", CommandKind::GaussianSee}};
  for (const auto& b : bare) {
    if (is(b.word)) {
      c.kind = b.kind;
      return cur.expect(')');
    }
  }
  return false;
}

} // namespace

void CommandParser::parse(const char* text, std::size_t len, Result& out) {
  out.count = 0;
  out.error = false;
  // A zero byte ends the text even when len reaches further.
  const void* nul = std::memchr(text, '\0', len);
  if (nul != nullptr) len = static_cast<std::size_t>(static_cast<const char*>(nul) - text);
  Cursor cur(text, len);
  // A blank datagram is an error; without this test the loop would not run and the result would be
  // zero commands without one.
  if (cur.atEnd()) {
    out.error = true;
    return;
  }
  while (!cur.atEnd()) {
    // Reached only when more text follows a full list: exactly kMaxCommands commands are no error,
    // and on one more the first ones are kept.
    if (out.count >= kMaxCommands) {
      out.error = true;
      return;
    }
    Command& c = out.commands[out.count];
    // The caller may reuse the result, so the slot is reset; otherwise fields that this kind does
    // not set would keep old values.
    c = Command();
    if (!parseOne(cur, c)) {
      out.error = true;
      return;
    }
    // Counted only once complete, so a command that failed halfway stays outside the valid range.
    ++out.count;
  }
}

} // namespace pitch
