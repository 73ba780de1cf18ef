/*
 * Parses one registration text with a small scanner that moves a pointer forward and does not read
 * beyond the given length. parse() picks the form by its opening word and hands the scanner on;
 * the form's parser then fills a Registration or returns one that carries an error reply. Texts
 * that open in no known way come back as Unknown, without a reply text.
 */
#include "pitch/Registration.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace pitch {

namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

struct Scan {
  const char* p;
  const char* end;

  void skip() {
    while (p < end && isSpace(*p))
      ++p;
  }
  // Skips blanks, then consumes the literal only on a full match. The length test comes first,
  // because the text need not end with a null.
  bool lit(const char* s) {
    skip();
    const std::size_t n = std::strlen(s);
    if (static_cast<std::size_t>(end - p) < n || std::strncmp(p, s, n) != 0) return false;
    p += n;
    return true;
  }
  // A token up to a blank or parenthesis.
  std::size_t token(const char*& start) {
    skip();
    start = p;
    while (p < end && !isSpace(*p) && *p != '(' && *p != ')')
      ++p;
    return static_cast<std::size_t>(p - start);
  }
};

Registration fail(const char* error) {
  Registration r;
  r.kind = Registration::Kind::Error;
  r.error = error;
  return r;
}

// On failure `error` points to a string literal, so the reply stays valid after parsing.
bool readTeam(Scan& s, Registration& r, const char*& error) {
  const char* start = nullptr;
  const std::size_t n = s.token(start);
  if (n == 0) {
    error = "(error illegal_teamname)";
    return false;
  }
  if (n > static_cast<std::size_t>(World::kTeamNameMax)) {
    error = "(error illegal_teamname_or_too_long_teamname)";
    return false;
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (!Registration::validTeamChar(start[i])) {
      error = "(error illegal_teamname_or_too_long_teamname)";
      return false;
    }
  }
  std::memcpy(r.team, start, n);
  r.team[n] = '\0';
  return true;
}

bool readNumber(Scan& s, double& v) {
  const char* start = nullptr;
  const std::size_t n = s.token(start);
  // At most 30 characters, so the token and its terminator fit the buffer.
  if (n == 0 || n > 30) return false;
  char buf[32];
  std::memcpy(buf, start, n);
  buf[n] = '\0';
  char* stop = nullptr;
  v = std::strtod(buf, &stop);
  // The whole token must be a number: "15x" is refused, and so are "inf" and "nan".
  return *stop == '\0' && std::isfinite(v);
}

Registration parseInit(Scan& s) {
  Registration r;
  r.kind = Registration::Kind::Init;
  // Stands if the client sends no version option.
  r.version = 3.0;
  const char* error = nullptr;
  if (s.lit("(") || s.lit(")")) return fail("(error illegal_teamname)");
  if (!readTeam(s, r, error)) return fail(error);
  while (true) {
    s.skip();
    if (s.lit(")")) break;
    if (s.lit("(goalie)")) {
      r.goalie = true;
      continue;
    }
    if (s.lit("(version")) {
      if (!readNumber(s, r.version) || !s.lit(")")) return fail("(error illegal_command_form)");
      continue;
    }
    return fail("(error illegal_command_form)");
  }
  // The whole part decides, so 19.5 is accepted and 20 is not.
  const double major = std::floor(r.version);
  if (major < 1.0 || major > 19.0) {
    return fail("(error no_more_player_or_goalie_or_illegal_client_version)");
  }
  return r;
}

Registration parseReconnect(Scan& s) {
  Registration r;
  r.kind = Registration::Kind::Reconnect;
  const char* error = nullptr;
  if (!readTeam(s, r, error)) return fail(error);
  double unum = 0.0;
  if (!readNumber(s, unum) || !s.lit(")")) return fail("(error illegal_command_form)");
  // A number outside 1 to 11 becomes 0 rather than an error, leaving the answer to the caller; 7.9
  // is cut to 7.
  r.unum = unum >= 1.0 && unum <= 11.0 ? static_cast<int>(unum) : 0;
  return r;
}

} // namespace

bool Registration::validTeamChar(char c) {
  // The range from '+' to '_' adds signs such as '-' and '_'; quotes, blanks and parentheses stay
  // out, which keeps names readable inside messages.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         (c >= 0x2B && c <= 0x5F);
}

Registration Registration::parse(const char* text, std::size_t len) {
  const void* nul = std::memchr(text, '\0', len);
  // A terminating null sent along with the text ends it early.
  if (nul != nullptr) len = static_cast<std::size_t>(static_cast<const char*>(nul) - text);
  Scan s{text, text + len};
  if (s.lit("(init ") || s.lit("(init\t")) return parseInit(s);
  s = Scan{text, text + len};
  if (s.lit("(init)")) return fail("(error illegal_teamname)");
  s = Scan{text, text + len};
  if (s.lit("(reconnect ")) return parseReconnect(s);
  return Registration();
}

} // namespace pitch
