#include "soccer/SoccerTypes.h"

#include <cstdio>

// Referee messages are told apart by their first character and characters at
// fixed positions (counted from 0), so suffixed forms such as the goal
// messages with the score ("goal_l_3") are read as their plain form. The
// quirks of that scheme are kept on purpose: "play_off" reads as play_on,
// "time_up_without_a_team" as time_up and "quit" is not recognised.

namespace {

// The referee's word: it ends at a blank, a ')' or the end of the text. A
// position the decision needs beyond that end marks the word as cut, and a
// cut word is illegal whatever its first characters say.
class RefereeWord {
public:
  explicit RefereeWord(const char* str) : m_str(str) {
    while (m_str[m_iLen] != '\0' && m_str[m_iLen] != ' ' && m_str[m_iLen] != ')')
      ++m_iLen;
  }
  char at(std::size_t i) {
    if (i < m_iLen) return m_str[i];
    m_bCut = true;
    return '\0';
  }
  bool isCut() const { return m_bCut; }

private:
  const char* m_str;
  std::size_t m_iLen = 0;
  bool m_bCut = false;
};

// The left variant when `cSide` is 'l', else the right one, which always
// follows the left one in RefereeMessageT.
RefereeMessageT bySide(char cSide, RefereeMessageT left) {
  return cSide == 'l' ? left : static_cast<RefereeMessageT>(left + 1);
}

// "penalty_...": by position 8, with the side at a position that depends on
// the word; REFC_ILLEGAL for an unknown penalty word.
RefereeMessageT decidePenalty(RefereeWord& word) {
  switch (word.at(8)) {
  case 'd':
    return REFC_PENALTY_DRAW;
  case 'f':
    return bySide(word.at(13), REFC_PENALTY_FOUL_LEFT);
  case 'm':
    return bySide(word.at(13), REFC_PENALTY_MISS_LEFT);
  case 'o':
    return bySide(word.at(16), REFC_PENALTY_ONFIELD_LEFT);
  case 'r':
    return bySide(word.at(14), REFC_PENALTY_READY_LEFT);
  case 's':
    if (word.at(9) == 'c') return bySide(word.at(14), REFC_PENALTY_SCORE_LEFT);
    return bySide(word.at(14), REFC_PENALTY_SETUP_LEFT);
  case 't':
    return bySide(word.at(14), REFC_PENALTY_TAKEN_LEFT);
  case 'w':
    return bySide(word.at(15), REFC_PENALTY_WINNER_LEFT);
  default:
    return REFC_ILLEGAL;
  }
}

RefereeMessageT decideFreeKickOrFoul(RefereeWord& word) {
  switch (word.at(5)) {
  case 'k':
    if (word.at(10) == 'f') return bySide(word.at(16), REFC_FREE_KICK_FAULT_LEFT);
    return bySide(word.at(10), REFC_FREE_KICK_LEFT);
  case 'l':
    return REFC_FOUL_LEFT;
  case 'r':
    return REFC_FOUL_RIGHT;
  // Newer servers name the foul: "foul_charge_l", "foul_push_l". Each gives
  // the other side the ball as a plain foul does; without them the players
  // took a ball the referee had stopped for in play.
  case 'c':
    return bySide(word.at(12), REFC_FOUL_LEFT);
  case 'p':
    return bySide(word.at(10), REFC_FOUL_LEFT);
  default:
    return bySide(word.at(19), REFC_INDIRECT_FREE_KICK_LEFT);
  }
}

RefereeMessageT decideGoal(RefereeWord& word) {
  switch (word.at(5)) {
  case 'k':
    return bySide(word.at(10), REFC_GOAL_KICK_LEFT);
  case 'e':
    return bySide(word.at(18), REFC_GOALIE_CATCH_BALL_LEFT);
  case 'l':
    return REFC_GOAL_LEFT;
  case 'r':
    return REFC_GOAL_RIGHT;
  default:
    return REFC_HALF_TIME;
  }
}

RefereeMessageT decideTime(RefereeWord& word) {
  switch (word.at(5)) {
  case 'o':
    return REFC_TIME_OVER;
  case 'e':
    return REFC_TIME_EXTENDED;
  case 'u':
    return REFC_TIME_UP;
  default:
    return word.at(8) == 'w' ? REFC_TIME_UP_WITHOUT_A_TEAM : REFC_ILLEGAL;
  }
}

RefereeMessageT decide(RefereeWord& word) {
  switch (word.at(0)) {
  case 'b':
    if (word.at(1) == 'e') return REFC_BEFORE_KICK_OFF;
    return bySide(word.at(10), REFC_BACK_PASS_LEFT);
  case 'c':
    // "catch_fault_l": the goalkeeper's foul, the other side's free kick.
    if (word.at(1) == 'a') return bySide(word.at(12), REFC_FOUL_LEFT);
    return bySide(word.at(12), REFC_CORNER_KICK_LEFT);
  case 'd':
    return REFC_DROP_BALL;
  case 'f':
    return decideFreeKickOrFoul(word);
  case 'g':
    return decideGoal(word);
  case 'h':
    return REFC_HALF_TIME;
  case 'i':
    return bySide(word.at(19), REFC_INDIRECT_FREE_KICK_LEFT);
  case 'k':
    if (word.at(5) == 'i') return bySide(word.at(8), REFC_KICK_IN_LEFT);
    return bySide(word.at(9), REFC_KICK_OFF_LEFT);
  case 'o':
    return bySide(word.at(8), REFC_OFFSIDE_LEFT);
  case 'p':
    if (word.at(1) != 'e') return REFC_PLAY_ON;
    return decidePenalty(word);
  case 't':
    return decideTime(word);
  default:
    return REFC_ILLEGAL;
  }
}

} // namespace

RefereeMessageT SoccerTypes::getRefereeMessageFromStr(const char* str) {
  if (str == nullptr) {
    std::fprintf(stdout, "(SoccerTypes::getRefereeMessageFromStr) ?? ref msg %s\n", printable(str));
    return REFC_ILLEGAL;
  }
  RefereeWord word(str);
  const RefereeMessageT rm = decide(word);
  if (!word.isCut() && rm != REFC_ILLEGAL) return rm;
  // A complete word that is illegal and starts with "pe" is a penalty word.
  if (!word.isCut() && str[0] == 'p')
    std::fprintf(stdout, "(SoccerTypes::getRefereeMessageFromStr) ?? ref msg penalty %s\n", str);
  else
    std::fprintf(stdout, "(SoccerTypes::getRefereeMessageFromStr) ?? ref msg %s\n", str);
  return REFC_ILLEGAL;
}
